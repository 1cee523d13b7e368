#pragma once

#include "game/core/config/Resources.h"
#include "game/garage/equipment/EquipmentType.h"
#include "game/rewards/GiftBox_Type.h"

#include <map>
#include <vector>

namespace brumvex {

struct MissionDesign;

/// What the player has picked up or won in one run. None of it is the player's until it is booked.
struct LevelLoot {
    struct EquipmentRes {
        int count = 0;
        int idTier = 0;
        int idEquipment = 0;
        EquipmentType type = EquipmentType::None;
    };

    struct CardsRes {
        int count = 0;
        int idCar = 0;
    };

    std::map<ResourcesType, int> dictResourceTypeValue;
    int GoldKey = 0;
    int SilverKey = 0;
    bool BoxOnLevel_Collect = false;       ///< The map's gift box was found; it is also in `giftBoxesRewards`
    int RocketPartOnLevel_Collect_ID = -1; ///< -1 for none
    std::vector<GiftBox_Type> giftBoxesRewards;
    std::vector<EquipmentRes> rewardEquipment;
    std::vector<CardsRes> rewardCards;

    int Amount(ResourcesType type) const;
    int Currency() const { return Amount(ResourcesType::Ruby); }
    int Alloy() const { return Amount(ResourcesType::Alloy); }
    int Chems() const { return Amount(ResourcesType::Chem); }
    int Electronics() const { return Amount(ResourcesType::Electronic); }
    int Energycell() const { return Amount(ResourcesType::Energycell); }

    /// Adds what a mission gives for its first win, or for a later one.
    void AddReward(const MissionDesign& mission, bool isFirstWin);
    /// Adds the share of a mission's repeat rubies that a lost run still pays.
    void AddLossReward(const MissionDesign& mission, int percent);

    /// Adds all of it to the progress.
    void Book() const;
};

} // namespace brumvex
