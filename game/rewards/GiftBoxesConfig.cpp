/*
 * Looks up gift boxes by kind and checks that the loaded table can be drawn from. Two paths lead
 * into the checks: AfterLoad runs just CheckDrawable and logs what it finds, while Check hands its
 * collector to the wider CheckBox, which calls CheckDrawable and then CheckReward for each entry
 * of Rewards. The lookups return pointers into the config's own lists, or null with a logged
 * error.
 */
#include "game/rewards/GiftBoxesConfig.h"

#include "game/core/toolkit/DefineConfig.h"
#include "game/garage/equipment/EquipmentsManager.h"
#include "game/vehicles/CarsData.h"

namespace brumvex {

DEFINE_CONFIG(GiftBoxesConfig)

namespace {

using GiftBox = GiftBoxesConfig::GiftBox;

// Used by both AfterLoad and CheckBox, so a rule added here is applied on loading as well as in
// the full check.
void CheckDrawable(Faults& faults, const GiftBox& box)
{
    // Passing 0 asks for what drops for a new player, so a rarity that opens up later is still a
    // fault. The tier must fit every droppable design of the rarity: if one stops at tier 3, a
    // line with tier 4 is reported.
    const auto requireDesign = [&](Rarity rarity, int tier, const Where& where) {
        const EquipmentList designs = EquipmentsManager::GetDroppable(rarity, 0);
        faults.Require(!designs.empty(), where, fmt::format("no {} design drops for a new player", EnumName(rarity)));
        for (const AbstractEquipment* design : designs)
            faults.Require(tier >= 1 && tier <= design->GetMaxTier(), where, fmt::format("there is no tier {}", tier));
    };

    for (const BoxReward& reward : box.Rewards) {
        // A kind without a weight can't take part in a weighted pick, so being guaranteed is its
        // one way out of the box.
        faults.Require(reward.IsAnyWay || reward.TypeWeight() != TypeWeight::none, reward.source,
                       fmt::format("{} has no weight, so it must be guaranteed", EnumName(reward.type)));
    }
    for (const EquipmentReward& reward : box.equipmentsRewards) {
        requireDesign(reward.rarity, reward.tier, reward.source);
        // A guaranteed reward that is not random names one exact design by type, ValueID and tier,
        // so that very design has to exist.
        if (reward.IsAnyWay && !reward.isRandom) {
            faults.Require(EquipmentsManager::HasDesign({reward.equipmentType, reward.ValueID, reward.tier}),
                           reward.source, "there is no such design");
        }
    }
    for (const GiftBox::EquipmentRarity& line : box.equipmentsRarity)
        requireDesign(line.rarity, line.tier, line.source);
}

void CheckReward(Faults& faults, const GiftBoxesConfig& config, const BoxReward& reward)
{
    using enum AbstractReward::Type;
    const AbstractReward::Type type = reward.type;
    // Cars and equipment have their own fields in the box, dropCarReward and equipmentsRewards,
    // and are refused here.
    faults.Require(type != Car && type != Equipment && type != Ticket && type != PremiumAccount, reward.source,
                   fmt::format("{} cannot stand in Rewards", EnumName(type)));
    faults.Require(reward.MinCount >= 1 && reward.MinCount <= reward.MaxCount, reward.source,
                   "the counts must rise from at least 1");
    // The range below matters for weighted draws, so guaranteed and weightless rewards need none.
    if (reward.IsAnyWay || reward.TypeWeight() == TypeWeight::none)
        return;

    // A range of 10 to 100 accepts counts of 20 to 50 but not 50 to 120. A kind without a range is
    // reported too, as the null test comes first. An entry left at its defaults fails, its min
    // being far above its max of 0.
    const auto* range = FindBy(config.minMaxValRewards, &GiftBoxesConfig::MinMaxValReward::type, type);
    faults.Require(range && range->min < range->max && range->min <= reward.MinCount && reward.MaxCount <= range->max,
                   reward.source, fmt::format("minMaxValRewards needs a range that holds these {}", EnumName(type)));
}

void CheckBox(Faults& faults, const GiftBoxesConfig& config, const GiftBox& box)
{
    CheckDrawable(faults, box);
    RequireText(faults, box.source, box.notificationKey);
    // The empty test must come first, since front() on an empty vector is undefined. Guaranteed,
    // guaranteed, weighted passes; guaranteed, weighted, guaranteed fails.
    faults.Require(!box.Rewards.empty() && box.Rewards.front().IsAnyWay &&
                       std::ranges::is_partitioned(box.Rewards, &BoxReward::IsAnyWay),
                   box.source, "Rewards must begin with the guaranteed ones, and have at least one");
    faults.Require(box.MinCountReward <= box.MaxCountReward, box.source, "MinCountReward is above MaxCountReward");
    for (const BoxReward& reward : box.Rewards)
        CheckReward(faults, config, reward);
}

} // namespace

const GiftBox* GiftBoxesConfig::GetGiftBoxByType(GiftBox_Type type) const
{
    const GiftBox* box = FindBy(GiftBoxes, &GiftBox::GiftBoxType, type);
    if (!box)
        LogError("GiftBoxes wrong type {}", EnumName(type));
    return box;
}

const GiftBoxesConfig::VisualBox* GiftBoxesConfig::GetVisualBoxByType(GiftBox_Type type) const
{
    const VisualBox* box = FindBy(VisualBoxes, &VisualBox::GiftBoxType, type);
    if (!box)
        LogError("VisualBoxes wrong type {}", EnumName(type));
    return box;
}

const GiftBoxesConfig::MinMaxValReward& GiftBoxesConfig::GetMinMaxValRewardByType(AbstractReward::Type type)
{
    const MinMaxValReward* range = FindBy(minMaxValRewards, &MinMaxValReward::type, type);
    // A missing kind gets an entry with min 999999999 and max 0, so the first real count can
    // replace both. The list is a deque because emplace_back there leaves references to earlier
    // entries valid.
    return range ? *range : minMaxValRewards.emplace_back(MinMaxValReward{.type = type});
}

std::string GiftBoxesConfig::GetTitleNotifiByGiftBoxType(GiftBox_Type type) const
{
    // A kind without a box gives an empty title, and the lookup has already logged the error.
    const GiftBox* box = GetGiftBoxByType(type);
    return box ? box->notificationKey : "";
}

void GiftBoxesConfig::AfterLoad(const Node&) const
{
    Faults faults;
    for (const GiftBox& box : GiftBoxes)
        CheckDrawable(faults, box);
    for (const std::string& line : faults.Lines())
        LogError("{}", line);
}

void GiftBoxesConfig::Check(Faults& faults) const
{
    RequireUnique(faults, GiftBoxes, &GiftBox::GiftBoxType, "the box kind");
    for (const GiftBox_Type type : EnumValues<GiftBox_Type>()) {
        const bool onlyPresents = type == GiftBox_Type::Video || type == GiftBox_Type::Cards;
        // Video and Cards need a VisualBoxes entry, the other kinds one in GiftBoxes, and none may
        // go without. FindBy is called directly because the getters would also log an error for
        // each gap.
        const bool hasEntry = onlyPresents ? FindBy(VisualBoxes, &VisualBox::GiftBoxType, type) != nullptr
                                           : FindBy(GiftBoxes, &GiftBox::GiftBoxType, type) != nullptr;
        faults.Require(hasEntry || type == GiftBox_Type::none, source,
                       fmt::format("the box {} has no entry", EnumName(type)));
    }
    for (const GiftBox& box : GiftBoxes)
        CheckBox(faults, *this, box);

    // One box that drops cars is enough for all ByStars cars.
    const bool dropsCars = std::ranges::any_of(GiftBoxes, &GiftBox::dropCarReward);
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        faults.Require(dropsCars || !car.IsUnlockedBy(CarsData::Car::CarUnlockType::ByStars), car.source,
                       "a ByStars car comes out of a box, and no box drops cars");
    }
}

} // namespace brumvex
