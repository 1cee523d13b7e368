/*
 * Pairs a level's design with the player's progress on it and turns design missions into the plain
 * data the briefing draws. LevelModel walks both records side by side and answers which stages are
 * won and which are open. GenerateMissionModel builds on GetModelRewardBy, and the resulting
 * Mission supplies its own icon and text.
 */
#include "game/map/briefing/BrieffingModels.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/TextDecorator.h"
#include "game/level/MissionsConfig.h"

#include <cmath>

namespace brumvex {

namespace {

constexpr float kTargetSize = 50;
constexpr const char* kTargetColor = "#FFE400";

} // namespace

LevelModel::LevelModel(int pack, int level)
    : configLevel(LevelsConfig::Instance().FindLevel(pack, level)),
      progressLevel(Progress::levels().GetLevel(pack, level))
{
    if (!configLevel || !progressLevel)
        return;
    // The shorter list decides, so a stage known to only one side gets no entry: 3 recorded stages
    // against 2 designed ones give 2. The stored pointers refer into both records, which must
    // outlive this model.
    const std::size_t count = std::min(progressLevel->stages.size(), configLevel->Stages.size());
    for (std::size_t i = 0; i < count; ++i) {
        const StageDesign& design = configLevel->Stages[i];
        const Progress::Levels::LevelClass::Stage& progress = progressLevel->stages[i];
        StageModel stage;
        stage.stageIndex = int(i);
        stage.configStage = &design;
        stage.progressStage = &progress;
        stage._funcIsAccessible = [this](int index) { return GetIsAccessible(index); };
        const std::size_t missions = std::min(progress.missions.size(), design.Missions.size());
        for (std::size_t k = 0; k < missions; ++k) {
            const MissionModel mission{&design.Missions[k], &progress.missions[k]};
            // If neither list reaches the main index, mainMission keeps its null pointers and
            // counts as not won, which also keeps the next stage closed.
            if (int(k) == design.mainMissionIndex)
                stage.mainMission = mission;
            else
                stage.additionsMissions.push_back(mission);
        }
        stages.push_back(std::move(stage));
    }
}

bool LevelModel::GetIsAccessible(int stageIndex) const
{
    if (stageIndex < 0)
        throw Error("Undefine stage index");
    if (stageIndex == 0)
        return true;
    // With 3 stages, index 3 still looks at stage 2, while index 4 is simply false.
    return stageIndex - 1 < int(stages.size()) && stages[stageIndex - 1].IsCompleted();
}

Sprite AbstractBrieffingModel::Mission::Ico() const
{
    return MissionsConfig::Instance().GetIco(type);
}

std::string AbstractBrieffingModel::Mission::GetLocalizedDescriptionWithTarget() const
{
    std::string text = MissionsConfig::Instance().GetDescription(type).Localised(target);
    const std::string figure = TextDecorator::DecorateTagColor(
        TextDecorator::DecorateTagSize(std::to_string(target), kTargetSize), kTargetColor);
    // The search resumes after the inserted figure, so its own characters are never scanned again.
    for (std::size_t at = text.find('*'); at != std::string::npos; at = text.find('*', at + figure.size()))
        text.replace(at, 1, figure);
    return text;
}

std::vector<ModelReward> GetModelRewardBy(const MissionDesign& mission, bool isWinned)
{
    std::vector<ModelReward> rewards;
    for (const auto& entry : isWinned ? mission.unUniqueWinRewards : mission.uniqueWinRewards)
        rewards.push_back({entry.Current(), entry.value.quantity, entry.value.id, entry.value.tier});
    return rewards;
}

AbstractBrieffingModel::Mission GenerateMissionModel(const MissionDesign& mission, bool isMainMission, bool isWinned)
{
    std::vector<ModelReward> rewards = GetModelRewardBy(mission, isWinned);
    if (isMainMission && !isWinned)
        rewards.insert(rewards.begin(), ModelReward{GameConstants::StarEnum::Star, 0, -1, -1});
    // The target loses its fraction, so 7.9 is shown as 7.
    return {mission.MissionType, int(std::trunc(mission.TargetCount)), std::move(rewards)};
}

} // namespace brumvex
