/*
 * Finds a slot by its id and checks that ids, prices and starting state fit together.
 */
#include "game/rewards/SlotsForUnlockingBoxesConfig.h"

#include "game/core/toolkit/DefineConfig.h"

#include <algorithm>

namespace brumvex {

DEFINE_CONFIG(SlotsForUnlockingBoxesConfig)

const SlotsForUnlockingBoxesConfig::BoxSlotUnlocking* SlotsForUnlockingBoxesConfig::FindById(int id) const
{
    const auto slot = std::ranges::find(slots, id, &BoxSlotUnlocking::id);
    return slot != slots.end() ? &*slot : nullptr;
}

void SlotsForUnlockingBoxesConfig::Check(Faults& faults) const
{
    constexpr int kReminderChannels = 4;
    bool isAnyOpen = false;
    for (const BoxSlotUnlocking& slot : slots) {
        // FindById returns the first match, so with ids 0, 1, 1 the third entry finds the second
        // and is reported.
        faults.Require(FindById(slot.id) == &slot, slot.source, fmt::format("the id {} is used twice", slot.id));
        faults.Require(slot.id >= 0 && slot.id < kReminderChannels, slot.source,
                       "only the ids 0 to 3 have a channel for their reminders");
        // Slots that are open from the start or coming soon may leave the price at 0.
        faults.Require(slot.isDefaultUnlocked || slot.isComingSoon || slot.price.value > 0, slot.source,
                       "a locked slot needs a price");
        // A slot marked both unlocked and coming soon does not count as open, as it is not shown
        // yet.
        isAnyOpen |= slot.isDefaultUnlocked && !slot.isComingSoon;
    }
    faults.Require(isAnyOpen, source, "one slot must be open from the start");
}

} // namespace brumvex
