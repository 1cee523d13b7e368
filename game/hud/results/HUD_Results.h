#pragma once

#include "game/hud/results/ResultExit.h"
#include "game/level/LevelLoot.h"
#include "game/core/toolkit/InspectorDictionary.h"
#include "game/map/MarkerSystem.h"

#include <functional>

namespace brumvex {

class Animator;
class AnimPanel;
class CustomButton;
class HUD_Results;
class HUD_SetResources_Result;
class Image;
class PanelVideoRewardResult;
class Text;

/// Tints the whole screen towards the look of a win or a loss.
class ResultShaderController : public Component {
public:
    struct ShaderState {
        float intensity = 1;  ///< Brightness of the tint, 0 to 1
        float hue = 0;        ///< 0 to 1 round the colour wheel
        float saturation = 0; ///< 0 to 1
        float opacity = 0;    ///< 0 leaves the picture as it is

        FIELDS(ShaderState, intensity, hue, saturation, opacity)
    };

    Ref<Image> _material; ///< Covers the screen, and lets the pointer through
    float _time = 0.2f;   ///< Seconds of a blend
    ShaderState _shaderStateWin;
    ShaderState _shaderStateLose;

    FIELDS(ResultShaderController, _material, _time, _shaderStateWin, _shaderStateLose)
    METHODS(ResultShaderController, AnimEvent_InterpolateToStateWin, AnimEvent_InterpolateToStateLose)

    void AnimEvent_InterpolateToStateWin() { InterpolateTo(_shaderStateWin, _time); }
    void AnimEvent_InterpolateToStateLose() { InterpolateTo(_shaderStateLose, _time); }
    /// Stops a blend that runs, and starts from where it stood.
    void InterpolateTo(ShaderState state, float time);
    void InterpolateTo(float intensity, float hue, float saturation, float opacity, float time);

    const ShaderState& Current() const { return _current; }

private:
    void OnCreate() override;
    void Apply();
    Sequence Blend(ShaderState target, float time);

    ShaderState _current;
    SequenceHandle _blend;
};

/// Lights the results' garage button when the garage has something new.
class LevelResultMarkerController : public MarkerSystem {
public:
    Ref<HUD_Results> _hudResults;
    Ref<CustomButton> _btnGarageMarker;
    Ref<UI_DailyBonus> _dailyBonus;
    Ref<Map_UI_WeeklyMission> _weeklyMission;

    FIELDS(LevelResultMarkerController, _hudResults, _btnGarageMarker, _dailyBonus, _weeklyMission)

    void ReInit() override;
    Ref<UI_DailyBonus> DailyBonus() const override { return _dailyBonus; }
    Ref<Map_UI_WeeklyMission> WeeklyMissions() const override { return _weeklyMission; }

private:
    void OnCreate() override;
};

/// The screen at the end of a level: the outcome, the play time and the kills counting up, the loot item by item, the
/// x5 offer, and the ways on.
class HUD_Results : public Component {
public:
    using FuncEvents = ResultExit;
    using TakeReward = std::function<void(int rewardAdd)>;
    using FuncEvent = std::function<void(bool win, FuncEvents exit)>;

    Ref<HUD_SetResources_Result> Resources;
    Ref<ResultShaderController> _resultShaderController;
    Ref<Animator> _showAnimator; ///< is_WIN and is_ON
    Ref<Animator> _starAnimator; ///< is_ON when the run has won a star
    Ref<Object> _defeatGO;
    Ref<Object> _victoryGO;
    Ref<LevelResultMarkerController> _markerSystem;
    Ref<Text> LevelNum;
    Ref<Text> TimeSpent_Text;
    Ref<Text> AliansKilled_Text;
    Ref<Animator> Take_Animator; ///< is_ON once everything has been counted
    Ref<PanelVideoRewardResult> _panelVideoReward;
    Ref<AnimPanel> _animFuncGarageRestart; ///< Holds the buttons
    InspectorDictionary<FuncEvents, Ref<CustomButton>> _funcButtons;

    Event<> onTakedRewardFromRewardedAd;

    FIELDS(HUD_Results, Resources, _resultShaderController, _showAnimator, _starAnimator, _defeatGO, _victoryGO,
           _markerSystem, LevelNum, TimeSpent_Text, AliansKilled_Text, Take_Animator, _panelVideoReward,
           _animFuncGarageRestart, _funcButtons)
    METHODS(HUD_Results, OnClickGoToGarage, OnClickGoToMap, OnClickRestart, RecalculateRuby, SetCurrency)

    /// Opens the screen. `loot` is what the run has booked; its rubies are what the x5 offer multiplies. `time` is the
    /// play time in seconds, and `starOnLevel` whether this win added a star.
    void Show(bool isWin, int multiplier, TakeReward onTakeReward, FuncEvent onFuncEvent, const LevelLoot& loot,
              float time, bool starOnLevel);

    void OnClickGoToGarage() { OnClick(FuncEvents::GoToGarage); }
    void OnClickGoToMap() { OnClick(FuncEvents::GoToMap); }
    void OnClickRestart() { OnClick(FuncEvents::Restart); }
    /// The bonus panel says the bonus was taken.
    void OnTakeReward();
    void RecalculateRuby();
    /// Counts the rubies up from what the level brought to that times the multiplier.
    void SetCurrency();

    int multiplierForVideoRuby() const { return _multiplier; }

    // What the screen writes, for any pack and level.

    /// "BOSS 2", "A3", or "TUTORIAL" in the current language.
    static std::string LevelName(int pack, int level);
    /// Minutes and seconds of the time of day that many seconds make: "01:05", and "05:00" after 65 minutes.
    static std::string FormatTime(float seconds);
    /// The stage that was just played, from 1, and the outcome, as the analytics write them: "03_win", or "00_lose"
    /// for a level that had been completed before.
    static std::string MissionOutcome(bool win, int stageCurrent, int stageMax, bool wasCompletedBefore);

private:
    void OnCreate() override;
    void OnClick(FuncEvents exit);
    void ShowButtons();
    void LogAnalytics() const;
    Sequence OfferBonus();
    Sequence ShowDelayer(LevelLoot loot, float time, bool starOnLevel);
    Sequence CountTime(float time);
    Sequence CountKills();

    TakeReward _onTakeReward;
    FuncEvent _onFuncEvent;
    bool _win = false;
    int _rewardCurrency = 0;
    int _multiplier = 1;
    int _rewardAddDelta = 0; ///< The extra rubies of the x5 offer
};

} // namespace brumvex
