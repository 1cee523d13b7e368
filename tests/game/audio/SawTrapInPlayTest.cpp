#include "engine/sound/SoundEmitter.h"
#include "tests/game/level/LevelOnPlayground.h"

namespace brumvex {
namespace {

std::string OneEndlessStage()
{
    return R"(Level: 2
LevelId: 2
MaxEnemyOnLevel: 0
Stages:
  - Missions:
      - {MissionType: EnemyKilled, TargetCount: 99, unUniqueWinRewards: [[ResourcesType.Ruby, 1]]}
Waves: []
)";
}

// The beetle starts at z = -6 and drives ahead; the blade runs across its way and meets it after a second, holds it
// for a moment, and runs on.
TEST(SawTrapSound, BitesHarderWhileTheCarGrindsOnTheBladeAndRelaxesAfter)
{
    LevelOnPlayground scene(OneEndlessStage());
    Game::Instance().currentGameScene = Game::Scenes::Level;
    Object& trap = Instantiate(Template("traps/saw"), {-3.5f, 0, 0}, Euler(0, 0, 0));
    trap.SetActive(true);
    const Ref<SoundEmitter> sound = trap.FindChild("Carrier/Blade/Sound")->Get<SoundEmitter>();
    ASSERT_TRUE(sound);
    const SoundParameterId biting = sound->FindParameter("is_ON");
    scene.Open();
    Car_Player& car = scene.Player();
    const float startHP = car.HP_CurrentPoints;

    float highest = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        scene.engine.RunFrames(1);
        highest = std::max(highest, sound->Parameter(biting));
    }
    EXPECT_FLOAT_EQ(highest, 1);
    EXPECT_LT(car.HP_CurrentPoints, startHP);
    EXPECT_FLOAT_EQ(sound->Parameter(biting), 0);
}

} // namespace
} // namespace brumvex
