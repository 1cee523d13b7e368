/*
 * Calls CheckUnlocking on each box slot in the progress at every step, but only while IsRunned is
 * set.
 */
#include "game/core/startup/EveryFrameChecker.h"

#include "game/progress/GiftBoxSections.h"

namespace brumvex {

void EveryFrameChecker::OnStep()
{
    if (!IsRunned)
        return;
    for (Progress::SlotBoxUnlocking& slot : Progress::slotsBoxUnlockingManager().slots)
        slot.CheckUnlocking();
}

} // namespace brumvex
