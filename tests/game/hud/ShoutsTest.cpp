/*
 * Exercises three parts of the HUD: the pop-ups for picked-up items, the shouts for kill series
 * and the bar that floats over a car. A test spawns the real HUD template in a started game, calls
 * the component's public methods and then reads back which child objects are active, what their
 * labels say or how they are turned. Pop-ups and bars depend on time, so those tests run frames or
 * seconds between a call and its check.
 */
#include "engine/ui/Localisation.h"
#include "engine/ui/Text.h"
#include "game/hud/BarSystem.h"
#include "game/hud/HUD_PickingBoosters.h"
#include "game/hud/HUD_Shauts.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

namespace brumvex {
namespace {

// The members are built in the order they stand here: the game has to run before the object can
// spawn in it, and popUps is looked up on that object.
struct PopUps {
    StartedGame game;
    Object& object = game.Spawn("extends: hud/shouts/pickups");
    HUD_PickingBoosters& popUps = *object.Get<HUD_PickingBoosters>();

    PopUps() { game.RunFrames(1); }
    bool Shown(const char* path) const { return object.FindDescendant(path)->IsActiveSelf(); }
    std::string TextOf(const char* path) const { return object.FindDescendant(path)->Get<Text>()->text; }
};

TEST(PickUpPopUps, ComeOneByOneInTheOrderOfThePickUps)
{
    PopUps fixture;
    // Three pick-ups arrive before a frame runs, so they have to queue: health shows first, the
    // bomb 0.25 s later and the alloy after another 0.25 s.
    fixture.popUps.AddPickingCollectibleToShowList(CollectibleType::HP, 20);
    fixture.popUps.AddPickingCollectibleToShowList(CollectibleType::Bomb, 1);
    fixture.popUps.AddPickingCollectibleToShowList(CollectibleType::Alloy, 3);
    fixture.game.RunFrames(1);
    EXPECT_TRUE(fixture.Shown("Boosters/Health"));
    EXPECT_EQ(fixture.TextOf("Boosters/Health/Label"), "+20 Health");

    fixture.game.Run(0.25f);
    EXPECT_FALSE(fixture.Shown("Boosters/Health"));
    EXPECT_TRUE(fixture.Shown("Boosters/Bomb"));
    EXPECT_EQ(fixture.TextOf("Boosters/Bomb/Label"), "+1 Bomb");

    fixture.game.Run(0.25f);
    EXPECT_FALSE(fixture.Shown("Boosters/Bomb"));
    // Alloy has no child of its own under Boosters here: its amount goes to the Resource line, as
    // a bare number without a name.
    EXPECT_EQ(fixture.TextOf("Resource/Value"), "+3");
}

TEST(PickUpPopUps, SayBombsForAnyOtherNumberAndNothingOnceStopped)
{
    PopUps fixture;
    fixture.popUps.AddPickingCollectibleToShowList(CollectibleType::Bomb, 3);
    fixture.game.RunFrames(1);
    EXPECT_EQ(fixture.TextOf("Boosters/Bomb/Label"), "+3 Bombs");

    // Half a second outlasts the bomb's pop-up, so the turbo added after Stop has nothing ahead of
    // it in the queue that could keep it hidden.
    fixture.game.Run(0.5f);
    fixture.popUps.Stop();
    fixture.popUps.AddPickingCollectibleToShowList(CollectibleType::Turbo, 25);
    fixture.game.Run(0.5f);
    EXPECT_FALSE(fixture.Shown("Boosters/Turbo"));
}

TEST(PickUpPopUps, SayBombsInTheFormThatGoesWithTheCount)
{
    PopUps fixture;
    Localisation::Instance().SetLanguage("ru");
    // Russian picks the noun by the last digits: 1 and 21 take the singular, 3 the form for few, 5
    // and 0 the form for many. 12 ends in 2 but also takes the form for many, as the teens do.
    const std::pair<int, const char*> cases[] = {{1, "+1 Бомба"},  {3, "+3 Бомбы"},   {5, "+5 Бомб"},
                                                 {12, "+12 Бомб"}, {21, "+21 Бомба"}, {0, "+0 Бомб"}};
    for (const auto& [count, label] : cases)
        fixture.popUps.AddPickingCollectibleToShowList(CollectibleType::Bomb, count);
    fixture.game.RunFrames(1);
    // The six pop-ups were queued together, so the label is read before time moves on, and 0.25 s
    // then brings up the next one.
    for (const auto& [count, label] : cases) {
        EXPECT_EQ(fixture.TextOf("Boosters/Bomb/Label"), label);
        fixture.game.Run(0.25f);
    }
}

TEST(KillShouts, SayTwoThreeOrManiacWithTheirSound)
{
    struct Case {
        int kills;
        const char* shout;
    };
    for (const auto [kills, shout] : {Case{2, "X2"}, Case{3, "X3"}, Case{4, "Maniac"}, Case{9, "Maniac"}}) {
        StartedGame game;
        Object& shouts = game.Spawn("extends: hud/shouts/shouts");
        HUD_Shauts& callouts = *shouts.Get<HUD_Shauts>();
        // A first shout of two leaves X2 lit, so the second call must also put out what it
        // replaces: with 3 kills X3 is on and X2 is off.
        callouts.DoubleKill(2);
        callouts.DoubleKill(kills);
        for (const char* each : {"X2", "X3", "Maniac", "Savage", "Rampage"})
            EXPECT_EQ(shouts.FindDescendant(fmt::format("Combo/{}", each))->IsActiveSelf(), std::string_view(each) == shout)
                << kills << " " << each;
    }
}

TEST(WorldBar, DrawsItsShareClampedAndKeepsItsAngleWhileTheCarTurns)
{
    StartedGame game;
    Object& car = game.Spawn("children: {Bar: {extends: hud/bars/enemy}}");
    Object& bar = *car.FindDescendant("Bar");
    BarSystem& system = *bar.Get<BarSystem>();

    struct Case {
        float value, fill;
    };
    // Values outside 0 to 1 are cut to the nearer end, so 1.5 fills the bar at scale 1 and -0.2
    // empties it at 0.
    for (const auto [value, fill] : {Case{0.4f, 0.4f}, Case{1.5f, 1}, Case{-0.2f, 0}}) {
        system.SetProcBarValue(value);
        EXPECT_FLOAT_EQ(bar.FindDescendant("Frame/Fill")->LocalScale().x, fill) << value;
    }

    game.RunFrames(1);
    const Quat facing = bar.FindDescendant("Frame")->Rotation();
    for (const float yaw : {90.0f, 200.0f, 333.0f}) {
        car.SetEulerAngles({0, yaw, 0});
        game.RunFrames(1);
        // Turned forward vectors are compared, not quaternions, because a quaternion and its
        // negative stand for the same rotation.
        EXPECT_LT(Distance(bar.FindDescendant("Frame")->Rotation() * kForward, facing * kForward), 1e-4f) << yaw;
    }
}

} // namespace
} // namespace brumvex
