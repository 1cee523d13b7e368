/*
 * Runs the screen at the end of a level. Show stores the outcome, the callbacks and the ruby sums,
 * sets buttons and texts, sends the analytics, and starts a timed sequence that plays the star,
 * the two counters and the loot row before it turns on the take animation. Clicks on the exits go
 * back to the caller through the stored callback. When the bonus is taken, the reward callback
 * runs first, then the event that refreshes the garage marker, then the ruby recount. Two helper
 * components blend a tint over the screen and set that marker.
 */
#include "game/hud/results/HUD_Results.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/EnemiesConfig.h"
#include "game/core/config/GameConstants.h"
#include "game/core/interface/Buttons.h"
#include "game/core/interface/Panels.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/core/toolkit/Localize.h"
#include "game/garage/Garage_Controller.h"
#include "game/hud/results/HUD_SetResources_Result.h"
#include "game/hud/results/PanelVideoRewardResult.h"
#include "game/level/Level_Controller.h"
#include "game/level/LevelsConfig.h"
#include "game/level/MissionsConfig.h"
#include "game/progress/GameSection.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/Progress.h"
#include "game/progress/TutorialSection.h"
#include "game/rewards/RewardWindows.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/tutorial/TutorialConfig.h"

namespace brumvex {

REGISTER_COMPONENT(ResultShaderController)
REGISTER_COMPONENT(LevelResultMarkerController)
REGISTER_COMPONENT(HUD_Results)

namespace {

constexpr const char* kIsWin = "is_WIN";
constexpr float kBonusOfferDelay = 2.5f; ///< Real seconds
constexpr float kVictoryViewDelay = 0.2f;
constexpr float kBeforeStar = 0.5f;
constexpr float kStarFor = 0.5f;
constexpr float kAfterCounters = 0.2f;
// ShowDelayer waits for this twice, so two seconds pass between the loot row and the take
// animation.
constexpr float kBeforeTake = 1;
constexpr float kCountSeconds = 1;

std::string TwoDigits(int value)
{
    return fmt::format("{:02}", value);
}

bool IsTutorialLevel(int pack, int level)
{
    return pack == 0 && level == 0;
}

// Null when the level is not found or has no stages, so callers test the result before they read
// the mission.
const MissionDesign* FirstMission(int pack, int level)
{
    const LevelDesign* design = LevelsConfig::Instance().FindLevel(pack, level);
    if (!design || design->Stages.empty())
        return nullptr;
    return &design->GetStage(0, -1).GetMission(0);
}

std::string_view OutcomeWord(bool win)
{
    return win ? "win" : "lose";
}

// Hue, saturation and value, each 0 to 1.
Color FromHsv(float hue, float saturation, float value, float alpha)
{
    // The hue circle is cut into six sectors, and f is the way through the current one. Hue 0.5
    // with saturation and value 1 gives h = 3, sector 3, f = 0, p = 0 and q = 1, which is {0, 1,
    // 1}, cyan. The % 6 brings an h that rounds up to 6 back to the red of sector 0.
    const float h = Repeat(hue, 1) * 6;
    const int sector = int(h) % 6;
    const float f = h - std::floor(h);
    const float p = value * (1 - saturation);
    const float q = value * (1 - saturation * f);
    const float t = value * (1 - saturation * (1 - f));
    switch (sector) {
    case 0:
        return {value, t, p, alpha};
    case 1:
        return {q, value, p, alpha};
    case 2:
        return {p, value, t, alpha};
    case 3:
        return {p, q, value, alpha};
    case 4:
        return {t, p, value, alpha};
    default:
        return {value, p, q, alpha};
    }
}

} // namespace

// The tint.

void ResultShaderController::OnCreate()
{
    // Writes the starting state at once. With the defaults of ShaderState that is white at alpha
    // 0, so the cover does not show before the first blend.
    Apply();
}

void ResultShaderController::Apply()
{
    if (_material)
        _material->color = FromHsv(_current.hue, _current.saturation, _current.intensity, _current.opacity);
}

void ResultShaderController::InterpolateTo(ShaderState state, float time)
{
    // The old blend has to stop first, since two running together would both write _current in the
    // same frames. Stopping leaves _current at its last value, from which the new blend starts.
    _blend.Stop();
    _blend = StartSequence(Blend(state, time));
}

void ResultShaderController::InterpolateTo(float intensity, float hue, float saturation, float opacity, float time)
{
    InterpolateTo({intensity, hue, saturation, opacity}, time);
}

Sequence ResultShaderController::Blend(ShaderState target, float time)
{
    const ShaderState start = _current;
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Time::Delta();
        const float t = time > 0 ? Clamp01(elapsed / time) : 1;
        _current = {Lerp(start.intensity, target.intensity, t), Lerp(start.hue, target.hue, t),
                    Lerp(start.saturation, target.saturation, t), Lerp(start.opacity, target.opacity, t)};
        Apply();
        co_await NextFrame();
    }
    _current = target;
    Apply();
}

// The garage's badge.

void LevelResultMarkerController::OnCreate()
{
    MarkerSystem::OnCreate();
    // Show calls ReInit itself when the screen opens; this subscription repeats it after a bonus
    // has been taken.
    if (_hudResults)
        _hudResults->onTakedRewardFromRewardedAd.Add(this, &LevelResultMarkerController::ReInit);
}

void LevelResultMarkerController::ReInit()
{
    if (_btnGarageMarker && _btnGarageMarker->marker)
        _btnGarageMarker->SetStateMarker(IsExistGarageMarker());
}

// The screen.

std::string HUD_Results::LevelName(int pack, int level)
{
    // Tested before the mission is looked up, so the tutorial keeps its name whatever its first
    // mission is.
    if (IsTutorialLevel(pack, level))
        return Localize("TUTORIAL");
    if (const MissionDesign* mission = FirstMission(pack, level);
        mission && mission->MissionType == MissionType::BossKilled) {
        const EnemiesConfig::EnemyData* boss = EnemiesConfig::Instance().GetEnemyByType(mission->BossType);
        // A boss that the config does not know still gets a name, with 0 as its index.
        return fmt::format("{} {}", Localize("BOSS"), boss ? boss->bossIndex : 0);
    }
    return fmt::format("{}{}", MissionsConfig::Instance().GetPackSimbol(pack), level);
}

std::string HUD_Results::FormatTime(float seconds)
{
    // Cuts fractions off and lifts negative input to 0: 59.9 gives "00:59" and -3 gives "00:00".
    const int whole = std::max(int(seconds), 0);
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

std::string HUD_Results::MissionOutcome(bool win, int stageCurrent, int stageMax, bool wasCompletedBefore)
{
    // A win takes stageCurrent as the stage just played, and 0 as the sign that the last one was
    // finished: 0 of 3 gives "03_win". A loss adds one, so stageCurrent 1 gives "02_lose".
    const int stage = win ? (stageCurrent == 0 ? stageMax : stageCurrent) : stageCurrent + 1;
    return fmt::format("{}_{}", wasCompletedBefore ? "00" : TwoDigits(stage), OutcomeWord(win));
}

void HUD_Results::OnCreate()
{
    const std::pair<FuncEvents, void (HUD_Results::*)()> exits[] = {{FuncEvents::GoToGarage, &HUD_Results::OnClickGoToGarage},
                                                                   {FuncEvents::GoToMap, &HUD_Results::OnClickGoToMap},
                                                                   {FuncEvents::Restart, &HUD_Results::OnClickRestart}};
    // Exits without a button in the dictionary are skipped. The lambda copies the member pointer,
    // because the table is gone when OnCreate returns.
    for (const auto& [exit, handler] : exits) {
        if (const Ref<CustomButton>* button = _funcButtons.TryGetValue(exit); button && *button)
            (*button)->onClick.Add(this, [this, handler] { (this->*handler)(); });
    }
    if (_panelVideoReward)
        _panelVideoReward->onTakeReward.Add(this, &HUD_Results::OnTakeReward);
}

void HUD_Results::OnClick(FuncEvents exit)
{
    if (_onFuncEvent)
        _onFuncEvent(_win, exit);
}

void HUD_Results::Show(bool isWin, int multiplier, TakeReward onTakeReward, FuncEvent onFuncEvent,
                       const LevelLoot& loot, float time, bool starOnLevel)
{
    // These fields come before everything else: ShowButtons and LogAnalytics read _win, and the
    // sequences started below read the ruby sums later on.
    _win = isWin;
    _onTakeReward = std::move(onTakeReward);
    _onFuncEvent = std::move(onFuncEvent);
    _rewardCurrency = loot.Currency();
    _multiplier = multiplier;
    // Just the extra, since the run's own rubies are counted separately: 100 rubies with
    // multiplier 5 give 400, and multiplier 1 gives 0.
    _rewardAddDelta = (_multiplier - 1) * _rewardCurrency;

    const Progress::Levels& levels = Progress::levels();
    const int pack = levels.LastLoad_Pack;
    const int level = levels.LastLoad_Level;
    // The first level has no x5 offer.
    if (_multiplier > 1 && !(pack == 1 && level == 1))
        StartSequence(OfferBonus());

    ShowButtons();
    if (_win && _resultShaderController)
        _resultShaderController->AnimEvent_InterpolateToStateWin();
    GameFuncs::DoActionAfterOneFrame(WhileAlive(this, [this] {
        // Both parameters are set in one callback, the outcome first, so the screen is not
        // switched on with the is_WIN of an earlier run.
        _showAnimator->SetBool(kIsWin, _win);
        _showAnimator->SetBool(GameConstants::AnimatorParam_IsOn, true);
    }));
    if (_defeatGO)
        _defeatGO->SetActive(!_win);
    if (_victoryGO)
        _victoryGO->SetActive(_win);

    LogAnalytics();

    TimeSpent_Text->SetText("00:00");
    AliansKilled_Text->SetText("0");
    LevelNum->SetText(LevelName(pack, level));
    if (IsTutorialLevel(pack, level)) {
        AnalyticsManager::LogEvent(EventCategoty::controls, EventAction::controls, "default");
        AnalyticsManager::LogEventFA("controls", "controls", "default");
    }

    // ShowDelayer takes the loot by value. It goes on long after Show has returned, when the
    // caller's object behind the reference may be gone.
    StartSequence(ShowDelayer(loot, time, starOnLevel));
    if (_markerSystem)
        _markerSystem->ReInit();
}

// Runs beside ShowDelayer without waiting for it, so the offer can appear while the loot is still
// being dealt out.
Sequence HUD_Results::OfferBonus()
{
    co_await RealSeconds(kBonusOfferDelay);
    if (!_panelVideoReward)
        co_return;
    _panelVideoReward->Show();
    _panelVideoReward->Init(ResourcesType::Ruby, _rewardAddDelta);
}

void HUD_Results::ShowButtons()
{
    GameFuncs::DoActionAfterOneFrame(WhileAlive(this, [this] {
        if (_animFuncGarageRestart)
            _animFuncGarageRestart->Show();
    }));

    const auto* boxes = Progress::tutorial().FindBy(TutorialConfig::Pattern::Type::Garage_Boxes);
    // Without a garage the map takes its button's place, so that a run always has a way out.
    const bool garage = Garage_Controller::IsAvailable();
    // With a garage, a loss shows garage and restart, and a win shows the garage, joined by the
    // map once the Garage_Boxes tutorial is complete. No record of that tutorial counts as not
    // complete.
    const bool mapOpen = !garage || (_win && boxes && boxes->isComplete);
    const std::pair<FuncEvents, bool> shown[] = {
        {FuncEvents::GoToGarage, garage}, {FuncEvents::Restart, !_win}, {FuncEvents::GoToMap, mapOpen}};
    for (const auto& [exit, visible] : shown) {
        if (const Ref<CustomButton>* button = _funcButtons.TryGetValue(exit); button && *button)
            (*button)->Owner().SetActive(visible);
    }
}

void HUD_Results::LogAnalytics() const
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    const Progress::Levels& levels = Progress::levels();
    const int pack = levels.LastLoad_Pack;
    const int number = levels.LastLoad_Level;
    const std::string symbol = MissionsConfig::Instance().GetPackSimbol(level ? level->Pack : pack);

    // Pack 0, which holds the tutorial, sends no mission event; the result_level event below goes
    // out for every pack.
    if (pack != 0) {
        const Progress::Levels::LevelClass* record = levels.GetCurrentLevel();
        const std::string outcome =
            MissionOutcome(_win, record ? record->StageCurrent : 0, record ? record->StageMax : 0,
                           level && level->isCompletedProgressLevelAtStartLevel);
        // Pack 1, level 3, won with stageCurrent 0 and stageMax 3 gives "01_03_03_win(win)".
        const std::string label = fmt::format("{}_{}_{}({})", TwoDigits(pack), TwoDigits(number), outcome,
                                              OutcomeWord(_win));
        AnalyticsManager::LogEvent(EventCategoty::level_mission, fmt::format("{}{}", symbol, number), label);
        AnalyticsManager::LogEventFA(fmt::format("level_{}{}", symbol, level ? level->Level : number), "mission",
                                     outcome);
    }

    AnalyticsManager::LogEvent(EventCategoty::result_level, _win ? EventAction::win : EventAction::lose,
                               fmt::format("{}_{}", pack, number));

    if (!level || !level->IsCurrentStage_BossKilled)
        return;
    const MissionDesign* mission = FirstMission(pack, number);
    if (!mission)
        return;
    // Stays empty for a boss other than these three, and then no boss event is sent.
    std::optional<EventAction> action;
    switch (mission->BossType) {
    case Pool::Enemy::Car_Enemy_Boss_01:
        action = EventAction::boss1;
        break;
    case Pool::Enemy::Car_Enemy_Boss_02:
        action = EventAction::boss2;
        break;
    case Pool::Enemy::Car_Enemy_Boss_03:
        action = EventAction::boss3;
        break;
    default:
        break;
    }
    if (action)
        AnalyticsManager::LogEvent(EventCategoty::result_boss, *action, OutcomeWord(_win));
}

Sequence HUD_Results::ShowDelayer(LevelLoot loot, float time, bool starOnLevel)
{
    Resources->Init();

    if (_win) {
        co_await Seconds(kVictoryViewDelay);
        if (_victoryGO)
            _victoryGO->SetActive(true);
        const Progress::Levels& levels = Progress::levels();
        if (IsTutorialLevel(levels.LastLoad_Pack, levels.LastLoad_Level))
            Progress::game().Tutorial_StartLevel_Compleate = true;
    }

    co_await Seconds(kBeforeStar);
    if (_win && starOnLevel) {
        if (_starAnimator)
            _starAnimator->SetBool(GameConstants::AnimatorParam_IsOn, true);
        co_await Seconds(kStarFor);
    }

    // Both counters are started, not awaited: they run side by side for their second, and the loot
    // row begins while they are still counting.
    StartSequence(CountTime(time));
    StartSequence(CountKills());
    co_await Seconds(kAfterCounters);

    Resources->SetCurrency(_rewardCurrency, 0);
    // Awaited, so the take animation cannot start before the last item of the row has been shown.
    co_await Resources->SetResources(std::move(loot));

    co_await Seconds(kBeforeTake);
    co_await Seconds(kBeforeTake);
    if (Take_Animator)
        Take_Animator->SetBool(GameConstants::AnimatorParam_IsOn, true);
}

Sequence HUD_Results::CountTime(float time)
{
    for (float t = 0;;) {
        // Capped at 1, so the last pass writes the exact time before the loop ends. For 90
        // seconds, t = 0.5 shows "00:45".
        t = std::min(t + Time::Delta() / kCountSeconds, 1.0f);
        TimeSpent_Text->SetText(FormatTime(time * t));
        if (t >= 1)
            co_return;
        co_await NextFrame();
    }
}

Sequence HUD_Results::CountKills()
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    // Read once at the start, so a kill booked during the count does not move its goal. Without a
    // level controller the text stays at 0.
    const int count = level ? level->GetEnemyDeathCount() : 0;
    for (float t = 0;;) {
        t = std::min(t + Time::Delta() / kCountSeconds, 1.0f);
        AliansKilled_Text->SetText(fmt::format("{}", HUD_SetResources_Result::CountUpValue(0, count, t)));
        if (t >= 1)
            co_return;
        co_await NextFrame();
    }
}

void HUD_Results::OnTakeReward()
{
    // The callback comes before the event, so that listeners see whatever it has changed.
    if (_onTakeReward)
        _onTakeReward(_rewardAddDelta);
    onTakedRewardFromRewardedAd.Raise();
    RecalculateRuby();
    if (_panelVideoReward) {
        _panelVideoReward->Hide();
        _panelVideoReward->SetInteractibleVideoButton(false);
    }
}

// Starts the ruby animation and hands over SetCurrency as the action to run when the animation
// raises its event; the number does not move before that.
void HUD_Results::RecalculateRuby()
{
    Resources->RacalculateRuby(WhileAlive(this, [this] { SetCurrency(); }));
}

void HUD_Results::SetCurrency()
{
    // With 100 rubies and multiplier 5 the text counts from 100 to 500. With no rubies the start
    // is 0, and the row then writes the total without counting.
    Resources->SetCurrency(_rewardCurrency * _multiplier, _rewardCurrency);
}

} // namespace brumvex
