/*
 * Sets off bombs of several kinds and checks when they blow, what they leave behind and whether
 * they go back out of use. Most tests follow one course: spawn or place a bomb, count its onBoom
 * calls, start the fuse or call Boom, then run the engine past the moment in question. BombRange
 * supplies pooled bombs and bullets where a test needs them, while the others spawn a bare
 * component. The last tests cover the black hole's hold on bodies and the catapult's throw.
 */
#include "engine/physics/Body.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/core/toolkit/VectorHelper.h"
#include "game/core/toolkit/GameStates.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/weapons/bombs/BlackWhole_Bomb.h"
#include "game/weapons/bombs/BombCatapult.h"
#include "game/weapons/bombs/ScatterBombs.h"
#include "game/weapons/guns/Bullet.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace brumvex {
namespace {

/// An engine whose pools hold small test bombs and bullets that fly nowhere.
class BombRange : public TestEngine {
public:
    // Both templates start inactive, so a pooled object is out only once it has been taken.
    // Without gravity the bomb stays where it is placed. Only the kinds listed under PoolV2 have a
    // template here, so a test that takes another kind needs an entry for it.
    BombRange()
    {
        WriteContent("templates/test/bomb.yaml", R"(
            active: false
            layer: 22
            Body: {gravity: false}
            SphereCollider: {trigger: true, radius: 0.4}
            Bomb: {Rigidbody_RB: ., LifeTime: 1})");
        WriteContent("templates/test/bullet.yaml", R"(
            active: false
            Bullet: {SpeedAcseleration: 0})");
        WriteContent("templates/PoolV2.yaml", R"(
            PoolV2:
              Bombs: {cherry_bomb1: test/bomb}
              Bullets: {bulletType4_ForBomb: test/bullet, bulletType1: test/bullet})");
    }

    // Bullets that have finished are left out by IsUsing, so the size is the number still out.
    static std::vector<Ref<Bullet>> FlyingBullets()
    {
        std::vector<Ref<Bullet>> bullets = World::FindAll<Bullet>();
        std::erase_if(bullets, [](const Ref<Bullet>& bullet) { return !bullet->IsUsing(); });
        return bullets;
    }

    // The remainder is taken after rounding, so that 359.9 counts as 0 and not as 360.
    static std::vector<int> Yaws(const std::vector<Ref<Bullet>>& bullets)
    {
        std::vector<int> yaws;
        for (const Ref<Bullet>& bullet : bullets)
            yaws.push_back(RoundToInt(bullet->Owner().EulerAngles().y) % 360);
        return yaws;
    }
};

// Damage falls in a straight line over RadiusCheck: at 3.1 the distance left is 2, and 100 * (1 -
// 2 / 5) = 60. At the centre the result is 99.8, as for a distance left of 0.01. Beyond the radius
// it stays at 0 and does not turn negative.
TEST(Bomb, DamageFallsOffWithDistanceFromBothBodies)
{
    struct Case {
        float origin;
        float damage;
    };
    TestEngine engine;
    Bomb& bomb = *engine.Spawn("Bomb: {Dmg: 100, RadiusCheck: 5}").Get<Bomb>();
    // A car of body radius 1: the bomb's own 0.1 and the car's 1 come off the distance.
    for (const auto [origin, damage] : {Case{3.1f, 60}, Case{0, 99.8f}, Case{6.1f, 0}, Case{20, 0}})
        EXPECT_NEAR(bomb.CalculateDamageByTargetRadius({origin, 0, 0}, 1), damage, 1e-3f) << origin;
}

TEST(Bomb, GoesOffOnceWhenItsFuseEndsAndReturnsToItsPool)
{
    BombRange range;
    const Ref<Bomb> bomb = Bomb::Place(Pool::Bomb::cherry_bomb1, kZero);
    int booms = 0;
    bomb->onBoom.Add(nullptr, [&] { ++booms; });
    bomb->StartDelayToBoom();

    // The fuse of 1 s is bracketed: nothing at 0.9 s, one blast by 1.1 s.
    range.Run(0.9f);
    EXPECT_EQ(booms, 0);
    range.Run(0.2f);
    EXPECT_EQ(booms, 1);
    EXPECT_FALSE(bomb->Owner().IsActive());
    EXPECT_FALSE(bomb->IsUsing());
    // The pool hands out the same object again, which shows that the bomb was given back and not
    // just switched off.
    EXPECT_EQ(PoolV2::Instance().Bombs.Get(Pool::Bomb::cherry_bomb1), bomb);
}

TEST(ScatterBombs, ABlastOnContactPutsTheFuseOut)
{
    // The flame bomb stays out while its scraps burn, well past the end of its fuse.
    for (const char* kind :
         {"Cluster_Bomb: {LifeTime: 1, CountSrapsBombs: 2}", "Flame_Bomb: {LifeTime: 0.5, LifeTimeFlamingScrap: 2}"}) {
        TestEngine engine;
        Object& object = engine.Spawn(kind);
        Bomb& bomb = *object.Get<Bomb>();
        int booms = 0;
        bomb.onBoom.Add(nullptr, [&] { ++booms; });
        bomb.StartDelayToBoom();
        // The blast comes while the fuse is still running. If the fuse were left alight, it would
        // raise onBoom a second time during the runs below.
        bomb.Boom(true);
        engine.Run(1);
        EXPECT_EQ(booms, 1) << kind;
        engine.Run(3);
        EXPECT_EQ(booms, 1) << kind;
        EXPECT_FALSE(object.IsActive()) << kind;
    }
}

TEST(ScatterBombs, FragBombFiresAnEvenRingThreeAFrame)
{
    BombRange range;
    // MaxAngleX of 0 keeps the shots level, so the yaw alone tells their direction. Ten bullets
    // stand 360 / 10 = 36 degrees apart.
    Object& object = range.Spawn("Frag_Bomb: {BulletType: bulletType4_ForBomb, CountBullets: 10, MaxAngleX: 0}");
    range.RunFrames();
    Frag_Bomb& bomb = *object.Get<Frag_Bomb>();

    std::vector<int> fired;
    bomb.Boom(true);
    for (int frame = 0; frame < 4; ++frame) {
        // Counted before the frame runs, so the first three must leave within Boom itself. The
        // fourth group has only one bullet left.
        fired.push_back(int(BombRange::FlyingBullets().size()));
        range.RunFrames();
    }
    EXPECT_THAT(fired, testing::ElementsAre(3, 6, 9, 10));
    EXPECT_THAT(BombRange::Yaws(BombRange::FlyingBullets()),
                testing::UnorderedElementsAre(0, 36, 72, 108, 144, 180, 216, 252, 288, 324));
    EXPECT_FALSE(object.IsActive());
}

TEST(ScatterBombs, FlameBombWithoutScrapsBurnsOutAndReturns)
{
    TestEngine engine;
    Object& object = engine.Spawn("Flame_Bomb: {LifeTimeFlamingScrap: 1}");
    object.Get<Flame_Bomb>()->Boom(true);
    // With no scrap to burn, the bomb must still end by itself, and 3.5 s is well past the scrap
    // lifetime of 1 s.
    engine.Run(3.5f);
    EXPECT_FALSE(object.IsActive());
}

TEST(ScatterBombs, FlameBombInitThrowsAwayItsOldScrapsWhereverTheyHang)
{
    TestEngine engine;
    engine.WriteContent("templates/test/ember.yaml", R"(
        Body: {gravity: false}
        SphereCollider: {radius: 0.2}
        StickyFlamingScrap: {RB: .})");
    Object& object = engine.Spawn(R"(
        Flame_Bomb: {Scrap: test/ember, ScrapsTransform: Thrown, _scrapsFolder: Folder}
        children: {Thrown: {}, Folder: {}})");
    Flame_Bomb& bomb = *object.Get<Flame_Bomb>();
    Bombs_Config::Upgrade upgrade;
    upgrade.countScrapsFlameBomb = 3;
    upgrade.scrapLifeTime = 5;
    bomb.Init(upgrade);
    bomb.Boom(true);
    engine.RunFrames();
    // Stands for a car that a scrap has stuck to, which takes the scrap out of the bomb's own
    // hierarchy.
    Object& car = Object::Create("Car");
    bomb.Scraps().front()->Owner().SetParent(car);

    bomb.Init(upgrade);
    engine.RunFrames();
    // Clearing only the bomb's own children would leave the scrap on the car. The Folder then
    // holds just the three new ones.
    EXPECT_EQ(car.ChildCount(), 0);
    EXPECT_EQ(object.FindChild("Thrown")->ChildCount(), 0);
    EXPECT_EQ(object.FindChild("Folder")->ChildCount(), 3);
}

TEST(BlackWhole_Bomb, GivesBackWhatItHoldsAlsoWhenSwitchedOffEarly)
{
    TestEngine engine;
    GameStates::Instance().Add(GameState::TestRoom);
    Object& crate = engine.Spawn("layer: 20\nposition: [3, 0, 0]\nBody: {gravity: false}\nBoxCollider: {}");
    Object& object = engine.Spawn("BlackWhole_Bomb: {Dmg: 0, RadiusMagnetToBlackWhole: 10}");
    const BlackWhole_Bomb& bomb = *object.Get<BlackWhole_Bomb>();

    engine.Run(0.7f); // it goes off by itself in the test room
    ASSERT_TRUE(bomb.IsHoleOpen());
    EXPECT_EQ(crate.Layer(), 23);
    EXPECT_TRUE(crate.Get<Body>()->IsKinematic());
    EXPECT_LT(Length(crate.Position()), 3);

    // No step runs before the checks, so switching the bomb off must itself restore the layer and
    // the body.
    object.SetActive(false);
    EXPECT_EQ(crate.Layer(), 20);
    EXPECT_FALSE(crate.Get<Body>()->IsKinematic());
}

// One car goes back to its pool and comes out elsewhere; another dies in the hole and lies on the layer of the dead.
TEST(BlackWhole_Bomb, ForgetsACarThatIsSwitchedOffAndLeavesCarsLayersAlone)
{
    TestEngine engine;
    GameStates::Instance().Add(GameState::TestRoom);
    // Gravity is off so that the hole alone moves the cars. The bomb's damage is zero too, so
    // neither car dies of it, and the change of layer below is the test's own.
    const char* car = "layer: 9\ntag: Enemy\nBody: {gravity: false}\nBoxCollider: {}\nCar_Enemy: {Body_RB: .}";
    Object& reused = engine.Spawn(car);
    reused.SetPosition({4, 0, 0});
    Object& dead = engine.Spawn(car);
    dead.SetPosition({-4, 0, 0});
    Object& object = engine.Spawn(
        "BlackWhole_Bomb: {Dmg: 0, dmgPerFrameInBlackWhole: 0, RadiusMagnetToBlackWhole: 10, LifeTimeBlackWhole: 1.5}");
    const BlackWhole_Bomb& bomb = *object.Get<BlackWhole_Bomb>();

    // It goes off by itself in the test room, and has drawn both cars in a little before they can meet.
    engine.Run(0.6f);
    ASSERT_TRUE(bomb.IsHoleOpen());
    ASSERT_LT(Length(reused.Position()), 3.5f) << "the hole draws cars in";
    // The car is off for a tenth of a second while the hole is open, then returns at x 40, outside
    // the radius of 10. A hole that still held it would drag it from there.
    reused.SetActive(false);
    dead.SetLayer(10);
    engine.Run(0.1f);
    reused.SetPosition({40, 0, 0});
    reused.SetActive(true);

    engine.Run(0.3f);
    EXPECT_NEAR(reused.Position().x, 40, 1e-3f);
    engine.Run(1);
    ASSERT_FALSE(bomb.IsHoleOpen());
    // Putting back the layer from before the capture, as is done for a crate, would turn the dead
    // car's 10 into 9.
    EXPECT_EQ(dead.Layer(), 10);
    EXPECT_EQ(reused.Layer(), 9);
}

TEST(BombCatapult, ACarrierLostBeforeTheThrowDropsTheBombArmed)
{
    BombRange range;
    Object& arm = range.Spawn(R"(
        BombCatapult: {_bombPlaceHolder: Holder, _model: {bombType: cherry_bomb1, timeReload: 1, upgrade: {lifeTime: 1}}}
        children: {Holder: {position: [0, 2, 0]}})");
    BombCatapult& catapult = *arm.Get<BombCatapult>();
    catapult.Init();
    // Fills the holder at once and spares the reload time of 1 s, since Use needs a bomb to throw.
    catapult.ReloadNow();
    bool thrown = false;
    catapult.onThrowing.Add(nullptr, [&](Bomb&, const IReadOnlyPosition&) { thrown = true; });
    ASSERT_TRUE(catapult.IsReloaded());

    const PositionWrapper target({10, 0, 0});
    catapult.Use(target);
    const Ref<Bomb> bomb = World::Find<Bomb>();
    int booms = 0;
    bomb->onBoom.Add(nullptr, [&] { ++booms; });
    // Switched off after Use but before the bomb has left the holder. The bomb must become a free
    // body at once, and its fuse of 1 s must run without a throw.
    arm.SetActive(false);
    EXPECT_FALSE(bomb->Rigidbody_RB->IsKinematic());

    range.Run(1.2f);
    EXPECT_FALSE(thrown);
    EXPECT_EQ(booms, 1);
}

// The catapults aim by the arc of a body that flies free; one that drags falls short of the marker shown at the target.
TEST(BombCatapult, TheCatapultsBombsLandWhereTheyWereAimed)
{
    for (const char* kind : {"bombs/enemy", "bombs/enemy-flame", "bombs/enemy-acid"}) {
        TestEngine engine;
        Object& bomb = Instantiate(Template(kind), Vec3(0, 2, 0));
        bomb.SetActive(true);
        const Vec3 target{9, 0.4f, 0};
        bomb.Get<Body>()->SetVelocity(VectorHelper::CalcBallisticVelocity(bomb.Position(), target, 45));
        engine.RunFrames(10);
        // The bomb starts above the target's height, so the first moment at or below it is the
        // landing.
        ASSERT_TRUE(engine.RunUntil([&] { return bomb.Position().y <= target.y; }, 5)) << kind;
        EXPECT_NEAR(bomb.Position().x, target.x, 0.5f) << kind;
    }
}

} // namespace
} // namespace brumvex
