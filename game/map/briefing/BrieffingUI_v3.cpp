/*
 * Fills the level briefing on the map and the panel for a start without bombs.
 * BrieffingUI_v3::ReInitContent loads a level's design and progress into its fields, chooses one
 * view by the level's condition, has the matching generator build a model from those fields, and
 * hands it to the view. A click on a stage button climbs from the button through the stage, the
 * strip and the common view back to ReInitContent, which redraws for that stage. The start button
 * either raises onPressStart or, on a locked level, plays a reminder. Both panels add their game
 * state when shown and remove it when hidden.
 */
#include "game/map/briefing/BrieffingUI_v3.h"
#include "game/map/briefing/Map_UI_Brieffing_ButsNextLevel.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ScrollView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/core/config/EnemiesConfig.h"
#include "game/core/config/GameConstants.h"
#include "game/core/config/ProxyEnumData.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/core/toolkit/Localize.h"
#include "game/level/MissionsConfig.h"
#include "game/map/Map_Controller.h"
#include "game/map/briefing/BrieffingViewLocked.h"
#include "game/map/interface/Map_UI.h"
#include "game/map/planet/MapCameraRotator.h"
#include "game/map/planet/Map_Planet.h"
#include "game/progress/GameSection.h"
#include "game/rewards/GiftBoxesConfig.h"
#include "game/shop/MapShop.h"

#include <algorithm>

namespace brumvex {

REGISTER_COMPONENT(BrieffingMissionView)
REGISTER_COMPONENT(Map_UI_Brieffing_TopStars_Star)
REGISTER_COMPONENT(Map_UI_Brieffing_TopStars)
REGISTER_COMPONENT(BrieffingStageState)
REGISTER_COMPONENT(BrieffingStage)
REGISTER_COMPONENT(BrieffingStateStagesManager)
REGISTER_COMPONENT(BrieffingViewCommon)
REGISTER_COMPONENT(BrieffingViewBoss)
REGISTER_COMPONENT(BrieffingViewBox)
REGISTER_COMPONENT(BrieffingViewComingSoon)
REGISTER_COMPONENT(BrieffingUI_v3)
REGISTER_COMPONENT(PanelNoBombsEquiped)

namespace {

// How long the start button stays off after a press.
constexpr float kStartBlockSeconds = 2;

// Panels are optional in these views, so an unset reference is passed over.
template <class T>
void SwitchPanel(const Ref<T>& panel, bool on)
{
    if (panel)
        panel->SwitchTo(on);
}

} // namespace

// The pack's symbol and the level number are joined without a space, after the localised word.
std::string LevelCaption(int pack, int level)
{
    return Localize("LEVEL") + " " + MissionsConfig::Instance().GetPackSimbol(pack) + std::to_string(level);
}

std::string BossCaption(Pool::Enemy boss, int pack, int level)
{
    // A stage whose main mission names no boss the enemies table knows is captioned as any level.
    const EnemiesConfig::EnemyData* enemy =
        boss == Pool::Enemy::none ? nullptr : EnemiesConfig::Instance().GetEnemyByType(boss);
    if (!enemy)
        return LevelCaption(pack, level);
    return Localize("BOSS LEVEL") + " " + Localize(enemy->name);
}

// --- Parts of the views --------------------------------------------------------------------------------------------

void BrieffingMissionView::SetModel(const AbstractBrieffingModel::Mission& mission)
{
    SetSprite(mission.Ico());
    SetCaption(mission.GetLocalizedDescriptionWithTarget());
    // Old rewards go before the early return, otherwise a mission without rewards would still show
    // those of the one before.
    _ierarchyItemsRewards.DestroyAll();
    if (!mission.rewards || !_ierarchyItemsRewards.itemTemplate)
        return;
    for (const ModelReward& reward : *mission.rewards) {
        ItemRewardView& view = _ierarchyItemsRewards.CreateNewItem();
        view.SetSprite(ProxyEnumData::GetSpriteBy(reward.enumType, reward.idEquipment));
        // Only equipment gets a tier outline; for other rewards the tier is not used here.
        if (reward.enumType.Is<EquipmentType>())
            view.OutlineGadgets(reward.idTier, reward.idEquipment, reward.enumType.As<EquipmentType>());
        view.SetCount(reward.quantity);
    }
}

void BrieffingMissionView::SetSprite(Sprite sprite)
{
    if (_img)
        _img->sprite = std::move(sprite);
}

void BrieffingMissionView::SetCaption(std::string caption)
{
    if (_caption)
        _caption->SetText(std::move(caption));
}

void Map_UI_Brieffing_TopStars_Star::Init(bool compleate, bool newAnimation)
{
    Owner().SetActive(true);
    // A star that is not earned is only made visible; its animator is left alone.
    if (!compleate || !StateAnimator)
        return;
    StateAnimator->SetBool(GameConstants::AnimatorParam_IsOn, true);
    // A zero-length fade puts the star straight into its completed look, with no transition to
    // watch.
    if (!newAnimation)
        StateAnimator->CrossFade("tarsk_brieffing_starItm_completed", 0);
}

// Shows count stars with the first currentStage of them filled: Init(3, 2) gives two filled stars
// and an empty third.
void Map_UI_Brieffing_TopStars::Init(int count, int currentStage)
{
    // All are hidden first, so that stars left from a level with more stages do not linger.
    for (const Ref<Map_UI_Brieffing_TopStars_Star>& star : Stars) {
        if (star)
            star->Owner().SetActive(false);
    }
    if (Stars.empty() || !Stars.front())
        return;
    for (int i = 0; i < count; ++i) {
        // The list grows on demand and keeps its clones for later calls. With 2 stars and a count
        // of 4, clones are added at i = 2 and i = 3. Since i rises by one, each new star lands
        // exactly at index i. The first star serves as the template, which is why the method gives
        // up above when it is missing.
        if (i >= int(Stars.size())) {
            Object& first = Stars.front()->Owner();
            Stars.push_back(Instantiate(first, first.Parent()).Get<Map_UI_Brieffing_TopStars_Star>());
        }
        if (Stars[i])
            Stars[i]->Init(i < currentStage, i == currentStage);
    }
}

void BrieffingStageState::OnCreate()
{
    if (_btn)
        _btn->clicked.Add(this, &BrieffingStageState::OnClick);
}

void BrieffingStage::OnCreate()
{
    if (_brieffingStageState)
        _brieffingStageState->onClick.Add(this, &BrieffingStage::OnClickStageState);
}

// Sets the highlight only; whether the stage is completed or locked is shown by separate panels
// that the common view switches.
void BrieffingStage::SwitchTo(SelectedStates state)
{
    _selectedState = state;
    if (_selectedStateAnimator)
        _selectedStateAnimator->SetBool(GameConstants::AnimatorParam_IsOn, state == SelectedStates::Select);
}

void BrieffingStateStagesManager::OnCreate()
{
    for (int i = 0; i < int(_brieffingStateStages.size()); ++i) {
        if (const Ref<BrieffingStage>& stage = _brieffingStateStages[i]) {
            // The index is captured by value and becomes the stage index for every listener, so
            // the order of the buttons in the list must be the order of the stages. An empty slot
            // still uses up its index.
            stage->onClick.Add(this, [this, i](BrieffingStage::SelectedStates state) {
                Log("OnClick {}", i);
                onClickStage.Raise(i, state);
            });
        }
    }
}

// --- The views -----------------------------------------------------------------------------------------------------

void BrieffingViewCommon::OnCreate()
{
    if (_brieffingStateStagesManager)
        _brieffingStateStagesManager->onClickStage.Add(this, &BrieffingViewCommon::OnClickStage);
}

void BrieffingViewCommon::OnClickStage(int stageIndex, BrieffingStage::SelectedStates state)
{
    // Clicks before the first model are dropped. The model travels with the event so that the
    // listener learns which level the strip belongs to.
    if (_model)
        onClickStage.Raise(*_model, stageIndex, state);
}

void BrieffingViewCommon::SetModel(std::shared_ptr<AbstractBrieffingModel> model)
{
    // A model of another type casts to null, and the view then keeps what it last drew. The shared
    // pointer keeps the model alive after the refresh, for later clicks and for the caption.
    _model = std::dynamic_pointer_cast<BrieffingCommonModel>(model);
    if (!_model)
        return;
    if (_mainMissionView)
        _mainMissionView->SetModel(_model->mainMission);
    _additionsMissionsItems.DestroyAll();
    if (_additionsMissionsItems.itemTemplate) {
        for (const AbstractBrieffingModel::Mission& mission : _model->additionMissionsModels)
            _additionsMissionsItems.CreateNewItem().SetModel(mission);
    }
    if (_starsManager)
        _starsManager->Init(_model->maxStars, _model->currentStars);

    if (_brieffingStateStagesManager) {
        // With every star earned there is no stage left to choose, so the whole strip goes.
        if (_model->IsCompletedLevel()) {
            _brieffingStateStagesManager->Hide();
        } else {
            _brieffingStateStagesManager->Show();
            const std::vector<StageModel>& stages = _model->levelModel.stages;
            const std::vector<Ref<BrieffingStage>>& buttons = _brieffingStateStagesManager->Stages();
            for (int i = 0; i < int(buttons.size()); ++i) {
                const Ref<BrieffingStage>& button = buttons[i];
                if (!button)
                    continue;
                // A strip longer than the level has buttons for stages that do not exist.
                if (i >= int(stages.size())) {
                    button->Hide();
                    continue;
                }
                button->Show();
                button->SwitchTo(i == _model->indexStage ? BrieffingStage::SelectedStates::Select
                                                         : BrieffingStage::SelectedStates::UnSelect);
                // If stage 0 of three is won and the others are not, stage 0 shows the completed
                // panel, stage 1 neither panel, and stage 2 the locked one, because stage 1 before
                // it is not won.
                SwitchPanel(button->CompletedPanel(), stages[i].IsCompleted());
                SwitchPanel(button->LockedPanel(), !stages[i].IsAccessible());
            }
        }
    }
    SwitchPanel(_panelPusherCompleted, _model->IsCompletedLevel());
    SwitchPanel(_panelRocketPart, _model->isShowRocketPart);
    SwitchPanel(_panelSecretPlace, _model->isShowSecretPlace);
}

std::string BrieffingViewCommon::GetCaption()
{
    return _model ? LevelCaption(_model->pack, _model->level) : std::string();
}

void BrieffingViewBoss::SetModel(std::shared_ptr<AbstractBrieffingModel> model)
{
    _model = std::dynamic_pointer_cast<BrieffingBossModel>(model);
    if (!_model)
        return;
    if (_missionView)
        _missionView->SetModel(_model->mainMission);
    if (_starsManager)
        _starsManager->Init(_model->maxStars, _model->currentStars);
    // The two panels exclude each other: one is for a beaten boss, the other for one still to
    // beat.
    SwitchPanel(_missionComplited, _model->isWinned);
    SwitchPanel(_connector, !_model->isWinned);
}

std::string BrieffingViewBoss::GetCaption()
{
    // The boss model carries no pack or level, so both come from the map, or are 0 without one.
    // They matter only when BossCaption falls back to the plain level caption.
    const Ref<Map_Controller> map = Map_Controller::Instance();
    const int pack = map ? map->GetCurrentPack() : 0;
    const int level = map ? map->GetCurrentLevel() : 0;
    return _model ? BossCaption(_model->bossType, pack, level) : std::string();
}

void BrieffingViewBox::SetModel(std::shared_ptr<AbstractBrieffingModel> model)
{
    _model = std::dynamic_pointer_cast<BrieffingBoxModel>(model);
    if (!_model)
        return;
    if (_starsManager)
        _starsManager->Init(_model->maxStars, _model->currentStars);
    if (_boxIco)
        _boxIco->sprite = _model->boxIco;
}

std::string BrieffingViewBox::GetCaption()
{
    return _model ? LevelCaption(_model->pack, _model->level) : std::string();
}

void BrieffingViewComingSoon::SetModel(std::shared_ptr<AbstractBrieffingModel> model)
{
    // This view draws nothing from the model itself; it is kept for GetCaption.
    _model = std::dynamic_pointer_cast<BrieffingComingSoonModel>(model);
}

std::string BrieffingViewComingSoon::GetCaption()
{
    return _model ? LevelCaption(_model->pack, _model->level) : std::string();
}

// --- The panel -----------------------------------------------------------------------------------------------------

void BrieffingUI_v3::OnCreate()
{
    using enum BrieffingViewType;
    // One generator per view type. ReInitContent looks the key up with at(), which throws for a
    // type without an entry, so a new view type must be added here too.
    _generateBrieffingModelDict = {
        {BossView, [this] { return GenerateBrieffingBossModel(); }},
        {CommonView, [this] { return GenerateBrieffingCommonModel(); }},
        {BoxView, [this] { return GenerateBrieffingBoxModel(); }},
        {Locked, [this] { return GenerateBrieffingLockedModel(); }},
        {ComingSoon, [this] { return GenerateBrieffingComingSoonModel(); }},
    };
    // Only the common view has a strip of stages to listen to. The cast also yields null when no
    // such view is set, and then nothing is subscribed.
    if (const Ref<BrieffingViewCommon> common = dynamic_cast<BrieffingViewCommon*>(View(CommonView).Get()))
        common->onClickStage.Add(this, &BrieffingUI_v3::BrieffingViewCommon_onClickStage);
}

// Paired with OnDisable: each enabling adds one subscription and each disabling removes it, so one
// press is not handled twice after the panel is switched off and on.
void BrieffingUI_v3::OnEnable()
{
    if (_btnStart)
        _btnStart->onClick.Add(this, &BrieffingUI_v3::OnPressStart);
}

void BrieffingUI_v3::OnDisable()
{
    if (_btnStart)
        _btnStart->onClick.RemoveAll(this);
}

// Scans the pairs in order and returns the first match. The result is empty for an unknown type
// and also for a pair whose view is unset, so callers check it.
Ref<AbsctractBrieffingView> BrieffingUI_v3::View(BrieffingViewType type) const
{
    for (const auto& pair : _viewsDicts.keyValuePairs) {
        if (pair.Key == type)
            return pair.Value;
    }
    return {};
}

void BrieffingUI_v3::Show()
{
    // Showing twice must not add the state a second time.
    if (IsShowed())
        return;
    // The state comes first, so that whoever hears of the showing sees it on top.
    Game::AddNextState(GameState::Briffing);
    AnimPanel::Show();
}

void BrieffingUI_v3::Hide()
{
    // This stands before the IsShowed check, so the unlock offer is dismissed even when the
    // briefing itself is not on screen.
    if (const Ref<Map_Controller> map = Map_Controller::Instance(); map && map->UI && map->UI->specOfferUnlockLevel)
        map->UI->specOfferUnlockLevel->Hide();
    if (!IsShowed())
        return;
    Game::RemoveState(GameState::Briffing);
    AnimPanel::Hide();
}

// Redraws everything for one level. A stageIndex of -1 stands for the current stage in the
// player's progress. The fields set here are what the generators and OnPressStart read, so they
// must be filled before a model is built.
void BrieffingUI_v3::ReInitContent(int pack, int level, int stageIndex)
{
    _pack = pack;
    _level = level;
    const LevelModel levelModel(pack, level);
    // Every view is hidden first, so at most the one chosen below ends up visible, and none does
    // when the level or its view cannot be found.
    for (const auto& pair : _viewsDicts.keyValuePairs) {
        if (pair.Value)
            pair.Value->Hide();
    }

    _progressLevel = Progress::levels().GetLevel(pack, level);
    _levelCnf = LevelsConfig::Instance().FindLevel(pack, level);
    if (!_progressLevel || !_levelCnf || _levelCnf->Stages.empty()) {
        LogWarning("The briefing has no level {}_{}", pack, level);
        return;
    }
    if (stageIndex == -1)
        stageIndex = _progressLevel->StageCurrent;
    // An index out of range is pulled to the nearest stage: with 3 stages, 5 becomes 2. The check
    // for empty Stages above keeps the upper bound from falling to -1, below the lower one, which
    // std::clamp does not allow.
    _stageIndex = std::clamp(stageIndex, 0, int(_levelCnf->Stages.size()) - 1);
    // The progress may hold fewer stages than the design. The stage is then null, which
    // IsMainMissionWon reads as not won.
    _progressStage = _stageIndex < int(_progressLevel->stages.size()) ? &_progressLevel->stages[_stageIndex] : nullptr;
    _stageCnf = &_levelCnf->Stages[_stageIndex];
    _currentStars = _progressLevel->StarsCurrent;
    // One star can be earned per stage, so the number of stages is the maximum.
    _maxStars = int(_levelCnf->Stages.size());
    _isUnlockedLevel = Progress::levels().IsUnlockedLevel(pack, level);

    // Where the paired stages do not reach this index, only stage 0 counts as open. The start
    // controls are therefore hidden for a later stage whose predecessor is not won.
    const bool accessible =
        _stageIndex < int(levelModel.stages.size()) ? levelModel.GetIsAccessible(_stageIndex) : _stageIndex == 0;
    if (_goStartFunctional)
        _goStartFunctional->SetActive(accessible);
    // This depends on the level being unlocked, while the block above depends on the stage, so the
    // two can differ.
    if (_btnStart)
        _btnStart->StateManager.SwitchState(_isUnlockedLevel ? ButtonStateManager::States::Normal
                                                             : ButtonStateManager::States::UnActive);

    _absctractBrieffingView = {};
    using enum BrieffingViewType;
    if (_isUnlockedLevel) {
        // An unlocked level needs no offer to unlock it.
        if (const Ref<Map_Controller> map = Map_Controller::Instance(); map && map->UI && map->UI->specOfferUnlockLevel)
            map->UI->specOfferUnlockLevel->Hide();
        const Progress::Levels& levels = Progress::levels();
        // The box view is for the level that holds the box, not for any level while the box is about.
        const bool boxHere =
            levels.IsBoxActivate_onCurrentLevel() && levels.BoxOnLevel_Pack == pack && levels.BoxOnLevel_Level == level;
        // The order sets the priority: a boss level keeps its boss view even while it holds the
        // box, and the common view takes what remains.
        _viewKey = _levelCnf->IsBossLevel() ? BossView : boxHere ? BoxView : CommonView;
    } else {
        // A level marked as coming soon gets that view rather than the locked one.
        _viewKey = _levelCnf->IsLocked_ComingSoon ? ComingSoon : Locked;
    }

    _absctractBrieffingView = View(_viewKey);
    if (!_absctractBrieffingView) {
        LogWarning("The briefing has no view {}", EnumName(_viewKey));
        return;
    }
    const std::shared_ptr<AbstractBrieffingModel> model = _generateBrieffingModelDict.at(_viewKey)();
    _absctractBrieffingView->Show();
    // The model must be set before GetCaption is called, since the views build their captions from
    // it and return an empty one without it.
    _absctractBrieffingView->SetModel(model);
    if (_caption)
        _caption->SetText(_absctractBrieffingView->GetCaption());
    SwitchPanel(_panelCompleted, model->IsCompletedLevel());
}

// A missing stage record or a main index beyond the recorded missions counts as not won, so the
// rewards of the first win are shown.
bool BrieffingUI_v3::IsMainMissionWon() const
{
    if (!_progressStage || !_stageCnf)
        return false;
    const int main = _stageCnf->mainMissionIndex;
    return main < int(_progressStage->missions.size()) && _progressStage->missions[main].IsWinned();
}

std::shared_ptr<AbstractBrieffingModel> BrieffingUI_v3::GenerateBrieffingBossModel() const
{
    auto model = std::make_shared<BrieffingBossModel>();
    const bool won = IsMainMissionWon();
    model->mainMission = GenerateMissionModel(_stageCnf->MainMission(), true, won);
    model->bossType = _stageCnf->MainMission().BossType;
    model->isWinned = won;
    model->currentStars = _currentStars;
    model->maxStars = _maxStars;
    return model;
}

std::shared_ptr<AbstractBrieffingModel> BrieffingUI_v3::GenerateBrieffingCommonModel() const
{
    // The constructor builds its own LevelModel in place. That one cannot be copied, and the view
    // needs it beyond this call to answer for its stages.
    auto model = std::make_shared<BrieffingCommonModel>(_pack, _level);
    model->mainMission = GenerateMissionModel(_stageCnf->MainMission(), true, IsMainMissionWon());
    for (const int k : _stageCnf->AdditionMissionIndexes()) {
        // An extra mission without a progress record counts as not won and shows its first-win
        // rewards.
        const bool won =
            _progressStage && k < int(_progressStage->missions.size()) && _progressStage->missions[k].IsWinned();
        model->additionMissionsModels.push_back(GenerateMissionModel(_stageCnf->Missions[k], false, won));
    }
    const Progress::Game& game = Progress::game();
    // The part is announced only after the tutorial cinematic, on a level that has one (-1 means
    // none), and while the progress lists it as not yet found.
    if (game.Tutorial_RocketDestroy_Cinematic_Compleate && _levelCnf->RocketPartID != -1) {
        const Progress::Game::RocketPart* part = game.GetRocketPart(_levelCnf->RocketPartID);
        model->isShowRocketPart = part && !part->IsFound;
    }
    model->isShowSecretPlace = _levelCnf->isExistSecretPlace && !_progressLevel->IsSecretComplete;
    model->indexStage = _stageIndex;
    model->currentStars = _currentStars;
    model->maxStars = _maxStars;
    return model;
}

std::shared_ptr<AbstractBrieffingModel> BrieffingUI_v3::GenerateBrieffingBoxModel() const
{
    auto model = std::make_shared<BrieffingBoxModel>();
    // The box hunt is no mission of the level's design, so a blank one is made with just its type
    // set. Passing it as already won keeps GenerateMissionModel from putting a star in front of
    // its rewards.
    MissionDesign hunt;
    hunt.MissionType = MissionType::FindBox_onLevel;
    model->mainMission = GenerateMissionModel(hunt, true, true);
    // Without a configured box of this type the icon stays empty, and the view still opens.
    if (const auto* box = GiftBoxesConfig::Instance().GetGiftBoxByType(Progress::levels().BoxOnLevel_Type))
        model->boxIco = box->Ico;
    model->pack = _pack;
    model->level = _level;
    model->currentStars = _currentStars;
    model->maxStars = _maxStars;
    return model;
}

std::shared_ptr<AbstractBrieffingModel> BrieffingUI_v3::GenerateBrieffingLockedModel() const
{
    // The stage's main mission and boss are filled in even though the level cannot be played yet,
    // so the view can tell what waits there.
    auto model = std::make_shared<BrieffingLockedModel>();
    model->mainMission = GenerateMissionModel(_stageCnf->MainMission(), true, IsMainMissionWon());
    model->isBossLevel = _levelCnf->IsBossLevel();
    model->bossType = _stageCnf->MainMission().BossType;
    model->pack = _pack;
    model->level = _level;
    model->currentStars = _currentStars;
    model->maxStars = _maxStars;
    return model;
}

std::shared_ptr<AbstractBrieffingModel> BrieffingUI_v3::GenerateBrieffingComingSoonModel() const
{
    auto model = std::make_shared<BrieffingComingSoonModel>();
    // There is no mission to describe yet. The empty optional makes a mission view stop before it
    // creates any reward items.
    model->mainMission = {MissionType::none, -1, std::nullopt};
    model->pack = _pack;
    model->level = _level;
    model->currentStars = _currentStars;
    model->maxStars = _maxStars;
    return model;
}

void BrieffingUI_v3::OnPressStart()
{
    if (_isUnlockedLevel) {
        // Switched off before the event is raised, so that a quick second press does not raise
        // onPressStart again.
        if (_btnStart && _btnStart->btn)
            _btnStart->btn->interactable = false;
        onPressStart.Raise();
        // The button comes back after 2 seconds whatever the listeners did. The callback touches
        // this panel's members, hence the tie to its lifetime, and it checks the button again
        // because it may be gone by then.
        GameFuncs::DoActionAfterTime(RealSeconds(kStartBlockSeconds), WhileAlive(this, [this] {
                                         if (_btnStart && _btnStart->btn)
                                             _btnStart->btn->interactable = true;
                                     }));
        return;
    }
    // On a level that is coming soon a press does nothing; only the locked view has something to
    // point at.
    if (_viewKey != BrieffingViewType::Locked)
        return;
    if (const Ref<BrieffingViewLocked> locked =
            dynamic_cast<BrieffingViewLocked*>(View(BrieffingViewType::Locked).Get());
        locked && locked->LevelsToWin_GoTo)
        locked->LevelsToWin_GoTo->AnimRemind();
}

void BrieffingUI_v3::BrieffingViewCommon_onClickStage(const BrieffingCommonModel& model, int stageIndex,
                                                      BrieffingStage::SelectedStates /*state*/)
{
    // A completed stage cannot be chosen again. One that is still closed can be: its mission is
    // shown, but ReInitContent hides the start controls.
    if (stageIndex < int(model.levelModel.stages.size()) && model.levelModel.stages[stageIndex].IsCompleted())
        return;
    Log("YES");
    // Pack and level go in by value, which matters because the refresh replaces the view's model,
    // the very object that model refers to.
    ReInitContent(model.pack, model.level, stageIndex);
}

// --- No bomb -------------------------------------------------------------------------------------------------------

void PanelNoBombsEquiped::Init(Action onPressEquipBomb, Action onPressProceed)
{
    // A later Init replaces both actions. The button subscriptions go to this panel's own handlers
    // and need no change.
    _onPressEquipBomb = std::move(onPressEquipBomb);
    _onPressProceed = std::move(onPressProceed);
}

void PanelNoBombsEquiped::OnEnable()
{
    if (_btnEquipBomb)
        _btnEquipBomb->clicked.Add(this, &PanelNoBombsEquiped::OnPressEquipBomb);
    if (_btnProceed)
        _btnProceed->clicked.Add(this, &PanelNoBombsEquiped::OnPressProceed);
}

// Undoes OnEnable for both buttons, so enabling the panel again does not double the handlers.
void PanelNoBombsEquiped::OnDisable()
{
    for (const Ref<Button>& button : {_btnEquipBomb, _btnProceed}) {
        if (button)
            button->clicked.RemoveAll(this);
    }
}

void PanelNoBombsEquiped::Show()
{
    // Keeps the state from being added twice by repeated calls.
    if (IsShowed())
        return;
    Game::AddNextState(GameState::NoBombsEquiped);
    AnimPanel::Show();
}

void PanelNoBombsEquiped::Hide()
{
    // A panel that is not shown has no state of its own to take away, so the call ends here.
    if (!IsShowed())
        return;
    AnimPanel::Hide();
    // By value: a window opened over this one, the settings say, may be on top of the stack.
    Game::RemoveState(GameState::NoBombsEquiped);
}

} // namespace brumvex
