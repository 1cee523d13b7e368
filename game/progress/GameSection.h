#pragma once

#include "engine/base/DateTime.h"
#include "engine/content/Fields.h"
#include "game/core/config/Resources.h"
#include "game/core/config/WeightedProbabilityConfig.h"
#include "game/progress/Progress.h"
#include "game/progress/Records.h"
#include "game/rewards/GiftBox_Type.h"
#include "game/rewards/WeeklyMissions_Manager.h"

#include <string>
#include <vector>

namespace brumvex {

/// How far one day of the daily-bonus calendar has come in its list of rewards.
struct Progress::DailyBonusArr {
    int DayNumber = 0; ///< From 1
    int LastIndexCollectedBonus = -1;
    int CurrentIndexBonus = 0; ///< The reward on offer

    FIELDS(DailyBonusArr, DayNumber, LastIndexCollectedBonus, CurrentIndexBonus)
};

/// The wallet, the story's flags, life-time counters and whatever else has no section of its own. The names of the
/// fields, here and in all sections, are those of the stored data.
struct Progress::Game : IResourceManage {
    /// A reminder that is handed to the device whenever the game goes to the background.
    struct Notifi {
        int id = 0;
        std::string idChanel;
        std::string Title;
        std::string Text; ///< Text key
        DateTime FireTime;

        FIELDS(Notifi, id, idChanel, Title, Text, FireTime)
    };

    struct Stat {
        WeeklyMissions_Manager::Type Type{};
        float Value = 0;

        FIELDS(Stat, Type, Value)
    };

    struct RocketPart {
        int ID = 0;
        bool IsFound = false;
        bool IsInstalled = false;
        bool IsAnimateOnMap = false; ///< The map has presented it

        FIELDS(RocketPart, ID, IsFound, IsInstalled, IsAnimateOnMap)
    };

    /// The chances of the reward kinds in gift boxes. What was just won becomes rarer, and the rest more likely.
    struct WeightedProbability {
        using TypeWeight = brumvex::TypeWeight;

        struct Data {
            TypeWeight type = TypeWeight::Alloy;
            float staticWeightedProbability = 0; ///< The designed weight
            // The two weights as shares of the kinds in the last recalculation.
            float localStaticWeightedProbability = 0;
            float LocalDynamicWeightedProbability = 0;
            float _dynamicWeightedProbability = 0; ///< The current weight

            /// In place of FIELDS, because saves hold the current weight under two names.
            template <class Visitor>
            void VisitFields(Visitor& visitor)
            {
                visitor(this,
                        "type, staticWeightedProbability, localStaticWeightedProbability, "
                        "LocalDynamicWeightedProbability, _dynamicWeightedProbability, DynamicWeightedProbability",
                        type, staticWeightedProbability, localStaticWeightedProbability,
                        LocalDynamicWeightedProbability, _dynamicWeightedProbability, _dynamicWeightedProbability);
            }

            float DynamicWeightedProbability() const { return _dynamicWeightedProbability; }
            /// Holds it within 0..1.
            void SetDynamicWeightedProbability(float weight);
            void SetDynamicByStatic() { _dynamicWeightedProbability = staticWeightedProbability; }
        };

        Records<Data> weightedProbabilitiesDatas;

        FIELDS(WeightedProbability, weightedProbabilitiesDatas)

        Data* GetDataByType(TypeWeight type) const;
        /// Takes the designed weights from their table.
        void ReInitStaticWeights();
        void SetDynamicByStatic();
        /// Takes weight from one kind and spreads it over the other listed ones. The last kind absorbs the remainder,
        /// so that all add up to 1.
        void DecrementWeightedProbabilityByType(TypeWeight type, float deltaWeight,
                                                const std::vector<TypeWeight>& typeWeightsToNeedReCalc);
        void DebugLogSum() const;
    };

    template <class T>
    using GiftBoxesCustomList = std::vector<T>;

    static constexpr int STARTED_LEVEL_TIME_PICKLOCKING = -1;

    int countFailLevels = 0;
    bool isSkippedTutorial = false;
    bool Tutorial_StartLevel_Compleate = false;
    bool Tutorial_Cocoon_Cinematic_Compleate = false;
    bool Tutorial_RocketDestroy_Cinematic_Compleate = false;
    bool Tutorial_Players_CinematicShowed = false;
    bool Tutorial_Players_CinematicAtMapShowed = false;

    int currentDeficitSuplusId = -1; ///< The current event of `EventsDeficitSurplusConfig`
    WeightedProbability weightedProbability;
    int CurrentCarId = 0;
    int ControllsNum = 1; ///< The control scheme chosen in the lobby

    int ReviveCount = 0;
    int Currency = 0; ///< Rubies
    int Alloy = 0;
    int Chems = 0;
    int Electronics = 0;
    int Energycell = 0;
    int GoldenKeys = 0;
    int SilverKeys = 0;

    int countOpened_GoldenBoxes = 0;
    int CountUnboxedGiftBoxes = 0;
    /// The last entry used of `GameConstants::LevelsTimePickLocking`.
    int LevelTimePickLockingGiftBox = STARTED_LEVEL_TIME_PICKLOCKING;
    int Results_MultiplierStandartShows = 0; ///< Results shown since the last five-fold multiplier

    DateTime dateTimeEndToShowRateUs; ///< No request for a rating before this
    bool isClickedRateUs = false;
    int RateUs_Shows = 0;
    bool isSubscribed_YouTube = false;
    bool isSubscribed_FaceBook = false;
    bool isSubscribed_Instagram = false;

    // Totals over all levels, and what the leaderboards last heard of them.
    int BossKilled = 0;
    int CivilsKilled = 0;
    int EnemiesKilled = 0;
    int ResourcesCollected = 0;
    int RubiesCollected = 0;
    int LastSubmitedCivilsKilled = 0;
    int LastSubmitedEnemiesKilled = 0;
    int LastSubmitedResourcesCollected = 0;
    int LastSubmitedRubiesCollected = 0;
    Records<Stat> Statistics;

    bool VIP_Active = false;
    DateTime VIP_BuyTime;

    DateTime TimeLastCollected_DailyBonus;
    int DaysCollected_DailyBonus = -1; ///< In the running cycle
    int IndexDailyBonusCycle = 0;
    Records<DailyBonusArr> DailyBonusArrs_Indexes;

    int IdNotifiBox = -1;
    Records<Notifi> LocalNotifications;

    Records<RocketPart> RocketParts;
    bool isReceivedRewardForRestoredRocket = false;

    /// The boxes of older saves, until the migration has moved them.
    GiftBoxesCustomList<GiftBox_Type> GiftBoxes;

    // Only carried along.
    int Tutorial_StateID = 1;
    bool Tutorial_CardsUpgrades_Compleate = false;
    bool IsForgingSilverKey = false;
    bool IsForgedSilverKey = false;
    DateTime Time_EndForgeKey;
    int ForgeKeySubtractTime = 0;
    bool IsPickLockingCurrentGiftBox = false;
    bool IsPickLockingCurrentGiftBoxByVIP = false;
    DateTime Time_EndPickLockGiftBox;
    int PickLockSubtractTime = 0;
    bool UseDateTimeServer = true;

    FIELDS(Game, countFailLevels, isSkippedTutorial, Tutorial_StartLevel_Compleate, Tutorial_Cocoon_Cinematic_Compleate,
           Tutorial_RocketDestroy_Cinematic_Compleate, Tutorial_StateID, Tutorial_CardsUpgrades_Compleate,
           Tutorial_Players_CinematicShowed, Tutorial_Players_CinematicAtMapShowed, currentDeficitSuplusId,
           weightedProbability, CurrentCarId, ControllsNum, ReviveCount, Currency, Alloy, Chems, Electronics,
           Energycell, countOpened_GoldenBoxes, Results_MultiplierStandartShows, dateTimeEndToShowRateUs,
           isClickedRateUs, RateUs_Shows, BossKilled, CivilsKilled, EnemiesKilled, ResourcesCollected, RubiesCollected,
           LastSubmitedCivilsKilled, LastSubmitedEnemiesKilled, LastSubmitedResourcesCollected,
           LastSubmitedRubiesCollected, VIP_Active, VIP_BuyTime, isReceivedRewardForRestoredRocket, GoldenKeys,
           SilverKeys, IsForgingSilverKey, IsForgedSilverKey, Time_EndForgeKey, ForgeKeySubtractTime, GiftBoxes,
           IsPickLockingCurrentGiftBox, IsPickLockingCurrentGiftBoxByVIP, Time_EndPickLockGiftBox, PickLockSubtractTime,
           LevelTimePickLockingGiftBox, CountUnboxedGiftBoxes, TimeLastCollected_DailyBonus, DaysCollected_DailyBonus,
           IndexDailyBonusCycle, DailyBonusArrs_Indexes, UseDateTimeServer, IdNotifiBox, LocalNotifications, Statistics,
           RocketParts, isSubscribed_YouTube, isSubscribed_FaceBook, isSubscribed_Instagram)

    // An unknown kind of resource or key is an `Error`. Amounts may fall below 0.
    int GetResourceByType(ResourcesType resourceType) const override;
    void SetResourceByType(ResourcesType resourceType, int value) override;
    void IncreaseResourceByType(ResourcesType resourceType, int value);
    void SubstractResources(const Prices& prices);
    bool IsEnough(const Prices& prices) const;
    int GetKeysCountByType(Keys key) const;
    void SetKeysCountByType(Keys key, int count);

    void AddStatisticsValue(WeeklyMissions_Manager::Type type, float value);

    int AllStars() const;
    static int AllStarsFunc(const Levels& levels);
    bool IsUnlockedCinemaOnMap() const;
    /// Ends the VIP status once its time has run out.
    void VIP_Check();

    bool IsRocketRestored() const;
    /// Null for an unknown id, which is a logged error unless `isCheckData`.
    RocketPart* GetRocketPart(int id, bool isCheckData = false) const;
    /// A part was found and presented, and waits at the launch pad.
    bool IsNotInstalletPresent() const;

    DailyBonusArr* GetProgressDailyBonusArrByDayNumber(int dayNumber) const;

    /// Brings every section in line with the design tables, and sees to what each player owns. Runs at every start.
    static void ModifyProgressByConfigs();
};

} // namespace brumvex
