/*
 * Fires guns and bullets and checks their spread, timing, lifetime and kill counts. ShootingRange
 * gives some tests bullets that stand still, so that their directions can be read after the shot.
 * Other tests spawn the game's own turrets through an equipment slot and reach the gun by way of
 * the platform that carries it. The last one runs that whole chain, from finding a target to
 * reusing pooled bullets.
 */
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/toolkit/GameStates.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/garage/PlayerModel.h"
#include "game/level/Level_Controller.h"
#include "game/level/objects/MoveRightleftObj.h"
#include "game/weapons/tables/Gadgets_GunsConfig.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/weapons/guns/Gun_Controller.h"
#include "game/weapons/guns/Gun_RotatePlatform.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace brumvex {
namespace {

/// Bullets that stand still where they were fired.
class ShootingRange : public TestEngine {
public:
    // Only bulletType1 has a template, so guns and tests on this range must fire that type.
    ShootingRange()
    {
        WriteContent("templates/test/bullet.yaml", "active: false\nBullet: {SpeedAcseleration: 0}");
        WriteContent("templates/PoolV2.yaml", "PoolV2:\n  Bullets: {bulletType1: test/bullet}");
    }

    static std::vector<Ref<Bullet>> InFlight()
    {
        std::vector<Ref<Bullet>> bullets = World::FindAll<Bullet>();
        std::erase_if(bullets, [](const Ref<Bullet>& bullet) { return !bullet->IsUsing(); });
        return bullets;
    }
};

TEST(Gun_Controller, ShotFansOutToBothSidesInTurn)
{
    // Two steps of 10 degrees go to each side of the middle shot: 0, +10, -10, +20, -20. The
    // negative ones read as 350 and 340. ElementsAre also holds the order of firing.
    ShootingRange range;
    Gun_Controller& gun = *range.Spawn("Gun_Controller: {BulletsNum: 5, BulletsRotate: 10}").Get<Gun_Controller>();
    gun.Shoot();

    std::vector<int> yaws;
    for (const Ref<Bullet>& bullet : ShootingRange::InFlight())
        yaws.push_back(RoundToInt(bullet->Owner().EulerAngles().y) % 360);
    EXPECT_THAT(yaws, testing::ElementsAre(0, 10, 350, 20, 340));
}

// Shots of a volley that leave on one frame fly as one: the second fan of the peacock was never seen.
TEST(Gun_Controller, EveryTurretThatFiresVolleysSpacesTheirShotsByAFrameOrMore)
{
    // Reads the game's own table and templates, so a turret added there is checked as well.
    TestEngine engine;
    for (const Gadgets_GunsConfig::Gun& gun : Gadgets_GunsConfig::Instance().Guns) {
        // A gun needs spacing only if some tier fires more than one shot in line.
        if (std::ranges::none_of(gun.Upgrades, [](const auto& tier) { return tier.bulletsLine > 1; }))
            continue;
        const Object& turret = Instantiate(gun.Path);
        EXPECT_GE(turret.Get<Gun_Controller>()->TimeInLineToNext, 1.0f / Time::kFramesPerSecond) << gun.Name;
    }
}

TEST(Bullet, EndsWhereItIsWhenItsLifeIsOverAndNotBefore)
{
    ShootingRange range;
    const Ref<Bullet> bullet = Bullet::Fire(Pool::BulletType::bulletType1, kZero, kNoRotation);
    // At one unit a step, five steps end at z 5. The run to 0.14 s has time for more steps, so a
    // bullet that flew on after its end would be found farther out.
    bullet->LifeTime = 0.1f; // five physics steps
    bullet->SpeedAcseleration = 1;
    int ends = 0;
    bullet->onDeactive.Add(nullptr, [&](Bullet&) { ++ends; });

    range.Run(0.09f);
    EXPECT_TRUE(bullet->Owner().IsActive());
    range.Run(0.05f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(bullet->IsUsing());
    EXPECT_NEAR(bullet->Owner().Position().z, 5, 1e-4f);
}

TEST(Gun_RotatePlatform, CountsItsGunsKillsAgainOnceTheBasketIsPutAway)
{
    TestEngine engine;
    engine.WriteContent("animators/test/roof.yaml", "bools: [is_ON, is_BASKET]\nstates: {idle: {}}");
    Object& roof = engine.Spawn(R"(
        Animator: {graph: test/roof}
        Gun_RotatePlatform: {Guns: [{Slot_ID: 0, Connector: Mount}], ShowAnimator: ., RotatePlatform: .}
        children: {Mount: {}})");
    Gun_RotatePlatform& platform = *roof.Get<Gun_RotatePlatform>();
    EquipmentSlot slot(0, EquipmentType::Turret);
    slot.EquipmentData = {EquipmentType::Turret, 1, 1};
    platform.ReInit({&slot});
    ASSERT_TRUE(platform.IsGunEquiped());
    // ReInit has put the turret on Mount, so this is the platform's own gun.
    Gun_Controller& gun = *World::Find<Gun_Controller>();
    Car_Enemy& victim = *engine.Spawn("Car_Enemy: {}").Get<Car_Enemy>();
    int kills = 0;
    platform.onKill.Add(nullptr, [&](IActor&) { ++kills; });

    platform.ShowBasket();
    platform.HideBasket();
    // Raised by hand in place of a real kill. One count shows that hiding the basket neither left
    // the platform deaf to its gun nor joined it twice.
    gun.onKill.Raise(victim);
    EXPECT_EQ(kills, 1);
}

TEST(Bullet, InTheTestRoomWearsTheTargetBoxDownAndFliesOn)
{
    TestEngine engine;
    engine.WriteContent("templates/test/bullet.yaml", "active: false\nBullet: {SpeedAcseleration: 1, LifeTime: 1}");
    engine.WriteContent("templates/PoolV2.yaml", "PoolV2:\n  Bullets: {bulletType1: test/bullet}");
    GameStates::Instance().Add(GameState::TestRoom);
    const MoveRightleftObj& box =
        *engine.Spawn("layer: 21\nposition: [0, 0, 3]\nBoxCollider: {}\nMoveRightleftObj: {maxHP: 100}")
             .Get<MoveRightleftObj>();
    engine.RunFrames(1);

    const Ref<Bullet> bullet = Bullet::Fire(Pool::BulletType::bulletType1, kZero, kNoRotation);
    // Set after the shot but before any step runs, so the hit at z 3 already uses it. Ten steps
    // carry the bullet past the box, and 100 - 30 = 70 shows that it hurts the box only once.
    bullet->Dmg = 30;
    engine.Run(0.2f);
    EXPECT_FLOAT_EQ(box.CountHP(), 70);
    EXPECT_TRUE(bullet->IsUsing()) << "there it ends by its lifetime only";
}

TEST(Gun_RotatePlatform, TurnsToAnEnemyInReachAndFiresAtItFromAWarmPool)
{
    TestEngine engine;
    GameStates::Instance().Add(GameState::Level);
    Level_Controller::SetIsGamePlay(true);
    Object& roof = engine.Spawn(R"(
        Gun_RotatePlatform: {Guns: [{Slot_ID: 0, Connector: Mount}], RotatePlatform: ., RotatePlatform_Sector: 1,
                             RotateSpeed_Platform: 6, Radar_TimeToNextCheck: 0.1, targetTypes: [Enemy]}
        children: {Mount: {}})");
    Gun_RotatePlatform& platform = *roof.Get<Gun_RotatePlatform>();
    EquipmentSlot slot(0, EquipmentType::Turret);
    slot.EquipmentData = {EquipmentType::Turret, 1, 1};
    platform.ReInit({&slot});
    Car_Enemy& enemy = *engine.Spawn("position: [6, 0, 0]\nCar_Enemy: {}").Get<Car_Enemy>();
    // The platform asks this function for its possible targets, and the enemy is the only one it
    // can find.
    platform.Init([&] { return ActorList{&enemy}; });
    platform.ActivateGuns(true);

    engine.Run(4);
    // Yaw runs from +z towards +x, so an enemy at x 6 lies at 90 degrees.
    EXPECT_NEAR(roof.EulerAngles().y, 90, 5) << "it faces the enemy to its right";
    // Inactive bullets are counted as well, so this is the size of the pool and not the number in
    // flight.
    const size_t pooled = World::FindAll<Bullet>(Inactive::Include).size();
    EXPECT_GT(pooled, 0U) << "it has fired";

    // Once the pool is warm, a minute of firing makes no more bullets.
    engine.Run(59);
    // Shots have gaps between them, so up to a second is allowed for one to show. Without this, a
    // gun that had stopped firing would also keep the pool from growing.
    bool firing = false;
    for (int frame = 0; frame < 60 && !firing; ++frame) {
        engine.RunFrames(1);
        firing = !ShootingRange::InFlight().empty();
    }
    EXPECT_TRUE(firing);
    EXPECT_EQ(World::FindAll<Bullet>(Inactive::Include).size(), pooled);
    // The flag is static and would outlast this engine. The checks above are all EXPECT, which
    // does not leave the test early, so a failed one still gets here.
    Level_Controller::SetIsGamePlay(false);
}

} // namespace
} // namespace brumvex
