/*
 * Switches between the control sets and runs the announcements and the cinematic letterbox. The
 * scheme read in ReInitControlls decides which set LiveControlls returns, and turbo and bomb
 * updates are passed to that set alone. Announcements go through animator triggers and flags, with
 * sequences for those that must be switched off after a while. Button handlers live from OnEnable
 * to OnDisable, while the actions they run are supplied from outside.
 */
#include "game/hud/HUD_Controller.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/config/GameConstants.h"
#include "game/hud/HUD_MissionReminder.h"
#include "game/hud/HUD_Missions.h"
#include "game/hud/HUD_PickingBoosters.h"
#include "game/hud/HUD_Shauts.h"
#include "game/hud/controls/HUD_Controlls.h"
#include "game/hud/controls/HUD_Joistick.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/SettingsSection.h"
#include "game/rewards/GiftBoxesConfig.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/tutorial/TutorialLevel.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex {

REGISTER_COMPONENT(HUD_Controller)

namespace {

// In real seconds, while the two times below are in game seconds.
constexpr float kLinesOutTime = 0.25f;
constexpr float kSecretPlaceShown = 3;
constexpr float kSecretPlaceFade = 1;

// These numbers are compared with TypeControll from the settings, so they must stay in step with
// what is stored there.
enum Scheme { kBrmv = 0, kDefault = 1, kJoystick = 2 };

} // namespace

void HUD_Controller::OnEnable()
{
    // Enabling the component leaves the panel hidden until Show is called.
    SetActive(Panel, false);
    if (PauseButton)
        PauseButton->clicked.Add(this, &HUD_Controller::PausePress);
    if (CinematicSkip_But)
        CinematicSkip_But->clicked.Add(this, &HUD_Controller::CinematicSkip_Press);
    if (SecretPlace_Animator)
        SecretPlace_Animator->Owner().SetActive(false);
}

void HUD_Controller::OnDisable()
{
    // Balances the Add in OnEnable; otherwise a second enabling would make one press run its
    // handler twice.
    if (PauseButton)
        PauseButton->clicked.RemoveAll(this);
    if (CinematicSkip_But)
        CinematicSkip_But->clicked.RemoveAll(this);
}

void HUD_Controller::Init(Ref<Car_Player> player, Action pause)
{
    onPause = std::move(pause);
    ReInitControlls(std::move(player));
}

void HUD_Controller::Show()
{
    SetActive(Panel, true);
}

void HUD_Controller::Hide()
{
    SetActive(Panel, false);
}

void HUD_Controller::PausePress()
{
    CallIfSet(onPause);
}

void HUD_Controller::ReInitControlls(Ref<Car_Player> player)
{
    // A control held when the pause opened never sees its release.
    if (player) {
        player->SetUnPressAllControlls();
        player->GUI_LeftButton(false);
        player->GUI_RightButton(false);
        player->GUI_TurboButton(false);
        player->GUI_BombButton(false);
    }
    // All three sets are switched off, not just the live one, so the previous scheme need not be
    // known and no two sets stay on together.
    for (const Ref<HUD_Controlls>& set : {ControllsBRMV, Controlls, ControllsJoystick}) {
        if (!set)
            continue;
        set->OnControll(false);
        set->Owner().SetActive(false);
    }
    if (Joistick)
        Joistick->Owner().SetActive(false);

    // Must be read before LiveControlls, which chooses by this field. A scheme changed in the
    // settings therefore takes effect at the next call of this method.
    _typeContoll = Progress::settings().TypeControll;
    const Ref<HUD_Controlls> live = LiveControlls();
    // With an unknown scheme or an unassigned set, every control stays off.
    if (!live)
        return;
    live->Owner().SetActive(true);
    live->Init(player);
    live->OnControll(true);
    // The stick is an object apart from its set and belongs to scheme 2 only. Enabling it here
    // also undoes an earlier DisableJoysticControll.
    if (_typeContoll == kJoystick && Joistick) {
        Joistick->Owner().SetActive(true);
        Joistick->SetEnabled(true);
        Joistick->Init(player);
    }
}

Ref<HUD_Controlls> HUD_Controller::LiveControlls() const
{
    switch (_typeContoll) {
    case kBrmv: return ControllsBRMV;
    case kDefault: return Controlls;
    case kJoystick: return ControllsJoystick;
    default: return {};
    }
}

void HUD_Controller::DisableJoysticControll()
{
    if (Joistick)
        Joistick->SetEnabled(false);
}

void HUD_Controller::ChengTurbo(float current)
{
    if (const Ref<HUD_Controlls> live = LiveControlls())
        live->ChengTurbo(current);
}

void HUD_Controller::ChengBombCounter(int count)
{
    if (const Ref<HUD_Controlls> live = LiveControlls())
        live->ChengBomb(count);
    // Bombs in hand, from a pickup or a revive, make the warning a lie.
    if (count > 0)
        Hide_NoBombs();
}

void HUD_Controller::ShowPickingGiftBox(GiftBox_Type giftBoxType)
{
    // For a type the config does not know, the image keeps its former sprite and the animation
    // still plays.
    if (GiftBoxPickingImage) {
        if (const GiftBoxesConfig::GiftBox* box = GiftBoxesConfig::Instance().GetGiftBoxByType(giftBoxType))
            GiftBoxPickingImage->sprite = box->Ico;
    }
    if (GiftBoxPickingAnimator)
        GiftBoxPickingAnimator->SetTrigger("picking");
}

void HUD_Controller::Show_NoBombs()
{
    if (NoBombs_Animator)
        NoBombs_Animator->SetTrigger("noBomb");
}

void HUD_Controller::Hide_NoBombs()
{
    if (!NoBombs_Animator)
        return;
    // A trigger the animator has not yet consumed would start the warning right after the return
    // to idle, so it is cleared first.
    NoBombs_Animator->ResetTrigger("noBomb");
    if (NoBombs_Animator->StateName() != "idle")
        NoBombs_Animator->Play("idle");
}

void HUD_Controller::SecretPlace_PlayAnimation()
{
    StartSequence(AnnounceSecretPlace());
}

Sequence HUD_Controller::AnnounceSecretPlace()
{
    if (!SecretPlace_Animator)
        co_return;
    SecretPlace_Animator->Owner().SetActive(true);
    const Progress::Levels& levels = Progress::levels();
    // Pack 2, level 5 gives "level_2_5".
    const std::string label = fmt::format("level_{}_{}", levels.LastLoad_Pack, levels.LastLoad_Level);
    AnalyticsManager::LogEvent(EventCategoty::secret_places, EventAction::found, label);
    AnalyticsManager::LogEventFA("secret_places", "secret_places", label);

    // The object has only just been switched on, so its animator gets a frame before the flag
    // changes.
    co_await NextFrame();
    SecretPlace_Animator->SetBool(GameConstants::AnimatorParam_IsOn, true);
    co_await Seconds(kSecretPlaceShown);
    SecretPlace_Animator->SetBool(GameConstants::AnimatorParam_IsOn, false);
    // The object stays active for this last second so that the closing animation can play out; it
    // goes off about four seconds after the flag was set.
    co_await Seconds(kSecretPlaceFade);
    SecretPlace_Animator->Owner().SetActive(false);
}

void HUD_Controller::SetTutorialCinematicLines(bool activeState, Action onSkip, std::string strNameCinema)
{
    // Both values are replaced on every call, so closing with the default arguments also drops the
    // skip action and the name.
    _onSkip = std::move(onSkip);
    _strNameCinema = std::move(strNameCinema);
    // A removal may still be pending from the last close. If the lines close and open again 0.1
    // seconds later, it would otherwise hide the new ones after another 0.15.
    _linesRemoval.Stop();
    if (activeState)
        SetActive(CinematicLines, true);
    else
        _linesRemoval = StartSequence(RemoveCinematicLines());
    if (CinematicUI_Animator)
        CinematicUI_Animator->SetBool(GameConstants::AnimatorParam_IsOn, activeState);
}

Sequence HUD_Controller::RemoveCinematicLines()
{
    // Counted in real time, so a slowed or stopped game does not hold up the removal.
    co_await RealSeconds(kLinesOutTime);
    SetActive(CinematicLines, false);
}

void HUD_Controller::CinematicSkip_Press()
{
    if (!_strNameCinema.empty())
        AnalyticsManager::LogEvent(EventCategoty::cinematics, EventAction::skip_new, _strNameCinema);
    // The field is emptied before the action runs. A second press then finds nothing to call, and
    // an action that installs a new skip through SetTutorialCinematicLines does not have it wiped
    // afterwards.
    CallIfSet(std::exchange(_onSkip, {}));
}

void HUD_Controller::InitTutorial()
{
    // The layer becomes a child of this object; the tutorial's panels are reached through the
    // component taken from it.
    Object& layer = Instantiate(Template("tutorial_HUD"), Ref<Object>(Owner()));
    Tutorial_Controller = layer.Get<HUD_Tutorial>();
}

} // namespace brumvex
