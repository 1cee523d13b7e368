#pragma once

#include "engine/scene/Template.h"
#include "game/map/briefing/BrieffingUI_v3.h"

#include <optional>

namespace brumvex {

/// A closed level: what opens it (the levels before it, stars, keys, a road block) and how far the player is, with
/// a way to act on each.
class BrieffingViewLocked : public AbsctractBrieffingView {
public:
    // The levels that open it.
    Ref<Object> LevelsToWin_Panel;
    Ref<Animator> LevelsToWin_Animator;
    Ref<Object> TransformGrid_NeedLevelToUnlock;
    Template Prefab_txtNeedLevelToUnlockCurrentLevel;
    Template Prefab_txtOR;
    Ref<CustomButton> LevelsToWin_GoTo;
    Ref<Text> txtCaption_LvlComplete;
    // Stars.
    Ref<Object> Stars_Panel;
    Ref<Animator> Stars_Animator;
    Ref<Text> Stars_Count_Text;
    Ref<Button> Stars_GoTo;
    // Keys.
    Ref<Object> Keys_Panel;
    Ref<Object> GoldKeyGO;
    Ref<Object> GoldKeyTextGO;
    Ref<Object> SilverKeyGO;
    Ref<Object> SilverKeyTextGO;
    Ref<Animator> Keys_Animator;
    Ref<Button> Keys_Use;
    Ref<Button> Keys_GoTo;
    // The road block.
    Ref<Object> Stack_Panel;
    Ref<Animator> Stack_Animator;
    Ref<Text> Stack_Description;
    Ref<Animator> CurencyAlloy_Animarot;
    Ref<Text> TxtCountAlloy;
    Ref<Animator> CurencyChems_Animarot;
    Ref<Text> TxtCountChems;
    Ref<Animator> CurencyElectronics_Animarot;
    Ref<Text> TxtCountElectronics;
    Ref<Animator> CurencyEnergycell_Animarot;
    Ref<Text> TxtCountEnergycell;
    Ref<Animator> CurencyRuby_Animarot;
    Ref<Text> TxtCountRuby;
    Ref<Button> ButtonRepair;

    FIELDS(BrieffingViewLocked, LevelsToWin_Panel, LevelsToWin_Animator, TransformGrid_NeedLevelToUnlock,
           Prefab_txtNeedLevelToUnlockCurrentLevel, Prefab_txtOR, LevelsToWin_GoTo, txtCaption_LvlComplete, Stars_Panel,
           Stars_Animator, Stars_Count_Text, Stars_GoTo, Keys_Panel, GoldKeyGO, GoldKeyTextGO, SilverKeyGO,
           SilverKeyTextGO, Keys_Animator, Keys_Use, Keys_GoTo, Stack_Panel, Stack_Animator, Stack_Description,
           CurencyAlloy_Animarot, TxtCountAlloy, CurencyChems_Animarot, TxtCountChems, CurencyElectronics_Animarot,
           TxtCountElectronics, CurencyEnergycell_Animarot, TxtCountEnergycell, CurencyRuby_Animarot, TxtCountRuby,
           ButtonRepair)
    METHODS(BrieffingViewLocked, Stack_GoTo_Press)

    BrieffingViewType Type() const override { return BrieffingViewType::Locked; }
    void SetModel(std::shared_ptr<AbstractBrieffingModel> model) override;
    std::string GetCaption() override;

    void SetStates();
    bool ReInitState_CompleteLevel(int pack, int level);
    bool ReInitState_Stars(int pack, int level);
    bool ReInitState_Keys(int pack, int level);
    bool ReInitState_StackOnRoad(int pack, int level);
    void ReInit_SpecOffer_UnlockBlockedLevel();

    void LevelsToWin_GoTo_Press();
    void Stars_GoTo_Press();
    void Keys_Use_Press();
    void Stack_GoTo_Press();
    void RepairStackOnRoad();
    /// The first level of the map, pack by pack, with fewer than 3 stars.
    static std::optional<LevelsConfig::PackAndLevel> GetPackAndLevel_LessThan_3_Stars();

    /// The opening level that the go-to button leads to, if any.
    std::optional<LevelsConfig::PackAndLevel> OpeningLevel() const { return _packAndLevelWhichOpenedCurrentLevel; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    Sequence AnimatorSetBoolAfterOneFrame(Ref<Animator> animator, bool isComplete);
    Sequence StackPanel_OffDelayer();
    /// Describes the level anew in the briefing.
    virtual void Refresh();
    /// After a paid repair, before the counters and the block's farewell.
    virtual void AfterRepair() {}
    /// Once the repair's farewell has gone: the briefing then shows the view that fits the level's new state.
    virtual void AfterStackPanel() { Refresh(); }

    std::shared_ptr<BrieffingLockedModel> _model;
    const LevelDesign* _currentShowedLevelInfo = nullptr;
    Progress::Levels::LevelClass* _currentShowedProgressLevelInfo = nullptr;
    std::optional<LevelsConfig::PackAndLevel> _packAndLevelWhichOpenedCurrentLevel;
};

/// The first briefing's panel of a closed level: the same blocks, for a level it is given rather than a model.
class Map_UI_Brieffing_LockedPanel : public BrieffingViewLocked {
public:
    Ref<Object> Panel;

    FIELDS(Map_UI_Brieffing_LockedPanel, Panel)

    void SetStates(int pack, int level);
    void Show() override;
    void Hide() override;

protected:
    void Refresh() override;
    void AfterRepair() override { Refresh(); }
    /// Its briefing was described anew at the repair itself.
    void AfterStackPanel() override {}

private:
    int _packId = 0;
    int _levelId = 0;
};

} // namespace brumvex
