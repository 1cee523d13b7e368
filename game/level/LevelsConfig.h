#pragma once

#include "engine/content/Checks.h"
#include "engine/render/Sprite.h"
#include "game/core/config/Resources.h"
#include "game/core/config/WeightedProbabilityConfig.h"
#include "game/core/toolkit/AbstractConfig.h"
#include "game/core/toolkit/MultyEnums.h"
#include "game/core/toolkit/Pool.h"
#include "game/garage/equipment/EquipmentType.h"
#include "game/level/MissionType.h"
#include "game/rewards/GiftBox_Type.h"

#include <optional>

namespace brumvex {

/// Tags a reward as upgrade cards.
ENUM(Cards, Card)

/// One goal of a stage.
struct MissionDesign {
    struct Reward {
        int quantity = 0;
        int tier = 0; ///< Of equipment
        int id = 0;   ///< Of the equipment design, or of the car whose cards these are

        FIELDS(Reward, quantity, tier, id)
        /// A bare number is the quantity.
        static Node Rewrite(const Node& node);
    };
    using Rewards = MultyEnums::ListMultyEnums<Reward, ResourcesType, GiftBox_Type, EquipmentType, Cards>;

    brumvex::MissionType MissionType = brumvex::MissionType::none;
    float TargetCount = 0;
    float TimerForMissionButtonToFinish = 0; ///< Seconds
    float TimeToArrow = 90;                  ///< Seconds before the arrow shows the way
    bool NeedArrowForMissionButtonToButton = false;
    bool NeedArrowForMissionButtonToFinish = false;
    Pool::Enemy BossType = Pool::Enemy::none;
    Rewards uniqueWinRewards;   ///< For the first win
    Rewards unUniqueWinRewards; ///< For every later win
    Where source;

    FIELDS(MissionDesign, MissionType, TargetCount, TimerForMissionButtonToFinish, TimeToArrow,
           NeedArrowForMissionButtonToButton, NeedArrowForMissionButtonToFinish, BossType, uniqueWinRewards,
           unUniqueWinRewards)

    /// The first reward with that tag: `TryGet(ResourcesType::Ruby, uniqueWinRewards)`.
    static std::optional<Reward> TryGet(AnyEnum tag, const Rewards& rewards);
};

/// One run of a level, which gives one star.
struct StageDesign {
    using Mission = MissionDesign;

    std::vector<Mission> Missions{Mission()};
    int mainMissionIndex = 0; ///< Completing this one wins the stage
    int MaxEnemyOnStage = 2;
    Where source;

    FIELDS(StageDesign, Missions, mainMissionIndex, MaxEnemyOnStage)

    const Mission& MainMission() const { return GetMission(mainMissionIndex); }
    std::vector<int> AdditionMissionIndexes() const;
    std::vector<const Mission*> AdditionMissions() const;
    /// An `Error` outside the list.
    const Mission& GetMission(int index) const;
    const Mission* GetMissionByType(MissionType type) const;
    bool IsContainsMissionByType(MissionType type) const { return GetMissionByType(type) != nullptr; }

    void AddMission();
    void RemoveMission();
    void RemoveMissionByIndex(int index);
};

/// Enemies that come one after another. A level's last wave repeats.
struct WaveDesign {
    struct Enemy {
        Pool::Enemy Type = Pool::Enemy::none;
        int Percent = 0; ///< Weight in the draw
        bool IsHaveGun = false;

        FIELDS(Enemy, Type, Percent, IsHaveGun)
    };

    int SecToStartWave = 5;
    float SecToNextCar_inWave = 1;
    int EnemyCount = 1;
    int PointIndex = 0; ///< The spawn point; 0 is any, -1 the nearest to the player
    std::vector<Enemy> Enemies;
    Where source;

    FIELDS(WaveDesign, SecToStartWave, SecToNextCar_inWave, EnemyCount, PointIndex, Enemies)

    void AddEnemy();
    void RemoveEnemy();
    void RemoveByIndex(int index);
};

/// One level of the map.
struct LevelDesign {
    using Stage = StageDesign;
    using Wave = WaveDesign;

    struct LevelToOpen {
        int Pack = 0;
        int Level = 0;

        FIELDS(LevelToOpen, Pack, Level)
        bool operator==(const LevelToOpen&) const = default;
    };

    struct Resource {
        Pool::Collectible ResourceType = Pool::Collectible::none;
        int percent = 0; ///< Weight in the draw

        FIELDS(Resource, ResourceType, percent)

        brumvex::TypeWeight TypeWeight() const;
        /// The weight as the current deficit or surplus bends it.
        float Percent() const;
    };

    int Level = 0;   ///< Its number on the map and in its scene's name
    int LevelId = 0; ///< What the save stores; unique in its pack
    bool IsLocked_ComingSoon = false;
    std::vector<LevelToOpen> LevelsToOpen; ///< Opened by winning one of its stages
    int StarsToOpen = 0;
    int BlockLevelID = -1; ///< The road block that bars it
    int GoldKeyToUnlockLevel = 0;
    int SilverKeyToUnlockLevel = 0;
    int RocketPartID = -1; ///< The part that is hidden here
    bool isExistSecretPlace = false;
    int MaxEnemyOnLevel = 7; ///< Alive at once
    std::vector<Stage> Stages;
    std::vector<Wave> Waves;
    float EnemiesPercent = 100; ///< The chance that a dead enemy drops resources
    float CivilsPercent = 50;
    float ObjectsPercent = 10;
    std::vector<Resource> ResourcesList;
    Where source;

    FIELDS(LevelDesign, Level, LevelId, IsLocked_ComingSoon, LevelsToOpen, StarsToOpen, BlockLevelID,
           GoldKeyToUnlockLevel, SilverKeyToUnlockLevel, RocketPartID, isExistSecretPlace, MaxEnemyOnLevel, Stages,
           Waves, EnemiesPercent, CivilsPercent, ObjectsPercent, ResourcesList)
    /// A name stands for that file of tables/levels.
    static Node Rewrite(const Node& node);

    bool IsBossLevel() const;
    /// While the map's gift box lies on this level of that pack, every stage is a hunt for it. Pack -1 always gives the
    /// designed stage.
    const Stage& GetStage(int index, int pack) const;

    void AddStage();
    void RemoveStages();
    void RemoveStagesByIndex(int index);
    void AddResource();
    void RemoveResource();
    void AddWave();
    void RemoveWave();

private:
    mutable Stage _boxHunt;
};

/// The packs of the planet and their levels. Look-ups that find nothing log an error.
struct LevelsConfig : AbstractConfig<LevelsConfig> {
    static constexpr const char* kTableName = "Levels_Config";

    using Cards = brumvex::Cards;

    struct LevelsPack {
        using LevelClass = LevelDesign;

        std::string Name;                    ///< Text key
        int Pack = 0;                        ///< Its place in the list; 0 holds the tutorial
        std::vector<Sprite> LocationSprites; ///< For the loading screen
        std::vector<LevelClass> Levels;
        Where source;

        FIELDS(LevelsPack, Name, Pack, LocationSprites, Levels)

        bool IsExistLevelId(int levelId) const;
        bool IsExistLevel(int level) const;

        void AddLevel();
        void RemoveLevel();
        void AddLocationSprite();
        void RemoveLocationSprite();
    };

    struct PackAndLevel {
        int Pack = 0;
        int Level = 0;
        bool LockedCommingSoon = false;

        bool operator==(const PackAndLevel&) const = default;
    };

    int LooseGame_RewardPercent = 20;       ///< Of the first mission's repeat rubies, for a lost run
    int GiftBoxCount_MastActivateOnMap = 1; ///< With fewer boxes than this, the map's next box comes without a pause
    int BoxOnMap_StarsToStart = 3;
    int BoxOnMap_LifeTime_Hour = 2;
    int BoxOnMap_ToNext_Hour = 4;
    int BoxOnMap_Percent_Gold = 30;
    int BoxOnMap_Percent_Silver = 70;
    std::vector<LevelsPack> Packs;
    Where source;

    FIELDS(LevelsConfig, LooseGame_RewardPercent, GiftBoxCount_MastActivateOnMap, BoxOnMap_StarsToStart,
           BoxOnMap_LifeTime_Hour, BoxOnMap_ToNext_Hour, BoxOnMap_Percent_Gold, BoxOnMap_Percent_Silver, Packs)

    const LevelsPack* GetPack(int pack) const;
    static const LevelDesign* GetLevel(const LevelsPack& pack, int level);
    const LevelDesign* GetLevelInfo(int pack, int level) const;
    /// The same without the error.
    const LevelDesign* FindLevel(int pack, int level) const;
    static const LevelDesign* GetLevelByPackAndLevelId(const LevelsPack& pack, int levelId);
    const LevelDesign* GetLevelInfoByPackAndLevelId(int pack, int levelId) const;
    /// Empty if the pack has none.
    Sprite GetBackGroundSpriteByPack(int pack) const;

    PackAndLevel GetPackAndLevelByBlockedId(int blockerId) const;
    PackAndLevel GetPackLevelsByRocketPartID(int id) const;
    /// The levels whose wins open this one. With none, it is open from the start.
    std::vector<PackAndLevel> GetPackLevelsWhichOpenedPackLevel(int pack, int level) const;

    void AddPack();
    void RemovePack();
    void Check(Faults& faults) const;
};

} // namespace brumvex
