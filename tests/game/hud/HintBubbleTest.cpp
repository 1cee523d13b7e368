#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hud/MissionShauts.h"
#include "tests/game/level/LevelOnPlayground.h"

#include <gtest/gtest.h>

namespace brumvex {
namespace {

std::string StageOf(const char* mission)
{
    return fmt::format(R"(Level: 2
LevelId: 2
Stages:
  - Missions:
      - {{MissionType: {}, TargetCount: 5, unUniqueWinRewards: [[ResourcesType.Ruby, 1]]}}
Waves:
  - {{SecToStartWave: 600, EnemyCount: 1, Enemies: [[enemy_01_01, 100]]}}
)",
                       mission);
}

// The bubble over the car comes up 5 s after the start with the goal's picture; civils to eat have none, and an empty
// bubble says nothing, so it stays shut.
TEST(HintBubble, ShowsTheGoalsPictureAndStaysShutForAGoalWithoutOne)
{
    struct Case {
        const char* mission;
        bool shown;
    };
    for (const auto [mission, shown] : {Case{"Ruby", true}, Case{"CivilKilled", false}}) {
        LevelOnPlayground scene(StageOf(mission));
        scene.Open();
        MissionShauts& bubble = *scene.Player().missionShauts;
        bubble.ReInit();
        scene.engine.Run(6);
        EXPECT_EQ(bubble.missionShautsAnimator->GetBool("is_ON"), shown) << mission;
        EXPECT_EQ(bool(bubble.spriteRenderer->sprite), shown) << mission;
    }
}

} // namespace
} // namespace brumvex
