/*
 * Keeps the player's progress on the map by joining saved records, which hold level ids, with the
 * level designs, which are asked for by number. A won stage opens the neighbouring levels, may add
 * a star and moves the record on; whether a level is open is then worked out from records, designs
 * and the star total on each call. The same records supply the finished levels on which a timed
 * gift box can be placed. The daily-bonus functions at the end work on the game section instead.
 */
#include "game/progress/LevelsSection.h"

#include "engine/base/Random.h"
#include "game/core/Game.h"
#include "game/level/LevelsConfig.h"
#include "game/progress/GameSection.h"
#include "game/progress/GiftBoxSections.h"
#include "game/rewards/DailyBonusConfig.h"
#include "game/services/analytics/AnalyticsManager.h"

#include <algorithm>

namespace brumvex {
namespace {

using Levels = Progress::Levels;
using LevelClass = Levels::LevelClass;

constexpr int kStarsBetweenReports = 5;

// Throws instead of giving null, so the GetLevelState functions can read the result without a
// check.
const LevelDesign& Design(int pack, int level)
{
    const LevelDesign* design = LevelsConfig::Instance().FindLevel(pack, level);
    if (!design)
        throw Error(fmt::format("There is no level {} in pack {}", level, pack));
    return *design;
}

// Reads the star total afresh, so it has to run after the new star is in the record. A total of 10
// is logged and 11 is not; the weekly mission gets its one star either way.
void ReportStar()
{
    const int stars = Progress::game().AllStars();
    if (stars % kStarsBetweenReports == 0)
        AnalyticsManager::LogEvent(EventCategoty::stars, EventAction::stars, std::to_string(stars));
    WeeklyMissions_Manager::Instance().AddMissionAction(WeeklyMissions_Manager::Type::StarsCollect, 1);
}

} // namespace

int LevelClass::GetPack() const
{
    // Compares addresses, not ids, so a copy of a record is not found and ends in the error below.
    for (const auto [pack, level] : levels().PackLevelPairsEnurable()) {
        if (level == this)
            return pack->Pack;
    }
    throw Error("This level record is no longer part of the progress");
}

LevelClass::StageResult LevelClass::SetCompleteCurrentStage()
{
    // The pack and the design are looked up before anything is written, so an error here leaves
    // the record as it was.
    const int pack = GetPack();
    const LevelDesign* design = DesignOf(pack, *this);
    if (!design)
        throw Error(fmt::format("There is no level with the id {} in pack {}", Level, pack));

    // Runs on each won stage, not just the last, because one won stage is enough to open the way.
    // Neighbours without a record are skipped.
    for (const LevelDesign::LevelToOpen& next : design->LevelsToOpen) {
        if (LevelClass* neighbour = levels().GetLevel(next.Pack, next.Level))
            neighbour->Locked = false;
    }

    StageResult result;
    // Complate still tells the state before this win. On a replay it is true, so neither a star
    // nor a stage animation is given.
    if (!Complate) {
        result.isAddedStar = !IsTutorialLevel(pack, Level);
        StarsCurrent = result.isAddedStar ? StarsCurrent + 1 : 0;
        StageNextAnim = true;
        IsProgressAnimated = false;
    }
    // With 3 stages and StageCurrent 2, the count becomes 3, StageMax takes 3 and StageCurrent
    // returns to 0. The comparison also catches a saved stage beyond the end of a design that has
    // fewer stages.
    if (++StageCurrent >= std::ssize(design->Stages)) {
        // Has to be read before Complate is set below, or the first completion could not be told
        // from a replay.
        result.isCompletedAllStages = !Complate;
        LevelNextAnim |= result.isCompletedAllStages;
        Complate = true;
        StageMax = std::exchange(StageCurrent, 0);
    }
    if (result.isAddedStar)
        ReportStar();
    return result;
}

Levels::PackClass* Levels::GetPack(int packNum) const
{
    return Packs.Find(&PackClass::Pack, packNum);
}

// Goes from number to design, from design to id, and from id to record. It gives null if the
// pack's record, the design or the level's record is absent.
LevelClass* Levels::GetLevel(int packNum, int levelNum) const
{
    const PackClass* pack = GetPack(packNum);
    const LevelDesign* design = LevelsConfig::Instance().FindLevel(packNum, levelNum);
    return pack && design ? pack->Levels.Find(&LevelClass::Level, design->LevelId) : nullptr;
}

const LevelDesign* Levels::DesignOf(int packNum, const LevelClass& record)
{
    for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs) {
        if (pack.Pack == packNum && pack.IsExistLevelId(record.Level))
            return LevelsConfig::GetLevelByPackAndLevelId(pack, record.Level);
    }
    return nullptr;
}

Levels::LockedBlock* Levels::GetLockedBlockByID(int id) const
{
    return LockedBlocks.Find(&LockedBlock::ID, id);
}

Levels::UFOInMap& Levels::GetUFOInMapByID(int id)
{
    UFOInMap* ufo = UFOsInMap.Find(&UFOInMap::ID, id);
    return ufo ? *ufo : UFOsInMap.push_back({.ID = id});
}

// The pairs point at the stored records, so a write through them changes the progress itself.
std::vector<Levels::PackLevelPair> Levels::PackLevelPairsEnurable() const
{
    std::vector<PackLevelPair> pairs;
    for (PackClass& pack : Packs) {
        for (LevelClass& level : pack.Levels)
            pairs.push_back({&pack, &level});
    }
    return pairs;
}

Selection<LevelClass> Levels::LevelsEnurable() const
{
    std::vector<LevelClass*> records;
    for (const PackLevelPair pair : PackLevelPairsEnurable())
        records.push_back(pair.level);
    return records;
}

// An opener without a record counts as not won, and a level with no openers gives false here.
bool Levels::IsOpenedByNeighbour(int pack, int level) const
{
    return std::ranges::any_of(LevelsConfig::Instance().GetPackLevelsWhichOpenedPackLevel(pack, level),
                               [this](const LevelsConfig::PackAndLevel& opener) {
                                   const LevelClass* record = GetLevel(opener.Pack, opener.Level);
                                   return record && record->HasWonAStage();
                               });
}

bool Levels::GetLevelState_IsLockedComingSoon(int pack, int level) const
{
    return Design(pack, level).IsLocked_ComingSoon;
}

// Asks about the levels that lead here, not about this level's own completion. A level that
// nothing leads to passes, or the first ones could not be entered.
bool Levels::GetLevelState_CompleteLevel(int pack, int level) const
{
    return IsOpenedByNeighbour(pack, level) ||
           LevelsConfig::Instance().GetPackLevelsWhichOpenedPackLevel(pack, level).empty();
}

bool Levels::GetLevelState_Stars(int pack, int level) const
{
    const int needed = Design(pack, level).StarsToOpen;
    return needed <= 0 || game().AllStars() >= needed;
}

bool Levels::GetLevelState_Keys(int pack, int level) const
{
    const LevelDesign& design = Design(pack, level);
    // A level that asks for neither key passes without a record. Otherwise the record must carry
    // IsUnlockedByKey; the player's keys are not counted here.
    if (design.GoldKeyToUnlockLevel <= 0 && design.SilverKeyToUnlockLevel <= 0)
        return true;
    const LevelClass* record = GetLevel(pack, level);
    return record && record->IsUnlockedByKey;
}

bool Levels::GetLevelState_StackOnRoad(int pack, int level) const
{
    const LockedBlock* block = GetLockedBlockByID(Design(pack, level).BlockLevelID);
    // A block id without a record means that nothing stands on the road.
    return !block || block->IsUnlocked;
}

bool Levels::IsUnlockedLevel(int pack, int level) const
{
    const LevelClass* record = GetLevel(pack, level);
    // A finished or cheated level stays open even if its design now asks for more. The record's
    // Locked flag is not consulted. GetLevel gives null for a level without a design, so such a
    // level goes on to the checks below and throws.
    if (record && (record->Complate || record->InUnLockedByCheat))
        return true;
    return !GetLevelState_IsLockedComingSoon(pack, level) && GetLevelState_CompleteLevel(pack, level) &&
           GetLevelState_Stars(pack, level) && GetLevelState_Keys(pack, level) &&
           GetLevelState_StackOnRoad(pack, level);
}

bool Levels::IsBoxActivate_onCurrentLevel() const
{
    return BoxOnLevel_Active && BoxOnLevel_Pack == LastLoad_Pack && BoxOnLevel_Level == LastLoad_Level;
}

bool Levels::TryGenerateGiftBoxOnLevel()
{
    const LevelsConfig& config = LevelsConfig::Instance();
    // Below the star threshold nothing is changed; the present state is just reported.
    if (game().AllStars() < config.BoxOnMap_StarsToStart)
        return BoxOnLevel_Active;

    if (BoxOnLevel_Pack > 0) {
        // The cast drops the fraction, so 23.9 hours count as 23.
        const int ageInHours = int((brumvex::Game::timeNow() - BoxOnLevel_StartTime).TotalHours());
        if (BoxOnLevel_Active && ageInHours < config.BoxOnMap_LifeTime_Hour)
            return true;

        // BoxOnLevel_Pack stays set during the pause, which keeps the start time in use. A box
        // made inactive before its time takes this path too.
        BoxOnLevel_Active = false;
        const bool isShortOfBoxes =
            std::ssize(identifiedGiftBoxesManager().giftBoxes) < config.GiftBoxCount_MastActivateOnMap;
        // With a life of 24 hours and a pause of 12, the next box may come at hour 36. A player
        // short of boxes skips that wait once the current box is inactive.
        if (ageInHours < (isShortOfBoxes ? 0 : config.BoxOnMap_LifeTime_Hour + config.BoxOnMap_ToNext_Hour))
            return false;
        // Cleared before the draw, so if no level is found the next call can try again without
        // waiting.
        BoxOnLevel_Pack = 0;
    }

    const auto [pack, level] = GetRandomCompleatedLevel();
    if (pack == 0)
        Log("FAIL!!!! Create new box On Level! ({}, {})", pack, level);
    else
        GenerateBoxOnLevel(pack, level);
    return BoxOnLevel_Active;
}

std::pair<int, int> Levels::GetRandomCompleatedLevel()
{
    std::vector<std::pair<int, int>> candidates;
    for (const auto [pack, record] : PackLevelPairsEnurable()) {
        const LevelDesign* design = DesignOf(pack->Pack, *record);
        // Pack 0 is left out because a 0 in the result means that no level was found. The pair
        // holds the level's number from the design, not the record's id.
        if (design && pack->Pack > 0 && record->Complate && !record->IsKilledBoss)
            candidates.emplace_back(pack->Pack, design->Level);
    }
    // The level last loaded and the one that last had the box are both struck out. If those were
    // the sole candidates, the result is {0, 0}.
    std::erase(candidates, std::pair(LastLoad_Pack, LastLoad_Level));
    std::erase(candidates, std::pair(BoxOnLevel_Pack_Last, BoxOnLevel_Level_Last));
    if (candidates.empty())
        return {0, 0};

    const std::pair<int, int> chosen = Random::Pick(candidates);
    // Remembered at the draw, so calling this function alone already affects which level can be
    // drawn next.
    BoxOnLevel_Pack_Last = chosen.first;
    BoxOnLevel_Level_Last = chosen.second;
    return chosen;
}

void Levels::GenerateBoxOnLevel(int pack, int level)
{
    const LevelsConfig& config = LevelsConfig::Instance();
    const int draw = Random::Range(0, config.BoxOnMap_Percent_Silver + config.BoxOnMap_Percent_Gold);
    BoxOnLevel_Pack = pack;
    BoxOnLevel_Level = level;
    // The draw spans the sum of both shares, so they need not add up to 100. With 70 and 30, a
    // draw of 70 still gives silver and 71 gives gold.
    BoxOnLevel_Type = draw <= config.BoxOnMap_Percent_Silver ? GiftBox_Type::Silver : GiftBox_Type::Golden;
    BoxOnLevel_StartTime = brumvex::Game::timeNow();
    BoxOnLevel_Active = true;
    Log("Create new box On Level! {} || BoxOnLevel_Type {}", level, EnumName(BoxOnLevel_Type));
}

void Levels::CheckDailyConf()
{
    // Days are numbered from 1. Existing records are left alone, so repeated calls add nothing
    // more.
    for (int day = 1; day <= std::ssize(DailyBonusConfig::Instance().DailyBonusesList); ++day) {
        if (!game().GetProgressDailyBonusArrByDayNumber(day))
            game().DailyBonusArrs_Indexes.push_back({.DayNumber = day});
    }
}

void Levels::ChangeToNextRewards_OnRestartDailyBonus()
{
    CheckDailyConf();
    const DailyBonusConfig& calendar = DailyBonusConfig::Instance();
    for (DailyBonusArr& day : game().DailyBonusArrs_Indexes) {
        // With reward 2 collected and 2 current, the day moves to 3. If 5 is the last index and is
        // collected, min(6, 5) keeps it at 5. A day whose current reward is not yet collected
        // stays where it is.
        if (day.LastIndexCollectedBonus >= day.CurrentIndexBonus && calendar.HasDay(day.DayNumber))
            day.CurrentIndexBonus = std::min(day.LastIndexCollectedBonus + 1, calendar.LastIndexOfDay(day.DayNumber));
    }
}

int Levels::GetCurIndextDailyBonusByDay(int dayNumber)
{
    // The index 0 is also the answer for a day without a record.
    const DailyBonusArr* day = game().GetProgressDailyBonusArrByDayNumber(dayNumber);
    return day ? day->CurrentIndexBonus : 0;
}

} // namespace brumvex
