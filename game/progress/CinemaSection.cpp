/*
 * Runs a timed line of reward panels and unlocks cinematics from what the player has reached.
 * `CheckProgress` starts the line anew once its hours are over, and `CollectedPanelsCount` then
 * serves both as progress and as the index of the next panel. Story flags and owned cars decide
 * which cinematics open.
 */
#include "game/progress/CinemaSection.h"

#include "game/core/Game.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/progress/CarsSection.h"
#include "game/progress/GameSection.h"

namespace brumvex {
namespace {

// The cars that the bosses hold captive.
constexpr int kPrizeOfBoss1 = 1;
constexpr int kPrizeOfBoss2 = 9;
constexpr int kPrizeOfBoss3 = 3;

bool OwnsCar(int id)
{
    // `ReturnCar` makes a missing record, so merely asking can add an unbought car to the
    // progress.
    const Progress::Cars::Car* car = Progress::cars().ReturnCar(id);
    return car && car->Buyed;
}

} // namespace

bool Progress::Cinema::IsLineNeedReload() const
{
    return brumvex::Game::timeNow() >= StartTime.AddHours(CinemaConfig::Instance().HoursToResetPanels);
}

void Progress::Cinema::CheckProgress()
{
    if (!IsLineNeedReload())
        return;
    StartTime = brumvex::Game::timeNow();
    // The first panel's wait is counted from this cleared time, not from `StartTime`.
    LastPanel_Time = {};
    CollectedPanelsCount = 0;
    RewardsIndex.clear();
    // One draw for each panel, in panel order, so both lists share their indexes.
    for (const CinemaConfig::Panel& panel : CinemaConfig::Instance().Panels)
        RewardsIndex.push_back(panel.GetRandomRewardIndex());
}

bool Progress::Cinema::IsLastRewardCollected() const
{
    return CollectedPanelsCount >= std::ssize(CinemaConfig::Instance().Panels);
}

bool Progress::Cinema::IsPaneTimeEnd() const
{
    // Keeps the index below in range, since `at` throws once the count reaches the number of
    // panels.
    if (IsLastRewardCollected())
        return false;
    // After 2 collected panels, index 2 is the third panel, whose minutes run from the last
    // collection.
    const int minutes = CinemaConfig::Instance().Panels.at(CollectedPanelsCount).MinutesToUnlock;
    return GameFuncs::IsTimeUp(LastPanel_Time.AddMinutes(minutes) - brumvex::Game::timeNow());
}

Progress::Cinema::Cinematic* Progress::Cinema::GetCinematicByType(CinemaConfig::CinematicNameType type) const
{
    return cinematics.Find(&Cinematic::cinematicNameType, type);
}

void Progress::Cinema::UnlockedCinematicByType(CinemaConfig::CinematicNameType type)
{
    // An existing record is only flagged, which keeps its other field and prevents duplicates when
    // this runs again.
    if (Cinematic* cinematic = GetCinematicByType(type))
        cinematic->isUnlocked = true;
    else
        cinematics.push_back({.cinematicNameType = type, .isUnlocked = true});
}

void Progress::Cinema::CheckUnlockCinematicsByProgress()
{
    using enum CinemaConfig::CinematicNameType;
    const std::pair<CinemaConfig::CinematicNameType, bool> story[] = {
        {ALIEN_INVASION, game().Tutorial_StartLevel_Compleate},
        {CIVILS_TRANSFORMATION, game().Tutorial_Cocoon_Cinematic_Compleate},
        {CARS_KIDNAPPING, game().Tutorial_Players_CinematicShowed},
        {BOSS_1_INTRO, OwnsCar(kPrizeOfBoss1)},
        {BOSS_1_DEFEAT, OwnsCar(kPrizeOfBoss1)},
        {GATOR_RESCUE, OwnsCar(kPrizeOfBoss1)},
        {ROCKET_DESTRUCTION, game().Tutorial_RocketDestroy_Cinematic_Compleate},
        {BOSS_2_INTRO, OwnsCar(kPrizeOfBoss2)},
        {BOSS_3_INTRO, OwnsCar(kPrizeOfBoss3)},
    };
    // Entries not yet reached are skipped, so a cinematic unlocked earlier is not locked again.
    for (const auto& [cinematic, isReached] : story) {
        if (isReached)
            UnlockedCinematicByType(cinematic);
    }
}

} // namespace brumvex
