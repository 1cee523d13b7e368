/*
 * Tests particles, trails and sprites by the quads they hand out. Each test spawns objects from a
 * text description into a TestEngine, moves time on with Run or RunFrames, and then reads a count
 * or the geometry that QuadsOf collects. AreaOf and CentreOfFirst reduce that geometry to a number
 * or a place that can be compared. Both take the vertices in fours, each four going round the edge
 * of one quad.
 */
#include "engine/base/Random.h"
#include "engine/render/Particles.h"
#include "engine/render/QuadList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Trail.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace brumvex {
namespace {

// The object must have a QuadRenderer, since the result of Get is used unchecked.
QuadList QuadsOf(const Object& object)
{
    QuadList quads;
    object.Get<QuadRenderer>()->AddQuads(quads, {.position = {0, 20, -10}});
    return quads;
}

// The cross product of a flat quad's diagonals is twice its area, hence the half at the end: a
// square of side 2 gives 8 and so 4. Lengths have no sign, so quads that overlap or face away
// still add up.
float AreaOf(const QuadList& quads)
{
    float area = 0;
    const auto corners = quads.Vertices();
    for (std::size_t at = 0; at < corners.size(); at += 4) {
        area += Length(Cross(corners[at + 2].position - corners[at].position,
                             corners[at + 3].position - corners[at + 1].position));
    }
    return area / 2;
}

// The middle of the diagonal from corner 0 to corner 2. The list must hold at least one quad.
Vec3 CentreOfFirst(const QuadList& quads)
{
    return (quads.Vertices()[0].position + quads.Vertices()[2].position) / 2.0f;
}

TEST(Particles, EmitAsTheyAreTold)
{
    struct Case {
        const char* fields;
        int afterTwoSeconds;
    };
    // A life of 9 outlasts the run, so the live count is all that was emitted. The looped burst
    // fires at 0, 0.6, 1.2 and 1.8 seconds, 4 times 3 making 12; perUnit gives none because the
    // object stands still.
    for (const auto [fields, expected] :
         {Case{"burst: 7", 7}, Case{"rate: 10", 20}, Case{"rate: 10, duration: 0.5", 5}, Case{"rate: 10, delay: 1", 10},
          Case{"burst: 3, duration: 0.6, loop: true", 12}, Case{"rate: 10, emitting: false", 0},
          Case{"burst: 7, autoPlay: false", 0}, Case{"perUnit: 5", 0}}) {
        TestEngine engine;
        const Object& effect = engine.Spawn(fmt::format("Particles: {{life: 9, {}}}", fields));
        engine.Run(2.02f);
        EXPECT_EQ(effect.Get<Particles>()->LiveCount(), expected) << fields;
    }
}

TEST(Particles, FlyByDragAndGravity)
{
    struct Case {
        const char* fields;
        Vec3 afterASecond;
    };
    // At speed 8 along z, gravity 10 pulls a particle down by 10 / 2 = 5 in a second. Drag 8
    // brings it to 8 / 8 * (1 - e^-8), just short of 1.
    for (const auto [fields, expected] :
         {Case{"gravity: 10", {0, -5, 8}}, Case{"drag: 8", {0, 0, 1}}, Case{"gravity: 10, floor: 1", {0, -1, 8}},
          Case{"space: Local", {100, 0, 8}}}) {
        TestEngine engine;
        Object& effect =
            engine.Spawn(fmt::format("Particles: {{burst: 1, life: 9, shape: Cone, angle: 0, speed: 8, {}}}", fields));
        // The particle has to be born before the object moves away: in world space it stays
        // behind, and only the local one is carried along to x = 100.
        engine.RunFrames();
        effect.Move({100, 0, 0});
        engine.Run(1);
        EXPECT_LT(Distance(CentreOfFirst(QuadsOf(effect)), expected), 0.01f) << fields;
    }
}

TEST(Particles, APooledEffectEndsWithItsLastChildAndPlaysAgainWhereItIsPut)
{
    TestEngine engine;
    Object& effect = engine.Spawn(R"(
        Particles: {burst: 1, life: 0.2, whenDone: Deactivate}
        children: {Smoke: {Particles: {burst: 1, life: 1}}})");
    // The parent's own particle is gone after 0.2 seconds, but the child's lives for 1, so the
    // effect still plays at 0.9 and has ended by 1.1.
    engine.Run(0.9f);
    EXPECT_TRUE(effect.Get<Particles>()->IsPlaying());
    engine.Run(0.2f);
    EXPECT_FALSE(effect.IsActive());

    effect.SetActive(true);
    effect.SetPosition({5, 0, 0});
    engine.RunFrames();
    EXPECT_EQ(CentreOfFirst(QuadsOf(effect)), Vec3(5, 0, 0));
}

TEST(Particles, StoppingLetsThemDieOutAndAPauseHoldsThem)
{
    TestEngine engine;
    const Ref<Particles> fire = engine.Spawn("Particles: {rate: 30, life: 1}").Get<Particles>();
    engine.Run(2);
    fire->Stop();
    // With the scale at 0 the particles do not age, so about 30 outlast two more seconds even
    // though emission has stopped.
    Time::SetScale(0);
    engine.Run(2);
    EXPECT_GT(fire->LiveCount(), 25);
    Time::SetScale(1);
    engine.Run(1.1f);
    EXPECT_FALSE(fire->IsPlaying());
}

TEST(Particles, ThatRunLongKeepTheNewestAndAtMostAThousand)
{
    struct Case {
        const char* fields;
        int live;
    };
    // 30 a second for half a second leaves 15 alive; 3000 a second for 9 seconds would be far more
    // than the cap of 1000.
    for (const auto [fields, live] : {Case{"rate: 30, life: 0.5", 15}, Case{"rate: 3000, life: 9", 1000}}) {
        TestEngine engine;
        Object& effect = engine.Spawn(fmt::format("Particles: {{{}}}", fields));
        for (int frame = 0; frame < 600; ++frame) {
            effect.Move({0.01f, 0, 0});
            engine.RunFrames();
        }
        EXPECT_NEAR(effect.Get<Particles>()->LiveCount(), live, 1) << fields;
        const QuadList quads = QuadsOf(effect);
        const auto corners = quads.Vertices();
        ASSERT_FALSE(corners.empty()) << fields;
        // The emitter has gone 6 units; what is left was born within the last half second.
        const auto x = [](const QuadVertex& corner) { return corner.position.x; };
        EXPECT_GT(x(std::ranges::min(corners, {}, x)), 5) << fields;
    }
}

TEST(Particles, LeaveTheGamesRandomNumbersAlone)
{
    TestEngine engine;
    // A copy of the stream, taken before the effect exists. If the particles drew from the shared
    // one, the two would give different numbers at the end.
    RandomStream untouched = Random::Stream();
    const Object& effect = engine.Spawn("Particles: {rate: 50, speed: [1, 5], life: [1, 2]}");
    engine.Run(1);
    EXPECT_FALSE(QuadsOf(effect).Empty());
    EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

TEST(Trail, LeavesAGapWhileItIsOffAndFadesAway)
{
    TestEngine engine;
    Object& wheel = engine.Spawn("Trail: {width: 1, time: 3, flat: true}");
    // Each stretch covers 40 * 0.25 = 10 units. The two that emit make an area of 20 at width 1; a
    // trail that bridged the gap would make 30.
    for (const bool emitting : {true, false, true}) {
        wheel.Get<Trail>()->emitting = emitting;
        for (int frame = 0; frame < 40; ++frame) {
            wheel.Move({0, 0, 0.25f});
            engine.RunFrames();
        }
    }
    EXPECT_NEAR(AreaOf(QuadsOf(wheel)), 20, 0.3f);

    wheel.Get<Trail>()->emitting = false;
    engine.Run(3.2f);
    EXPECT_TRUE(QuadsOf(wheel).Empty());
}

TEST(SpriteRenderer, AnArcIsCutAwayAnticlockwise)
{
    TestEngine engine;
    const Object& ring = engine.Spawn("SpriteRenderer: {size: 2}");
    // The square has an area of 4. A cut of 45 degrees takes a triangle with two sides of 1, which
    // is 0.5; from 180 degrees on, nothing is left on the side of negative x.
    for (const auto& [cut, area] : {std::pair(0.f, 4.f), {45.f, 3.5f}, {180.f, 2.f}, {270.f, 1.f}, {360.f, 0.f}}) {
        ring.Get<SpriteRenderer>()->arc2 = cut;
        const QuadList quads = QuadsOf(ring);
        EXPECT_NEAR(AreaOf(quads), area, 0.001f) << cut;
        for (const QuadVertex& vertex : quads.Vertices())
            EXPECT_TRUE(cut < 180 || vertex.position.x > -0.001f) << cut;
    }
}

TEST(Trail, ThatRunsLongShowsOnlyItsLastPiece)
{
    TestEngine engine;
    Object& wheel = engine.Spawn("Trail: {width: 1, time: 0.5, flat: true}");
    for (int frame = 0; frame < 600; ++frame) {
        wheel.Move({0, 0, 0.25f});
        engine.RunFrames();
    }
    // Half a second at 15 units/s, and what is left of the piece that is fading.
    EXPECT_NEAR(AreaOf(QuadsOf(wheel)), 7.5f, 0.3f);
    // The wheel ends at z = 150, so even the oldest quad must lie within its last 10 units.
    EXPECT_GT(CentreOfFirst(QuadsOf(wheel)).z, 140);
}

} // namespace
} // namespace brumvex
