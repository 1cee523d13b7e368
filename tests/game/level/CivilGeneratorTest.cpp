#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/level/Missions_Level.h"
#include "game/vehicles/Car_Civil.h"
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
    const Ref<Car_Civil> near = scene.civils->GetAllCivils()[0];
    const Ref<Car_Civil> far = scene.civils->GetAllCivils()[1];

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
    EXPECT_EQ(scene.civils->GetAllCivils().size(), 1u);
    EXPECT_EQ(scene.level->Missions->GetMission(MissionType::CivilKilled)->Counter, 1);
    scene.engine.Run(3.5f);
    EXPECT_FALSE(near && near->Owner().IsActive()) << "switched off three seconds later";
}

} // namespace
} // namespace brumvex
