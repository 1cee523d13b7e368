/*
 * Tests objects, their components, time and scenes through a running engine. Probes write what
 * happens to them into the Diary, and Diary::Take returns the entries since the last call, so a
 * test can compare whole sequences of callbacks; a Take whose result is dropped only clears the
 * start-up entries. Other tests compare poses and positions, where reading one is itself a step
 * that changes what the next move has to do. The longest test plays random changes to a tree
 * against a simple model of its own.
 */
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "tests/engine/scene/Probe.h"

#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <unordered_map>

namespace brumvex {

// Probe is the one component here that descriptions name in text. The others are added by type,
// through Add.
REGISTER_COMPONENT(Probe)

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A place to the bit, so that a zero's sign counts.
std::array<std::uint32_t, 3> Bits(Vec3 place)
{
    return {std::bit_cast<std::uint32_t>(place.x), std::bit_cast<std::uint32_t>(place.y),
            std::bit_cast<std::uint32_t>(place.z)};
}

class Shape : public Component {};
class Round : public Shape {};
// Not a component, but polymorphic through its destructor, so that objects can be searched for it
// as well.
class Sided {
public:
    virtual ~Sided() = default;
};
class Square : public Shape, public Sided {};
/// Its component part lies after its other base.
class Tile : public Sided, public Shape {};

TEST(Components, TakeTheirStepsInsideTheCallsThatCauseThem)
{
    TestEngine engine;
    // Nothing is created while the object is inactive, which is why the diary is still empty after
    // the spawn.
    Object& a = engine.Spawn("{name: a, active: false, Probe: {}, children: {b: {Probe: {enabled: false}}}}");
    EXPECT_EQ(Diary::Take(), "");
    // Activation creates the whole tree, the disabled probe of b included, but enables only what
    // is switched on.
    a.SetActive(true);
    EXPECT_EQ(Diary::Take(), "a.create b.create a.enable ");
    engine.RunFrames();
    EXPECT_EQ(Diary::Take(), "a.start ");
    // Enabling takes effect inside the call, whereas the start waits for the next frame. a has
    // started already, so only b does so then.
    a.Child(0).Get<Probe>()->SetEnabled(true);
    a.SetActive(false);
    a.SetActive(true);
    EXPECT_EQ(Diary::Take(), "b.enable a.disable b.disable a.enable b.enable ");
    engine.RunFrames();
    EXPECT_EQ(Diary::Take(), "b.start ");
}

TEST(Components, AFrameRunsStepsThenFramesThenLateFramesInRunOrder)
{
    TestEngine engine;
    engine.Spawn("{name: a, Probe: {ticks: true}}");
    engine.Spawn("{name: b, Probe: {ticks: true, order: -1}}");
    engine.RunFrames();
    // Drops the entries of the first frame, which include the starts.
    Diary::Take();
    engine.RunFrames();
    EXPECT_EQ(Diary::Take(), "b.step a.step b.frame a.frame b.late a.late ");
}

TEST(Components, ThatJoinLaterTakeTheirPlaceByRunOrderAfterThoseOfTheSameOrder)
{
    TestEngine engine;
    engine.Spawn("{name: a, Probe: {ticks: true}}");
    engine.Spawn("{name: c, Probe: {ticks: true, order: 5}}");
    engine.RunFrames();
    // b shares order 5 with c but joins later, so it runs after c; e follows a in the same way,
    // and d with -1 goes ahead of them all.
    engine.Spawn("{name: b, Probe: {ticks: true, order: 5}}");
    engine.Spawn("{name: d, Probe: {ticks: true, order: -1}}");
    engine.Spawn("{name: e, Probe: {ticks: true}}");
    engine.RunFrames();
    Diary::Take();
    engine.RunFrames();
    EXPECT_EQ(Diary::Take(), "d.step a.step e.step c.step b.step d.frame a.frame e.frame c.frame b.frame "
                             "d.late a.late e.late c.late b.late ");
}

TEST(Components, AnErrorEndsOnlyItsOwnCallback)
{
    TestEngine engine;
    const Ref<Object> gone = Object::Create("gone");
    DestroyNow(gone);
    // Using the dead reference throws inside a's frame callback. The rest of that frame must go
    // on, b's callbacks as well as a's own late one.
    engine.Spawn("{name: a, Probe: {ticks: true}}").Get<Probe>()->onFrame = [gone] { gone->SetActive(true); };
    engine.Spawn("{name: b, Probe: {ticks: true}}");
    engine.RunFrames();
    // There is no a.frame between b.start and b.frame, as the error came before that entry.
    EXPECT_THAT(Diary::Take(), testing::EndsWith("b.start b.frame a.late b.late "));
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("Object that is gone")));
}

TEST(Objects, DestructionWaitsMayBeDelayedAndMayBeAskedTwice)
{
    TestEngine engine;
    const Ref<Object> a = engine.Spawn("{name: a, Probe: {}, children: {b: {Probe: {}}}}");
    const Ref<Probe> b = a->Child(0).Get<Probe>();
    const Ref<Object> later = Object::Create("later");
    engine.RunFrames();
    Diary::Take();

    Destroy(a);
    // The second request must not lead to a second round of callbacks.
    Destroy(a);
    Destroy(later, 0.5f);
    // The object lives on until the frame is over, and then the whole tree is disabled before any
    // of it is destroyed.
    EXPECT_TRUE(a);
    engine.RunFrames();
    EXPECT_EQ(Diary::Take(), "a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(a || b);
    // At 60 frames a second the delay of 0.5 seconds is 30 frames: one has run above, these make
    // 29, and the next one is the last.
    engine.RunFrames(28);
    EXPECT_TRUE(later);
    engine.RunFrames();
    EXPECT_FALSE(later);
}

TEST(Objects, SwitchedThroughAReferencePassOverAnEmptyOrDeadOne)
{
    TestEngine engine;
    const Ref<Object> live = Object::Create("live");
    const Ref<Object> dead = Object::Create("dead");
    DestroyNow(dead);
    ASSERT_FALSE(dead);

    SetActive(live, false);
    EXPECT_FALSE(live->IsActiveSelf());
    // The free function lets such references pass, whereas a call through the arrow of a dead one
    // throws.
    EXPECT_NO_THROW(SetActive(dead, true));
    EXPECT_NO_THROW(SetActive(Ref<Object>(), true));

    // Through one of its components, the object is what is switched.
    const Ref<Probe> probe = engine.Spawn("{name: probed, Probe: {}}").Get<Probe>();
    SetActive(probe, false);
    EXPECT_FALSE(probe->Owner().IsActiveSelf());
    // Destroying the owner takes its components along, so the probe's reference is dead from here
    // on.
    DestroyNow(Ref<Object>(&probe->Owner()));
    EXPECT_NO_THROW(SetActive(probe, true));
    EXPECT_NO_THROW(SetActive(Ref<Probe>(), true));
}

TEST(Objects, KeepTheirPlaceInTheWorldWhenTheyChangeParents)
{
    TestEngine engine;
    Object& parent = engine.Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}");
    Object& child = engine.Spawn("{position: [5, 2, 3]}");
    child.SetParent(parent);
    // The child is 4 units along x from the parent, which is the parent's forward after its turn
    // of 90 degrees. Divided by the scale of 2, that leaves 2 along local z.
    EXPECT_LT(Distance(child.LocalPosition(), {0, 0, 2}), 1e-5f);
    // The child must not take on the parent's turn or scale, so both distances in the sum have to
    // be close to zero.
    EXPECT_LT(Distance(child.Forward(), kForward) + Distance(child.WorldScale(), kOne), 1e-5f);

    parent.Move(kUp);
    child.SetParent(nullptr);
    // The child went up with its parent while attached, from y = 2 to 3, and keeps that height
    // when it is let go.
    EXPECT_LT(Distance(child.Position(), {5, 3, 3}), 1e-5f);
    // An object cannot be its own parent.
    EXPECT_THROW(parent.SetParent(parent), Error);
}

TEST(Objects, GiveTheSamePositionWhenOnlyThePositionIsAskedFor)
{
    TestEngine engine;
    Object& parent = engine.Spawn("{position: [1.3, 2, -3.7], rotation: [10, 73, -21], scale: [2, 0.7, 1.1]}");
    Object& child = engine.Spawn("{position: [0.3, -1.9, 2.2], rotation: [5, 0, 40], scale: 1.3}");
    Object& grandchild = engine.Spawn("{position: [-0.7, 0.1, 0.9]}");
    child.SetParent(parent, Keep::LocalPose);
    grandchild.SetParent(child, Keep::LocalPose);
    for (const Vec3 move : {Vec3(0.1f, 0, 0), Vec3(-3.3f, 1.7f, 0.01f), Vec3(1e3f, -0.3f, 7)}) {
        parent.Move(move);
        parent.Rotate({0, 3.1f, 0});
        // These come before the calls to WorldMatrix, while the move has just made the poses
        // stale. The comparison is exact, so both ways of working out a position must round alike.
        const Vec3 alone[] = {child.Position(), grandchild.Position()};
        EXPECT_EQ(alone[0], Vec3(child.WorldMatrix()[3]));
        EXPECT_EQ(alone[1], Vec3(grandchild.WorldMatrix()[3]));
    }

    // A child at the origin of a parent at the top, the parent's place with and without zeros in it.
    Object& top = engine.Spawn("{rotation: [10, 73, -21], scale: [2, 0.7, 1.1]}");
    Object& atOrigin = engine.Spawn("{rotation: [0, 0, 40]}");
    atOrigin.SetParent(top, Keep::LocalPose);
    for (const Vec3 place : {Vec3(1.3f, 2, -3.7f), Vec3(0, -0.0f, 5), Vec3(-0.0f, 1e-30f, -2e5f)}) {
        top.SetPosition(place);
        top.Rotate({0, 7.3f, 1.1f});
        const Vec3 alone = atOrigin.Position();
        // Read before and after the child's matrix is worked out, as that must not alter the
        // parent's rotation.
        const Quat turn = top.Rotation();
        // Compared as bits because -0.0 and 0.0 are equal as numbers.
        EXPECT_EQ(Bits(alone), Bits(Vec3(atOrigin.WorldMatrix()[3])));
        EXPECT_EQ(turn, top.Rotation());
    }
}

TEST(Objects, FollowTheirParentWhicheverOfThemWereReadBeforeItMoved)
{
    TestEngine engine;
    Object& parent = engine.Spawn("{}");
    std::vector<Object*> children;
    for (int i = 0; i < 4; ++i) {
        Object& child = engine.Spawn(fmt::format("{{position: [{}, 0, 0]}}", i));
        child.SetParent(parent, Keep::LocalPose);
        children.push_back(&child);
    }
    // Reading the matrix also brings the pose up to date, and the calls that drop the result are
    // made for that alone.
    const auto place = [](const Object& object) { return Vec3(object.WorldMatrix()[3]); };
    // Each set of children read, as bits.
    for (unsigned read = 0; read < 16; ++read) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (read & (1u << i))
                place(*children[i]);
        }
        parent.Move(kForward);
        for (std::size_t i = 0; i < children.size(); ++i)
            EXPECT_EQ(place(*children[i]), place(parent) + Vec3(float(i), 0, 0)) << "read " << read << ", child " << i;
    }

    // A child that was read takes that along to its next parent, and the last one read is still reached.
    Object& other = engine.Spawn("{position: [0, 5, 0]}");
    place(*children[1]);
    place(*children[3]);
    children[1]->SetParent(other, Keep::LocalPose);
    place(*children[1]);
    parent.Move(kForward);
    other.Move(kUp);
    EXPECT_EQ(place(*children[3]), place(parent) + Vec3(3, 0, 0));
    // Local (1, 0, 0) under a parent that went from y = 5 to 6.
    EXPECT_EQ(place(*children[1]), Vec3(1, 6, 0));
    children[1]->SetParent(parent, Keep::LocalPose);
    parent.Move(kForward);
    EXPECT_EQ(place(*children[1]), place(parent) + Vec3(1, 0, 0));
}

/// Notes each object that is told its pose has changed, and itself.
class PoseWatcher : public Component {
public:
    // Shared by all watchers and tests and never emptied by the class, so each use has to clear
    // the list before the change it looks at.
    static inline std::vector<const Object*> told;
    static inline std::vector<const Component*> heard;

private:
    // Watching begins at creation, so a watcher on an object that has not been active yet hears
    // nothing.
    void OnCreate() override { WatchObject(); }
    void OnObjectChanged(ObjectChange change) override
    {
        if (change == ObjectChange::Pose) {
            told.push_back(&Owner());
            heard.push_back(this);
        }
    }
};

TEST(Objects, TellTheComponentsThatWatchThemInTheirOrder)
{
    TestEngine engine;
    Object& object = Object::Create("watched");
    object.SetActive(false);
    std::vector<Ref<Component>> all;
    const auto add = [&](bool watches) {
        all.emplace_back(watches ? static_cast<Component*>(&object.Add<PoseWatcher>()) : &object.Add<Round>());
    };
    const auto heard = [&] {
        PoseWatcher::heard.clear();
        // Brings the pose up to date first, since a pose that is already stale gives no further
        // notice when it moves.
        object.WorldMatrix();
        object.SetLocalPosition(object.LocalPosition() + kUp);
        return PoseWatcher::heard;
    };
    // What should be heard, worked out from the references: those that are still alive and are
    // watchers, in the order in which they were added.
    const auto watchers = [&] {
        std::vector<const Component*> expected;
        for (const Ref<Component>& component : all) {
            if (component && dynamic_cast<PoseWatcher*>(component.Get()))
                expected.push_back(component.Get());
        }
        return expected;
    };

    // Those of an inactive object watch once they are created. Then their number goes past the most that are kept
    // track of one by one, and back under it.
    for (const bool watches : {false, true, false, false, true, true, false})
        add(watches);
    // Nothing has been created on the inactive object, so nothing watches it.
    EXPECT_THAT(heard(), testing::IsEmpty());
    object.SetActive(true);
    EXPECT_EQ(heard(), watchers());
    add(true);
    add(false);
    add(true);
    EXPECT_EQ(heard(), watchers());
    DestroyComponent(all[0]);
    DestroyComponent(all[1]);
    // Destruction waits for the frame. Ten components less two leaves the eight expected next.
    engine.RunFrames();
    ASSERT_EQ(object.Components().size(), 8);
    EXPECT_EQ(heard(), watchers());
    DestroyComponent(all[5]);
    engine.RunFrames();
    EXPECT_EQ(heard(), watchers());
}

TEST(Objects, HearOfEachMoveAboveThemWhileTheirTreeChanges)
{
    // Against a plain account of which poses are up to date: reading one brings it and its ancestors up to date, as
    // asking for notice does without working them out, and a move tells those below it that were, top down and in the
    // order of the children. The root's children come and go
    // round the most that are kept track of one by one, and every object is watched.
    TestEngine engine;
    Object& root = Object::Create("root");
    std::vector<Object*> objects{&root};
    // The model: true while a pose is up to date. An object that is not in it yet counts as stale.
    std::unordered_map<const Object*, bool> fresh;
    const auto add = [&](Object& parent) {
        Object& object = Object::Create(fmt::format("{}", objects.size()), parent);
        object.SetLocalPosition({float(objects.size() % 7), 1, 0});
        object.Add<PoseWatcher>();
        objects.push_back(&object);
    };
    root.Add<PoseWatcher>();
    for (int i = 0; i < 34; ++i)
        add(root);

    // Adding up the local positions is enough because nothing in this tree is turned or scaled.
    // They are small whole numbers, so the result can be compared exactly.
    const auto place = [](Object& object) {
        Vec3 sum = kZero;
        for (Ref<Object> at = &object; at; at = at->Parent())
            sum += at->LocalPosition();
        return sum;
    };
    const auto read = [&](Object& object) {
        ASSERT_EQ(Vec3(object.WorldMatrix()[3]), place(object)) << object.Path();
        for (Ref<Object> at = &object; at; at = at->Parent())
            fresh[at.Get()] = true;
    };
    const auto ask = [&](Object& object) {
        object.AskForNotice();
        for (Ref<Object> at = &object; at; at = at->Parent())
            fresh[at.Get()] = true;
    };
    const auto move = [&](Object& object, auto&& change) {
        std::vector<const Object*> expected;
        // Collects the expected notices parent first and child by child, marking each pose stale
        // as it goes. The exchange yields the old mark, so one that was stale already is not
        // expected to be told again. It is a std::function because it calls itself.
        const std::function<void(const Object&)> staled = [&](const Object& at) {
            if (std::exchange(fresh[&at], false))
                expected.push_back(&at);
            for (const Object* child : at.Children())
                staled(*child);
        };
        // The prediction is made before the change, so that it rests on the tree as it was.
        staled(object);
        PoseWatcher::told.clear();
        change();
        ASSERT_EQ(PoseWatcher::told, expected) << "moving " << object.Path();
    };

    // The seed is fixed, so that a failure can be repeated.
    std::minstd_rand random(7);
    // Passing 1 leaves out the root, which stands first and must not be destroyed or moved below
    // another object. There has to be at least one object from there on.
    const auto pick = [&](std::size_t from = 0) { return objects[from + random() % (objects.size() - from)]; };
    for (int turn = 0; turn < 4000; ++turn) {
        if (objects.size() < 2)
            add(root);
        switch (random() % 10) {
        case 0: read(*pick()); break;
        case 1: random() % 2 ? ask(*pick()) : read(*pick()); break;
        case 2:
            for (Object* object : objects)
                read(*object);
            break;
        case 3: {
            Object& object = *pick();
            move(object, [&] { object.SetLocalPosition(object.LocalPosition() + kRight); });
            break;
        }
        // While the root has fewer than 36 children, three in four new objects go straight to it;
        // otherwise any object may be the parent.
        case 4: add(root.ChildCount() < 36 && random() % 4 ? root : *pick()); break;
        case 5: {
            // Their number goes up and down across the most that are kept track of one by one.
            const bool many = root.ChildCount() > 30;
            Object& object = many ? root.Child(int(random() % root.ChildCount())) : *pick(1);
            // With 30 children or fewer under the root, only an object that is deeper down and has
            // no children itself is destroyed.
            if (!many && (object.ChildCount() > 0 || object.Parent().Get() == &root))
                break;
            // Has to come before the destruction, while the objects can still be asked. IsInside
            // must count the object itself, or its pointer would stay in the list.
            std::erase_if(objects, [&](const Object* other) { return other->IsInside(object); });
            DestroyNow(Ref<Object>(&object));
            break;
        }
        case 6: {
            Object& object = *pick(1);
            // Runs from -3 to two more than the number of children, so indices outside the range
            // at either end are tried too: -3 to 6 for four children.
            object.SetSiblingIndex(int(random() % (object.Parent()->ChildCount() + 6)) - 3);
            break;
        }
        case 7: {
            Object& object = *pick(1);
            Object& parent = random() % 4 ? root : *pick();
            // Rules out a parent within the object's own tree, which would close a circle, and the
            // parent it already has.
            if (!parent.IsInside(object) && object.Parent().Get() != &parent)
                move(object, [&] { object.SetParent(parent, Keep::LocalPose); });
            break;
        }
        case 8: move(root, [&] { root.SetLocalPosition(root.LocalPosition() + kUp); }); break;
        case 9:
            for (Object* object : objects)
                random() % 2 ? ask(*object) : read(*object);
            break;
        }
        // A failed ASSERT only leaves the lambda it stands in, so the test itself has to be
        // stopped here.
        if (HasFailure())
            return;
    }
    engine.RunFrames();
}

TEST(Objects, FindTheirComponentsByAnyOfTheirKinds)
{
    TestEngine engine;
    Object& round = engine.Spawn("{}");
    Round& rounded = round.Add<Round>();
    Object& square = engine.Spawn("{}");
    square.Add<Probe>();
    Square& squared = square.Add<Square>();
    Object& tile = engine.Spawn("{}");
    Tile& tiled = tile.Add<Tile>();
    // Each question asked twice of each, so that the second answers come from what the first ones learnt.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(round.Get<Shape>().Get(), &rounded);
        EXPECT_EQ(round.Get<Round>().Get(), &rounded);
        EXPECT_FALSE(round.Get<Square>());
        EXPECT_FALSE(round.Get<Sided>());
        EXPECT_EQ(square.Get<Shape>().Get(), &squared);
        // Square has Sided as its second base, so the cast moves the address; Get must return that
        // adjusted pointer and not the start of the object.
        EXPECT_EQ(square.Get<Sided>().Get(), static_cast<Sided*>(&squared));
        EXPECT_FALSE(square.Get<Round>());
        // The probe and the square.
        EXPECT_EQ(square.GetAll<Component>().size(), 2u);
        EXPECT_EQ(square.GetAll<Shape>().size(), 1u);
        EXPECT_EQ(tile.Get<Shape>().Get(), static_cast<Shape*>(&tiled));
        EXPECT_EQ(tile.Get<Sided>().Get(), static_cast<Sided*>(&tiled));
        EXPECT_FALSE(tile.Get<Square>());
    }
}

TEST(Time, StepsFollowTheScaleAndTheStepLength)
{
    struct Case {
        float scale;
        float step;
        int stepsInASecond;
    };
    // The steps in a second are the scale divided by the step length: 0.1 / 0.002 = 50 and 0.5 /
    // 0.02 = 25. A scale of 0 gives none, and a step length of 0 must give none as well instead of
    // going on for ever.
    for (auto [scale, step, expected] :
         {Case{1, 0.02f, 50}, Case{0.1f, 0.002f, 50}, Case{0.5f, 0.02f, 25}, Case{0, 0.02f, 0}, Case{1, 0, 0}}) {
        TestEngine engine;
        int steps = 0;
        // Only counts the calls in which Delta equals the length of a step.
        engine->On(Phase::Simulate).Add(nullptr, [&] { steps += Time::Delta() == Time::Step(); });
        Time::SetScale(scale);
        Time::SetStep(step);
        engine.Run(1);
        EXPECT_EQ(steps, expected) << scale << ' ' << step;
        EXPECT_NEAR(Time::Now(), scale, 1e-5f);
    }
}

TEST(Scenes, AskedForTogetherAllExistBeforeAnyCallback)
{
    TestEngine engine;
    // a refers to b, which is described after it, so both have to exist before a is created.
    engine.WriteContent("scenes/first.yaml", "children: {a: {Probe: {other: b}}, b: {Probe: {}}}");
    engine.WriteContent("scenes/second.yaml", "children: {c: {Probe: {order: -1}}}");
    engine.Spawn("{name: old, Probe: {}}");
    engine.Spawn("{name: kept, Probe: {}}").KeepAcrossScenes();
    engine.RunFrames();
    Diary::Take();

    World::SceneLoaded().Add(nullptr, [](const std::string& name) { Diary::Write(name); });
    World::LoadScene("first");
    World::AddScene("second");
    // The requests alone change nothing; the scenes are swapped in the next frame.
    EXPECT_EQ(Diary::Take(), "");
    engine.RunFrames();
    // The old scene goes first, without the object that was kept. c comes before a and b for its
    // run order of -1, although its scene was asked for second. The handlers of SceneLoaded run
    // once for each scene, before any start.
    EXPECT_EQ(Diary::Take(), "old.disable old.destroy c.create c.enable a.create+ b.create a.enable b.enable "
                             "first second c.start a.start b.start ");

    World::UnloadScene("second");
    // A scene that cannot be found is reported as an error and leaves the active scene in place.
    engine.LoadScene("nowhere");
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("nowhere")));
    EXPECT_EQ(World::ActiveScene(), "first");
    engine->Quit();
    engine.RunFrames();
    // c was unloaded with its scene and so hears nothing of the quit, unlike the object kept from
    // before.
    EXPECT_EQ(Diary::Take(), "c.disable c.destroy kept.quit a.quit b.quit ");
}

TEST(Scenes, SearchesSkipWhatIsInactiveUnlessAsked)
{
    TestEngine engine;
    // The child is not switched off itself, but it counts as inactive because its parent is.
    engine.Spawn("{name: off, active: false, children: {below: {Probe: {}}}}");
    engine.Spawn("{name: on, Probe: {}}");
    EXPECT_EQ(World::Find<Probe>()->Owner().Name(), "on");
    // Both probes qualify here, and the one spawned first is found.
    EXPECT_EQ(World::Find<Probe>(Inactive::Include)->Owner().Name(), "below");
    EXPECT_FALSE(World::FindObject("below"));
}

} // namespace
} // namespace brumvex
