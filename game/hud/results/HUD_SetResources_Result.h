#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/garage/equipment/EquipmentType.h"
#include "game/level/LevelLoot.h"

namespace brumvex {

class Animator;
class ChangerColorByTier;
class Image;
class Text;

/// One thing on the results' loot row: an icon and the number that counts up to its amount.
class ResultRewardItem : public Component {
public:
    Ref<Text> _txtReward;
    Ref<Animator> _animator; ///< is_ON shows it; is_RECALCULATE bounces it
    Ref<Image> _img;

    FIELDS(ResultRewardItem, _txtReward, _animator, _img)

    virtual void SetRewardCount(int reward);
    virtual void ChangeColorGadget(int /*tierLevel*/, int /*IdEquipment*/, EquipmentType /*type*/) {}
    /// Kinds without a number show none.
    virtual bool HasNumber() const { return true; }

    void Enable() { Owner().SetActive(true); }
    void Disable() { Owner().SetActive(false); }
    void Show();
    void Hide();
    void SetAnimRecalculate();
    void UpdateImage(Sprite sprite);
};

/// A gift box, which comes without a number.
class ResultRewardBoxItem : public ResultRewardItem {
public:
    void SetRewardCount(int /*reward*/) override {}
    bool HasNumber() const override { return false; }
};

/// The rocket part of the level.
class ResultRewardRocketItem : public ResultRewardItem {
public:
    void SetRewardCount(int /*reward*/) override {}
    bool HasNumber() const override { return false; }
};

/// A piece of equipment, framed in the colour of its tier.
class ResultsRewardItemEquip : public ResultRewardItem {
public:
    Ref<ChangerColorByTier> changerColorByTier;

    FIELDS(ResultsRewardItemEquip, changerColorByTier)

    void ChangeColorGadget(int tierLevel, int IdEquipment, EquipmentType type) override;
};

/// Lets the rubies' bounce say when the rubies are to be counted again.
class HUD_SetResources_Result_RubyAction : public Component {
public:
    METHODS(HUD_SetResources_Result_RubyAction, OnChengEvent)

    void Init(Action onCheng) { OnCheng = std::move(onCheng); }
    /// Runs the action given last, once.
    void OnChengEvent();

private:
    Action OnCheng;
};

/// The results' row of loot, whose items appear one after the other and count up.
class HUD_SetResources_Result : public Component {
public:
    Ref<HUD_SetResources_Result_RubyAction> Ruby_AnimatorEvent;
    Ref<ResultRewardItem> _rewardRubies;
    Ref<ResultRewardItem> _rewardAlloys;
    Ref<ResultRewardItem> _rewardChems;
    Ref<ResultRewardItem> _rewardElectronics;
    Ref<ResultRewardItem> _rewardEnergycell;
    Ref<ResultRewardItem> _rewardGoldenKey;
    Ref<ResultRewardItem> _rewardSilverKey;
    Ref<ResultRewardItem> _rewardRocketPart;
    Ref<ResultRewardItem> _rewardCard;      ///< Copied for each car's cards
    Ref<ResultRewardItem> _rewardEquipment; ///< Copied for each piece
    Ref<ResultRewardItem> _boxItemTemplate; ///< Copied for each gift box, under `_placeholderGiftBoxes`
    Ref<Object> _placeholderGiftBoxes;
    float _timeDelayToShow = 0.2f; ///< Seconds between an item's appearing and its counting

    FIELDS(HUD_SetResources_Result, Ruby_AnimatorEvent, _rewardRubies, _rewardAlloys, _rewardChems, _rewardElectronics,
           _rewardEnergycell, _rewardGoldenKey, _rewardSilverKey, _rewardRocketPart, _rewardCard, _rewardEquipment,
           _boxItemTemplate, _placeholderGiftBoxes, _timeDelayToShow)

    /// Hides every item.
    void Init();
    /// Shows each part of `loot` in turn; it ends when the last has appeared.
    Sequence SetResources(LevelLoot loot);
    /// With `lastCountRuby` 0 the rubies show at once; otherwise they count up from it after a moment.
    void SetCurrency(int rewardCurrency, int lastCountRuby);
    /// Bounces the rubies, whose bounce then calls `onCheng`.
    void RacalculateRuby(Action onCheng);

    /// The copies made for the last loot, in the order they appeared.
    const std::vector<Ref<ResultRewardItem>>& Copies() const { return _copies; }

    /// The number that a count from `start` to `end` shows at `t` from 0 to 1.
    static int CountUpValue(int start, int end, float t);

private:
    std::vector<Ref<ResultRewardItem>> FixedItems() const;
    void DisableAllRewards();
    void DestroyCopies();
    ResultRewardItem& Copy(const ResultRewardItem& original, Object& parent, int siblingIndex);
    Sequence UpdateData(Ref<ResultRewardItem> item, int amount, std::function<void(ResultRewardItem&)> onCounted);
    Sequence CountUp(Ref<ResultRewardItem> item, int start, int end, float delay);

    std::vector<Ref<ResultRewardItem>> _copies;
    SequenceHandle _rubyCount;
};

/// The plain summary of the loot so far, on the plainer pause panel.
class HUD_SetResources : public Component {
public:
    Ref<Object> Ruby_Obj; ///< This and the tickets may be missing
    Ref<Text> Ruby_Text;
    Ref<Object> Alloy_Obj;
    Ref<Text> Alloy_Text;
    Ref<Object> Chems_Obj;
    Ref<Text> Chems_Text;
    Ref<Object> Electronics_Obj;
    Ref<Text> Electronics_Text;
    Ref<Object> Energycell_Obj;
    Ref<Text> Energycell_Text;
    Ref<Object> KeySilver;
    Ref<Text> KeySilver_Text;
    Ref<Object> KeyGold;
    Ref<Text> KeyGold_Text;
    Ref<Object> Tickets_Obj;
    Ref<Text> Tickets_Text;
    Ref<Object> BonusesPanel_Obj;
    Ref<Object> BoxSilver;
    Ref<Object> BoxGold;
    Ref<Object> Tickets;
    Ref<Object> RocketPart;
    Ref<Image> RocketPart_Ico;
    std::string _x; ///< Before each number

    FIELDS(HUD_SetResources, Ruby_Obj, Ruby_Text, Alloy_Obj, Alloy_Text, Chems_Obj, Chems_Text, Electronics_Obj,
           Electronics_Text, Energycell_Obj, Energycell_Text, KeySilver, KeySilver_Text, KeyGold, KeyGold_Text,
           Tickets_Obj, Tickets_Text, BonusesPanel_Obj, BoxSilver, BoxGold, Tickets, RocketPart, RocketPart_Ico, _x)

    void SetResources(const LevelLoot& loot);
    void SetBonuses(const LevelLoot& loot);
};

} // namespace brumvex
