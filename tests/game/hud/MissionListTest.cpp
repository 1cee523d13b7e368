/*
 * Checks the mission display of the HUD: a single item with its count, bar and colour, the timer's
 * text, and the reminder shown with the countdown. An item is spawned from its real template, set
 * up with Init and then fed new counts through CounterCheng, and the tests read the texts and bars
 * that result. The reminder is tested in the full HUD scene, where it depends on when the
 * countdown starts.
 */
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Text.h"
#include "game/hud/HUD_Facade.h"
#include "game/hud/HUD_Missions.h"
#include "game/hud/HUD_StartCounter.h"
#include "game/hud/missions/HUD_Mission_Item.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

namespace brumvex {
namespace {

struct MissionItem {
    // The order of these members matters: the item is found in the object, and the object is
    // spawned in the game.
    StartedGame game;
    Object& object = game.Spawn("extends: hud/missions/item");
    HUD_Mission_Item& item = *object.Get<HUD_Mission_Item>();

    bool Shown(const char* path) const { return object.FindDescendant(path)->IsActiveSelf(); }
    std::string TextOf(const char* path) const { return object.FindDescendant(path)->Get<Text>()->text; }
    float Fill() const { return object.FindDescendant("Info/Bar/Fill")->Get<Image>()->fill; }
};

TEST(MissionItem, ABoxHuntShowsItsDescriptionAndNoCount)
{
    MissionItem box;
    box.item.Init(MissionType::FindBox_onLevel, 1, true, false);
    EXPECT_TRUE(box.Shown("Info/DescriptionBox"));
    EXPECT_FALSE(box.Shown("Info/Description"));
    EXPECT_FALSE(box.Shown("Info/Counter/Current"));
    EXPECT_FALSE(box.Shown("Info/Counter/Target"));
    // A new count must not switch the hidden counter on again. The bar still follows it: 1 of 1
    // fills it.
    box.item.CounterCheng(1);
    EXPECT_FALSE(box.Shown("Info/Counter/Target"));
    EXPECT_FLOAT_EQ(box.Fill(), 1);

    // The same item made again for a counted mission shows its count once more.
    box.item.Init(MissionType::Ruby, 30, false, false);
    EXPECT_TRUE(box.Shown("Info/Description"));
    EXPECT_TRUE(box.Shown("Info/Counter/Current"));
    EXPECT_TRUE(box.Shown("Info/Counter/Target"));
    EXPECT_EQ(box.TextOf("Info/Counter/Target"), "/30");
}

TEST(MissionItem, CompletesOnItsTargetAndThenStaysAsItWas)
{
    MissionItem rubies;
    rubies.item.Init(MissionType::Ruby, 3, true, false);
    rubies.item.CounterCheng(2);
    EXPECT_EQ(rubies.TextOf("Info/Counter/Current"), "2");
    EXPECT_FALSE(rubies.item.IsComplete());
    rubies.item.CounterCheng(3);
    EXPECT_TRUE(rubies.item.IsComplete());
    // The mission is already complete at 3, so a later count of 5 is ignored: the text stays at 3
    // and the bar stays full.
    rubies.item.CounterCheng(5);
    EXPECT_EQ(rubies.TextOf("Info/Counter/Current"), "3");
    EXPECT_FLOAT_EQ(rubies.Fill(), 1);
}

TEST(MissionItem, TurnsGreenOnceDone)
{
    MissionItem rubies;
    rubies.item.Init(MissionType::Ruby, 2, false, false);
    const Image& bar = *rubies.object.FindDescendant("Info/Bar/Fill")->Get<Image>();
    const Text& count = *rubies.object.FindDescendant("Info/Counter/Current")->Get<Text>();
    const Color before = bar.color;
    // One of two is not done yet. The half second gives a change of colour time to show, so an
    // early one would be caught.
    rubies.item.CounterCheng(1);
    rubies.game.Run(0.5f);
    EXPECT_EQ(bar.color, before);

    rubies.item.CounterCheng(2);
    rubies.game.Run(0.5f);
    // The bar and its number turn the same colour, and it is told by more green than red, so the
    // exact shade can change without breaking the test.
    EXPECT_NE(bar.color, before);
    EXPECT_EQ(bar.color, count.color);
    EXPECT_GT(bar.color.g, bar.color.r);
}

TEST(MissionList, TheRunToTheFinishCountsDownInMinutesAndFromAnHourInHours)
{
    struct Case {
        float seconds;
        const char* shown;
    };
    // Fractions are cut, so 9.7 s read 00:09. From 3600 s on the hours are put in front: 3725.5 s
    // are 1 hour, 2 minutes and 5 seconds.
    for (const auto [seconds, shown] :
         {Case{65, "01:05"}, Case{9.7f, "00:09"}, Case{3600, "01:00:00"}, Case{3725.5f, "01:02:05"}})
        EXPECT_EQ(HUD_Missions::FormatTimer(seconds), shown) << seconds;
}

TEST(MissionReminder, ComesWithTheCountdownWhenAnOpeningShotHoldsItBack)
{
    StartedGame game;
    game.LoadScene("HUD_v1");
    game.RunFrames(2);
    World::Find<HUD_Facade>()->TurnOnCanvas();
    // Goes by what is visible on screen and not by one object's active flag, so that a hidden
    // parent counts as well.
    const auto shown = [] {
        return std::ranges::any_of(VisibleElements(), [](const VisibleElement& element) {
            return element.path.find("Countdown/Reminder") != std::string::npos;
        });
    };

    // The shot plays, and the countdown waits for it.
    game.Run(3);
    EXPECT_FALSE(shown());

    bool started = false;
    // The countdown begins only here, 3 s after the HUD was turned on. The reminder has to follow
    // this call and not the scene's start.
    World::Find<HUD_StartCounter>()->Show([&] { started = true; });
    game.Run(3);
    EXPECT_TRUE(shown());
    // By 5 s the countdown is over: it has called back, and the reminder has gone with it.
    game.Run(2);
    EXPECT_TRUE(started);
    EXPECT_FALSE(shown());
}

} // namespace
} // namespace brumvex
