/*
 * Turns a car's saved slots into a model that no longer depends on the save, and offers filters
 * for slots by kind, lock and content.
 */
#include "game/garage/PlayerModel.h"

#include "game/garage/equipment/EquipmentsManager.h"
#include "game/progress/EquipmentsSection.h"

namespace brumvex {
namespace {

template <class Slots>
auto SlotsOfKind(Slots& slots, EquipmentType type)
{
    // The pointer type follows the constness of the vector, so one template serves both overloads.
    // The pointers lead into the model's vector, and a later AddSlot may invalidate them.
    std::vector<decltype(slots.data())> found;
    for (auto& slot : slots) {
        if (slot.EquipmentData.type == type)
            found.push_back(&slot);
    }
    return found;
}

} // namespace

std::vector<const EquipmentSlot*> BasePlayerModel::GetSlotsBy(EquipmentType type) const
{
    return SlotsOfKind(_equipmentsSlots, type);
}

std::vector<EquipmentSlot*> BasePlayerModel::GetSlotsBy(EquipmentType type)
{
    return SlotsOfKind(_equipmentsSlots, type);
}

ProgressPlayerModel::ProgressPlayerModel(const Progress::Cars::Car& car, const Progress::Equipments& equipments)
{
    for (const auto& [type, saved] : car.GetAllSlots()) {
        EquipmentSlot& slot = AddSlot({saved->slotID, type});
        slot.isUnlocked = saved->isUnlocked;

        const auto* owned = saved->IsBusy() ? equipments.GetElemBy(saved->progressElemID) : nullptr;
        if (!owned)
            continue;
        const EquipmentData item{owned->type, owned->configElemID, owned->tier};
        // Equip overwrites the kind along with the item, so an item of another kind would change
        // what the slot is. It is left empty instead, as it is for an item without a design.
        if (item.type == type && EquipmentsManager::HasDesign(item))
            slot.Equip(item);
    }
}

namespace SlotsUtility {

Slots FilterByType(Slots slots, EquipmentType type)
{
    // Only the pairs are filtered; the pointers still lead to the car's own slot data.
    return KeepIf(std::move(slots), [=](const auto& slot) { return slot.first == type; });
}

Slots FilterByUnlockedSlots(Slots slots, bool isUnlocked)
{
    return KeepIf(std::move(slots), [=](const auto& slot) { return slot.second->isUnlocked == isUnlocked; });
}

Slots FilterByBusySlots(Slots slots, bool isBusy)
{
    return KeepIf(std::move(slots), [=](const auto& slot) { return slot.second->IsBusy() == isBusy; });
}

} // namespace SlotsUtility
} // namespace brumvex
