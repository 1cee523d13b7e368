#pragma once

#include "game/core/interface/IerarchyItems.h"
#include "game/hud/missions/HUD_Mission_Item.h"
#include "game/level/Missions_Level.h"
#include "game/progress/LevelsSection.h"

namespace brumvex {

class ButtonForMissionGoToFinishAfterButton;

/// The list of the stage's missions with their live counters.
class HUD_Missions : public Component {
public:
    Ref<Object> panel;
    Ref<Text> TextTimerForMissionButtonToFinish;
    IerarchyItems<HUD_Mission_Item> missions;

    FIELDS(HUD_Missions, panel, TextTimerForMissionButtonToFinish, missions)

    /// Makes an item for each mission of a range, and has it follow that mission's counter.
    template <class Missions>
    void Init(Missions& stageMissions, int mainMissionIndex, int stageIndex,
              const Progress::Levels::LevelClass& progressLevel)
    {
        HideTimer();
        GenerateItemsMissions(stageMissions, mainMissionIndex, stageIndex, progressLevel);
    }

    void Show();
    void Hide();
    void ShowAllMissions();
    void HideAllMissions();

    /// Empty if the stage has no such mission.
    Ref<HUD_Mission_Item> GetHUD_MissionByType(MissionType type) const;
    /// Resets the items that count kills, and shows or hides them.
    void ShowedMission_OnStopAllGNR(bool show);

    /// Gives the player the first mission's time to reach the finish, and shows what is left of it.
    void StartCorutineTimerForMissionButtonToFinish(Action onTimeIsUP);
    /// "01:05", and from an hour on "01:00:00".
    static std::string FormatTimer(float seconds);

private:
    void OnStart() override;
    Sequence FindButton();
    static bool WasWon(const Progress::Levels::LevelClass& level, int stageIndex, int missionIndex);
    template <class Missions>
    void GenerateItemsMissions(Missions& stageMissions, int mainMissionIndex, int stageIndex,
                               const Progress::Levels::LevelClass& progressLevel)
    {
        for (int index = 0; Missions_Level::Mission & mission : stageMissions) {
            AddItem(mission, index == mainMissionIndex, WasWon(progressLevel, stageIndex, index));
            ++index;
        }
    }
    void AddItem(Missions_Level::Mission& mission, bool isMain, bool wasWon);
    void HideTimer();
    Sequence RunToFinish(Action onTimeIsUP);

    SequenceHandle _timer;
    Ref<ButtonForMissionGoToFinishAfterButton> _buttonForMission;
};

} // namespace brumvex
