#pragma once

#include "game/garage/equipment/EquipmentType.h"
#include "game/progress/CarsSection.h"

namespace brumvex {

struct EquipmentSlot {
    static constexpr int UNDEFINED_ID = -1;

    brumvex::EquipmentData EquipmentData; ///< Its kind is the slot's, also while the slot is empty
    int slotID;
    bool isUnlocked = false;

    EquipmentSlot(int slotId, EquipmentType type) : EquipmentData{type, UNDEFINED_ID, 1}, slotID(slotId) {}

    bool IsBusy() const { return EquipmentData.id != UNDEFINED_ID; }
    void Equip(const brumvex::EquipmentData& item) { EquipmentData = item; }
};

/// What a car carries, from which the car in a level or on the garage's platform is fitted.
class BasePlayerModel {
public:
    const std::vector<EquipmentSlot>& EquipmentsSlots() const { return _equipmentsSlots; }
    std::vector<const EquipmentSlot*> GetSlotsBy(EquipmentType type) const;
    std::vector<EquipmentSlot*> GetSlotsBy(EquipmentType type);
    EquipmentSlot& AddSlot(const EquipmentSlot& slot) { return _equipmentsSlots.emplace_back(slot); }

private:
    std::vector<EquipmentSlot> _equipmentsSlots;
};

using IPlayerModel = BasePlayerModel;

/// A snapshot of one of the player's cars. A slot whose item no longer exists is empty in it.
class ProgressPlayerModel : public BasePlayerModel {
public:
    ProgressPlayerModel(const Progress::Cars::Car& car, const Progress::Equipments& equipments);
};

/// Narrows what `Progress::Cars::Car::GetAllSlots` gives.
namespace SlotsUtility {

using Slots = std::vector<std::pair<EquipmentType, Progress::Cars::Car::SlotData*>>;

Slots FilterByType(Slots slots, EquipmentType type);
Slots FilterByUnlockedSlots(Slots slots, bool isUnlocked);
Slots FilterByBusySlots(Slots slots, bool isBusy);

} // namespace SlotsUtility
} // namespace brumvex
