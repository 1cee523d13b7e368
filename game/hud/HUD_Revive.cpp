/*
 * Offers a revival that can be paid for with a booster, taken as a VIP or earned by watching a
 * video. Show stores the two possible answers and returns the timer text for its caller to use.
 * All three ways end in Revived, which closes the offer and then runs the matching answer. Hide
 * drops both answers, so closing the panel from outside runs neither.
 */
#include "game/hud/HUD_Revive.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/core/config/GameConstants.h"
#include "game/progress/GameSection.h"
#include "game/progress/LevelsSection.h"
#include "game/services/ads/LabCaveWrapper.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace brumvex {

REGISTER_COMPONENT(HUD_Revive)

namespace {

constexpr float kHideTime = 0.5f;

} // namespace

void HUD_Revive::OnEnable()
{
    // The panel starts closed.
    if (ShowAnimator)
        ShowAnimator->SetBool(GameConstants::AnimatorParam_IsOn, false);
    if (UseBooster_But)
        UseBooster_But->clicked.Add(this, &HUD_Revive::Press_Booster);
    if (WatchAD_But)
        WatchAD_But->clicked.Add(this, &HUD_Revive::Press_AD);
    if (VIP_But)
        VIP_But->clicked.Add(this, &HUD_Revive::Revive_VIP);
}

Ref<Text> HUD_Revive::Show(Action revive, Action notRevive)
{
    // A removal left over from the last Hide would otherwise switch the reopened panel off within
    // half a second.
    _removal.Stop();
    if (Panel)
        Panel->SetActive(true);
    if (ShowAnimator)
        ShowAnimator->SetBool(GameConstants::AnimatorParam_IsOn, true);
    const Progress::Game& game = Progress::game();
    // The button's parent is switched, so whatever else sits in that holder disappears along with
    // it.
    if (UseBooster_But)
        if (const Ref<Object> holder = UseBooster_But->Owner().Parent())
            holder->SetActive(game.ReviveCount > 0);
    // Exactly one of these two ways is offered, depending on VIP.
    SetActive(WatchAD_But, !game.VIP_Active);
    SetActive(VIP_But, game.VIP_Active);
    if (ReviveCount)
        ReviveCount->SetText("x" + std::to_string(game.ReviveCount));
    OnRevive = std::move(revive);
    OnNotRevive = std::move(notRevive);
    _isOpen = true;
    return Timer_Text;
}

void HUD_Revive::Hide()
{
    _isOpen = false;
    OnRevive = {};
    OnNotRevive = {};
    if (ShowAnimator)
        ShowAnimator->SetBool(GameConstants::AnimatorParam_IsOn, false);
    // The running check keeps a second Hide from starting another removal while the first is
    // waiting.
    if (Panel && Panel->IsActive() && !_removal.IsRunning())
        _removal = StartSequence(RemovePanel());
}

Sequence HUD_Revive::RemovePanel()
{
    co_await RealSeconds(kHideTime);
    if (Panel)
        Panel->SetActive(false);
}

void HUD_Revive::Press_Booster()
{
    Progress::Game& game = Progress::game();
    // The panel can still be seen while it closes, so _isOpen stops a second press from costing
    // another booster.
    if (!_isOpen || game.ReviveCount <= 0)
        return;
    --game.ReviveCount;
    Revived(true);
}

void HUD_Revive::Revive_VIP()
{
    if (_isOpen)
        Revived(true);
}

void HUD_Revive::Press_AD()
{
    if (!_isOpen)
        return;
    // The answer comes later, so Revived_Video has to check again whether the offer still stands.
    LabCaveWrapper::Instance().ShowVideo("gameplay revive",
                                         WhileAlive(this, [this](bool success) { Revived_Video(success); }));
}

void HUD_Revive::Revived_Video(bool success)
{
    // The offer may have been closed or answered while the video ran. Its result then changes
    // nothing and is not logged.
    if (!_isOpen)
        return;
    // A failed video uses up the offer too: OnNotRevive runs, and the counting and logging below
    // are skipped.
    Revived(success);
    if (!success)
        return;
    int& watched = Game::Instance().CountWatchVideo;
    if (watched > 0)
        --watched;
    const Progress::Levels& levels = Progress::levels();
    const std::string label = fmt::format("level_{}_{}", levels.LastLoad_Pack, levels.LastLoad_Level);
    AnalyticsManager::LogEvent(EventCategoty::video, EventAction::ads_watched, "revive");
    AnalyticsManager::LogEvent(EventCategoty::revive, EventAction::revive, label);
    AnalyticsManager::LogEventFA("revive", "revive", label);
}

void HUD_Revive::Revived(bool success)
{
    // Only the first answer to an offer counts.
    const Action answer = success ? OnRevive : OnNotRevive;
    // The answer is copied beforehand because Hide empties both actions. Hiding before the call
    // lets the answer open a new offer without having it closed again here.
    Hide();
    CallIfSet(answer);
}

} // namespace brumvex
