#pragma once

#include "engine/render/Sprite.h"
#include "game/core/toolkit/Pool.h"
#include "game/core/toolkit/SerializedEnum.h"
#include "game/level/LevelsConfig.h"
#include "game/level/MissionType.h"
#include "game/progress/LevelsSection.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the briefing shows, read afresh from the level's design and the player's progress at every refresh.

namespace brumvex {

/// One reward as the briefing shows it.
struct ModelReward {
    AnyEnum enumType;
    int quantity = 0;
    int idEquipment = -1; ///< Or the car of an upgrade card
    int idTier = -1;
};

/// A design mission paired with its record in the progress.
struct MissionModel {
    const MissionDesign* configMission = nullptr;
    const Progress::Levels::LevelClass::Stage::Mission* progressMission = nullptr;

    bool IsWinned() const { return progressMission && progressMission->countWin > 0; }
};

/// One stage of a level: its main mission and the others.
struct StageModel {
    MissionModel mainMission;
    std::vector<MissionModel> additionsMissions;
    int stageIndex = 0;
    const StageDesign* configStage = nullptr;
    const Progress::Levels::LevelClass::Stage* progressStage = nullptr;
    std::function<bool(int)> _funcIsAccessible;

    bool IsCompleted() const { return mainMission.IsWinned(); }
    bool IsAccessible() const { return _funcIsAccessible(stageIndex); }
};

/// Which stages of a level are done and which may be played.
struct LevelModel {
    LevelModel(int pack, int level);
    // Its stages ask it which of them may be played.
    LevelModel(const LevelModel&) = delete;
    LevelModel& operator=(const LevelModel&) = delete;

    std::vector<StageModel> stages; ///< One per stage of the progress record
    const LevelDesign* configLevel = nullptr;
    const Progress::Levels::LevelClass* progressLevel = nullptr;

    /// Stage 0 always; a later one once the stage before it is won. A negative index is an `Error`.
    bool GetIsAccessible(int stageIndex) const;
};

/// The base of the five models of the briefing's views.
struct AbstractBrieffingModel {
    struct Mission {
        MissionType type = MissionType::none;
        int target = 0;
        std::optional<std::vector<ModelReward>> rewards; ///< None for a level that is still to come

        Sprite Ico() const;
        /// The mission's text, with each "*" replaced by the target in large yellow figures.
        std::string GetLocalizedDescriptionWithTarget() const;
    };

    virtual ~AbstractBrieffingModel() = default;

    Mission mainMission;
    int currentStars = 0;
    int maxStars = 0;

    bool IsCompletedLevel() const { return currentStars == maxStars; }
};

struct BrieffingBossModel : AbstractBrieffingModel {
    Pool::Enemy bossType = Pool::Enemy::none;
    bool isWinned = false;
};

struct BrieffingCommonModel : AbstractBrieffingModel {
    BrieffingCommonModel(int pack, int level) : pack(pack), level(level), levelModel(pack, level) {}

    std::vector<Mission> additionMissionsModels;
    int indexStage = 0;
    int pack = 0;
    int level = 0;
    LevelModel levelModel;
    bool isShowRocketPart = false;
    bool isShowSecretPlace = false;

    bool IsCompletedStage() const { return IsCompletedLevel(); }
};

struct BrieffingBoxModel : AbstractBrieffingModel {
    int pack = 0;
    int level = 0;
    Sprite boxIco;
};

struct BrieffingLockedModel : AbstractBrieffingModel {
    int pack = 0;
    int level = 0;
    bool isBossLevel = false;
    Pool::Enemy bossType = Pool::Enemy::none;
};

struct BrieffingComingSoonModel : AbstractBrieffingModel {
    int pack = 0;
    int level = 0;
};

/// The rewards to show for a mission: those of the first win until it is won, then those of every later win.
std::vector<ModelReward> GetModelRewardBy(const MissionDesign& mission, bool isWinned);
/// A main mission not yet won shows, before its rewards, the star that winning the stage adds.
AbstractBrieffingModel::Mission GenerateMissionModel(const MissionDesign& mission, bool isMainMission, bool isWinned);

} // namespace brumvex
