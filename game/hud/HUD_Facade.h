#pragma once

#include "engine/scene/Component.h"
#include "game/hud/results/ResultExit.h"

namespace brumvex {

class Canvas;
class Car_Player;
class HUD_Controller;
class HUD_Pause_v2;
class HUD_Results;
class HUD_Revive;
class HUD_StartCounter;

/// The entry of the interface in a level. It leads from the countdown through play and its pauses to the results,
/// where it books the loot, and on to the next scene.
class HUD_Facade : public Component {
public:
    Ref<Canvas> canvas; ///< Others put their panels on it too
    Ref<HUD_Controller> HUD;
    Ref<HUD_StartCounter> StartCounter;
    Ref<HUD_Revive> Revive;
    Ref<HUD_Results> Results;
    Ref<HUD_Pause_v2> Pause;
    Ref<Object> TextMissionTime_Obj; ///< Hidden when play opens

    FIELDS(HUD_Facade, canvas, HUD, StartCounter, Revive, Results, Pause, TextMissionTime_Obj)

    /// Gives the controls their car, and starts the countdown that ends with `startLevel`.
    void Init(Ref<Car_Player> player, Action startLevel);
    /// Shows the controls and starts the clock.
    void StartLevel();
    /// Game seconds since play opened, without the pauses.
    float PlayTime() const { return _time; }

    void TurnOnCanvas();
    void TurnOFFCanvas();
    /// In percent.
    void ChengTurbo(float current);
    void ChengBombCounter(int count);
    /// The car draws its own health.
    void ChengHP(float /*start*/, float /*current*/) {}

    /// Does nothing outside play, or while a revive is on offer.
    void PauseOpen();
    /// The back key: closes the innermost thing that is open in the pause.
    void PauseBackPress();
    /// Whether leaving the running level from the pause closes the game instead of going back to the map: it does
    /// from the tutorial's level and from the first level of the first pack.
    static bool RetreatClosesTheGame();

    /// Books the loot and shows the results after `timeToShow` game seconds. Only the first call counts.
    void Result(bool win, float timeToShow, bool isTutorialLevel, bool starOnLevel);
    /// Moves the level's loot into the progress, once.
    void ProgressRewardProcess();
    /// A way out of the results. Only the first counts.
    void OnClickFuncButton(bool win, ResultExit exit);

    /// Its panels are switched on before the level's start-up begins to use them.
    int RunOrder() const override { return -60; }

private:
    void OnStart() override;
    void OnFrame() override;

    void PauseResume();
    void PauseRetreate();
    void PauseRestart();

    Sequence ResultDelayer(bool win, bool starOnLevel, float timeToShow);
    void OnTakedReward(int rewardAdd);
    void ShowInterstitial();

    bool _timerTicks = false;
    float _time = 0;
    float _timeScaleBefore = 1;

    bool _isResultStarted = false;
    bool _isTakedResultReward = false;
    bool _isLeaving = false;
    int _rewardAdd = 0; ///< Rubies from the bonus
};

} // namespace brumvex
