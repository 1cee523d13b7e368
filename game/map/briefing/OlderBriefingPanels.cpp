/*
 * Fills separate pieces of a briefing: a gift box countdown, a mission plate, and a row of stars
 * over stages. Each is set up by a call from outside and carries on in sequences that run over
 * later frames. The countdown also writes to the player's progress when its time runs out. The
 * stage row gets extra items by copying its first ones, so the scene has to supply at least one
 * item and one connector.
 */
#include "game/map/briefing/OlderBriefingPanels.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/Localize.h"
#include "game/level/MissionsConfig.h"
#include "game/map/Map_Controller.h"
#include "game/map/planet/Map_GiftboxOnLevel.h"
#include "game/map/planet/Map_Planet.h"
#include "game/progress/LevelsSection.h"
#include "game/rewards/GiftBoxesConfig.h"

#include <fmt/format.h>

namespace brumvex {

REGISTER_COMPONENT(Map_UI_Brieffing_BoxOnMap)
REGISTER_COMPONENT(Map_UI_Brieffing_Mission)
REGISTER_COMPONENT(UI_StagesStars_Progress)

namespace {

constexpr float kBonusDelay = 1.75f;
constexpr float kStarFlySpeed = 2;

} // namespace

// --- The box's countdown -------------------------------------------------------------------------------------------

void Map_UI_Brieffing_BoxOnMap::Init(bool isCompleteLevel)
{
    Owner().SetActive(true);
    if (const auto* box = GiftBoxesConfig::Instance().GetGiftBoxByType(Progress::levels().BoxOnLevel_Type); box && Ico)
        Ico->sprite = box->Ico;
    SetActive(bonusMission_placeholderGO, isCompleteLevel);
    // Init can come again while a countdown runs; without the stop, two sequences would write to
    // the same label and both would handle the end.
    _timerCoroutine.Stop();
    _timerCoroutine = StartSequence(TimerToEndBox());
}

Sequence Map_UI_Brieffing_BoxOnMap::TimerToEndBox()
{
    _units = {Localize("D") + " ", Localize("H") + " ", Localize("M") + " ", Localize("S") + " "};
    Progress::Levels& levels = Progress::levels();
    // The end is fixed once and the time left is taken from the clock on each pass, so late
    // wake-ups add no drift.
    _dateTime = levels.BoxOnLevel_StartTime + TimeSpan::FromHours(LevelsConfig::Instance().BoxOnMap_LifeTime_Hour);
    while (true) {
        const TimeSpan left = _dateTime - Game::timeNow();
        const int d = left.Days();
        const int h = left.Hours();
        const int m = left.Minutes();
        const int s = left.Seconds();
        if (d <= 0 && h <= 0 && m <= 0 && s <= 0)
            break;
        // Two neighbouring units are shown, the larger being the first that is not zero: 1 day, 2
        // hours and 5 minutes gives days and hours, 65 seconds gives 1 minute and 5 seconds.
        std::string text;
        if (d > 0)
            text = fmt::format("{}{}{}{}", d, _units[0], h, _units[1]);
        else if (h > 0)
            text = fmt::format("{}{}{}{}", h, _units[1], m, _units[2]);
        else
            text = fmt::format("{}{}{}{}", m, _units[2], s, _units[3]);
        if (Timer_Text)
            Timer_Text->SetText(std::move(text));
        co_await Seconds(1);
    }
    Log("GiftBoxOnLevel TimeIsUP :)");
    // The progress is cleared whether or not a map or planet is there to hide the box on.
    levels.BoxOnLevel_Active = false;
    levels.BoxOnLevel_Pack = 0;
    if (const Ref<Map_Controller> map = Map_Controller::Instance()) {
        if (const Ref<Map_Planet> planet = map->GetCurrentPlanet(); planet && planet->BoxOnMap)
            planet->BoxOnMap->HideGiftBoxOnLevel();
    }
    Owner().SetActive(false);
}

// --- A mission's plate ---------------------------------------------------------------------------------------------

void Map_UI_Brieffing_Mission::InitInfo(Sprite ico, std::string caption, std::string description)
{
    Owner().SetActive(true);
    if (Ico)
        Ico->sprite = std::move(ico);
    if (Caption_Text)
        Caption_Text->SetText(std::move(caption));
    if (Description_Text)
        Description_Text->SetText(std::move(description));
}

void Map_UI_Brieffing_Mission::InitState(bool star, bool isActive, bool isComplete, bool isCompleteLevel,
                                         bool isLevelNextAnim)
{
    Owner().SetActive(true);
    SetActive(Star_Obj, star);
    if (Owner().IsActive())
        StartSequence(JumpNextFrame(isActive, isComplete));
    // The bonus is hidden whatever the flags say, then shown for a completed level only: at once,
    // or after kBonusDelay when isLevelNextAnim is set.
    HideBonusMission();
    if (!isCompleteLevel)
        return;
    if (isLevelNextAnim)
        StartSequence(ShowBonusLater());
    else
        ShowBonusMission();
}

// A CrossFade length of 0 jumps to the state without blending. With both flags set, the completed
// state is asked for last.
Sequence Map_UI_Brieffing_Mission::JumpNextFrame(bool isActive, bool isComplete)
{
    co_await NextFrame();
    if (!StateAnimator)
        co_return;
    if (isActive)
        StateAnimator->CrossFade("mission_itm_ACTIVE", 0);
    if (isComplete)
        StateAnimator->CrossFade("mission_itm_STOCKED", 0);
}

Sequence Map_UI_Brieffing_Mission::ShowBonusLater()
{
    co_await Seconds(kBonusDelay);
    ShowBonusMission();
}

void Map_UI_Brieffing_Mission::ShowBonusMission()
{
    SetActive(bonusMission_placeholderGO, true);
}

void Map_UI_Brieffing_Mission::HideBonusMission()
{
    SetActive(bonusMission_placeholderGO, false);
}

// Unlike JumpNextFrame, this and the two calls below raise a flag and leave the move to the
// animator's transitions.
void Map_UI_Brieffing_Mission::ToActive()
{
    if (StateAnimator)
        StateAnimator->SetBool(GameConstants::AnimatorParam_IsActive, true);
}

void Map_UI_Brieffing_Mission::ToCompleate()
{
    if (StateAnimator)
        StateAnimator->SetBool("is_COMPLETE", true);
}

void Map_UI_Brieffing_Mission::ToRelocate()
{
    if (StateAnimator)
        StateAnimator->SetBool("is_RELOCATE", true);
}

// --- Stages and stars ----------------------------------------------------------------------------------------------

void UI_StagesStars_Progress::OnStart()
{
    _countStarsAnimators = int(StarsAnimators.size());
    SetActive(StarFly, false);
}

void UI_StagesStars_Progress::ReInit(int pack, int level, ProgressLocation location)
{
    _levelInfo = LevelsConfig::Instance().FindLevel(pack, level);
    _progressLevel = Progress::levels().GetLevel(pack, level);
    // finishLevelComplete only looks the level up; its stars and stages are left to the separate
    // public calls.
    if (location == ProgressLocation::map || location == ProgressLocation::finishLevelFail)
        StartSequence(FillLater());
}

// Reads the fields after the wait, so two ReInit calls in one frame both fill the row for the
// later level.
Sequence UI_StagesStars_Progress::FillLater()
{
    co_await NextFrame();
    if (!_levelInfo || !_progressLevel)
        co_return;
    SetCountStars(_progressLevel->StarsCurrent);
    SetStages(*_levelInfo);
}

void UI_StagesStars_Progress::SetCountStars(int count)
{
    for (int i = 0; i < int(StarsAnimators.size()); ++i) {
        const Ref<Animator>& star = StarsAnimators[i];
        if (!star)
            continue;
        star->keepState = true;
        // Each star goes back to off before it takes its flag. A count of 2 with three stars
        // lights indexes 0 and 1; a count of 0 lights none.
        star->CrossFade("lvlStar_OFF", 0);
        star->SetBool(GameConstants::AnimatorParam_IsOn, i < count);
    }
}

void UI_StagesStars_Progress::SetBigStarStatusByIndex(int index, bool active, bool animating)
{
    if (index < 0 || index >= int(StarsAnimators.size()) || !StarsAnimators[index])
        return;
    Animator& star = *StarsAnimators[index];
    star.SetBool(GameConstants::AnimatorParam_IsOn, active);
    // Only an active star without animation jumps straight to lit. An animated one starts from off
    // with its flag already set, which leaves the way to lit to the animator.
    star.CrossFade(animating || !active ? "lvlStar_OFF" : "lvlStar_ON", 0);
}

void UI_StagesStars_Progress::SetStages(const LevelDesign& level)
{
    if (ItmLevelProgresses.empty() || Connectors.empty() || !ItmLevelProgresses.front() || !Connectors.front())
        return;
    const int count = int(level.Stages.size());
    const Ref<Object> grid = TransformGrid ? TransformGrid : ItmLevelProgresses.front()->Owner().Parent();
    // Copies are added in pairs and kept for later levels, so the row never shrinks. With one item
    // and one connector to begin with, a level of 3 stages adds two of each; a shorter level
    // leaves the surplus hidden.
    while (int(ItmLevelProgresses.size()) < count) {
        ItmLevelProgresses.push_back(Instantiate(ItmLevelProgresses.front()->Owner(), grid).Get<ItmLevelProgress>());
        Connectors.push_back(Instantiate(Connectors.front()->Owner(), grid).Get<ItmLevelConnector>());
    }
    for (const Ref<ItmLevelProgress>& item : ItmLevelProgresses)
        item->Owner().SetActive(false);
    for (const Ref<ItmLevelConnector>& connector : Connectors)
        connector->Owner().SetActive(false);
    // With current at 1 of 3 stages, item 0 is done, item 1 is current and item 2 lies ahead. When
    // current equals the count, all are done and none is current. A missing record counts as stage
    // 0.
    const int current = _progressLevel ? _progressLevel->StageCurrent : 0;
    for (int j = 0; j < count; ++j) {
        ItmLevelProgress& item = *ItmLevelProgresses[j];
        item.Owner().SetActive(true);
        if (j + 1 < count && j < int(Connectors.size())) {
            Connectors[j]->Owner().SetActive(true);
            if (j < current)
                Connectors[j]->SetState(false);
        }
        const Sprite icon = MissionsConfig::Instance().GetIco(level.Stages[j].GetMission(0).MissionType);
        item.ReInit(j == current, j < current, ItmLevelProgress::StarStatus::None, icon, false);
    }
}

Sequence UI_StagesStars_Progress::StarFlyDelayer(Vec3 start, Vec3 finish, int starIndex, int /*stageIndex*/)
{
    if (!StarFly)
        co_return;
    StarFly->SetActive(true);
    StarFly->SetPosition(start);
    float t = 0;
    while (t <= 1) {
        // At this speed the flight takes about half a second. The last step can overshoot: with
        // frames of 0.3 seconds t goes to 0.6, then 1.2, and the clamp puts the star exactly on
        // its finish.
        t += Time::Delta() * kStarFlySpeed;
        StarFly->SetPosition(Lerp(start, finish, Clamp01(t)));
        co_await NextFrame();
    }
    StarFly->SetActive(false);
    if (starIndex >= 0 && starIndex < int(StarsAnimators.size()) && StarsAnimators[starIndex])
        StarsAnimators[starIndex]->SetBool(GameConstants::AnimatorParam_IsOn, true);
}

} // namespace brumvex
