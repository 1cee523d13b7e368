/*
 * Runs the pane at the top of the screen: it shows the player's amounts, counts them up or down
 * when they change, picks the buttons that suit the current game state, and handles their presses.
 * ReInit is the centre: Show calls it, and ExitPress ends with it, so that the pane matches the
 * state after a step back. Each counter keeps two numbers, the amount last read from the progress
 * and the one on screen, and a running count moves the second towards the first. The VIP time runs
 * in a sequence of its own, started when the pane is enabled.
 */
#include "game/map/UI_TopPane.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localisation.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/garage/Garage_Controller.h"
#include "game/map/IBaseUI.h"
#include "game/map/Map_Controller.h"
#include "game/map/briefing/BrieffingUI_v3.h"
#include "game/map/interface/Map_UI.h"
#include "game/map/interface/Map_UI_Cinema.h"
#include "game/map/settings/Map_UI_Settings.h"
#include "game/map/settings/MetaPanels.h"
#include "game/progress/GameSection.h"
#include "game/progress/PremiumShopSection.h"
#include "game/rewards/RewardWindows.h"
#include "game/services/ads/Map_UI_ConcentForm.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/store/ProductType.h"
#include "game/shop/MapShop.h"
#include "game/shop/PremiumShopPopup.h"
#include "game/tutorial/BaseTutorial.h"

#include <fmt/format.h>

namespace brumvex {

REGISTER_COMPONENT(UI_TopPane)

namespace {

// These are positions in _counters and in the arrays of TextOf and AnimOf, so a new value needs a
// place in both arrays, in the same order, and a case in ValueOf.
enum CounterIndex { kAlloy, kChems, kEnergycell, kElectronics, kCurrency, kGoldenKeys, kSilverKeys, kStars };

constexpr float kFreeBadgeDelay = 1;

// Empty outside the map scene, so a caller has to test it before use.
Ref<Map_UI> MapUI()
{
    const Ref<Map_Controller> map = Map_Controller::Instance();
    return map ? map->UI : Ref<Map_UI>();
}

} // namespace

// Throws outside the map and the garage, where Credits below only logs an error and returns an
// empty reference.
Ref<Map_UI_Settings> UI_TopPane::SettingsUI()
{
    const Game::Scenes scene = Game::Instance().currentGameScene;
    if (scene != Game::Scenes::Map && scene != Game::Scenes::Garage)
        throw Error("Settings UI");
    const Ref<IBaseUI> ui = IBaseUI::Current();
    return ui ? ui->Settings() : Ref<Map_UI_Settings>();
}

Ref<Map_UI_Credits> UI_TopPane::Credits()
{
    const Game::Scenes scene = Game::Instance().currentGameScene;
    if (scene != Game::Scenes::Map && scene != Game::Scenes::Garage) {
        LogError("Undefine game scene {}", EnumName(scene));
        return {};
    }
    const Ref<IBaseUI> ui = IBaseUI::Current();
    return ui ? ui->Credits() : Ref<Map_UI_Credits>();
}

void UI_TopPane::OnCreate()
{
    // The handler exists only for a pane that has the missions panel.
    if (_panelMissionsAndDaily)
        _weeklyAndDailyBonusPanelController = std::make_unique<WeeklyAndDailyBonusPanelHandler>(_panelMissionsAndDaily);
}

void UI_TopPane::OnDestroy()
{
    _weeklyAndDailyBonusPanelController.reset();
}

void UI_TopPane::OnEnable()
{
    // Buttons are optional, as not every pane has them all. Handlers are added under this object,
    // which lets OnDisable take them off again; otherwise a pane enabled twice would answer each
    // press twice.
    const auto bind = [this](const Ref<CustomButton>& button, void (UI_TopPane::*handler)()) {
        if (button)
            button->onClick.Add(this, handler);
    };
    bind(_btnSave, &UI_TopPane::SavePress);
    bind(_btnSetting, &UI_TopPane::SettingsPress);
    bind(_btnExit, &UI_TopPane::ExitPress);
    bind(_btnBack, &UI_TopPane::ExitPress);
    bind(_btnPremiumShop, &UI_TopPane::ShopPress);

    if (_btnSave)
        _btnSave->SwitchTo(Game::Instance().TimeToStartMoveProgress <= Game::timeNow());
    // The delayed call uses this pane, which may be gone by then, hence the WhileAlive guard.
    GameFuncs::DoActionAfterTime(kFreeBadgeDelay, WhileAlive(this, [this] { RefreshFreeBadge(); }));

    for (int i = 0; i < int(_counters.size()); ++i)
        _counters[i].stored = ValueOf(i);
    CheckVIP();
    Localisation::Instance().languageChanged.Add(this, &UI_TopPane::ReadUnitLetters);
}

void UI_TopPane::OnDisable()
{
    for (const Ref<CustomButton>& button : {_btnSave, _btnSetting, _btnExit, _btnBack, _btnPremiumShop}) {
        if (button)
            button->onClick.RemoveAll(this);
    }
    if (btnVIP)
        btnVIP->clicked.RemoveAll(this);
    Localisation::Instance().languageChanged.RemoveAll(this);
}

// The badge is on only while the free resources are still to be taken and no tutorial is running.
void UI_TopPane::RefreshFreeBadge()
{
    if (animFreeNotifi)
        animFreeNotifi->SetBool(GameConstants::AnimatorParam_IsOn,
                                !Progress::premShop().FreeResources_Buyed && !BaseTutorial::IsActiveTutorial());
}

void UI_TopPane::ReadUnitLetters()
{
    Localisation& texts = Localisation::Instance();
    // The order is days, hours, minutes, seconds, and VipCountdown picks the letters by position.
    // The space after each letter parts it from the next number.
    _unitLetters = {texts.Get("D") + " ", texts.Get("H") + " ", texts.Get("M") + " ", texts.Get("S") + " "};
}

int UI_TopPane::ValueOf(int counter) const
{
    const Progress::Game& game = Progress::game();
    switch (counter) {
    case kAlloy: return game.Alloy;
    case kChems: return game.Chems;
    case kEnergycell: return game.Energycell;
    case kElectronics: return game.Electronics;
    case kCurrency: return game.Currency;
    case kGoldenKeys: return game.GoldenKeys;
    case kSilverKeys: return game.SilverKeys;
    // Takes in kStars, the one counter without a case of its own.
    default: return game.AllStars();
    }
}

Ref<Text> UI_TopPane::TextOf(int counter) const
{
    // Must follow the order of CounterIndex. An entry may be empty when the pane lacks that text,
    // and an index beyond the array throws.
    const std::array texts{Alloy_Text,    Chems_Text,      Energycell_Text, Electronics_Text,
                           Currensy_Text, KeysGolden_Text, KeysSilver_Text, Stars_Text};
    return texts.at(counter);
}

Ref<Animator> UI_TopPane::AnimOf(int counter) const
{
    const std::array anims{Alloy_Anim,    Chems_Anim,      Energycell_Anim, Electronics_Anim,
                           Currensy_Anim, KeysGolden_Anim, KeysSilver_Anim, Stars_Anim};
    return anims.at(counter);
}

void UI_TopPane::Write(int counter, int value)
{
    // Kept even when there is no text to write to, so that the next count starts from the right
    // number.
    _counters[counter].shown = value;
    if (const Ref<Text> text = TextOf(counter))
        text->SetText(std::to_string(value));
}

void UI_TopPane::Show(bool delayAnim)
{
    AnimPanel::Show();
    ReInit(delayAnim);
}

void UI_TopPane::ReInit(bool delayAnim)
{
    // The first call writes the amounts at once, as there is nothing to count from. Later calls
    // animate whatever has changed.
    if (!_isInit) {
        for (int i = 0; i < int(_counters.size()); ++i) {
            _counters[i].stored = ValueOf(i);
            Write(i, _counters[i].stored);
        }
        _isInit = true;
    } else {
        ReInitResources(delayAnim);
    }

    // Everything in this group is switched off first, so each case below names only what it wants
    // on. The panels are not in the group: they keep their last look unless a case shows or hides
    // them.
    brumvex::Hide(_btnSetting);
    brumvex::Hide(_btnBack);
    brumvex::Hide(_btnExit);
    SetActive(Stars_Obj, false);
    SetActive(Keys_Obj, false);
    SetActive(Resources_Obj, false);
    GameFuncs::DoActionAfterTime(kFreeBadgeDelay, WhileAlive(this, [this] { RefreshFreeBadge(); }));

    using enum GameState;
    const GameState state = Game::CurrentState();
    const auto asCars = [this] {
        // The namespace is spelled out because a plain Show would find the pane's own method.
        brumvex::Show(_panelTopLeft);
        brumvex::Show(_btnSetting);
        brumvex::Show(_panelPremShopWithResources);
        SetActive(Resources_Obj, true);
    };
    switch (state) {
    case Garage: brumvex::Show(_btnSetting); break;
    case Map:
        brumvex::Show(_panelTopLeft);
        brumvex::Show(_btnSetting);
        SetActive(Stars_Obj, true);
        break;
    case Credits:
    case Settings:
    case DailyBonus:
    case WeeklyMissions:
    case FollowUs:
        brumvex::Show(_panelTopLeft);
        brumvex::Show(_btnBack);
        break;
    case Cinema:
    case PremiumShop:
        brumvex::Show(_panelTopLeft);
        brumvex::Show(_btnBack);
        SetActive(Resources_Obj, true);
        // Shows the keys only to a player without VIP.
        TryShowKeys();
        break;
    case LaunchPad:
        brumvex::Show(_panelTopLeft);
        brumvex::Show(_btnBack);
        brumvex::Hide(_panelBoxesReminders);
        brumvex::Hide(_panelMissionsAndDaily);
        brumvex::Hide(_panelPremShopWithResources);
        break;
    case SlotsBoxUnlocking:
        SetActive(Stars_Obj, true);
        asCars();
        break;
    case Cars:
    case Merge:
    case CarsSlots: asCars(); break;
    case Library:
        brumvex::Show(_btnBack);
        brumvex::Show(_panelTopLeft);
        brumvex::Show(_panelPremShopWithResources);
        SetActive(Resources_Obj, true);
        break;
    // A window over the garage: the top left panel goes away, while the resources stay in view for
    // the price.
    case UpgradeCarModal:
        SetActive(Resources_Obj, true);
        brumvex::Hide(_panelTopLeft);
        break;
    case PickingBoxModal:
    case UnlockingBoxModal: brumvex::Hide(_panelTopLeft); break;
    default: break;
    }
}

// Compares with the stored amount, not with the one on screen, so calling it again during a count
// does not restart that count.
void UI_TopPane::ReInitResources(bool delayAnim)
{
    for (int i = 0; i < int(_counters.size()); ++i) {
        const int now = ValueOf(i);
        Counter& counter = _counters[i];
        if (now == counter.stored)
            continue;
        // A later change takes over from one still counting, so that the last amount is the one that stays.
        counter.count.Stop();
        // Starts from the number on screen. If a count from 100 to 150 has reached 120 when the
        // amount becomes 90, the new one runs from 120 down to 90 without a jump.
        counter.count = StartSequence(Count(i, counter.shown, now, delayAnim));
        // Set at once, not at the end of the count, so the next call sees this change as dealt
        // with.
        counter.stored = now;
    }
}

// Moves the number in a straight line while t goes from 0 to 1. From 10 to 4 the change is -6, so
// at t = 0.5 the text reads 10 - 3 = 7. A fall and a rise switch on different animator flags, and
// both flags are cleared at the end.
Sequence UI_TopPane::Count(int counter, int from, int to, bool delayed)
{
    if (delayed)
        co_await Seconds(TimeDelayOnAnimation);
    const Ref<Animator> anim = AnimOf(counter);
    if (anim)
        anim->SetBool(to < from ? "is_DECREASE" : "is_RECALCULATE", true);
    float t = 0;
    const float change = float(to - from);
    while (t < 1) {
        t += Time::Delta();
        // Clamped, so that a count never runs past its end: down to 0 it would read below 0.
        Write(counter, from + int(Clamp01(t) * change));
        co_await NextFrame();
    }
    if (anim) {
        anim->SetBool("is_DECREASE", false);
        anim->SetBool("is_RECALCULATE", false);
    }
    // Puts down the exact amount: a float cannot hold every whole number above 16,777,216, so the
    // last step of a very large change could be slightly off.
    Write(counter, to);
}

void UI_TopPane::HideKeys()
{
    SetActive(Keys_Obj, false);
}

void UI_TopPane::TryShowKeys()
{
    // Leaves the keys as they are under VIP; ReInit has hidden them just before.
    if (!Progress::game().VIP_Active)
        SetActive(Keys_Obj, true);
}

void UI_TopPane::CheckVIP()
{
    Progress::game().VIP_Check();
    if (!Progress::game().VIP_Active) {
        SetActive(VIP_obj, false);
        return;
    }
    // Stops the countdown of an earlier enabling, or two of them would write to the same text.
    _vipCountdown.Stop();
    _vipCountdown = StartSequence(VipCountdown());
}

Sequence UI_TopPane::VipCountdown()
{
    SetActive(VIP_obj, true);
    co_await NextFrame();
    // Besides this, the letters are read only when the language changes, so without this call the
    // first text could lack its units.
    ReadUnitLetters();
    const int hours = Progress::premShop().GetSpecOfferCached(ProductType::VIP).hourToHide;
    // Fixed once for the whole countdown: 72 hours bought on Monday at noon end on Thursday at
    // noon.
    _dateTime_ToEnd = Progress::game().VIP_BuyTime + TimeSpan::FromHours(hours);
    while (true) {
        const TimeSpan left = _dateTime_ToEnd - Game::timeNow();
        const auto [d, h, m, s] = std::array{left.Days(), left.Hours(), left.Minutes(), left.Seconds()};
        // The parts are whole numbers, so with less than a second left all four are 0 and the
        // countdown ends.
        if (d <= 0 && h <= 0 && m <= 0 && s <= 0)
            break;
        // Shows the two largest units that matter. With the letters D, H, M and S, 1 day, 5 hours
        // and 20 minutes read "1D 5H", and 45 seconds read "0M 45S".
        std::string text;
        if (d >= 1)
            text = fmt::format("{}{}{}{}", d, _unitLetters[0], h, _unitLetters[1]);
        else if (h >= 1)
            text = fmt::format("{}{}{}{}", h, _unitLetters[1], m, _unitLetters[2]);
        else
            text = fmt::format("{}{}{}{}", m, _unitLetters[2], s, _unitLetters[3]);
        if (VIP_Text)
            VIP_Text->SetText(std::move(text));
        co_await Seconds(1);
    }
    // The flag is read again after the check, and the VIP mark goes only if the flag has dropped.
    Progress::game().VIP_Check();
    if (!Progress::game().VIP_Active)
        SetActive(VIP_obj, false);
}

// Serves both the exit and the back button, and takes one step back from the current state: it
// closes what is open, or loads the scene that comes before.
void UI_TopPane::ExitPress()
{
    using enum GameState;
    const GameState state = Game::CurrentState();
    const Ref<IBaseUI> ui = IBaseUI::Current();
    switch (state) {
    case Garage:
    case Library:
        // A scene that is due goes before the usual way back to the map.
        if (const std::optional<Game::Scenes> due = Game::TryGetSceneNeedLoad())
            Game::LoadScene(*due, true);
        else
            Game::LoadScene(Game::Scenes::Map, GameState::Map, true);
        break;
    case Cars:
    case Merge: break;
    case Exit:
        if (const Ref<Map_UI> map = MapUI())
            brumvex::Hide(map->PanelExit);
        break;
    case Map: {
        const Ref<Map_UI> map = MapUI();
        // The order matters: a new special offer on show is closed first, and only a further press
        // leaves for the garage.
        if (map && map->specOfferSmallController && map->specOfferSmallController->IsNewSpecOfferShown())
            map->specOfferSmallController->Hide();
        else if (Garage_Controller::IsAvailable())
            Game::LoadScene(Game::Scenes::Garage, GameState::Garage, true);
        else if (map)
            // Without the garage the map is the first screen, so its back key asks whether to leave the game.
            brumvex::Show(map->PanelExit);
        break;
    }
    case TestRoom:
        if (const Ref<Garage_Controller> garage = Garage_Controller::Instance())
            garage->ShowContent(Garage_Controller::ContentType::Garage);
        break;
    case Credits:
        brumvex::Hide(UI_TopPane::Credits());
        brumvex::Show(SettingsUI());
        break;
    case Settings: brumvex::Hide(SettingsUI()); break;
    case DailyBonus:
    case WeeklyMissions:
        // Hides both windows without asking which of the two is open.
        if (ui) {
            brumvex::Hide(ui->WeeklyMissions());
            brumvex::Hide(ui->DailyBonus());
        }
        break;
    case Cinema:
        if (const Ref<Map_UI> map = MapUI())
            brumvex::Hide(map->Cinema);
        break;
    case PremiumShop:
        // The info popup lies over the shop, so the first press closes the popup and the next one
        // the shop.
        if (IPanel* popup = FindPremiumShopInfoPopup(); popup && popup->IsShowed())
            popup->Hide();
        else
            brumvex::Hide(Map_PremiumShop::Instance());
        break;
    case FollowUs:
        if (const Ref<Map_UI_Settings> settings = SettingsUI())
            brumvex::Hide(settings->followUs);
        break;
    case Briffing:
        if (const Ref<Map_UI> map = MapUI())
            brumvex::Hide(map->Brieffing);
        break;
    case ConcentForm:
        // The form of the scene the player is in, which need not be the map.
        if (ui) {
            // The consent form is followed by the settings, as are the credits.
            brumvex::Hide(ui->ConsentForm());
            brumvex::Show(ui->Settings());
        }
        break;
    case NoBombsEquiped:
        if (const Ref<Map_UI> map = MapUI())
            brumvex::Hide(map->pnlNoBombsEquiped);
        break;
    // Any state without a case, LaunchPad for one, returns to the map.
    default: Game::LoadScene(Game::Scenes::Map, GameState::Map, true); break;
    }
    // Brings the buttons in line with the state that the step back has left, and counts changed
    // amounts without a delay.
    ReInit(false);
}

// Works as a switch: a press while the shop is open closes it. ShowShop has turned the free badge
// off, so closing works it out again, and it returns if the free resources are still there.
void UI_TopPane::ShopPress()
{
    if (Game::CurrentState() != GameState::PremiumShop) {
        ShowShop();
        return;
    }
    brumvex::Hide(Map_PremiumShop::Instance());
    RefreshFreeBadge();
}

void UI_TopPane::ShowShop()
{
    Log("Shop press");
    if (const Ref<Map_PremiumShop> shop = Map_PremiumShop::Instance())
        shop->Show();
    if (animFreeNotifi)
        animFreeNotifi->SetBool(GameConstants::AnimatorParam_IsOn, false);
    // Logged for each press, even when there is no shop to show.
    AnalyticsManager::LogEventFA("shop_click", "", "");
    AnalyticsManager::LogEvent(EventCategoty::lobby, EventAction::clicks, "prem_shop", -1);
}

void UI_TopPane::SettingsPress()
{
    Log("Settings press");
    brumvex::Show(SettingsUI());
    AnalyticsManager::LogEvent(EventCategoty::lobby, EventAction::clicks, "settings", -1);
}

void UI_TopPane::SavePress()
{
    Log("Save press");
}

} // namespace brumvex
