/*
 * Checks the results shown after a level: the row of loot, the screen with its texts and exits,
 * and the panel that offers a bonus. The loot row and the bonus panel are spawned from small
 * layouts written here, so their tests do not depend on the real screen's design; the test of the
 * exits uses the real one. The row and the panel play over time, so the tests start them, run the
 * game for a while and read the texts at chosen moments. Times, names and counted values come from
 * static functions and are checked directly.
 */
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/core/interface/Buttons.h"
#include "game/core/interface/TextWidgets.h"
#include "game/hud/results/HUD_Results.h"
#include "game/hud/results/HUD_SetResources_Result.h"
#include "game/hud/results/PanelVideoRewardResult.h"
#include "game/progress/GameSection.h"
#include "game/progress/Progress.h"
#include "tests/game/GameFixture.h"

#include <gmock/gmock.h>

namespace brumvex {
namespace {

// A loot row with every item, each showing its number in a text called Value.
constexpr const char* kLootRow = R"(
    HUD_SetResources_Result:
      Ruby_AnimatorEvent: Rubies
      _rewardRubies: Rubies
      _rewardAlloys: Alloys
      _rewardChems: Chems
      _rewardElectronics: Electronics
      _rewardEnergycell: Cells
      _rewardGoldenKey: GoldenKeys
      _rewardSilverKey: SilverKeys
      _rewardRocketPart: Rocket
      _rewardCard: Cards
      _rewardEquipment: Equipment
      _boxItemTemplate: Boxes/Box
      _placeholderGiftBoxes: Boxes
    children:
      Row:
        children:
          Rubies: {ResultRewardItem: {_txtReward: Value}, HUD_SetResources_Result_RubyAction: {}, children: {Value: {Text: {}}}}
          Alloys: {ResultRewardItem: {_txtReward: Value}, children: {Value: {Text: {}}}}
          Chems: {ResultRewardItem: {_txtReward: Value}, children: {Value: {Text: {}}}}
          Electronics: {ResultRewardItem: {_txtReward: Value}, children: {Value: {Text: {}}}}
          Cells: {ResultRewardItem: {_txtReward: Value}, children: {Value: {Text: {}}}}
          GoldenKeys: {ResultRewardItem: {_txtReward: Value}, children: {Value: {Text: {}}}}
          SilverKeys: {ResultRewardItem: {_txtReward: Value}, children: {Value: {Text: {}}}}
          Rocket: {ResultRewardRocketItem: {}}
          Equipment: {ResultsRewardItemEquip: {_txtReward: Value}, children: {Value: {Text: {}}}}
          Cards: {ResultRewardItem: {_txtReward: Value}, children: {Value: {Text: {}}}}
          Last: {}
      Boxes:
        children:
          Box: {ResultRewardBoxItem: {}}
)";

// A row in a running game, with readers for what a player would see of it. The members build on
// one another in this order: game, object, component.
struct LootRow {
    StartedGame game;
    Object& object = game.Spawn(kLootRow);
    HUD_SetResources_Result& row = *object.Get<HUD_SetResources_Result>();

    std::string Number(const char* item) const
    {
        return object.FindDescendant(fmt::format("Row/{}/Value", item))->Get<Text>()->text;
    }
    bool Active(const char* item) const { return object.FindDescendant(fmt::format("Row/{}", item))->IsActiveSelf(); }
    // Lists the children in their display order, in which copies of a template carry the
    // template's name.
    std::vector<std::string> RowOrder() const
    {
        std::vector<std::string> names;
        for (const Ref<Object>& child : object.FindDescendant("Row")->ChildRefs())
            names.push_back(child->Name());
        return names;
    }
    // Counts the template among the boxes, so a template that stayed visible would show as one box
    // too many.
    int ActiveBoxes() const
    {
        return int(std::ranges::count_if(object.FindDescendant("Boxes")->ChildRefs(),
                                         [](const Ref<Object>& box) { return box->IsActiveSelf(); }));
    }
    // Init has to come first, as it readies the row for new loot. SetResources only returns the
    // sequence; nothing plays until StartSequence gets it.
    void Play(LevelLoot loot)
    {
        row.Init();
        object.Get<HUD_SetResources_Result>()->StartSequence(row.SetResources(std::move(loot)));
    }
};

TEST(ResultLootRow, WithoutLootShowsOnlyTheRubiesCountingToZero)
{
    LootRow fixture;
    // Empty loot is a normal case, as after a lost level. The rubies stay because they are shown
    // even at zero.
    fixture.Play({});
    fixture.game.Run(2);

    EXPECT_EQ(fixture.Number("Rubies"), "0");
    for (const char* item :
         {"Alloys", "Chems", "Electronics", "Cells", "GoldenKeys", "SilverKeys", "Rocket", "Cards", "Equipment"})
        EXPECT_FALSE(fixture.Active(item)) << item;
    EXPECT_EQ(fixture.ActiveBoxes(), 0);
}

TEST(ResultLootRow, ShowsEachAmountAndCopiesAnItemForEachBoxAndPiece)
{
    LootRow fixture;
    LevelLoot loot;
    // Only rubies and chems are entered. A resource that is missing from the map, such as alloys,
    // is treated as none and its item stays hidden.
    loot.dictResourceTypeValue = {{ResourcesType::Ruby, 120}, {ResourcesType::Chem, 7}};
    loot.SilverKey = 2;
    loot.giftBoxesRewards = {GiftBox_Type::Silver, GiftBox_Type::Silver, GiftBox_Type::Silver};
    // The two pieces have different counts, 2 and 1, so that a swapped order or a shared text
    // would show.
    loot.rewardEquipment = {{2, 1, 1, EquipmentType::Bomb}, {1, 2, 2, EquipmentType::Bomb}};
    fixture.Play(loot);

    // Each item takes its 0.2 s before the next: the boxes come one by one.
    fixture.game.Run(0.6f);
    EXPECT_EQ(fixture.ActiveBoxes(), 1);
    fixture.game.Run(0.2f);
    EXPECT_EQ(fixture.ActiveBoxes(), 2);
    fixture.game.Run(3);
    EXPECT_EQ(fixture.ActiveBoxes(), 3);

    EXPECT_EQ(fixture.Number("Rubies"), "120");
    EXPECT_EQ(fixture.Number("Chems"), "7");
    EXPECT_EQ(fixture.Number("SilverKeys"), "2");
    EXPECT_FALSE(fixture.Active("Alloys"));

    // The copies of the equipment follow their template in the order of the loot, each with its own count.
    const std::vector<std::string> order = fixture.RowOrder();
    const auto at = std::ranges::find(order, "Equipment");
    // Guards the two reads below. If no Equipment is found the distance is 0, and the test stops
    // here and does not read past the end.
    ASSERT_GE(std::distance(at, order.end()), 3);
    EXPECT_EQ(at[1], "Equipment");
    EXPECT_EQ(at[2], "Equipment");
    ASSERT_EQ(fixture.row.Copies().size(), 5);
    // Copies are kept in the order they were made: the three boxes are 0 to 2, so the two pieces
    // of equipment are 3 and 4.
    EXPECT_EQ(fixture.row.Copies()[3]->_txtReward->text, "2");
    EXPECT_EQ(fixture.row.Copies()[4]->_txtReward->text, "1");
}

TEST(ResultLootRow, ShowsWhatWasHandedToItThoughTheLevelPicksUpMore)
{
    LootRow fixture;
    LevelLoot booked;
    booked.dictResourceTypeValue = {{ResourcesType::Alloy, 4}};
    fixture.Play(booked);
    // The level's loot grows while the row is still playing. The row must show the 4 it was given,
    // so it may not look at the caller's data again.
    booked.dictResourceTypeValue[ResourcesType::Alloy] = 9;
    fixture.game.Run(2);

    EXPECT_EQ(fixture.Number("Alloys"), "4");
}

TEST(ResultLootRow, CountsUpWithoutPassingTheEnd)
{
    struct Case {
        int start, end;
        float t;
        int shown;
    };
    // The value is start + (end - start) * t, cut to a whole number: 0.55 of 10 gives 5, and half
    // of the way from 20 to 100 gives 60. Beyond 1 the time is held at 1, so a late frame cannot
    // overshoot.
    for (const auto [start, end, t, shown] : {Case{0, 10, 0, 0}, Case{0, 10, 0.55f, 5}, Case{0, 10, 1, 10},
                                              Case{0, 10, 3, 10}, Case{20, 100, 0.5f, 60}, Case{0, 0, 0.5f, 0}})
        EXPECT_EQ(HUD_SetResources_Result::CountUpValue(start, end, t), shown) << start << " " << end << " " << t;
}

TEST(ResultLootRow, RecountsTheRubiesOncePerBounce)
{
    LootRow fixture;
    int recounts = 0;
    fixture.row.RacalculateRuby([&] { ++recounts; });
    HUD_SetResources_Result_RubyAction& bounce = *fixture.row.Ruby_AnimatorEvent;
    bounce.OnChengEvent();
    // The second bounce finds no recount waiting: the action is used up by the first, so one
    // request cannot pay out twice.
    bounce.OnChengEvent();
    EXPECT_EQ(recounts, 1);

    // The first number is the goal and the second the start, so the text reads 10 at once and
    // reaches 50 later.
    fixture.row.SetCurrency(50, 10);
    EXPECT_EQ(fixture.Number("Rubies"), "10");
    fixture.game.Run(2);
    EXPECT_EQ(fixture.Number("Rubies"), "50");
}

TEST(ResultsScreen, WritesTimesAsMinutesAndSeconds)
{
    struct Case {
        float seconds;
        const char* shown;
    };
    // Fractions are cut, so 59.9 s read 00:59. The minutes start again at each full hour: 65
    // minutes read 05:00.
    for (const auto [seconds, shown] :
         {Case{0, "00:00"}, Case{59.9f, "00:59"}, Case{65, "01:05"}, Case{65 * 60, "05:00"}})
        EXPECT_EQ(HUD_Results::FormatTime(seconds), shown) << seconds;
}

TEST(ResultsScreen, NamesTheStageJustPlayedForTheAnalytics)
{
    struct Case {
        bool win;
        int stageCurrent, stageMax;
        bool completedBefore;
        const char* outcome;
    };
    // A loss counts the stage from 1, so index 9 gives 10. A win takes the number as it stands, 2
    // giving 02, but at 0 the highest stage takes its place, here 3. A level completed before
    // gives 00. Numbers are padded to two digits.
    for (const auto [win, current, max, before, outcome] :
         {Case{false, 9, 0, false, "10_lose"}, Case{true, 2, 0, false, "02_win"}, Case{true, 0, 3, false, "03_win"},
          Case{true, 1, 3, true, "00_win"}})
        EXPECT_EQ(HUD_Results::MissionOutcome(win, current, max, before), outcome) << current;
}

TEST(ResultsScreen, NamesTheLevel)
{
    StartedGame game;
    // The pack gives the letter and the level the number. The fifth level of pack 1 is named as
    // its boss, with the pack's number, and 0, 0 is the tutorial.
    EXPECT_EQ(HUD_Results::LevelName(1, 3), "A3");
    EXPECT_EQ(HUD_Results::LevelName(1, 5), "Boss 1");
    EXPECT_EQ(HUD_Results::LevelName(0, 0), "Tutorial");
}

TEST(ResultsScreen, WithoutAGarageTheMapIsAlwaysAWayOut)
{
    struct Case {
        bool win;
        bool map, restart;
    };
    for (const auto [win, map, restart] : {Case{true, true, false}, Case{false, true, true}}) {
        // A new game for each case, so that the exits left by a win cannot carry over to the loss.
        StartedGame game;
        Object& screen = game.Spawn("extends: hud/results/results");
        screen.Get<HUD_Results>()->Show(win, 1, {}, {}, LevelLoot{}, 10, false);
        game.Run(0.1f);
        const auto shown = [&](const char* exit) {
            return screen.FindDescendant(fmt::format("Window/Content/Ways/{}", exit))->IsActiveSelf();
        };
        EXPECT_FALSE(shown("Garage")) << win;
        // The map is open in both cases, so the player is never stuck on this screen; a restart is
        // offered only after a loss.
        EXPECT_EQ(shown("Map"), map) << win;
        EXPECT_EQ(shown("Restart"), restart) << win;
    }
}

// The x5 offer, with both of its buttons.
constexpr const char* kBonusPanel = R"(
    Animator: {graph: ui/fade}
    Widget: {}
    Group: {alpha: 0}
    PanelVideoRewardResult:
      _itemReward: Reward
      _buttons: {TakeByVIP: Take, TakeByWatchVideo: Watch}
    children:
      Reward: {ItemWithTextUI: {ico: Reward, txt: Number}, Image: {}, children: {Number: {Text: {}}}}
      Take: {Button: {}, CustomButton: {}}
      Watch: {Button: {}, CustomButton: {}}
)";

TEST(ResultBonusPanel, OffersAVipTheBonusWithoutAVideo)
{
    for (const bool vip : {false, true}) {
        StartedGame game;
        // Set before the panel is set up, because Init chooses between the two buttons by it.
        Progress::game().VIP_Active = vip;
        Object& object = game.Spawn(kBonusPanel);
        PanelVideoRewardResult& panel = *object.Get<PanelVideoRewardResult>();
        int taken = 0;
        panel.onTakeReward.Add(nullptr, [&] { ++taken; });

        // A bonus of 0 is still counted and written, so the text must read "0" and not stay empty.
        panel.Init(ResourcesType::Ruby, 0);
        EXPECT_EQ(object.FindDescendant("Take")->IsActiveSelf(), vip);
        EXPECT_EQ(object.FindDescendant("Watch")->IsActiveSelf(), !vip);
        game.Run(3);
        EXPECT_EQ(object.FindDescendant("Reward/Number")->Get<Text>()->text, "0");

        // A video that was closed early changes nothing; a bonus is taken once, also if pressed again.
        panel.OnWatchedVideo(false);
        EXPECT_EQ(taken, 0);
        EXPECT_EQ(object.FindDescendant(vip ? "Take" : "Watch")->IsActiveSelf(), true);
        if (vip) {
            // Pressed twice on purpose: the panel has to remember that the bonus was taken, or the
            // second press would pay again.
            panel.OnClickTakeByVIP();
            panel.OnClickTakeByVIP();
        } else {
            // Two videos are left. Of the two answers only the first may use one up, which leaves
            // 1.
            Game::Instance().CountWatchVideo = 2;
            panel.OnWatchedVideo(true);
            panel.OnWatchedVideo(true);
            EXPECT_EQ(Game::Instance().CountWatchVideo, 1);
        }
        EXPECT_EQ(taken, 1) << vip;
        EXPECT_FALSE(object.FindDescendant("Take")->IsActiveSelf());
        EXPECT_FALSE(object.FindDescendant("Watch")->IsActiveSelf());
    }
}

TEST(ResultBonusPanel, CountsUpToTheBonusInTwoSeconds)
{
    StartedGame game;
    Object& object = game.Spawn(kBonusPanel);
    PanelVideoRewardResult& panel = *object.Get<PanelVideoRewardResult>();
    const Text& number = *object.FindDescendant("Reward/Number")->Get<Text>();

    panel.Init(ResourcesType::Ruby, 400);
    game.Run(1.5f);
    const int halfway = std::stoi(number.text);
    // At 1.5 s the count must be under way, neither at its start nor at its end. The bounds are
    // wide, so the exact curve can change.
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 300);
    game.Run(1.5f);
    EXPECT_EQ(number.text, "400");
}

TEST(ResultBonusPanel, DropsAVideoAnswerThatComesAfterTheLevelWasLeft)
{
    StartedGame game;
    Progress::game().VIP_Active = false;
    Object& object = game.Spawn(kBonusPanel);
    PanelVideoRewardResult& panel = *object.Get<PanelVideoRewardResult>();
    panel.Init(ResourcesType::Ruby, 10);
    // Read before the video is asked for, so that the reward would show as a difference at
    // whatever moment it was paid.
    const int before = Progress::game().Currency;
    panel.OnClickTakeByWatchWideo();
    // Destroys the panel while the video's answer is still pending. The answer must then find
    // nobody to reward and must not touch the dead panel.
    DestroyNow(object);
    // Long enough for a late answer to arrive, so the unchanged currency does not just mean that
    // none has come yet.
    game.Run(30);
    EXPECT_EQ(Progress::game().Currency, before);
}

} // namespace
} // namespace brumvex
