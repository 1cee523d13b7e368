/*
 * Holds the credits, the exit question, the settings' exit item and the panel that rewards visits
 * to three pages. The panels share one pattern: Show adds a game state and Hide takes it off, both
 * guarded by IsShowed so that the two stay paired. The credits also swap one world for another and
 * run an endless scroll sequence between Show and Hide. A page button leads to Subscribe, which
 * pays into the progress once and then refreshes what shows the result.
 */
#include "game/map/settings/MetaPanels.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/map/Map_Controller.h"
#include "game/map/Map_UI_MarkersController.h"
#include "game/map/UI_TopPane.h"
#include "game/progress/GameSection.h"

namespace brumvex {

REGISTER_COMPONENT(Map_UI_Credits)
REGISTER_COMPONENT(Map_UI_PanelExit)
REGISTER_COMPONENT(Map_UI_Setting_Exit_Game)
REGISTER_COMPONENT(UI_FollowUs)

namespace {

constexpr float kScrollPause = 2;

} // namespace

// --- Credits -------------------------------------------------------------------------------------------------------

void Map_UI_Credits::OnStart()
{
    // The credits' own parts stay off until Show. OtherWorld is left alone here, as it is hidden
    // only while the credits are up.
    SetActive(CanvasPart_Obj, false);
    SetActive(CarsWorld_Obj, false);
}

void Map_UI_Credits::Show()
{
    if (IsShowed())
        return;
    Game::AddNextState(GameState::Credits);
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->Show(false);
    SetActive(CanvasPart_Obj, true);
    SetActive(CarsWorld_Obj, true);
    SetActive(OtherWorld, false);
    // Stopped first so that two sequences can't move the same list.
    _scroll.Stop();
    _scroll = StartSequence(Scroll());
    Input::SetMultiTouch(true);
    AbstractPanel::Show();
}

void Map_UI_Credits::Hide()
{
    if (!IsShowed())
        return;
    Game::RemoveState(GameState::Credits);
    AbstractPanel::Hide();
    // Scroll has no end of its own; this stops it.
    _scroll.Stop();
    SetActive(CanvasPart_Obj, false);
    SetActive(CarsWorld_Obj, false);
    SetActive(OtherWorld, true);
    // Set to off outright, not back to what it was before Show.
    Input::SetMultiTouch(false);
}

Sequence Map_UI_Credits::Scroll()
{
    if (ScrollR)
        ScrollR->SetVerticalPosition(1);
    co_await Seconds(kScrollPause);
    float t = 1;
    // At the default speed of 0.1 the first pass runs from 1 to -0.8 in about 18 seconds. Then t
    // jumps to 1.8, and each later pass covers 2.6 in about 26 seconds.
    while (true) {
        if (t < MIN_SCROLL)
            t = MAX_SCROLL;
        t -= Time::Delta() * Speed;
        if (ScrollR)
            ScrollR->SetVerticalPosition(t);
        // Without this wait the loop would never give the frame back.
        co_await NextFrame();
    }
}

// --- Exit ----------------------------------------------------------------------------------------------------------

void Map_UI_PanelExit::OnEnable()
{
    if (ExitYes_But)
        ExitYes_But->clicked.Add(this, &Map_UI_PanelExit::ExitYes_Press);
    // Goes through this class's own Hide, so the Exit state is removed as well.
    if (ExitNo_But)
        ExitNo_But->clicked.Add(this, [this] { Hide(); });
    // The base version is called on purpose: the panel's own Hide would return early if it isn't
    // shown, and would otherwise remove a state that Show has not added here.
    AnimPanel::Hide();
}

void Map_UI_PanelExit::OnDisable()
{
    for (const Ref<Button>& button : {ExitYes_But, ExitNo_But}) {
        // This also takes off the lambda on the No button, since it was added under the same
        // owner.
        if (button)
            button->clicked.RemoveAll(this);
    }
}

void Map_UI_PanelExit::Show()
{
    if (IsShowed())
        return;
    Game::AddNextState(GameState::Exit);
    AnimPanel::Show();
}

void Map_UI_PanelExit::Hide()
{
    if (!IsShowed())
        return;
    Game::RemoveState(GameState::Exit);
    AnimPanel::Hide();
}

void Map_UI_PanelExit::ExitYes_Press()
{
    Game::LoadScene(Game::Scenes::ExitScene);
}

void Map_UI_Setting_Exit_Game::Init()
{
    // Takes the item out of the settings; Map_UI_Settings calls this each time it opens.
    SetActive(obj, false);
    SetEnabled(false);
}

void Map_UI_Setting_Exit_Game::Click()
{
    // The garage's exit question; there is none on the map.
}

// --- Follow us -----------------------------------------------------------------------------------------------------

void UI_FollowUs::OnCreate()
{
    Init();
    ReInitBtnState();
}

void UI_FollowUs::Init()
{
    // The same action fills both places in ItemButton::Init, so either one ends in Subscribe,
    // where the flag decides whether to pay.
    const auto wire = [](const Ref<ItemButton>& button, Action press) {
        if (button)
            button->Init(press, press);
    };
    wire(itmBtn_YouTube, [this] { OnSubsribe_YouTube(); });
    wire(itmBtn_FaceBook, [this] { OnSubsribe_FaceBook(); });
    wire(itmBtn_Instagram, [this] { OnSubsribe_Instagram(); });
    const GameConstants& constants = GameConstants::Instance();
    const auto write = [](const Ref<Text>& text, int reward) {
        if (text)
            text->SetText(std::to_string(reward));
    };
    // The labels read the same constants that the press handlers pay from, so the amount shown and
    // the amount paid agree.
    write(txtReward_ForSubscribeYouTube, constants.reward_ForSubscribeYouTube);
    write(txtReward_ForSubscribeFaceBook, constants.reward_ForSubscribeFaceBook);
    write(txtReward_ForSubscribeInstagram, constants.reward_ForSubscribeInstagram);
}

void UI_FollowUs::ReInitBtnState()
{
    const Progress::Game& game = Progress::game();
    if (itmBtn_YouTube)
        itmBtn_YouTube->SetState(!game.isSubscribed_YouTube);
    if (itmBtn_FaceBook)
        itmBtn_FaceBook->SetState(!game.isSubscribed_FaceBook);
    if (itmBtn_Instagram)
        itmBtn_Instagram->SetState(!game.isSubscribed_Instagram);
}

void UI_FollowUs::Show()
{
    if (IsShowed())
        return;
    Game::AddNextState(GameState::FollowUs);
    AnimPanel::Show();
}

void UI_FollowUs::Hide()
{
    if (!IsShowed())
        return;
    AnimPanel::Hide();
    // Names no state, so FollowUs has to be the last one added when the panel closes.
    Game::RemoveLastState();
}

void UI_FollowUs::OnSubsribe_YouTube()
{
    // The flag goes in by reference, so Subscribe marks the visit in the progress itself.
    Subscribe(pageYouTube, Progress::game().isSubscribed_YouTube, GameConstants::Instance().reward_ForSubscribeYouTube);
}

void UI_FollowUs::OnSubsribe_FaceBook()
{
    Subscribe(pageFaceBook, Progress::game().isSubscribed_FaceBook,
              GameConstants::Instance().reward_ForSubscribeFaceBook);
}

void UI_FollowUs::OnSubsribe_Instagram()
{
    Subscribe(pageInstagram, Progress::game().isSubscribed_Instagram,
              GameConstants::Instance().reward_ForSubscribeInstagram);
}

void UI_FollowUs::Subscribe(const std::string& page, bool& flag, int reward)
{
    if (!page.empty())
        OpenUrl(page);
    // The page opens on every press, but the reward is paid once: with 100 in Currency and a
    // reward of 50, the first press leaves 150 and so does the second.
    if (flag)
        return;
    Progress::game().Currency += reward;
    // Set at once, while the button changes only after the delay; a quick second press in between
    // therefore pays nothing.
    flag = true;
    // The panel may be gone by the time the delay ends, and WhileAlive ties the call to its life.
    GameFuncs::DoActionAfterTime(_timeToReInitBtns, WhileAlive(this, [this] { ReInitBtnState(); }));
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->ReInitResources(false);
    if (const Ref<Map_Controller> map = Map_Controller::Instance(); map && map->markersController)
        map->markersController->ReInit();
}

} // namespace brumvex
