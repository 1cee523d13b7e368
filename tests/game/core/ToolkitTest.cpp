/*
 * Checks the shared tools of the game core: delayed actions, the state stack, frame counters and
 * routines, timers, object pools, enum-keyed maps, enum conversion and throw mathematics. Where
 * time, scenes or objects matter, a test first builds a TestEngine and then moves it on by hand
 * with Run, RunFrames or LoadScene, so results depend on simulated time and not on the clock. The
 * singletons reached through Instance() are touched only after that engine exists. Errors logged
 * while the engine runs are collected and read back with TakeErrors, whereas a misused helper
 * throws at its caller.
 */
#include "engine/content/TypeInfo.h"
#include "game/core/config/Converter.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/FramesToAction.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/core/toolkit/GameStates.h"
#include "game/core/toolkit/InspectorDictionary.h"
#include "game/core/toolkit/MultyEnums.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/core/toolkit/Timer.h"
#include "game/core/toolkit/VectorHelper.h"
#include "game/level/pickups/Collectibles.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace brumvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(GameFuncs, DelayedActionsRunOnceAtTheirTimeUnlessCancelled)
{
    TestEngine engine;
    std::string ran;
    // A delay of zero frames runs inside the call itself, which is why the text already holds "now
    // " before the engine has advanced.
    GameFuncs::DoActionAfterFrame(0, [&] { ran += "now "; });
    GameFuncs::DoActionAfterTime(1, [&] { ran += "second "; });
    GameFuncs::DoActionAfterTime(2, [&] { ran += "late "; });
    // A delayed action that throws must not take the others with it: its error is logged, and the
    // actions due after it still run.
    GameFuncs::DoActionAfterOneFrame([] { throw Error("broken"); });
    GameFuncs::DoActionAfterFrame(3, [&] { ran += "frames "; });
    EXPECT_EQ(ran, "now ");

    engine.Run(1.5f);
    // At 1.5 s the three-frame and the 1 s action are done and the 2 s one still waits. The next
    // run reaches 3.5 s, so "late " would appear if cancelling had missed it.
    GameFuncs::CancelDelayedActions();
    engine.Run(2);
    EXPECT_EQ(ran, "now frames second ");
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST(GameFuncs, ASmoothTimeChangeKeepsThePhysicsRateAndLeavesAPauseAlone)
{
    TestEngine engine;
    bool done = false;
    // The first step of 0.1 is taken within the call, so the scale reads 0.9 before a single frame
    // has run.
    GameFuncs::ChangeTimeScaleSmooth(0.2f, 0.1f, [&] { done = true; });
    EXPECT_FLOAT_EQ(Time::Scale(), 0.9f);

    // A pause is the flag together with a scale of 0. While the flag is set the change must
    // neither write the scale, which would set the paused game moving, nor report that it is done.
    GameStates::Instance().isPause = true;
    Time::SetScale(0);
    engine.Run(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(done);

    GameStates::Instance().isPause = false;
    // The pause is undone by hand, flag and scale both; only then may the change go on to 0.2 and
    // call back.
    Time::SetScale(0.9f);
    engine.Run(1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    // The physics step shrinks with the scale: 0.004 / 0.2 is 0.02, so the number of physics steps
    // per real second stays the same at any speed.
    EXPECT_FLOAT_EQ(Time::Step(), 0.004f);
}

TEST(GameFuncs, TimeLeftShowsTheTwoLargestUnits)
{
    TestEngine engine;
    // 29 hours split into 1 day and 5 hours. A second unit of zero is left out, as in "2h",
    // fractions are cut and not rounded, as 59.9 gives 59, and less than a second or a negative
    // span gives an empty text.
    const std::pair<double, const char*> cases[] = {{29 * 3600, "1d 5h"}, {7200, "2h"}, {61, "1m 1s"},
                                                    {59.9, "59s"},        {0.9, ""},    {-90000, ""}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GameFuncs::GetStrTimeLeft(TimeSpan::FromSeconds(seconds)), text);
    // The limit lies at one millisecond: half of one counts as up, a whole one does not.
    EXPECT_TRUE(GameFuncs::IsTimeUp(TimeSpan::FromSeconds(0.0005)));
    EXPECT_FALSE(GameFuncs::IsTimeUp(TimeSpan::FromSeconds(0.001)));
}

TEST(GameFuncs, DrawsThatLeaveValuesOutStillReachAllOthersAndAlwaysEnd)
{
    TestEngine engine;
    std::set<int> drawn;
    // The upper bound is exclusive, so 1 to 5 without 3 leaves 1, 2 and 4. A hundred draws make it
    // practically impossible that one of the three is missed by chance.
    for (int draw = 0; draw < 100; ++draw)
        drawn.insert(GameFuncs::RandomIntWithoutVal(1, 5, 3));
    EXPECT_THAT(drawn, ElementsAre(1, 2, 4));
    // The range from 3 up to but without 4 holds only the value left out. It has to throw here,
    // because drawing again until another value comes would never end.
    EXPECT_THROW(GameFuncs::RandomIntWithoutVal(3, 4, 3), Error);

    const std::vector twoKinds{7, 7, 8};
    // Equal elements count as one value: 7, 7, 8 can give two different values, and asking for
    // three throws although the list has three elements.
    EXPECT_THAT(RandomUnique(twoKinds, 2), testing::UnorderedElementsAre(7, 8));
    EXPECT_THROW(RandomUnique(twoKinds, 3), Error);
}

TEST(GameStates, RemovesTheLowestEntryAndNeverPopsTheLast)
{
    using enum GameState;
    GameStates states;
    std::vector<GameState> told;
    states.onChangedState.Add(nullptr, [&](GameState state) { told.push_back(state); });

    // The second Map in a row is announced but adds no entry, so the stack is Map, Garage, Map.
    // Remove(Map) takes the lowest and leaves Garage, Map, which makes Garage the previous state;
    // removing the absent Cinema changes nothing.
    for (const GameState state : {Map, Map, Garage, Map})
        states.Add(state);
    states.Remove(Map);
    states.Remove(Cinema);
    EXPECT_EQ(states.Previous(), Garage);

    states.RemoveLast();
    // The first pop leaves Garage alone, so this one finds a single entry and keeps it: there is a
    // current state even after one pop too many.
    states.RemoveLast();
    EXPECT_EQ(states.Current(), Garage);
    // The first four entries come from the four Add calls, the repeated Map included. Garage does
    // not come again at the end: the pop that uncovers it does not announce it.
    EXPECT_THAT(told, ElementsAre(Map, Map, Garage, Map, Map, Map));
}

TEST(FramesToAction, RunsOnceOrAtEveryLimit)
{
    int call = 0;
    std::vector<int> once;
    std::vector<int> repeated;
    // Both actions read call by reference, so they record the number of the NextFrame call in
    // which they ran. With a limit of 3 the repeater starts counting anew after each run, and the
    // tenth call is only the first of its fourth round.
    FramesToAction single(3, [&] { once.push_back(call); });
    RepeatersFramesToAction repeater(3, [&] { repeated.push_back(call); });
    for (call = 1; call <= 10; ++call) {
        single.NextFrame();
        repeater.NextFrame();
    }
    EXPECT_THAT(once, ElementsAre(3));
    EXPECT_THAT(repeated, ElementsAre(3, 6, 9));
}

// Each yielded number is how many NextFrame calls later the routine goes on. The step is taken by
// value because the coroutine keeps its parameters in its own frame, where they outlive the
// temporary that the caller passed.
FrameRoutine ThreeSteps(Action step)
{
    step();
    co_yield 1;
    step();
    co_yield 2;
    step();
}

TEST(FramesCoroutineHandler, ResumesAfterTheYieldedNumberOfCalls)
{
    int call = 0;
    std::vector<int> steps;
    FramesCoroutineHandler handler(ThreeSteps([&] { steps.push_back(call); }));
    // A handler that was given a routine but not yet run does nothing and reports that it is not
    // going.
    EXPECT_FALSE(handler.NextFrame());

    handler.Run();
    // The count rises only after NextFrame has returned, so the first step is recorded as 1.
    // Yielding 1 resumes at call 2, and yielding 2 from there resumes at call 4.
    for (call = 1; handler.NextFrame();)
        ++call;
    EXPECT_THAT(steps, ElementsAre(1, 2, 4));
}

TEST(FramesCoroutineHandler, ARoutineMayStopItsOwnHandler)
{
    int steps = 0;
    // The handler is made empty first, because the step captures it by reference and so it must
    // exist before the routine that stops it.
    FramesCoroutineHandler handler;
    handler = FramesCoroutineHandler(ThreeSteps([&] {
        // Stop is called from inside the routine that it ends. The increment after it still goes
        // through the lambda, which lives in the coroutine's frame, so that frame must not be
        // freed until the step has returned.
        handler.Stop();
        ++steps;
    }));
    handler.Run();
    EXPECT_FALSE(handler.NextFrame());
    EXPECT_FALSE(handler.NextFrame());
    EXPECT_EQ(steps, 1);
    // Stopping is final: the handler has no routine left that it could start again.
    EXPECT_THROW(handler.Run(), Error);
}

TEST(Timer, TicksDownToZeroAndEndsOnce)
{
    TestEngine engine;
    Timer& timer = Object::Create("Timer").Add<Timer>();
    float left = 1;
    int ends = 0;
    timer.onTick.Add(nullptr, [&](float seconds) { left = seconds; });
    timer.onEnd.Add(nullptr, [&] { ++ends; });

    // A timer of zero length ends within Run and does not wait for a frame.
    timer.Run(0);
    EXPECT_EQ(ends, 1);
    engine.RunFrames();
    timer.Run(1);
    engine.Run(0.5f);
    EXPECT_NEAR(left, 0.5f, 0.04f);
    engine.Run(2);
    // The last tick may pass a little below zero, as a frame seldom ends exactly on time. The
    // second end is the one of the 1 s run; the 1.5 s that follow it must add no third.
    EXPECT_LE(left, 0);
    EXPECT_EQ(ends, 2);
}

TEST(ApplicationQuitChecker, TellsOnceThoughItQuitsAndIsDestroyed)
{
    // Declared outside the engine's block, because the listener still writes to it while the
    // engine is torn down at the closing brace.
    int told = 0;
    {
        TestEngine engine;
        ApplicationQuitChecker::Instance().onQuit.Add(nullptr, [&] { ++told; });
    }
    EXPECT_EQ(told, 1);
}

TEST(PoolV2, ReusesTheOldestFreeCopyAlsoInLaterScenes)
{
    TestEngine engine;
    engine.WriteContent("templates/PoolV2.yaml", "PoolV2: {GFXs: {gfx_bombPlace_player: marker}}");
    engine.WriteContent("templates/marker.yaml", "GFX: {}");
    engine.WriteContent("scenes/empty.yaml", "children: {}");
    const auto take = [] { return PoolV2::Instance().GFXs.Get(Pool::GFXs::gfx_bombPlace_player); };
    // Held across both scene loads. The name check at the end reads through it, so it also shows
    // that the pool outlives the scenes in which its copies were used.
    const Ref<PoolV2> pools = PoolV2::Instance();

    for (int level = 0; level < 2; ++level) {
        engine.LoadScene("empty");
        const Ref<GFX> first = take();
        const Ref<GFX> second = take();
        EXPECT_NE(first, second);
        // Switching a copy off is what gives it back to the pool. The second is freed before the
        // first, yet the first is handed out first: the order does not follow the moment of
        // freeing.
        second->Owner().SetActive(false);
        first->Owner().SetActive(false);
        EXPECT_EQ(take(), first);
        EXPECT_EQ(take(), second);
    }
    EXPECT_EQ(pools->Owner().Name(), "_poolV2");

    // The template lists only the player's marker. Asking for another kind gives an empty
    // reference and one logged error, and does not throw.
    EXPECT_FALSE(pools->GFXs.Get(Pool::GFXs::gfx_bombPlace_alien));
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("PoolMap [Pool+GFXs - GFX] Undefined Type: gfx_bombPlace_alien"));
}

TEST(PoolV2, FindsACopyFreedAnywhereBeforeMakingAnother)
{
    TestEngine engine;
    engine.WriteContent("templates/PoolV2.yaml", "PoolV2: {GFXs: {gfx_bombPlace_player: marker}}");
    engine.WriteContent("templates/marker.yaml", "GFX: {}");
    engine.WriteContent("scenes/empty.yaml", "children: {}");
    engine.LoadScene("empty");
    const auto take = [] { return PoolV2::Instance().GFXs.Get(Pool::GFXs::gfx_bombPlace_player); };
    const Ref<GFX> first = take();
    const Ref<GFX> second = take();
    const Ref<GFX> third = take();

    // The only free copy lies between two used ones, so a search that looked just at the oldest or
    // the newest copy would miss it and make another.
    second->Owner().SetActive(false);
    EXPECT_EQ(take(), second);
    third->Owner().SetActive(false);
    first->Owner().SetActive(false);
    EXPECT_EQ(take(), first);
    EXPECT_EQ(take(), third);
    // All three copies are in use again, and only now may the pool make a new one.
    const Ref<GFX> fourth = take();
    EXPECT_NE(fourth, first);
    EXPECT_NE(fourth, second);
    EXPECT_NE(fourth, third);
}

/// The kinds that a pool has no template for.
template <class Kind, class Item>
std::vector<std::string> Unlisted(const PoolMap<Kind, Item>& pool)
{
    std::vector<std::string> names;
    for (const Kind kind : EnumValues<Kind>()) {
        // The entry none stands for the absence of a kind, so it needs no template.
        if (EnumName(kind) != "none" && !pool.contains(kind))
            names.push_back(EnumName(kind));
    }
    return names;
}

TEST(PoolV2, HasATemplateForEveryKind)
{
    TestEngine engine;
    // Only the scene is written. Unlike in the tests above, no small PoolV2 template takes the
    // place of the game's own, so that one is what is checked.
    engine.WriteContent("scenes/empty.yaml", "children: {}");
    engine.LoadScene("empty");
    PoolV2& pools = PoolV2::Instance();

    EXPECT_THAT(Unlisted(pools.Collectibles), testing::IsEmpty());
    EXPECT_THAT(Unlisted(pools.Bullets), testing::IsEmpty());
    EXPECT_THAT(Unlisted(pools.Bombs), testing::IsEmpty());
    EXPECT_THAT(Unlisted(pools.Enemies), testing::IsEmpty());
    EXPECT_THAT(Unlisted(pools.Explotions), testing::IsEmpty());
    EXPECT_THAT(Unlisted(pools.GFXs), testing::IsEmpty());
    EXPECT_THAT(Unlisted(pools.Projectiles), testing::IsEmpty());
    EXPECT_THAT(Unlisted(pools.Traps), testing::IsEmpty());

    // A drop is the kind that it was asked for, because picking it up credits that kind.
    for (const Pool::Collectible kind : EnumValues<Pool::Collectible>()) {
        if (kind == Pool::Collectible::none)
            continue;
        const Ref<BaseCollectible> drop = pools.Collectibles.Get(kind);
        // Stops the test at a missing drop, since the next line reads through the reference.
        ASSERT_TRUE(drop) << EnumName(kind);
        EXPECT_EQ(drop->Type, kind);
    }
    EXPECT_THAT(engine.TakeErrors(), testing::IsEmpty());
}

ENUM(Paint, none = -1, Red, Green, Blue)

TEST(InspectorMap, KeepsItsWrittenOrderAndCompletesItself)
{
    auto map = Read<InspectorMap<Paint, int>>(Node::Parse("{Blue: 3, Red: 1}"));
    // A key that is not there throws, where the index operator of std::map would quietly insert
    // it.
    EXPECT_THROW(map[Paint::Green] = 2, Error);

    // Two bad entries, as a hand-edited list may hold: a number that names no Paint, and a second
    // Blue. On a lookup the first Blue wins, so the value stays 3.
    map.keyValuePairs.push_back({Paint(7), 7});
    map.keyValuePairs.push_back({Paint::Blue, 9});
    EXPECT_EQ(map[Paint::Blue], 3);
    // Completing drops the unknown 7 and the second Blue and adds the missing Green with 0 at the
    // end, but gives none no entry. Blue, Red keeps its written order.
    map.Complete();
    EXPECT_TRUE(std::ranges::equal(map.Keys(), std::array{Paint::Blue, Paint::Red, Paint::Green}));
    EXPECT_TRUE(std::ranges::equal(map.Values(), std::array{3, 1, 0}));
}

TEST(MultyEnums, StoresTheFullNameOfOneOfItsEnumerations)
{
    using Price = MultyEnums::EnumElementPair<int, ResourcesType, GameConstants::StarEnum>;
    // The short name with an element's name and the full name with its number are two spellings of
    // one value; both are stored as the full name with 0.
    for (const char* text : {"[StarEnum.Star, 12]", "[GameConstants+StarEnum.0, 12]"}) {
        const Price price = Read<Price>(Node::Parse(text));
        EXPECT_EQ(price.type.serialized, (SerializedEnum{{"GameConstants+StarEnum"}, 0}));
        EXPECT_EQ(price.Current(), AnyEnum(GameConstants::StarEnum::Star));
        EXPECT_NE(price.Current(), AnyEnum(ResourcesType::Ruby));
        // The value remembers its enumeration, so reading it as another one throws and does not
        // reinterpret the number.
        EXPECT_THROW(price.Current().As<ResourcesType>(), Error);
    }
    // Refused are an enumeration that the pair does not list, an unknown element of a listed one,
    // and an element without its enumeration.
    for (const char* text : {"[Keys.Golden, 1]", "[ResourcesType.Gold, 1]", "[Ruby, 1]"})
        EXPECT_THROW(Read<Price>(Node::Parse(text)), ContentError) << text;
    EXPECT_THROW(Price().Current(), Error);
}

TEST(MergeEnums, ListsEachTypeInTurnWithMinusOneLast)
{
    const MergeEnums merged({&EnumType::Of<ResourcesType>(), &EnumType::Of<EquipmentFilterType>()});
    EXPECT_EQ(merged.StringEnumElems().front(), "Resources_Ruby");
    EXPECT_EQ(merged.StringEnumElems().back(), "EquipmentFilter_None");
    // The index runs on through the joined list, so 5 lies past the resources and falls on an
    // equipment filter.
    EXPECT_EQ(merged.GetEnumByIndex(5), AnyEnum(EquipmentFilterType::Bombs));
}

TEST(Converter, PairsByMeaningNotByNumber)
{
    EXPECT_EQ(Converter::ConvertEquipmentTypeToFilterType(EquipmentType::Ram), EquipmentFilterType::Rams);
    // A page without equipment throws, while the Try functions answer a missing counterpart with
    // an empty optional.
    EXPECT_THROW(Converter::ConvertLibraryVisualizeTypeToEquipmentType(GarageLibraryVisualizeType::Enemy), Error);
    EXPECT_EQ(Converter::TryConvertCollectibleTypeToResourceType(CollectibleType::HP), std::nullopt);
    for (const ResourcesType resource : EnumValues<ResourcesType>()) {
        // The call to value() throws if a resource has no pickup, so a resource added without its
        // pair makes the test fail.
        const CollectibleType pickup = Converter::TryConvertResourceTypeToCollectibleType(resource).value();
        EXPECT_EQ(Converter::TryConvertCollectibleTypeToResourceType(pickup), resource);
    }
}

TEST(GameConstants, TheMultiplierIsTheLastThatTheStarsReach)
{
    GameConstants constants;
    // With no multipliers configured there is none to return, and callers get null.
    EXPECT_EQ(constants.GetMultiplieReward(3), nullptr);
    constants.MultiplieRewardsFromGiftBoxes = {{5, 1}, {10, 2}, {30, 3}};
    // Three stars reach no entry and still get the lowest, 5. Twelve lie between 10 and 30 and get
    // 10, and 30 reaches its own entry exactly.
    for (const auto& [stars, needed] : {std::pair{3, 5}, {12, 10}, {30, 30}})
        EXPECT_EQ(constants.GetMultiplieReward(stars)->NeedStars, needed);
}

TEST(VectorHelper, ABallisticThrowLandsOnItsTarget)
{
    const Vec3 from{1, 2, 3};
    // One target is level with the start, one lies below it and one above, so that an error in the
    // height term cannot cancel out.
    for (const Vec3 target : {Vec3(11, 2, 3), Vec3(-8, 0, 20), Vec3(1, 5, -12)}) {
        const Vec3 velocity = VectorHelper::CalcBallisticVelocity(from, target, 40);
        // Nothing slows the throw sideways, so the flat distance over the flat speed is the flight
        // time. The next line puts that time into start + velocity * t - g * t * t / 2 and
        // compares the point with the target.
        const float time = Length(Flat(target - from)) / Length(Flat(velocity));
        EXPECT_LT(Distance(from + velocity * time - kUp * (9.81f * time * time / 2), target), 0.01f);
    }
}

TEST(VectorHelper, ATargetToTheRightHasANegativeAngle)
{
    TestEngine engine;
    const TransformWrapper point(Object::Create("Point"));
    // The height of 9 has no effect, as only X and Z count. The point's own position gives no
    // direction at all, and there the angle is 0.
    EXPECT_NEAR(VectorHelper::GetAngleByAxisXZ(point, {4, 9, 0}), -90, 0.01f);
    EXPECT_EQ(VectorHelper::GetAngleByAxisXZ(point, kZero), 0);
}

} // namespace

} // namespace brumvex
