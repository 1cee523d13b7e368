/*
 * Opens gift boxes, both those of the game's tables and small ones written in YAML, and checks
 * what comes out. Guarantees are checked on every draw, while weights and drop chances are
 * compared with averages over thousands of draws. The weights live in the player's progress and
 * fall as kinds are picked, so tests that measure them reset them in between. Table edits have to
 * come before the table is first read.
 */
#include "game/garage/equipment/EquipmentsManager.h"
#include "game/progress/CarsSection.h"
#include "game/progress/EquipmentsSection.h"
#include "game/progress/LevelsSection.h"
#include "game/rewards/GiftBoxesConfig.h"
#include "tests/game/tables/TablesFixture.h"

namespace brumvex {
namespace {

using GiftBox = GiftBoxesConfig::GiftBox;
using Kind = AbstractReward::Type;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class GiftBoxDraw : public Tables {
protected:
    static GiftBox Box(const std::string& yaml) { return Read<GiftBox>(Node::Parse(yaml)); }

    // Keeps the order of the draw, which several tests rely on when they index into the result.
    static std::vector<Kind> KindsIn(const RewardList& rewards)
    {
        std::vector<Kind> kinds;
        for (const auto& reward : rewards)
            kinds.push_back(reward->type);
        return kinds;
    }

    // The current weight of a kind, which earlier picks may have lowered, not the fixed one it
    // started from.
    static float WeightOf(TypeWeight kind)
    {
        return Progress::game().weightedProbability.GetDataByType(kind)->DynamicWeightedProbability();
    }

    // Puts each kind back to its static weight, undoing the effect of earlier picks.
    static void ResetWeights()
    {
        for (auto& weight : Progress::game().weightedProbability.weightedProbabilitiesDatas)
            weight.SetDynamicByStatic();
    }
};

TEST_F(GiftBoxDraw, EveryBoxAlwaysHoldsWhatItGuarantees)
{
    StartNewPlayer();
    for (const GiftBox& box : GiftBoxesConfig::Instance().GiftBoxes) {
        SCOPED_TRACE(EnumName(box.GiftBoxType));
        const auto sure = KeepIf(box.Rewards, &BoxReward::IsAnyWay);
        const auto sureItems = KeepIf(box.equipmentsRewards, &EquipmentReward::IsAnyWay);
        // The weights are deliberately not reset here, so the guarantees are tested while the
        // weights drift from draw to draw.
        for (int opened = 0; opened < 200; ++opened) {
            const RewardList drawn = box.Draw();
            const int items = int(std::ranges::count(KindsIn(drawn), Kind::Equipment));
            const int others = int(drawn.size()) - items;
            // Items get only a lower bound, because chance can add more of them to the guaranteed
            // ones. The other rewards are also capped by the box.
            ASSERT_GE(others, int(sure.size()));
            ASSERT_LE(others, box.MaxCountReward);
            ASSERT_GE(items, int(sureItems.size()));
            // Guaranteed rewards lead the draw in table order, so index i matches in both lists.
            for (std::size_t i = 0; i < sure.size(); ++i) {
                ASSERT_EQ(drawn[i]->type, sure[i].type);
                ASSERT_GE(drawn[i]->RewardCountWithKoef(), sure[i].MinCount);
                ASSERT_LE(drawn[i]->RewardCountWithKoef(), sure[i].MaxCount);
            }
            for (std::size_t i = 0; i < sureItems.size(); ++i) {
                // Items follow all other rewards, guaranteed ones first: with 3 other rewards, the
                // first item is drawn[3]. The cast to a reference throws if something else stands
                // there.
                const auto& item = dynamic_cast<const EquipmentReward&>(*drawn[others + i]);
                ASSERT_EQ(EquipmentsManager::GetAbstractEquipmentBy(item.equipmentType, item.ValueID)->rarity,
                          sureItems[i].rarity);
                ASSERT_EQ(item.tier, sureItems[i].tier);
            }
        }
    }
}

TEST_F(GiftBoxDraw, EveryBoxPicksByWeightAndRollsItemsByChance)
{
    // With 3000 draws the standard deviation of a share is at most sqrt(0.25 / 3000), about 0.009,
    // so the tolerance of 0.03 used below leaves more than three of them.
    constexpr int kDraws = 3000;
    StartNewPlayer();
    for (const GiftBox& box : GiftBoxesConfig::Instance().GiftBoxes) {
        SCOPED_TRACE(EnumName(box.GiftBoxType));
        const auto weighted = KeepIf(box.Rewards, [](const BoxReward& reward) { return !reward.IsAnyWay; });
        std::map<Kind, float> firstPicks;
        float items = 0;
        for (int opened = 0; opened < kDraws; ++opened) {
            const std::vector<Kind> kinds = KindsIn(box.Draw());
            // The first weighted pick stands right after the guaranteed rewards: with 5 rewards of
            // which 3 are weighted, it is at index 2. Later picks are left out, since the first
            // one has already changed the weights.
            firstPicks[kinds.at(box.Rewards.size() - weighted.size())] += 1.0f / kDraws;
            items += float(std::ranges::count(kinds, Kind::Equipment)) / kDraws;
            // Without this each draw would start from the weights left by the last one, and the
            // shares would drift away from those computed below.
            ResetWeights();
        }

        float total = 0;
        for (const BoxReward& reward : weighted)
            total += WeightOf(reward.TypeWeight());
        for (const BoxReward& reward : weighted)
            EXPECT_NEAR(firstPicks[reward.type], WeightOf(reward.TypeWeight()) / total, 0.03) << EnumName(reward.type);

        float expectedItems = 0;
        // A guaranteed item adds 1 to the average and a chance of 25 percent adds 0.25.
        for (const EquipmentReward& item : box.equipmentsRewards)
            expectedItems += item.IsAnyWay ? 1 : item.dropPercent / 100;
        EXPECT_NEAR(items, expectedItems, 0.05);
    }
}

TEST_F(GiftBoxDraw, APickMakesItsKindRarerEvenWhenItsRangeIsEmpty)
{
    StartNewPlayer();
    // Alloy counts can lie anywhere from 1 to 9, while the range of Chems has no width, so a count
    // has no relative place in it.
    GiftBoxesConfig::Instance().minMaxValRewards = {{Kind::Alloy, 1, 9}, {Kind::Chems, 5, 5}};
    const auto fallAfter = [](const std::string& reward) {
        BoxReward pick = Read<BoxReward>(Node::Parse(reward));
        pick.GetRandomRewardCountWithKoef();
        // Each measurement has to start from the same weight, or the falls could not be compared.
        ResetWeights();
        const float before = pick.CurPercentWeight();
        GiftBox::CalcProp(pick, {TypeWeight::Alloy, TypeWeight::Chems});
        return before - pick.CurPercentWeight();
    };

    // Equal ends fix the count, so this one lies at the bottom of Alloy's range and the next at
    // its top. The larger count must cost more weight, and the empty range must cost as much as
    // the bottom.
    const float smallest = fallAfter("[Alloy, 1, 1]");
    EXPECT_GT(smallest, 0);
    EXPECT_GT(fallAfter("[Alloy, 9, 9]"), smallest);
    EXPECT_NEAR(fallAfter("[Chems, 5, 5]"), smallest, 1e-5);
}

TEST_F(GiftBoxDraw, ScalesCountsByTheCurrentEventRoundingHalvesDown)
{
    engine.WriteContent("tables/EventsDeficitSurplusConfig.yaml",
                        "eventsDeficitSurplus: [{id: 1, typeWeightAndKoefs: [[Alloy, 1.5], [Chems, 0.625], "
                        "[Electronics, 0.1], [Energycell, 0.7]]}]");
    Progress::game().currentDeficitSuplusId = 1;
    // Each count starts at 4: times 1.5 is 6, times 0.625 is 2.5 and goes down to 2, times 0.1 is
    // 0.4 but is raised to 1, and times 0.7 is 2.8 and goes up to 3. The card has no factor and
    // stays 4.
    for (const auto& [kind, count] :
         {std::pair{"Alloy", 6}, {"Chems", 2}, {"Electronics", 1}, {"Energycell", 3}, {"Card_UPG_Car", 4}}) {
        BoxReward reward = Read<BoxReward>(Node::Parse(fmt::format("[{}, 4, 4]", kind)));
        EXPECT_EQ(reward.GetRandomRewardCountWithKoef(), count) << kind;
    }
}

TEST_F(GiftBoxDraw, AppendsAGuaranteedRewardWhosePlaceLiesPastTheEnd)
{
    StartNewPlayer();
    // Two guaranteed rewards already exceed the maximum of 1, so both are given and the weighted
    // Alloy gets no place.
    const GiftBox box = Box("{MinCountReward: 1, MaxCountReward: 1, "
                            "Rewards: [[Alloy, 1, 1], [Ruby, 1, 1, true], [Card_UPG_Car, 1, 1, true]]}");
    EXPECT_THAT(KindsIn(box.Draw()), ElementsAre(Kind::Ruby, Kind::Card_UPG_Car));
}

TEST_F(GiftBoxDraw, ReportsAndSkipsWhatCannotBeDrawn)
{
    const int line = Edit("GiftBoxes_Config", "{rarity: Common, tier: 1, dropPercent: 100}",
                          "{rarity: Legendary, tier: 1, dropPercent: 100}");
    // The designs are changed before the box table loads, because its check looks for a Legendary
    // design that can drop.
    for (const AbstractEquipment* design : EquipmentsManager::GetDroppable(Rarity::Legendary, 0))
        const_cast<AbstractEquipment*>(design)->NeedStarsToUnlock = 50;

    // Loading the table is what logs the fault, so the result is not needed.
    GiftBoxesConfig::Instance();
    EXPECT_THAT(engine.TakeErrors(),
                Contains(HasSubstr(fmt::format("GiftBoxes_Config.yaml:{}: no Legendary design", line))));

    StartNewPlayer();
    // A dropPercent of 101 leaves nothing to chance: the item is certain to be tried, and fails
    // for want of a design.
    const GiftBox box = Box("{MinCountReward: 2, MaxCountReward: 2, Rewards: [[Ruby, 1, 1], [Alloy, 5, 5]], "
                            "equipmentsRewards: [{dropPercent: 101}], equipmentsRarity: [[Legendary, 100]]}");
    EXPECT_THAT(KindsIn(box.Draw()), ElementsAre(Kind::Alloy));
    EXPECT_EQ(EquipmentsManager::GetRandomEquipmentBy(Rarity::Legendary, 0), nullptr);
    // Three requests were in vain: the Ruby that is not guaranteed, the Legendary item and the
    // direct call.
    EXPECT_EQ(engine.TakeErrors().size(), 3u);
}

TEST_F(GiftBoxDraw, GivesTheEquipmentThatThePlayerLacks)
{
    // The argument holds items already drawn from the same box, which count as if the player had
    // them. An empty answer throws in value().
    const auto choose = [](const std::vector<EquipmentReward>& earlier = {}) {
        return GiftBox::GetEquipmentByPrioriesBalansBy(Rarity::Common, 2, earlier).value();
    };
    StartNewPlayer();

    // He has the starter bomb, and drones come next in the registry.
    const EquipmentReward first = choose();
    EXPECT_EQ(first.equipmentType, EquipmentType::Drone);
    EXPECT_EQ(first.tier, 2);
    EXPECT_EQ(choose({first}).equipmentType, EquipmentType::Gadget);

    // With one of each kind the tie goes to bombs: the one he lacks, once his stars allow it.
    for (const EquipmentType type :
         {EquipmentType::Drone, EquipmentType::Gadget, EquipmentType::Ram, EquipmentType::Turret})
        Progress::equipments().Add(type, 1);
    EXPECT_EQ(choose().ValueID, 1);
    // Two levels at 3 stars make 6, which is enough to let the second bomb into the choice.
    Progress::levels().GetLevel(1, 1)->StarsCurrent = 3;
    Progress::levels().GetLevel(1, 2)->StarsCurrent = 3;
    EXPECT_EQ(choose().equipmentType, EquipmentType::Bomb);
    EXPECT_EQ(choose().ValueID, 2);
}

TEST_F(GiftBoxDraw, HoldsOnlyACarThatTheStarsAllowAndThePlayerLacks)
{
    constexpr int kTwelveStarCar = 2;
    StartNewPlayer();
    const GiftBox box = Box("{dropCarReward: true, percentDropCarReward: 101}");
    // Although the car is certain by percentage, a player without stars can get none, and the box
    // is simply empty.
    EXPECT_TRUE(box.Draw().empty());

    // Four levels at 3 stars give exactly the 12 that this car needs.
    for (int level = 1; level <= 4; ++level)
        Progress::levels().GetLevel(1, level)->StarsCurrent = 3;
    const RewardList drawn = box.Draw();
    ASSERT_THAT(KindsIn(drawn), ElementsAre(Kind::Car));
    EXPECT_EQ(drawn[0]->ValueID, kTwelveStarCar);

    Progress::cars().GetCarInfo(kTwelveStarCar)->Buyed = true;
    EXPECT_TRUE(box.Draw().empty());
}

} // namespace
} // namespace brumvex
