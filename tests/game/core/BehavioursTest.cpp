/*
 * Checks small scene behaviours by spawning objects from text templates in a fresh TestEngine,
 * running it for some frames or seconds, and reading the objects back. Time moves only through Run
 * and RunFrames, so each expectation holds for the exact moment the test has reached. The engines
 * are local to a test or a loop pass, so nothing spawned in one case is meant for the next.
 */
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/core/behaviours/Lifetimes.h"
#include "game/core/behaviours/Rotators.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace brumvex {
namespace {

TEST(Cloner, FillsItsGridOnceRowsFirst)
{
    TestEngine engine;
    engine.Spawn("Cloner: {Height: 2, Width: 3, Offset: 5, IsClone: true}");
    engine.RunFrames(4);

    // Six places for a 2 by 3 grid, the one at the origin included, show that the copies do not go
    // on to fill grids of their own. The comparison is ordered: z grows by the offset within a
    // row, then x moves on to the next row.
    std::vector<Vec3> places;
    for (const Ref<Cloner>& cloner : World::FindAll<Cloner>())
        places.push_back(cloner->Position());
    EXPECT_EQ(places, (std::vector<Vec3>{{0, 0, 0}, {0, 0, 5}, {0, 0, 10}, {5, 0, 0}, {5, 0, 5}, {5, 0, 10}}));
}

TEST(Rotator, SpinsByItsSpeedInEveryStepAndCanReturn)
{
    TestEngine engine;
    Object& object = engine.Spawn("Rotator: {RotateY: true, SpeedMin: 1.5, SpeedMax: 1.5, StartOffsetMax: 0}");
    engine.Run(1);
    // 75 degrees in one second at 1.5 a step makes 50 steps; the tolerance leaves room for one
    // step more or less.
    EXPECT_NEAR(object.EulerAngles().y, 75, 1.6f);

    object.Get<Rotator>()->RotateToDefPos();
    engine.Run(1);
    EXPECT_NEAR(Angle(object.Rotation(), kNoRotation), 0, 0.1f);
}

TEST(DisableAfterFrames, FiresOnceInItsLife)
{
    TestEngine engine;
    Object& object = engine.Spawn("DisableAfterFrames: {}");
    engine.Run(0.15f);
    EXPECT_TRUE(object.IsActive());
    engine.Run(0.1f);
    EXPECT_FALSE(object.IsActive());

    // Switching the object on again must not start a second countdown, so it is still active after
    // a whole second, well past the first delay.
    object.SetActive(true);
    engine.Run(1);
    EXPECT_TRUE(object.IsActive());
}

TEST(DestroyComponents, LeavesWhatIsDrawnAndWhatIsSpared)
{
    TestEngine engine;
    Object& object = engine.Spawn(R"(
        DestroyComponents: {typesToDestroy: [Scripts, Colliders], componentsNoDestroy: ["Kept:Rotator"]}
        MeshRenderer: {}
        children:
          Kept: {Rotator: {}, BoxCollider: {}}
          Stripped: {Rotator: {}})");
    object.Get<DestroyComponents>()->DestroyComponentsByTypes();
    engine.RunFrames();

    // Kept loses its BoxCollider but not its Rotator, because the exception names one component
    // and not the whole object.
    EXPECT_THAT(object.GetAllInChildren<Component>(),
                testing::ElementsAre(object.Get<MeshRenderer>(), object.FindChild("Kept")->Get<Rotator>()));
}

TEST(AnimationEventManager, PassesEventsOnUnlessTheAnimatorIsSilenced)
{
    // The unknown event stands before Hide at the same moment, so it must not keep Hide from
    // reaching the Door. With silencing off the Door is hidden, with it on the Door stays, hence
    // the comparison with the flag itself.
    for (const bool silenced : {false, true}) {
        TestEngine engine;
        Object& object = engine.Spawn(R"(
            Animator: {graph: {states: {play: {events: {0.1: [AnimationEvent(Unknown), AnimationEvent(Hide)]}}}}}
            AnimationEventManager: {linkToSceneObject: Door}
            RuntimeDeleteEventsAnimations: {animator: ., enabled: )" +
                                      fmt::format("{}", silenced) + R"(}
            children: {Door: {Panel: {}}})");
        engine.Run(0.3f);
        EXPECT_EQ(object.FindChild("Door")->IsActive(), silenced);
    }
}

} // namespace

} // namespace brumvex
