#pragma once

#include "engine/base/DateTime.h"
#include "engine/content/Fields.h"
#include "game/progress/Progress.h"
#include "game/progress/Records.h"
#include "game/rewards/GiftBox_Type.h"

#include <utility>
#include <vector>

namespace brumvex {

struct LevelDesign;

/// The player's way across the map. Records hold a level's id, which outlasts changes to the map; all questions are
/// asked by its number. Look-ups give null if there is no such record.
struct Progress::Levels {
    struct PackClass {
        struct LevelClass {
            struct Stage {
                struct Mission {
                    int countWin = 0;

                    FIELDS(Mission, countWin)

                    bool IsWinned() const { return countWin > 0; }
                    bool IsFirstWinned() const { return countWin == 1; }
                };

                Records<Mission> missions;

                FIELDS(Stage, missions)
            };

            struct StageResult {
                bool isCompletedAllStages = false; ///< For the first time
                bool isAddedStar = false;
            };

            int Level = 0;      ///< The level's id, not its number
            bool Locked = true; ///< No neighbour has opened it yet
            bool InUnLockedByCheat = false;
            bool Complate = false;      ///< All stages were won once
            bool LevelNextAnim = false; ///< The map has yet to celebrate that
            bool IsUnlockedByKey = false;
            bool IsKilledBoss = false;
            bool IsSecretComplete = false;
            int StageCurrent = 0;       ///< The stage to play next, from 0
            int StageMax = 0;           ///< The number of stages, once all were won
            bool StageNextAnim = false; ///< The map has yet to show the last won stage
            int StarsCurrent = 0;
            bool IsProgressAnimated = true;
            bool IsAnimatedLastStage = false; ///< Only carried along
            bool isShowedPanelNextLevel = false;
            Records<Stage> stages;

            FIELDS(LevelClass, Level, Locked, InUnLockedByCheat, Complate, LevelNextAnim, IsUnlockedByKey, IsKilledBoss,
                   IsSecretComplete, StageCurrent, StageMax, StageNextAnim, StarsCurrent, IsProgressAnimated,
                   IsAnimatedLastStage, isShowedPanelNextLevel, stages)

            /// The number of the pack that holds this record.
            int GetPack() const;
            int GetStageToPlay() const { return StageCurrent; }
            /// One won stage is enough to open the levels after it.
            bool HasWonAStage() const { return Complate || StageCurrent > 0; }
            /// Records a won stage. A finished level goes round its stages again, without stars.
            StageResult SetCompleteCurrentStage();
        };

        int Pack = 0;
        Records<LevelClass> Levels;

        FIELDS(PackClass, Pack, Levels)
    };
    using LevelClass = PackClass::LevelClass;

    /// A road block.
    struct LockedBlock {
        int ID = 0;
        bool IsUnlocked = false;

        FIELDS(LockedBlock, ID, IsUnlocked)
    };

    struct UFOInMap {
        int ID = 0;
        bool isAnimaited = false; ///< The map has shown it leaving

        FIELDS(UFOInMap, ID, isAnimaited)
    };

    struct PackLevelPair {
        PackClass* pack;
        LevelClass* level;
    };

    Records<PackClass> Packs;
    Records<LockedBlock> LockedBlocks;
    Records<UFOInMap> UFOsInMap;
    int LastLoad_Pack = 0;
    int LastLoad_Level = 0;

    // The one gift box that waits on a finished level.
    int BoxOnLevel_Pack = 0; ///< 0 while none is placed
    int BoxOnLevel_Level = 0;
    int BoxOnLevel_Pack_Last = 0; ///< No level gets it twice in a row
    int BoxOnLevel_Level_Last = 0;
    GiftBox_Type BoxOnLevel_Type = GiftBox_Type::Golden;
    bool BoxOnLevel_Active = false;
    bool BoxOnLevel_AnimationNeedShow = false;
    DateTime BoxOnLevel_StartTime;

    FIELDS(Levels, Packs, LockedBlocks, UFOsInMap, LastLoad_Pack, LastLoad_Level, BoxOnLevel_Pack, BoxOnLevel_Level,
           BoxOnLevel_Pack_Last, BoxOnLevel_Level_Last, BoxOnLevel_Type, BoxOnLevel_Active,
           BoxOnLevel_AnimationNeedShow, BoxOnLevel_StartTime)

    PackClass* GetPack(int packNum) const;
    LevelClass* GetLevel(int packNum, int levelNum) const;
    LevelClass* GetCurrentLevel() const { return GetLevel(LastLoad_Pack, LastLoad_Level); }
    LockedBlock* GetLockedBlockByID(int id) const;
    /// Makes the record if there is none.
    UFOInMap& GetUFOInMapByID(int id);
    /// Null, and no error, for a record that has outlived its level.
    static const LevelDesign* DesignOf(int packNum, const LevelClass& record);
    static bool IsTutorialLevel(int pack, int levelId) { return pack == 0 && levelId == 0; }

    // Every level record, pack by pack.
    std::vector<PackLevelPair> PackLevelPairsEnurable() const;
    Selection<LevelClass> LevelsEnurable() const;

    /// One of the levels that lead to this one has a stage won.
    bool IsOpenedByNeighbour(int pack, int level) const;

    // A level that is not designed is an `Error` here.
    bool GetLevelState_IsLockedComingSoon(int pack, int level) const;
    // Each is true if that condition does not keep the level shut.
    bool GetLevelState_CompleteLevel(int pack, int level) const;
    bool GetLevelState_Stars(int pack, int level) const;
    bool GetLevelState_Keys(int pack, int level) const;
    bool GetLevelState_StackOnRoad(int pack, int level) const;
    bool IsUnlockedLevel(int pack, int level) const;

    bool IsBoxActivate_onCurrentLevel() const;
    /// Keeps, withdraws or moves the box as its age demands. True if one is waiting.
    bool TryGenerateGiftBoxOnLevel();
    /// The pack and level number for the next box; both 0 if there is none.
    std::pair<int, int> GetRandomCompleatedLevel();
    void GenerateBoxOnLevel(int pack, int level);

    // These work on the game section's daily-bonus records.

    /// Gives each day of the calendar a record.
    static void CheckDailyConf();
    /// Moves each collected day on to its next reward.
    static void ChangeToNextRewards_OnRestartDailyBonus();
    static int GetCurIndextDailyBonusByDay(int dayNumber);
};

} // namespace brumvex
