/*
 * Follows civil cars through their life on a small test level: they are registered when the level
 * opens, switched off when far from the player, and leave the register on death. A civil that is
 * eaten turns into a cocoon, which hatches an enemy through the enemy generator unless the
 * player's car bursts it first. Scenes are opened before the civils are read, and damage is dealt
 * by direct calls, so no real fight is needed.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/core/config/GameConstants.h"
#include "game/level/Missions_Level.h"
#include "game/level/objects/Cocoon.h"
#include "game/vehicles/Car_Civil.h"
#include "game/vehicles/Car_Enemy.h"

#include <algorithm>
#include "tests/game/level/LevelOnPlayground.h"

namespace brumvex {
namespace {

// The player's car sets off from (0, -6) along +z; one civil waits beside its way, the other far off to the side.
constexpr const char* kTwoCivils = R"(children:
  Near: {extends: civils/duckling, position: [3, 0.6, 3]}
  Far: {extends: civils/sheep, position: [-40, 0.6, -6]})";

TEST(CivilGenerator, RegistersThePlacedCivilsAndSwitchesOffTheFarOnes)
{
    LevelOnPlayground scene(QuietLevel(3), kTwoCivils);
    scene.Open();
    ASSERT_EQ(scene.civils->GetAllCivils().size(), 2u);
    // The register keeps the order of the scene text: Near is entry 0 and Far is entry 1.
    const Ref<Car_Civil> near = scene.civils->GetAllCivils()[0];
    const Ref<Car_Civil> far = scene.civils->GetAllCivils()[1];

    // Far starts 40 units to the side of the player, who drives straight ahead, so the gap can
    // only grow past the limit of 30.
    scene.engine.Run(2.5f);
    EXPECT_TRUE(near->Owner().IsActive());
    EXPECT_FALSE(far->Owner().IsActive()) << "over 30 units from the player";
    EXPECT_EQ(far->Owner().Layer(), Layers::kEnemy) << "switched off, it is still alive";
}

TEST(CivilGenerator, ACivilThatDiesLeavesTheRegisterAndCountsForTheMission)
{
    LevelOnPlayground scene(QuietLevel(3), kTwoCivils);
    scene.Open();
    const Ref<Car_Civil> near = scene.civils->GetAllCivils()[0];
    EXPECT_EQ(near->Owner().Layer(), Layers::kEnemy);

    near->GetDmgByType({}, DamageType::Bomb, 1000, {});
    EXPECT_TRUE(near->IsDeath());
    EXPECT_EQ(near->Owner().Layer(), Layers::kPassable) << "the dead are passed through";
    // No frame runs after the blow, so the register and the mission counter must change within the
    // damage call itself.
    EXPECT_EQ(scene.civils->GetAllCivils().size(), 1u);
    EXPECT_EQ(scene.level->Missions->GetMission(MissionType::CivilKilled)->Counter, 1);
    scene.engine.Run(3.5f);
    // The Ref is tested first because it turns false once its car is destroyed; the check accepts
    // a car that is gone as well as one switched off.
    EXPECT_FALSE(near && near->Owner().IsActive()) << "switched off three seconds later";
}

TEST(CivilGenerator, ACivilEatenByAnEnemyBecomesACocoonThatHatchesAnEnemy)
{
    LevelOnPlayground scene(QuietLevel(3), kTwoCivils);
    scene.Open();
    const Ref<Car_Civil> far = scene.civils->GetAllCivils()[1];
    // The position is copied now, since the civil no longer exists when the cocoon's place is
    // compared with it.
    const Vec3 place = far->Position();
    const Ref<Car_Enemy> biter =
        scene.generator->CreateEnemyByType(Pool::Enemy::enemy_01_01, place + Vec3{0, 0, 3}, kNoRotation);
    ASSERT_TRUE(biter);

    // An enemy's bite takes a fixed share each frame; this is the last.
    far->HP_CurrentPoints = 0.01f;
    // The damage type decides the outcome: a death by Eat leaves a cocoon, while the bomb in the
    // test above leaves a dead car.
    far->GetDmgByType({}, DamageType::Eat, 1, biter);
    scene.engine.RunFrames(1);
    EXPECT_FALSE(far) << "the cocoon takes its place";
    const std::vector<Ref<Cocoon>> cocoons = World::FindAll<Cocoon>();
    ASSERT_EQ(cocoons.size(), 1u);
    const Ref<Cocoon> cocoon = cocoons[0];
    EXPECT_LT(Distance(cocoon->Position(), place), 0.01f);
    EXPECT_EQ(scene.level->Missions->GetMission(MissionType::CivilKilled)->Counter, 1);

    // Six seconds is the limit of the wait, which ends as soon as the cocoon has a car.
    ASSERT_TRUE(scene.engine.RunUntil([&] { return bool(cocoon->HatchedCar()); }, 6));
    const Ref<Car_Enemy> hatched = cocoon->HatchedCar();
    const auto enemies = scene.generator->GetAllEnemies();
    EXPECT_NE(std::ranges::find(enemies, hatched), enemies.end()) << "it hatches through the generator";
    scene.engine.Run(1);
    EXPECT_FALSE(hatched->Body_RB->IsKinematic()) << "released to drive";
}

TEST(CivilGenerator, ThePlayersCarRammingACocoonBurstsItBeforeItHatches)
{
    LevelOnPlayground scene(QuietLevel(3));
    scene.Open();
    Car_Player& player = scene.Player();
    Object& shell = Instantiate(Template(GameConstants::Instance().PathToPrefab_Cocoon),
                                player.Position() + player.Forward() * 10.0f + Vec3{0, -0.6f, 0});
    const Ref<Cocoon> cocoon = shell.Get<Cocoon>();
    cocoon->StartTransformToEnemy(Pool::Enemy::enemy_01_01);
    // Counted after the transformation has begun, so an enemy hatched later would show as a
    // difference.
    const std::size_t enemies = scene.generator->GetAllEnemies().size();

    ASSERT_TRUE(scene.engine.RunUntil([&] { return !cocoon; }, 4)) << "the car drives on into it";
    // Bursting removes the Cocoon component but leaves its object with the scraps, so the object
    // needs a Ref of its own.
    const Ref<Object> remains(&shell);
    EXPECT_TRUE(remains && remains->FindDescendant("Scraps")->IsActiveSelf()) << "it bursts";
    scene.engine.Run(3);
    EXPECT_EQ(scene.generator->GetAllEnemies().size(), enemies) << "nothing hatches";
}

} // namespace
} // namespace brumvex
