/*
 * Fills the loot display of the results screen. SetResources clears the row, starts the ruby count
 * and then brings in the other items one after another through UpdateData, each with its own
 * count-up. Gift boxes, equipment and cards can come in any number, so they are shown as copies of
 * a template item, which are kept in _copies and destroyed before the next fill. The ruby count
 * has its own handle, because SetCurrency must be able to stop it and start another when the bonus
 * is added. A second, plainer summary only switches holders on and writes amounts.
 */
#include "game/hud/results/HUD_SetResources_Result.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConstants.h"
#include "game/garage/equipment/AbstractEquipment.h"
#include "game/garage/equipment/EquipmentsManager.h"
#include "game/garage/widgets/ItemViews.h"
#include "game/map/RocketPartsConfig.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/Progress.h"
#include "game/rewards/GiftBoxesConfig.h"
#include "game/vehicles/CarsData.h"

namespace brumvex {

REGISTER_COMPONENT(ResultRewardItem)
REGISTER_COMPONENT(ResultRewardBoxItem)
REGISTER_COMPONENT(ResultRewardRocketItem)
REGISTER_COMPONENT(ResultsRewardItemEquip)
REGISTER_COMPONENT(HUD_SetResources_Result_RubyAction)
REGISTER_COMPONENT(HUD_SetResources_Result)
REGISTER_COMPONENT(HUD_SetResources)

namespace {

constexpr const char* kRecalculate = "is_RECALCULATE";
constexpr float kCountSeconds = 1;
constexpr float kRecountDelay = 0.5f;

// Only ever switches a holder on. An amount of 0 leaves it as it was, so the caller hides all
// holders first.
void ShowAmount(const Ref<Object>& holder, const Ref<Text>& text, const std::string& prefix, int amount)
{
    if (amount <= 0 || !holder)
        return;
    holder->SetActive(true);
    if (text)
        text->SetText(fmt::format("{}{}", prefix, amount));
}

} // namespace

// The items.

void ResultRewardItem::SetRewardCount(int reward)
{
    if (_txtReward)
        _txtReward->SetText(fmt::format("{}", reward));
}

void ResultRewardItem::Show()
{
    if (_animator)
        _animator->SetBool(GameConstants::AnimatorParam_IsOn, true);
}

void ResultRewardItem::Hide()
{
    if (_animator)
        _animator->SetBool(GameConstants::AnimatorParam_IsOn, false);
}

void ResultRewardItem::SetAnimRecalculate()
{
    if (_animator)
        _animator->SetTrigger(kRecalculate);
}

void ResultRewardItem::UpdateImage(Sprite sprite)
{
    if (_img)
        _img->sprite = std::move(sprite);
}

void ResultsRewardItemEquip::ChangeColorGadget(int tierLevel, int /*IdEquipment*/, EquipmentType /*type*/)
{
    if (changerColorByTier)
        changerColorByTier->ReInit(tierLevel);
}

void HUD_SetResources_Result_RubyAction::OnChengEvent()
{
    // The action is taken out before it runs, so a repeated animation event does not run it again,
    // and an action that is set from inside the call is not wiped afterwards.
    Action action = std::exchange(OnCheng, {});
    CallIfSet(std::move(action));
}

// The row.

int HUD_SetResources_Result::CountUpValue(int start, int end, float t)
{
    // The result is cut towards zero: 0 to 7 at t = 0.5 gives 3, and 10 down to 0 at 0.25 gives 7.
    // The final min or max is needed because float cannot hold every large int: 16777219 becomes
    // 16777220 and would overshoot the end.
    const float share = Clamp01(t);
    const int value = int(float(start) + share * float(end - start));
    return end >= start ? std::min(value, end) : std::max(value, end);
}

std::vector<Ref<ResultRewardItem>> HUD_SetResources_Result::FixedItems() const
{
    return {_rewardRubies,    _rewardAlloys,    _rewardChems, _rewardElectronics, _rewardEnergycell,
            _rewardGoldenKey, _rewardSilverKey, _rewardCard,  _rewardEquipment,   _rewardRocketPart};
}

// Hides the items but leaves copies of an earlier fill to SetResources, which destroys them.
void HUD_SetResources_Result::Init()
{
    DisableAllRewards();
}

void HUD_SetResources_Result::DisableAllRewards()
{
    for (const Ref<ResultRewardItem>& item : FixedItems()) {
        if (item)
            item->Disable();
    }
    // The box template is not among FixedItems, so it needs its own call.
    if (_boxItemTemplate)
        _boxItemTemplate->Disable();
}

void HUD_SetResources_Result::DestroyCopies()
{
    for (const Ref<ResultRewardItem>& copy : _copies) {
        if (copy)
            Destroy(copy->Owner());
    }
    _copies.clear();
    if (!_placeholderGiftBoxes)
        return;
    // Sweeps out children that are not in _copies as well. The template may sit under the same
    // placeholder and has to survive, as later boxes are copied from it.
    for (const Ref<Object>& child : _placeholderGiftBoxes->ChildRefs()) {
        if (!_boxItemTemplate || child != Ref<Object>(_boxItemTemplate->Owner()))
            Destroy(child);
    }
}

// Makes an active copy at the given place in the parent and resets its scale, rotation and depth,
// keeping x and y. The original must carry a ResultRewardItem. Entering the copy in _copies is
// what lets DestroyCopies find it again.
ResultRewardItem& HUD_SetResources_Result::Copy(const ResultRewardItem& original, Object& parent, int siblingIndex)
{
    Object& copy = Instantiate(original.Owner(), parent);
    copy.SetActive(true);
    copy.SetSiblingIndex(siblingIndex);
    copy.SetLocalScale(kOne);
    copy.SetLocalRotation(kNoRotation);
    Vec3 position = copy.LocalPosition();
    position.z = 0;
    copy.SetLocalPosition(position);
    Ref<ResultRewardItem> item = copy.Get<ResultRewardItem>();
    _copies.push_back(item);
    return *item;
}

Sequence HUD_SetResources_Result::SetResources(LevelLoot loot)
{
    DisableAllRewards();
    DestroyCopies();
    _rewardRubies->Enable();
    co_await NextFrame();

    _rubyCount.Stop();
    // Not awaited, so the rubies count up while the other items come in. Unlike the others they
    // are shown even when the amount is 0.
    _rubyCount = _rewardRubies->StartSequence(CountUp(_rewardRubies, 0, loot.Currency(), 0));
    _rewardRubies->Show();

    const std::pair<Ref<ResultRewardItem>, int> amounts[] = {{_rewardAlloys, loot.Alloy()},
                                                             {_rewardChems, loot.Chems()},
                                                             {_rewardElectronics, loot.Electronics()},
                                                             {_rewardEnergycell, loot.Energycell()},
                                                             {_rewardGoldenKey, loot.GoldKey},
                                                             {_rewardSilverKey, loot.SilverKey}};
    // Awaiting each item makes them appear in turn. An amount of 0 returns at once and costs no
    // delay, so the row has no pauses for missing loot.
    for (const auto& [item, amount] : amounts)
        co_await UpdateData(item, amount, {});

    for (const GiftBox_Type type : loot.giftBoxesRewards) {
        if (!_boxItemTemplate || !_placeholderGiftBoxes)
            break;
        // The child count as index puts each box behind those already there.
        ResultRewardItem& box = Copy(*_boxItemTemplate, *_placeholderGiftBoxes, _placeholderGiftBoxes->ChildCount());
        if (const GiftBoxesConfig::GiftBox* design = GiftBoxesConfig::Instance().GetGiftBoxByType(type))
            box.UpdateImage(design->Ico);
        co_await UpdateData(box, 1, {});
    }

    // An id of -1 means that no rocket part was collected.
    if (loot.RocketPartOnLevel_Collect_ID != -1 && _rewardRocketPart) {
        if (const RocketPartsConfig::Part* part =
                RocketPartsConfig::Instance().GetPart(loot.RocketPartOnLevel_Collect_ID))
            _rewardRocketPart->UpdateImage(part->Ico);
        co_await UpdateData(_rewardRocketPart, 1, {});
    }

    for (int index = 0; const LevelLoot::EquipmentRes& piece : loot.rewardEquipment) {
        Object& parent = *_rewardEquipment->Owner().Parent();
        // Copies line up right behind the original in loot order: with the original at index 4
        // they take 5, 6 and 7. The original itself stays disabled.
        ResultRewardItem& item = Copy(*_rewardEquipment, parent, _rewardEquipment->Owner().SiblingIndex() + 1 + index);
        // Copy returns an active object. It is disabled here so that UpdateData decides: a count
        // of 0 leaves it hidden.
        item.Disable();
        co_await UpdateData(item, piece.count, [piece](ResultRewardItem& shown) {
            shown.ChangeColorGadget(piece.idTier, piece.idEquipment, piece.type);
            if (const AbstractEquipment* design =
                    EquipmentsManager::GetAbstractEquipmentBy(piece.type, piece.idEquipment))
                shown.UpdateImage(design->Ico);
        });
        ++index;
    }

    for (int index = 0; const LevelLoot::CardsRes& cards : loot.rewardCards) {
        Object& parent = *_rewardCard->Owner().Parent();
        ResultRewardItem& item = Copy(*_rewardCard, parent, _rewardCard->Owner().SiblingIndex() + 1 + index);
        item.Disable();
        co_await UpdateData(item, cards.count, [idCar = cards.idCar](ResultRewardItem& shown) {
            if (const CarsData::Car* car = CarsData::Instance().GetCarData(idCar))
                shown.UpdateImage(car->CardUpgIco);
        });
        ++index;
    }
}

// Enables the item, waits, then starts the count and shows it. It returns without waiting for the
// count, so the next item can arrive while this one is still counting. onCounted therefore runs as
// the count begins, not at its end.
Sequence HUD_SetResources_Result::UpdateData(Ref<ResultRewardItem> item, int amount,
                                             std::function<void(ResultRewardItem&)> onCounted)
{
    if (amount <= 0 || !item)
        co_return;
    item->Enable();
    item->SetRewardCount(amount);
    co_await Seconds(_timeDelayToShow);
    // Tested again because the item can be destroyed during the wait, for instance by
    // DestroyCopies.
    if (!item)
        co_return;

    if (item->HasNumber())
        item->StartSequence(CountUp(item, 0, amount, 0));
    if (onCounted)
        onCounted(*item);
    item->Show();
}

Sequence HUD_SetResources_Result::CountUp(Ref<ResultRewardItem> item, int start, int end, float delay)
{
    if (delay > 0)
        co_await Seconds(delay);
    for (float t = 0; item;) {
        t += Time::Delta() / kCountSeconds;
        if (t >= 1) {
            // Writes the end value itself, so the final number does not depend on frame times.
            item->SetRewardCount(end);
            co_return;
        }
        item->SetRewardCount(CountUpValue(start, end, t));
        co_await NextFrame();
    }
}

void HUD_SetResources_Result::SetCurrency(int rewardCurrency, int lastCountRuby)
{
    // A count still running would overwrite the number set here on its next frame.
    _rubyCount.Stop();
    if (lastCountRuby == 0) {
        _rewardRubies->SetRewardCount(rewardCurrency);
        return;
    }
    // Written now because CountUp first waits half a second; until then the old sum stays
    // readable.
    _rewardRubies->SetRewardCount(lastCountRuby);
    _rubyCount = _rewardRubies->StartSequence(CountUp(_rewardRubies, lastCountRuby, rewardCurrency, kRecountDelay));
}

// The action waits in Ruby_AnimatorEvent until OnChengEvent is called. Without that component only
// the animation plays and the action is dropped.
void HUD_SetResources_Result::RacalculateRuby(Action onCheng)
{
    _rewardRubies->SetAnimRecalculate();
    if (Ruby_AnimatorEvent)
        Ruby_AnimatorEvent->Init(std::move(onCheng));
}

// The plain summary.

void HUD_SetResources::SetResources(const LevelLoot& loot)
{
    // Clears what an earlier call has shown. Tickets_Obj is hidden too, and no amount below
    // switches it on again.
    for (const Ref<Object>& holder :
         {Ruby_Obj, Alloy_Obj, Chems_Obj, Electronics_Obj, Energycell_Obj, KeySilver, KeyGold, Tickets_Obj})
        SetActive(holder, false);

    ShowAmount(Ruby_Obj, Ruby_Text, _x, loot.Currency());
    ShowAmount(Alloy_Obj, Alloy_Text, _x, loot.Alloy());
    ShowAmount(Chems_Obj, Chems_Text, _x, loot.Chems());
    ShowAmount(Electronics_Obj, Electronics_Text, _x, loot.Electronics());
    ShowAmount(Energycell_Obj, Energycell_Text, _x, loot.Energycell());
    ShowAmount(KeySilver, KeySilver_Text, _x, loot.SilverKey);
    ShowAmount(KeyGold, KeyGold_Text, _x, loot.GoldKey);
}

void HUD_SetResources::SetBonuses(const LevelLoot& loot)
{
    for (const Ref<Object>& bonus : {BonusesPanel_Obj, BoxSilver, BoxGold, RocketPart})
        SetActive(bonus, false);
    // The panel is shown even when neither a box nor a rocket part was collected.
    SetActive(BonusesPanel_Obj, true);

    if (loot.BoxOnLevel_Collect) {
        if (Tickets_Obj)
            SetActive(Tickets, false);
        // The loot only tells that a box was collected; its type comes from the progress, where
        // anything but Golden shows the silver one.
        const bool golden = Progress::levels().BoxOnLevel_Type == GiftBox_Type::Golden;
        SetActive(golden ? BoxGold : BoxSilver, true);
    }
    if (loot.RocketPartOnLevel_Collect_ID != -1) {
        // Shown even if the config has no such part; the icon then stays as it was.
        SetActive(RocketPart, true);
        const RocketPartsConfig::Part* part = RocketPartsConfig::Instance().GetPart(loot.RocketPartOnLevel_Collect_ID);
        if (part && RocketPart_Ico)
            RocketPart_Ico->sprite = part->Ico;
    }
}

} // namespace brumvex
