#pragma once

#include "engine/scene/Component.h"
#include "game/level/MissionType.h"

#include <deque>

namespace brumvex {

struct StageDesign;

/// The missions of the stage that is being played. All its events are raised inside the call that counts.
class Missions_Level : public Component {
public:
    using Type = MissionType;

    struct Mission {
        Type MissionType = Type::none;
        float TargetCount = 0;
        float Counter = 0;
        bool IsCompleted = false;
        bool IsActive = false;
        Event<float> OnChengCounter; ///< With the new count, before the mission is marked as completed

        void SetCounter(float count);
        void AddCounter(float count) { SetCounter(Counter + count); }
    };
    /// In the order of their design. They stay where they are until the next `Init`.
    using Missions = std::deque<Mission>;

    bool MissionCompletedGoFinish = false; ///< All that is left is to drive to the finish

    Event<> OnCompleteCurrentMission; ///< Any one has reached its target
    Event<> onMainMissionsComplete;   ///< Again with every later count
    Event<> OnFinishes;               ///< All are done, and the finish waits
    Event<> OnAllMissionsComplete;

    /// Takes the missions of that level's current stage, and shows them on the HUD.
    void Init(int packNum, int levelNum);
    void SetStage(const StageDesign& stage);
    void SetActiveAllMissions();
    void SetCompletedAllMissions();
    void AllMissionComplete() { OnAllMissionsComplete.Raise(); }

    Missions& GetMissions() { return _missions; }
    /// Null if the stage has none of that type.
    Mission* GetMission(Type type);
    bool IsExistMissionInStage(Type type) const;
    bool IsExistMisionInCurrentMissionList(Type type) const { return IsExistMissionInStage(type); }
    bool IsActive(Type type) const;
    int MainMissionIndex() const { return _mainMissionIndex; }
    Mission& MainMission() { return _missions.at(_mainMissionIndex); }
    std::vector<Mission*> GetAdditionalMissions();
    std::vector<Mission*> CompletedMissions();
    std::vector<int> GetIndexesCompletedMissions() const;
    /// False if there are none.
    bool IsCompleteAdditionalMissions();
    /// Of the first that is below its target; -1 if none is.
    int GetIndexUnCompleatedMission() const;

    /// Does nothing if the stage has no such mission.
    void AddMissionCounter(Type type, float count);
    // These two also do nothing unless the mission is active.
    void AddIfActive(Type type, float count = 1);
    void SetMissionCounter(Type type, float count);

    /// Raises `OnCompleteCurrentMission` if it has reached its target.
    bool CheckCompleteCurrentMission(const Mission& mission);
    void CheckCompleteMainMission();
    /// Once all are done, sends the player to the finish if one of them asks for that.
    void CheckCompleteAllMissions();
    /// Runs the action if the finish was all that was left.
    void CarOnFinishPlace(const Action& onFlyCopterToPlayer) const;

private:
    void Count(Mission& mission, float count);

    Missions _missions;
    int _mainMissionIndex = 0;
};

} // namespace brumvex
