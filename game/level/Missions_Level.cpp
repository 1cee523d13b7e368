/*
 * Keeps the count of each mission in the stage being played and raises events as targets are met.
 * Init finds the stage named by the progress record, SetStage copies its missions out of the
 * design, and the HUD is then given that list. Counts arrive through AddMissionCounter,
 * AddIfActive and SetMissionCounter, which meet in Count. Missions start inactive, so the latter
 * two do nothing until a mission is made active, as SetActiveAllMissions does. Count looks only at
 * its own mission and the main one; CheckCompleteAllMissions has to be called separately.
 */
#include "game/level/Missions_Level.h"

#include "engine/scene/Register.h"
#include "game/hud/ArrowToTarget.h"
#include "game/hud/HUD_Controller.h"
#include "game/hud/HUD_Facade.h"
#include "game/hud/HUD_Missions.h"
#include "game/level/Level_Controller.h"
#include "game/level/LevelsConfig.h"
#include "game/level/MissionsConfig.h"
#include "game/progress/LevelsSection.h"

namespace brumvex {

REGISTER_COMPONENT(Missions_Level)

void Missions_Level::Mission::SetCounter(float count)
{
    // Stored before the event, so a listener that reads Counter sees the new value.
    Counter = count;
    OnChengCounter.Raise(Counter);
}

void Missions_Level::Init(int packNum, int levelNum)
{
    // Cleared before the lookups, so a level without a design or record does not keep the missions
    // of the last one. _mainMissionIndex keeps its old value then, which is why
    // CheckCompleteMainMission tests the range.
    _missions.clear();
    MissionCompletedGoFinish = false;

    const LevelDesign* design = LevelsConfig::Instance().GetLevelInfo(packNum, levelNum);
    Progress::Levels::LevelClass* record = Progress::levels().GetLevel(packNum, levelNum);
    if (!design || !record)
        return;
    const int stageIndex = record->StageCurrent;
    SetStage(design->GetStage(stageIndex, packNum));

    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (level && level->HUD && level->HUD->HUD && level->HUD->HUD->Missions)
        level->HUD->HUD->Missions->Init(_missions, _mainMissionIndex, stageIndex, *record);
}

void Missions_Level::SetStage(const StageDesign& stage)
{
    _missions.clear();
    _mainMissionIndex = stage.mainMissionIndex;
    for (const MissionDesign& designed : stage.Missions) {
        Mission& mission = _missions.emplace_back();
        mission.MissionType = designed.MissionType;
        mission.TargetCount = designed.TargetCount;
    }
    // The box hunt ends where the box is found, so it needs no way out by helicopter.
    if (IsExistMissionInStage(Type::FindBox_onLevel)) {
        const auto helicopter = std::ranges::find(_missions, Type::SubMission_GoToHelicopter, &Mission::MissionType);
        if (helicopter != _missions.end()) {
            // Erasing moves later missions down a place. With the helicopter at 0 and the main
            // mission at 2, the index becomes 1; with the helicopter behind the main mission it
            // stays. This is worked out before the erase, which invalidates the iterator.
            if (std::distance(_missions.begin(), helicopter) < _mainMissionIndex)
                --_mainMissionIndex;
            _missions.erase(helicopter);
        }
    }
}

void Missions_Level::SetActiveAllMissions()
{
    for (Mission& mission : _missions)
        mission.IsActive = true;
}

// Sets the flags only: counters stay as they are and OnCompleteCurrentMission is not raised.
// GetIndexUnCompleatedMission goes by the counters, so it can still name a mission afterwards.
void Missions_Level::SetCompletedAllMissions()
{
    for (Mission& mission : _missions)
        mission.IsCompleted = true;
    OnAllMissionsComplete.Raise();
}

Missions_Level::Mission* Missions_Level::GetMission(Type type)
{
    const auto found = std::ranges::find(_missions, type, &Mission::MissionType);
    return found == _missions.end() ? nullptr : &*found;
}

bool Missions_Level::IsExistMissionInStage(Type type) const
{
    return std::ranges::find(_missions, type, &Mission::MissionType) != _missions.end();
}

bool Missions_Level::IsActive(Type type) const
{
    const auto found = std::ranges::find(_missions, type, &Mission::MissionType);
    return found != _missions.end() && found->IsActive;
}

std::vector<Missions_Level::Mission*> Missions_Level::GetAdditionalMissions()
{
    std::vector<Mission*> additional;
    for (int index = 0; Mission & mission : _missions) {
        if (index++ != _mainMissionIndex)
            additional.push_back(&mission);
    }
    return additional;
}

std::vector<Missions_Level::Mission*> Missions_Level::CompletedMissions()
{
    std::vector<Mission*> completed;
    for (Mission& mission : _missions) {
        if (mission.IsCompleted)
            completed.push_back(&mission);
    }
    return completed;
}

std::vector<int> Missions_Level::GetIndexesCompletedMissions() const
{
    std::vector<int> indexes;
    for (int index = 0; index < std::ssize(_missions); ++index) {
        if (_missions[index].IsCompleted)
            indexes.push_back(index);
    }
    return indexes;
}

bool Missions_Level::IsCompleteAdditionalMissions()
{
    const std::vector<Mission*> additional = GetAdditionalMissions();
    // all_of is true for an empty list, so that case is excluded first.
    return !additional.empty() && std::ranges::all_of(additional, &Mission::IsCompleted);
}

int Missions_Level::GetIndexUnCompleatedMission() const
{
    // Goes by the counter, not by IsCompleted. With counts of 3 of 3 and 2 of 5, the result is 1.
    const auto open = std::ranges::find_if(_missions, [](const Mission& m) { return m.Counter < m.TargetCount; });
    return open == _missions.end() ? -1 : int(std::distance(_missions.begin(), open));
}

// Counts even while the mission is inactive, unlike the two methods below.
void Missions_Level::AddMissionCounter(Type type, float count)
{
    if (Mission* mission = GetMission(type))
        Count(*mission, mission->Counter + count);
}

void Missions_Level::AddIfActive(Type type, float count)
{
    Mission* mission = GetMission(type);
    if (mission && mission->IsActive)
        Count(*mission, mission->Counter + count);
}

// The count replaces the old one instead of being added to it.
void Missions_Level::SetMissionCounter(Type type, float count)
{
    Mission* mission = GetMission(type);
    if (mission && mission->IsActive)
        Count(*mission, count);
}

// With a target of 3 and a count going from 2 to 3, OnChengCounter comes first, then
// OnCompleteCurrentMission, then the flags change, and last comes the check of the main mission.
// Listeners to the first two events still see IsCompleted as false.
void Missions_Level::Count(Mission& mission, float count)
{
    mission.SetCounter(count);
    // The flag is tested first, so completion is announced once, and a count that later falls does
    // not reopen the mission.
    if (!mission.IsCompleted && CheckCompleteCurrentMission(mission)) {
        mission.IsCompleted = true;
        mission.IsActive = false;
    }
    // Runs for additional missions too, so their counts also raise onMainMissionsComplete once the
    // main mission is done.
    CheckCompleteMainMission();
}

bool Missions_Level::CheckCompleteCurrentMission(const Mission& mission)
{
    if (mission.Counter < mission.TargetCount)
        return false;
    OnCompleteCurrentMission.Raise();
    return true;
}

void Missions_Level::CheckCompleteMainMission()
{
    // MainMission uses at(), which throws for an index outside the list, as with an empty one.
    if (_mainMissionIndex >= 0 && _mainMissionIndex < std::ssize(_missions) && MainMission().IsCompleted)
        onMainMissionsComplete.Raise();
}

void Missions_Level::CheckCompleteAllMissions()
{
    if (!std::ranges::all_of(_missions, &Mission::IsCompleted))
        return;
    MissionsConfig& config = MissionsConfig::Instance();
    // One mission that asks for the finish is enough. The config is not const because looking up a
    // kind may add an entry.
    const bool toFinish = std::ranges::any_of(
        _missions, [&](const Mission& mission) { return config.GetGoToFinishAfterMission(mission.MissionType); });
    const Ref<ArrowToTarget> arrow = ArrowToTarget::Instance();
    if (toFinish) {
        MissionCompletedGoFinish = true;
        OnFinishes.Raise();
        if (arrow)
            arrow->SetTargetFinish();
        // On this path OnAllMissionsComplete is not raised, as the drive to the finish is still to
        // come.
        return;
    }
    OnAllMissionsComplete.Raise();
    if (arrow)
        arrow->SetArrowTarget({});
}

// The flag is set by CheckCompleteAllMissions and cleared by Init, so arriving at the finish early
// does nothing.
void Missions_Level::CarOnFinishPlace(const Action& onFlyCopterToPlayer) const
{
    if (MissionCompletedGoFinish && onFlyCopterToPlayer)
        onFlyCopterToPlayer();
}

} // namespace brumvex
