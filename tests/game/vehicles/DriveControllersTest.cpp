/*
 * Checks the controllers that steer cars over a navigation mesh: following a target, keeping to a
 * ring round it, escaping, wandering as a civil and walking off after a shock. A test hands a
 * DriveTestCar to a controller with SetCarMovable, calls Run, and then calls LogicEveryFrame once
 * for each step. The car does not move by itself, so a test sees only what the controller decides:
 * the orders stored in the car, the point it aims at and the distance it measured. Chase bundles
 * this setup for the controllers that follow a target.
 */
#include "game/vehicles/drive/NavMeshDrives.h"
#include "tests/game/vehicles/DriveTestCar.h"

#include <gtest/gtest.h>

namespace brumvex {
namespace {

// The following controllers look for a target on every tenth step, so a test must make this many
// steps before it can expect a reaction.
constexpr int kSearchPeriod = 10;

// A yard, a chasing car at (0, 0, -10) and its controller, already running. The controller is
// declared last and so destroyed first, before the car and the targets that it refers to.
struct Chase {
    TestEngine engine;
    DriveTestCar car;
    // Held by pointer so that the references returned by AddTarget stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<DriveTestCar>> targets;
    std::unique_ptr<DriveFollowTargetAI> drive;

    // A ring above 0 chooses the controller that keeps to a circle of that radius; 0 chooses the
    // plain follower.
    explicit Chase(bool withWall = false, float ring = 0)
    {
        LayYard(engine, withWall);
        car.type = ActorType::Enemy;
        car.position = {0, 0, -10};
        // The list is built anew on each call, so targets added after Run are found too. It
        // captures this, so a Chase must stay where it was made.
        const ActorSource source = [this] {
            ActorList actors;
            for (const auto& target : targets)
                actors.push_back(target.get());
            return actors;
        };
        const std::vector<ActorType> kinds{ActorType::Player};
        if (ring > 0)
            drive = std::make_unique<DriveAroundRadiusFollowTargetAI>(source, kinds, ring);
        else
            drive = std::make_unique<DriveFollowTargetAI>(source, kinds);
        drive->SetCarMovable(car);
        drive->Run();
    }

    DriveTestCar& AddTarget(Vec3 position, ActorType type = ActorType::Player)
    {
        targets.push_back(std::make_unique<DriveTestCar>());
        targets.back()->position = position;
        targets.back()->type = type;
        return *targets.back();
    }

    void Steps(int count)
    {
        for (int step = 0; step < count; ++step)
            drive->LogicEveryFrame();
    }
};

TEST(DriveFollowTargetAI, SteersTowardsTheSideOfItsTarget)
{
    // Only the sideways offset counts, not whether the target is ahead: one straight behind at z =
    // -18 needs no steering, while one behind and 0.5 to the left is past the 0.3 and steers left.
    struct Case {
        Vec3 target;
        int steering;
    };
    // The car stands at (0, 0, -10) and looks north; a target within 0.3 of its heading line needs no steering.
    for (auto [target, steering] : {Case{{-6, 0, -4}, -1}, Case{{6, 0, -4}, 1}, Case{{0.25f, 0, 0}, 0},
                                    Case{{0, 0, -18}, 0}, Case{{-0.5f, 0, -18}, -1}}) {
        Chase chase;
        chase.AddTarget(target);
        chase.Steps(kSearchPeriod);
        EXPECT_TRUE(chase.car.canGo) << target.x << "," << target.z;
        EXPECT_EQ(chase.car.Steering(), steering) << target.x << "," << target.z;
        EXPECT_NEAR(chase.drive->DistToTarget, Distance(chase.car.position, target), 1e-4f);
    }
}

TEST(DriveFollowTargetAI, TakesTheNearestOfItsKindsWithinReach)
{
    Chase chase;
    // Both decoys are nearer than the real targets, which are about 8.5 away: this civil is at
    // about 7.8 and the inactive car at 3. Both lie to the left, so picking either would show as
    // steering -1.
    chase.AddTarget({-5, 0, -4}, ActorType::Civil);
    DriveTestCar& inactive = chase.AddTarget({-3, 0, -10});
    inactive.active = false;
    chase.AddTarget({6, 0, -4});
    chase.AddTarget({-6, 0, -4});

    chase.Steps(kSearchPeriod - 1);
    EXPECT_FALSE(chase.car.canGo) << "it looks only every tenth step";
    chase.Steps(1);
    EXPECT_EQ(chase.car.Steering(), 1) << "the first of two at the same distance";
}

TEST(DriveFollowTargetAI, StandsWithNothingWithinReach)
{
    Chase lonely;
    // From the car at z = -10 this is 105 units away.
    lonely.AddTarget({0, 0, 95});
    lonely.Steps(3 * kSearchPeriod);
    EXPECT_FALSE(lonely.car.canGo) << "100 units is out of reach";
    EXPECT_EQ(lonely.drive->DistToTarget, AbstractDrive::kUnmeasured);
}

TEST(DriveFollowTargetAI, StopsWhenItsTargetIsSwitchedOff)
{
    Chase chase;
    DriveTestCar& target = chase.AddTarget({0, 0, 5});
    chase.Steps(kSearchPeriod);
    ASSERT_TRUE(chase.car.canGo);
    target.active = false;
    // A single step is enough: a lost target is noticed at once, without waiting for the next
    // search.
    chase.Steps(1);
    EXPECT_FALSE(chase.car.canGo);
}

TEST(DriveFollowTargetAI, BacksOffWhenItGetsNowhereShortOfItsPrey)
{
    // Steps without progress before the car counts as held, and then steps spent backing off.
    constexpr int kHeld = 250;
    constexpr int kAside = 50;
    // The car never moves. Pressed against its prey it stays as it is; further off, held by whatever stands in its
    // way, it backs off for a while turning away, steers for its prey again, and turns the other way if still held.
    for (const float prey : {4.0f, 20.0f}) {
        Chase chase;
        chase.AddTarget({0, 0, -10 + prey});
        chase.Steps(kSearchPeriod);
        std::vector<int> steering;
        std::vector<bool> backing;
        // Two full rounds of 250 + 50 steps and 5 more, so that the start of a fifth spell is on
        // record. Expected for the far prey are spells starting near steps 0, 250, 300, 550 and
        // 600.
        for (int step = 0; step < 2 * (kHeld + kAside) + 5; ++step) {
            chase.Steps(1);
            steering.push_back(chase.car.Steering());
            backing.push_back(chase.car.backUp);
            ASSERT_TRUE(chase.car.canGo);
        }
        // Where each spell of one steering begins, and what it is.
        std::vector<std::pair<int, int>> spells;
        for (int step = 0; step < std::ssize(steering); ++step) {
            if (step == 0 || steering[step] != steering[step - 1])
                spells.emplace_back(step, steering[step]);
        }
        // Tells the two cases apart: the prey 4 units away counts as reached, the one 20 units
        // away does not.
        if (prey < 5) {
            EXPECT_EQ(spells.size(), 1) << "near its prey";
            EXPECT_EQ(std::ranges::count(backing, true), 0);
            continue;
        }
        ASSERT_GE(spells.size(), 5);
        EXPECT_EQ(spells[0].second, 0);
        EXPECT_NEAR(spells[1].first, kHeld, 1);
        EXPECT_NE(spells[1].second, 0);
        EXPECT_EQ(spells[2].first - spells[1].first, kAside);
        EXPECT_EQ(spells[2].second, 0);
        EXPECT_NEAR(spells[3].first - spells[2].first, kHeld, 1);
        EXPECT_EQ(spells[3].second, -spells[1].second) << "the other way the second time";
        EXPECT_EQ(spells[4].first - spells[3].first, kAside);
        const auto backsUp = [&](int from, int to) {
            return std::all_of(backing.begin() + from, backing.begin() + to, std::identity());
        };
        // Exactly the steps of the two turning spells. With the two checks below, this shows that
        // the car backs up in no other step.
        EXPECT_EQ(std::ranges::count(backing, true), 2 * kAside);
        EXPECT_TRUE(backsUp(spells[1].first, spells[2].first));
        EXPECT_TRUE(backsUp(spells[3].first, spells[4].first));
    }
}

TEST(DriveFollowTargetAI, GoesRoundAWall)
{
    Chase chase(true);
    chase.AddTarget({1, 0, 10});
    chase.Steps(2 * kSearchPeriod);
    // This is the next point on the way, not the target itself. The wall reaches from x = -8 to 8
    // at z = 0, so the way round has to pass beyond one of its ends.
    const Vec3 aim = chase.drive->TargetPositionToDrive();
    EXPECT_GT(std::abs(aim.x), 8) << "it aims past an end of the wall";
    EXPECT_LT(aim.z, 0.5f);
}

TEST(DriveAroundRadiusFollowTargetAI, AimsAtTheRingOnItsOwnSide)
{
    Chase chase(false, 5);
    chase.AddTarget({0, 0, 10});
    chase.Steps(kSearchPeriod);
    const Vec3 aim = chase.drive->TargetPositionToDrive();
    // The target is at z = 10 and the car comes from z = -10, so the nearest point of a ring of 5
    // is at 10 - 5 = 5.
    EXPECT_NEAR(aim.z, 5, 1e-4f);
    EXPECT_NEAR(chase.drive->DistToTarget, 20, 1e-4f) << "the distance is still to the target";
}

TEST(DriveEscapingAI, HeadsForTheOriginUntilItPicksAGoal)
{
    TestEngine engine;
    LayYard(engine, false);
    DriveTestCar car;
    car.position = {10, 0, 10};
    DriveEscapingAI drive(15);
    drive.SetCarMovable(car);
    drive.Run();
    // The first goal is picked on step 250; until then the aim is the zero vector.
    for (int step = 0; step < 249; ++step)
        drive.LogicEveryFrame();
    EXPECT_EQ(drive.TargetPositionToDrive(), kZero);
    drive.LogicEveryFrame();
    EXPECT_NE(drive.TargetPositionToDrive(), kZero);
    // The extra half unit leaves room for the goal being moved onto the mesh.
    EXPECT_LE(Distance(drive.TargetPositionToDrive(), car.position), 15 + 0.5f);
}

/// The step on which a civil first drives off.
int FirstDriveStep(int minRest, int maxRest, std::uint64_t seed)
{
    // The seed fixes the random length of the rest, so each run with the same arguments gives the
    // same step.
    TestEngine engine(seed);
    LayYard(engine, false);
    DriveTestCar car;
    DriveCivilAI drive;
    drive.SetWalkRadius(10);
    drive.SetCountRangeFrameToDelayCanGo(minRest, maxRest);
    drive.SetCarMovable(car);
    drive.Run();
    for (int step = 1; step <= 1000; ++step) {
        drive.LogicEveryFrame();
        if (car.canGo)
            return step;
    }
    // No start in 1000 steps. The callers expect positive steps, so a rest without end fails their
    // checks instead of hanging the test.
    return -1;
}

TEST(DriveCivilAI, RestsWithinItsRangeAndNeverForever)
{
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        // A rest of n steps lets the car go on step n + 1, as the 7 and 8 below show. From 50 to
        // 150 the first start is therefore step 51, and the last allowed, 150, belongs to a rest
        // of 149.
        const int step = FirstDriveStep(50, 150, seed);
        EXPECT_GT(step, 50) << seed;
        EXPECT_LE(step, 150) << seed;
    }
    EXPECT_EQ(FirstDriveStep(0, 0, 1), 2) << "a rest of no steps lasts one";
    EXPECT_EQ(FirstDriveStep(7, 7, 1), 8);
}

TEST(DriveCivilAI, DrivesForFiveSecondsAndRestsAgain)
{
    TestEngine engine;
    LayYard(engine, false);
    DriveTestCar car;
    DriveCivilAI drive;
    drive.SetWalkRadius(10);
    drive.SetCountRangeFrameToDelayCanGo(1, 1);
    drive.SetCarMovable(car);
    drive.Run();
    int driving = 0;
    // Goes on through the short rest and then for as long as the car drives, so it ends on the
    // first step of the next rest. The limit of 300 leaves room for the 250 expected steps.
    for (int step = 0; step < 300 && (driving == 0 || car.canGo); ++step) {
        drive.LogicEveryFrame();
        driving += car.canGo;
    }
    EXPECT_EQ(driving, 250);
    EXPECT_FALSE(car.canGo);
}

TEST(DriveAlternatorAI, WalksOffAfterAShockForItsReloadTime)
{
    struct Case {
        int framesToWalking;
        int walked;
    };
    // A reload under a second gives no walk at all, which must not hang the controller.
    for (auto [framesToWalking, walked] : {Case{100, 100}, Case{0, 1}}) {
        TestEngine engine;
        LayYard(engine, false);
        DriveTestCar car;
        DriveTestCar prey;
        prey.position = {0, 0, 8};
        // The prey is captured by reference and declared before the controller, so it outlives it.
        DriveAlternatorAI drive([&] { return ActorList{&prey}; }, {ActorType::Player}, framesToWalking);
        drive.SetCarMovable(car);
        drive.Run();
        drive.LogicEveryFrame();
        ASSERT_EQ(drive.TargetPositionToDrive(), prey.position);

        drive.Shocker_OnShocked();
        int steps = 0;
        // The step comes before the comparison, because right after the shock the aim may still be
        // the prey.
        do {
            drive.LogicEveryFrame();
            ++steps;
        } while (drive.TargetPositionToDrive() != prey.position && steps < 500);
        // The step that turns back to the prey is counted as well: a walk of 100 gives 101, and a
        // walk of 0, which still takes one step, gives 2.
        EXPECT_EQ(steps, walked + 1) << framesToWalking;
        EXPECT_EQ(drive.DistToTarget, AbstractDrive::kUnmeasured);
    }
}

TEST(DriveAlternatorAI, DoesNotSpinOnAnInactivePreyWithoutAWalk)
{
    TestEngine engine;
    LayYard(engine, false);
    DriveTestCar car;
    DriveTestCar prey;
    prey.position = {0, 0, 8};
    // With no prey to chase and no walk to make, neither of the two modes has anything to do, and
    // a controller that kept switching between them within one step would never return.
    prey.active = false;
    DriveAlternatorAI drive([&] { return ActorList{&prey}; }, {ActorType::Player}, 0);
    drive.SetCarMovable(car);
    drive.Run();
    for (int step = 0; step < 20; ++step)
        drive.LogicEveryFrame();
    // Getting here is the whole check: each of the 20 calls has returned.
    SUCCEED();
}

TEST(AbstractNavMeshDriveAIController, CannotRunOnceStopped)
{
    TestEngine engine;
    DriveTestCar car;
    DriveEscapingAI drive(15);
    drive.SetCarMovable(car);
    drive.Run();
    drive.Stop();
    // Stop is final for a controller; to drive again, a new one has to be made.
    EXPECT_THROW(drive.Run(), Error);
}

} // namespace
} // namespace brumvex
