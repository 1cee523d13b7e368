#pragma once

#include "engine/scene/Component.h"
#include "game/garage/GarageMarkers.h"
#include "game/progress/OwnedEquipment.h"
#include "game/progress/Records.h"

#include <map>

namespace brumvex {

class Map_UI_WeeklyMission;
class UI_DailyBonus;

/// The map's buttons that can wear an attention badge.
ENUM(MapMarkers, Garage, Cinema, LaunchPad, WeeklyMissions, DailyBonus, Library)

/// Works out from the progress where something waits for the player. Each screen has a subclass that puts the answers
/// on its buttons.
class MarkerSystem : public Component {
public:
    using Items = Selection<OwnedEquipment>;

    /// Which of the garage's inventory views the filter badges describe.
    NESTED_ENUM(State, None, Equipments, Merge)

    struct NumberMarkerState {
        bool state = false;
        int number = 0;
    };

    struct SlotsBoxUnlockingMarkerState : NumberMarkerState {
        int id = 0;
    };

    /// The last answers, which outlast the scene.
    struct Tables {
        std::map<GarageMarkers, bool> garageMarkers;
        std::map<GarageNewMarkers, bool> garageNewMarkers;
        std::map<MapMarkers, bool> mapMarkers;
        std::vector<int> carsIdsCanUpgrade;
        // Items by their progress ids, which stay good when an item is merged away.
        std::vector<int> equipmentsWithMarkerForMerge;
        std::vector<int> equipmentsWithNewMarker;
        std::vector<int> unEquippedEquipmentsByTypeWithMarkerForInventory;
        State curState = State::None;
    };

    static Tables& Shared();

    /// Works the screen's badges out anew, and shows them.
    virtual void ReInit() = 0;

    // The scene's windows. Without one, its badge stays off.
    virtual Ref<UI_DailyBonus> DailyBonus() const;
    virtual Ref<Map_UI_WeeklyMission> WeeklyMissions() const { return {}; }

    void CheckGarageMarkers();
    void CheckGarageNewMarkers();
    /// Anything but the daily bonus and the weekly missions.
    bool IsExistGarageMarker();
    bool IsExistMarkerDailyBonus() const;
    bool IsExistMarkerWeeklyMission() const;
    /// A box is ready, or one waits while a slot is empty.
    bool CheckMarkerSlotsForBoxes();
    /// An owned item would fit a free slot of the current car.
    bool CheckExistEquipmentsMarker();
    const std::vector<SlotsBoxUnlockingMarkerState>& SlotStates() const { return _slotsBoxUnlockingMarkerStates; }

    static std::vector<int> GetCarsIdsCanUpgrade();
    /// Every item of each group of three or more whose merge the player can pay.
    static Items GetUniqueEquipmentsCanMerge();
    static Items FilterEquipmentByTier(const Items& items, int maxTier);
    static std::vector<OwnedEquipment*> GetUnEquippedEquipmentsCanEquipToCar(int carId);

    void OnStateMerge() { Shared().curState = State::Merge; }
    void OnStateSlotsEquipments() { Shared().curState = State::Equipments; }

protected:
    /// A subclass that overrides it calls this one too.
    void OnCreate() override;

private:
    std::vector<SlotsBoxUnlockingMarkerState> _slotsBoxUnlockingMarkerStates;
};

} // namespace brumvex
