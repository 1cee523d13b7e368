#pragma once

#include "game/core/interface/Buttons.h"
#include "game/core/interface/IerarchyItems.h"
#include "game/core/interface/Panels.h"
#include "game/core/toolkit/InspectorDictionary.h"
#include "game/map/RocketParts.h"
#include "game/map/briefing/BrieffingModels.h"

#include <functional>
#include <map>
#include <memory>

namespace brumvex {

class Image;
class Map_UI_Brieffing_ButsNextLevel;
class Text;

ENUM(BrieffingViewType, BossView, CommonView, BoxView, Locked, ComingSoon)

/// "LEVEL A3".
std::string LevelCaption(int pack, int level);
/// "BOSS LEVEL" and the boss's name; a boss that the enemies table does not know gives the plain caption.
std::string BossCaption(Pool::Enemy boss, int pack, int level);

/// A view of the briefing, one for each kind of level. Its showing is that of the panel it is.
class IBrieffingView {
public:
    virtual ~IBrieffingView() = default;
    virtual std::string GetCaption() = 0;
    virtual void SetModel(std::shared_ptr<AbstractBrieffingModel> model) = 0;
};

class AbsctractBrieffingView : public Panel, public IBrieffingView {
public:
    Ref<AbstractPanel> _panelPusherCompleted; ///< The view's own mark of a finished level; may be absent

    FIELDS(AbsctractBrieffingView, _panelPusherCompleted)

    virtual BrieffingViewType Type() const = 0;
};

/// One line of a mission: its icon, its text with the target, and its rewards.
class BrieffingMissionView : public Component {
public:
    Ref<Image> _img;
    Ref<Text> _caption;
    IerarchyItems<ItemRewardView> _ierarchyItemsRewards;

    FIELDS(BrieffingMissionView, _img, _caption, _ierarchyItemsRewards)

    void SetModel(const AbstractBrieffingModel::Mission& mission);
    void SetSprite(Sprite sprite);
    void SetCaption(std::string caption);
};

/// One star of the briefing's row.
class Map_UI_Brieffing_TopStars_Star : public Component {
public:
    Ref<Animator> StateAnimator;

    FIELDS(Map_UI_Brieffing_TopStars_Star, StateAnimator)

    void Init(bool compleate, bool newAnimation);
};

/// The row of the level's stars; it grows to the level's number of stages.
class Map_UI_Brieffing_TopStars : public Component {
public:
    std::vector<Ref<Map_UI_Brieffing_TopStars_Star>> Stars;

    FIELDS(Map_UI_Brieffing_TopStars, Stars)

    void Init(int count, int currentStage);
};

/// The button of one stage in the strip.
class BrieffingStageState : public Panel {
public:
    Event<> onClick;
    Ref<Button> _btn;

    FIELDS(BrieffingStageState, _btn)

    void OnClick() { onClick.Raise(); }

private:
    void OnCreate() override;
};

class BrieffingStage : public Panel {
public:
    NESTED_ENUM(SelectedStates, Select, UnSelect)
    NESTED_ENUM(LockedStates, Locked, Unlocked)

    Event<SelectedStates> onClick;
    Ref<AbstractPanel> _completedPanel;
    Ref<AbstractPanel> _lockedPanel;
    Ref<Animator> _selectedStateAnimator;
    Ref<BrieffingStageState> _brieffingStageState;

    FIELDS(BrieffingStage, _completedPanel, _lockedPanel, _selectedStateAnimator, _brieffingStageState)

    Ref<AbstractPanel> CompletedPanel() const { return _completedPanel; }
    Ref<AbstractPanel> LockedPanel() const { return _lockedPanel; }
    void SwitchTo(SelectedStates state);
    using Panel::SwitchTo;
    void OnClickStageState() { onClick.Raise(_selectedState); }

private:
    void OnCreate() override;

    SelectedStates _selectedState = SelectedStates::UnSelect;
};

/// The strip of a level's stages.
class BrieffingStateStagesManager : public Panel {
public:
    Event<int, BrieffingStage::SelectedStates> onClickStage;
    std::vector<Ref<BrieffingStage>> _brieffingStateStages;

    FIELDS(BrieffingStateStagesManager, _brieffingStateStages)

    const std::vector<Ref<BrieffingStage>>& Stages() const { return _brieffingStateStages; }

private:
    void OnCreate() override;
};

/// An ordinary open level: the stage strip, the main mission, the others, and notes of a rocket part or a secret.
class BrieffingViewCommon : public AbsctractBrieffingView {
public:
    Event<const BrieffingCommonModel&, int, BrieffingStage::SelectedStates> onClickStage;
    Ref<BrieffingStateStagesManager> _brieffingStateStagesManager;
    Ref<Map_UI_Brieffing_TopStars> _starsManager;
    Ref<AbstractPanel> _panelRocketPart;
    Ref<AbstractPanel> _panelSecretPlace;
    Ref<BrieffingMissionView> _mainMissionView;
    IerarchyItems<BrieffingMissionView> _additionsMissionsItems;

    FIELDS(BrieffingViewCommon, _brieffingStateStagesManager, _starsManager, _panelRocketPart, _panelSecretPlace,
           _mainMissionView, _additionsMissionsItems)

    BrieffingViewType Type() const override { return BrieffingViewType::CommonView; }
    void SetModel(std::shared_ptr<AbstractBrieffingModel> model) override;
    std::string GetCaption() override;
    const std::vector<Ref<BrieffingStage>>& Stages() const { return _brieffingStateStagesManager->Stages(); }
    void OnClickStage(int stageIndex, BrieffingStage::SelectedStates state);

private:
    void OnCreate() override;

    std::shared_ptr<BrieffingCommonModel> _model;
};

/// A boss level.
class BrieffingViewBoss : public AbsctractBrieffingView {
public:
    Ref<Map_UI_Brieffing_TopStars> _starsManager;
    Ref<BrieffingMissionView> _missionView;
    Ref<AbstractPanel> _connector;
    Ref<AbstractPanel> _missionComplited;

    FIELDS(BrieffingViewBoss, _starsManager, _missionView, _connector, _missionComplited)

    BrieffingViewType Type() const override { return BrieffingViewType::BossView; }
    void SetModel(std::shared_ptr<AbstractBrieffingModel> model) override;
    std::string GetCaption() override;

private:
    std::shared_ptr<BrieffingBossModel> _model;
};

/// A level on which the map's gift box waits.
class BrieffingViewBox : public AbsctractBrieffingView {
public:
    Ref<Image> _boxIco;
    Ref<Map_UI_Brieffing_TopStars> _starsManager;

    FIELDS(BrieffingViewBox, _boxIco, _starsManager)

    BrieffingViewType Type() const override { return BrieffingViewType::BoxView; }
    void SetModel(std::shared_ptr<AbstractBrieffingModel> model) override;
    std::string GetCaption() override;

private:
    std::shared_ptr<BrieffingBoxModel> _model;
};

/// A level that is still being built.
class BrieffingViewComingSoon : public AbsctractBrieffingView {
public:
    BrieffingViewType Type() const override { return BrieffingViewType::ComingSoon; }
    void SetModel(std::shared_ptr<AbstractBrieffingModel> model) override;
    std::string GetCaption() override;

private:
    std::shared_ptr<BrieffingComingSoonModel> _model;
};

/// The panel that opens over the map for a tapped level: its name, stars, the chosen stage's missions and rewards,
/// or what keeps it closed, and the button that starts it.
class BrieffingUI_v3 : public AnimPanel {
public:
    Event<> onPressStart; ///< Start was pressed on an open level
    Ref<Map_UI_Brieffing_ButsNextLevel> butsNextLevelSys;
    Ref<CustomButton> _btnStart;
    Ref<Object> _goStartFunctional;
    Ref<Text> _caption;
    Ref<AbstractPanel> _panelCompleted;
    InspectorDictionary<BrieffingViewType, Ref<AbsctractBrieffingView>> _viewsDicts;

    FIELDS(BrieffingUI_v3, butsNextLevelSys, _btnStart, _goStartFunctional, _caption, _panelCompleted, _viewsDicts)
    METHODS(BrieffingUI_v3, OnPressStart, TryReShow)

    void Show() override;
    void Hide() override;
    void TryReShow() { Show(); }
    /// Stage -1 is the level's current one.
    void ReInitContent(int pack, int level, int stageIndex);
    void OnPressStart();
    void BrieffingViewCommon_onClickStage(const BrieffingCommonModel& model, int stageIndex,
                                          BrieffingStage::SelectedStates state);

    int Pack() const { return _pack; }
    int LevelNumber() const { return _level; }
    int StageIndex() const { return _stageIndex; }
    BrieffingViewType ViewKey() const { return _viewKey; }
    Ref<AbsctractBrieffingView> View(BrieffingViewType type) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<AbstractBrieffingModel> GenerateBrieffingBossModel() const;
    std::shared_ptr<AbstractBrieffingModel> GenerateBrieffingCommonModel() const;
    std::shared_ptr<AbstractBrieffingModel> GenerateBrieffingBoxModel() const;
    std::shared_ptr<AbstractBrieffingModel> GenerateBrieffingLockedModel() const;
    std::shared_ptr<AbstractBrieffingModel> GenerateBrieffingComingSoonModel() const;
    /// The described stage's main mission has been won.
    bool IsMainMissionWon() const;

    int _pack = 0;
    int _level = 0;
    int _stageIndex = 0;
    Progress::Levels::LevelClass* _progressLevel = nullptr;
    Progress::Levels::LevelClass::Stage* _progressStage = nullptr;
    const LevelDesign* _levelCnf = nullptr;
    const StageDesign* _stageCnf = nullptr;
    int _currentStars = 0;
    int _maxStars = 0;
    bool _isUnlockedLevel = false;
    BrieffingViewType _viewKey = BrieffingViewType::CommonView;
    Ref<AbsctractBrieffingView> _absctractBrieffingView;
    std::map<BrieffingViewType, std::function<std::shared_ptr<AbstractBrieffingModel>()>> _generateBrieffingModelDict;
};

/// Asked before a level when the car has no bomb: equip one in the garage, or go on without.
class PanelNoBombsEquiped : public AnimPanel {
public:
    Ref<Button> _btnEquipBomb;
    Ref<Button> _btnProceed;

    FIELDS(PanelNoBombsEquiped, _btnEquipBomb, _btnProceed)
    METHODS(PanelNoBombsEquiped, OnPressEquipBomb, OnPressProceed)

    void Init(Action onPressEquipBomb, Action onPressProceed);
    void Show() override;
    void Hide() override;
    void OnPressEquipBomb() { CallIfSet(_onPressEquipBomb); }
    void OnPressProceed() { CallIfSet(_onPressProceed); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Action _onPressEquipBomb;
    Action _onPressProceed;
};

} // namespace brumvex
