/*
 * Declares components that are set up by calls from outside and show part of the result later,
 * through sequences. The box's countdown runs until its time is up, the mission plate jumps to its
 * state on the next frame, and the stage row fills a frame after ReInit, for some locations only.
 */
#pragma once

#include "engine/base/DateTime.h"
#include "engine/render/Sprite.h"
#include "game/map/planet/Map_Planet.h"
#include "game/progress/LevelsSection.h"

#include <array>
#include <string>
#include <vector>

// Pieces of the map's first briefing that a scene may still carry and drive through its own controls.

namespace brumvex {

class Image;
class Text;

/// The countdown of the gift box that waits on a level.
class Map_UI_Brieffing_BoxOnMap : public Component {
public:
    Ref<Image> Ico;
    Ref<Text> Timer_Text;
    Ref<Text> RubyReward_Text;
    Ref<Object> bonusMission_placeholderGO;

    FIELDS(Map_UI_Brieffing_BoxOnMap, Ico, Timer_Text, RubyReward_Text, bonusMission_placeholderGO)

    void Init(bool isCompleteLevel);
    void Hide() { Owner().SetActive(false); }
    Sequence TimerToEndBox();

private:
    // Kept so that a new Init can stop the countdown already running.
    SequenceHandle _timerCoroutine;
    DateTime _dateTime;
    // Day, hour, minute and second labels in that order; the countdown picks them by index.
    std::array<std::string, 4> _units;
};

/// A plate of one mission.
class Map_UI_Brieffing_Mission : public Component {
public:
    Ref<Animator> StateAnimator;
    Ref<Text> Caption_Text;
    Ref<Text> Description_Text;
    Ref<Text> RubyReward_Text;
    Ref<Image> Ico;
    Ref<Object> bonusMission_placeholderGO;
    Ref<Object> Star_Obj;

    FIELDS(Map_UI_Brieffing_Mission, StateAnimator, Caption_Text, Description_Text, RubyReward_Text, Ico,
           bonusMission_placeholderGO, Star_Obj)
    METHODS(Map_UI_Brieffing_Mission, ToActive, ToCompleate, ToRelocate)

    void InitInfo(Sprite ico, std::string caption, std::string description);
    void InitState(bool star, bool isActive, bool isComplete, bool isCompleteLevel, bool isLevelNextAnim);
    void ShowBonusMission();
    void HideBonusMission();
    void ToActive();
    void ToCompleate();
    void ToRelocate();

private:
    Sequence JumpNextFrame(bool isActive, bool isComplete);
    Sequence ShowBonusLater();
};

/// A row of the level's stars over its stages and the links between them.
class UI_StagesStars_Progress : public Component {
public:
    NESTED_ENUM(ProgressLocation, map, finishLevelComplete, finishLevelFail)

    std::vector<Ref<Animator>> StarsAnimators;
    // The first item and the first connector are the patterns for copies; with either missing,
    // SetStages does nothing.
    std::vector<Ref<ItmLevelProgress>> ItmLevelProgresses;
    std::vector<Ref<ItmLevelConnector>> Connectors;
    Ref<Object> TransformGrid;
    Ref<Object> StarFly;

    FIELDS(UI_StagesStars_Progress, StarsAnimators, ItmLevelProgresses, Connectors, TransformGrid, StarFly)

    void ReInit(int pack, int level, ProgressLocation location);
    void SetCountStars(int count);
    void SetBigStarStatusByIndex(int index, bool active, bool animating);
    void SetStages(const LevelDesign& level);
    // Lights the star at starIndex on arrival. Without a StarFly object it ends at once and lights
    // nothing.
    Sequence StarFlyDelayer(Vec3 start, Vec3 finish, int starIndex, int stageIndex);
    void FlyStar() {}

private:
    void OnStart() override;
    Sequence FillLater();

    int _countStarsAnimators = 0;
    // Both pointers are borrowed and may be null. They are read a frame after ReInit, so the
    // config entry and the progress record have to stay in place that long.
    const LevelDesign* _levelInfo = nullptr;
    const Progress::Levels::LevelClass* _progressLevel = nullptr;
};

} // namespace brumvex
