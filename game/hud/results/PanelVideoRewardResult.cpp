/*
 * Counts a bonus up on the panel and lets the player take it at most once for each `Init`. `Init`
 * resets the state, picks the button and starts a sequence of waits; that sequence raises a flag,
 * and from then on `OnFrame` drives the number. The VIP button goes straight to `TakeReward`, the
 * video button only after a completed video. Nothing here adds rubies to a balance: the taking is
 * announced through `onTakeReward`, and its listeners act on it.
 */
#include "game/hud/results/PanelVideoRewardResult.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "game/core/Game.h"
#include "game/core/config/GameConstants.h"
#include "game/core/config/ProxyEnumData.h"
#include "game/core/interface/Buttons.h"
#include "game/core/interface/TextWidgets.h"
#include "game/hud/HUD_Facade.h"
#include "game/hud/results/HUD_Results.h"
#include "game/level/Level_Controller.h"
#include "game/progress/GameSection.h"
#include "game/progress/Progress.h"
#include "game/services/ads/LabCaveWrapper.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace brumvex {

REGISTER_COMPONENT(PanelVideoRewardResult)

namespace {

constexpr const char* kPlacement = "result reward";
constexpr float kCountStartDelay = 0.5f;  ///< Real seconds
constexpr float kRubyAnimDelay = 0.75f;   ///< Real seconds
constexpr float kCountSpeed = 0.5f;       ///< Of the whole count per second
constexpr int kMultiplierWorthLogging = 5;

} // namespace

void PanelVideoRewardResult::OnCreate()
{
    if (const Ref<CustomButton>* vip = _buttons.TryGetValue(Buttons::TakeByVIP))
        (*vip)->onClick.Add(this, [this] { OnClickTakeByVIP(); });
    if (const Ref<CustomButton>* video = _buttons.TryGetValue(Buttons::TakeByWatchVideo))
        (*video)->onClick.Add(this, [this] { OnClickTakeByWatchWideo(); });
}

void PanelVideoRewardResult::Init(AnyEnum rewardEnum, int count)
{
    _itemReward->SetSprite(ProxyEnumData::GetSpriteBy(rewardEnum, -1));
    _itemReward->SetText("0");
    _startRubyCalculation = false;
    // Clearing this opens a new offer; once it is set, `TakeReward` does nothing until the next
    // `Init`.
    _taken = false;
    _t = 0;
    _revardCount = count;
    ShowButton(Progress::game().VIP_Active ? Buttons::TakeByVIP : Buttons::TakeByWatchVideo);
    // Must follow `ShowButton`, because it reaches only the buttons that are active at the time of
    // the call.
    SetInteractibleVideoButton(true);

    // A count still waiting from an earlier `Init` would otherwise set `_t` back to 0 in the
    // middle of the new one.
    _counting.Stop();
    _counting = StartSequence(StartCounting());
}

Sequence PanelVideoRewardResult::StartCounting()
{
    co_await RealSeconds(kCountStartDelay);
    _t = 0;
    _startRubyCalculation = true;
    // The delays are both measured from the start, so only the difference is waited here: 0.75 -
    // 0.5 = 0.25 seconds after the count has begun.
    co_await RealSeconds(kRubyAnimDelay - kCountStartDelay);
    if (_animShowRuby)
        _animShowRuby->SetBool(GameConstants::AnimatorParam_IsOn, true);
}

void PanelVideoRewardResult::OnFrame()
{
    if (!_startRubyCalculation)
        return;
    // The exact total is written in a step of its own, so the text ends on `_revardCount` however
    // far the last frame carried `_t` past 1.
    if (_t >= 1) {
        _itemReward->SetText(fmt::format("{}", _revardCount));
        _startRubyCalculation = false;
        return;
    }
    // The cast cuts off the fraction: a bonus of 15 shows 7 at `_t` 0.5.
    _itemReward->SetText(fmt::format("{}", int(Lerp(0, float(_revardCount), _t))));
    // At 0.5 per second the count takes two seconds, whatever its size.
    _t += Time::Delta() * kCountSpeed;
}

void PanelVideoRewardResult::ShowButton(Buttons button)
{
    for (const auto& [kind, view] : _buttons.keyValuePairs) {
        if (view)
            view->Owner().SetActive(kind == button);
    }
}

void PanelVideoRewardResult::OnClickTakeByWatchWideo()
{
    // The answer may come after the level was left, when there is no panel to take it.
    LabCaveWrapper::Instance().ShowVideo(kPlacement,
                                         WhileAlive(this, [this](bool completed) { OnWatchedVideo(completed); }));
}

void PanelVideoRewardResult::OnWatchedVideo(bool isCompleatVideo)
{
    // A second answer to one offer, or one after the bonus was taken, earns nothing.
    if (!isCompleatVideo || _taken)
        return;
    // A reference, so the change lands in the game's own counter. A completed video lowers it by
    // one but not below zero: 3 becomes 2, and 0 stays 0.
    int& sinceInterstitial = Game::Instance().CountWatchVideo;
    if (sinceInterstitial > 0)
        --sinceInterstitial;
    // A missing level, HUD or results screen skips only the log entry; the reward is still taken
    // below.
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (level && level->HUD && level->HUD->Results &&
        level->HUD->Results->multiplierForVideoRuby() == kMultiplierWorthLogging)
        AnalyticsManager::LogEventFA("ad_watch_x5", "", "");
    TakeReward();
}

void PanelVideoRewardResult::TakeReward()
{
    if (_taken)
        return;
    // Set before the event is raised, so a listener that leads back here finds the offer closed.
    _taken = true;
    onTakeReward.Raise();
    for (const auto& [kind, view] : _buttons.keyValuePairs) {
        if (view)
            view->Owner().SetActive(false);
    }
}

void PanelVideoRewardResult::SetInteractibleVideoButton(bool interactable)
{
    for (const auto& [kind, view] : _buttons.keyValuePairs) {
        if (view && view->Owner().IsActiveSelf() && view->btn)
            view->btn->interactable = interactable;
    }
}

} // namespace brumvex
