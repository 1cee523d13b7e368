/*
 * Gathers what one run has won and later adds it to the player's progress. `AddReward` and
 * `AddLossReward` fill only the run's own counters and lists, and the progress stays untouched
 * until `Book`. `Book` keeps no mark of having run, so a second call would add everything again:
 * the caller must see to it that it runs once.
 */
#include "game/level/LevelLoot.h"

#include "game/level/LevelsConfig.h"
#include "game/progress/CarsSection.h"
#include "game/progress/EquipmentsSection.h"
#include "game/progress/GameSection.h"
#include "game/progress/GiftBoxSections.h"
#include "game/progress/LevelsSection.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/platform/GameCenter.h"

namespace brumvex {

int LevelLoot::Amount(ResourcesType type) const
{
    // A kind that was never picked up has no entry and counts as 0.
    const auto found = dictResourceTypeValue.find(type);
    return found == dictResourceTypeValue.end() ? 0 : found->second;
}

void LevelLoot::AddReward(const MissionDesign& mission, bool isFirstWin)
{
    for (const auto& pair : isFirstWin ? mission.uniqueWinRewards : mission.unUniqueWinRewards) {
        const AnyEnum tag = pair.Current();
        const MissionDesign::Reward& reward = pair.value;
        if (!tag.type)
            continue;
        // The list holds no quantities, so a reward of 3 boxes becomes three entries, which `Book`
        // adds one by one.
        if (tag.Is<GiftBox_Type>()) {
            for (int box = 0; box < reward.quantity; ++box)
                giftBoxesRewards.push_back(tag.As<GiftBox_Type>());
        } else if (tag.Is<ResourcesType>()) {
            dictResourceTypeValue[tag.As<ResourcesType>()] += reward.quantity;
        } else if (tag.Is<EquipmentType>()) {
            rewardEquipment.push_back({reward.quantity, reward.tier, reward.id, tag.As<EquipmentType>()});
        } else if (tag.Is<Cards>()) {
            rewardCards.push_back({reward.quantity, reward.id});
        }
    }
}

void LevelLoot::AddLossReward(const MissionDesign& mission, int percent)
{
    // Whole-number arithmetic drops the remainder: 45 rubies at 10 percent give 450 / 100 = 4. A
    // mission without repeat rubies adds nothing.
    if (const auto rubies = MissionDesign::TryGet(ResourcesType::Ruby, mission.unUniqueWinRewards))
        dictResourceTypeValue[ResourcesType::Ruby] += rubies->quantity * percent / 100;
}

void LevelLoot::Book() const
{
    Progress::Game& game = Progress::game();
    const int rubies = Currency();
    const int resources = Alloy() + Chems() + Electronics() + Energycell();
    game.Currency += rubies;
    game.Alloy += Alloy();
    game.Chems += Chems();
    game.Electronics += Electronics();
    game.Energycell += Energycell();
    game.RubiesCollected += rubies;
    game.ResourcesCollected += resources;
    GameCenter::OnResourcesCollect(rubies + resources);
    game.GoldenKeys += GoldKey;
    game.SilverKeys += SilverKey;

    // Only the state of the box on the map changes here; the box itself is added with the others
    // below.
    if (BoxOnLevel_Collect) {
        Progress::levels().BoxOnLevel_Active = false;
        Progress::levels().BoxOnLevel_AnimationNeedShow = true;
    }
    for (const GiftBox_Type box : giftBoxesRewards)
        Progress::identifiedGiftBoxesManager().Add(box);

    if (RocketPartOnLevel_Collect_ID != -1) {
        if (Progress::Game::RocketPart* part = game.GetRocketPart(RocketPartOnLevel_Collect_ID))
            part->IsFound = true;
        // Counted after the part was marked, so the number logged includes it.
        const auto found = std::ranges::count_if(game.RocketParts, &Progress::Game::RocketPart::IsFound);
        AnalyticsManager::LogEvent(EventCategoty::rocket_parts, EventAction::collected, std::to_string(found));
    }

    for (const CardsRes& cards : rewardCards) {
        // Cards for a car that has no record are dropped.
        if (Progress::Cars::Car* car = Progress::cars().GetCarInfo(cards.idCar))
            car->UpgradeCards_Count += cards.count;
    }
    // Each of a reward's items is one of its own in the inventory.
    for (const EquipmentRes& equipment : rewardEquipment) {
        for (int item = 0; item < equipment.count; ++item)
            Progress::equipments().Add(equipment.type, equipment.idEquipment, equipment.idTier);
    }
}

} // namespace brumvex
