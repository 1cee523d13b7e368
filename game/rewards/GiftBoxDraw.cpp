// How the contents of an opened box are drawn.

#include "game/core/toolkit/VectorHelper.h"
#include "game/garage/equipment/EquipmentsManager.h"
#include "game/progress/CarsSection.h"
#include "game/progress/EquipmentsSection.h"
#include "game/progress/GameSection.h"
#include "game/rewards/GiftBoxesConfig.h"

namespace brumvex {
namespace {

using GiftBox = GiftBoxesConfig::GiftBox;

bool RollPercent(float chance)
{
    // The comparison is strict, so a chance of 0 never succeeds: the roll cannot be below 0.
    return chance > Random::Range(0.0f, 100.0f);
}

/// The list's end if nothing has any weight.
template <class List, class Weight>
auto PickByWeight(List& list, Weight weight)
{
    float total = 0;
    for (const auto& entry : list)
        total += std::invoke(weight, entry);

    const float roll = Random::Range(0.0f, total);
    float sum = 0;
    // Walks the running sum until it exceeds the roll. With weights 2, 3 and 5 a roll of 4.2
    // passes over the first (sum 2) and stops at the second (sum 5). An entry of weight 0 does not
    // raise the sum and cannot be picked, and a total of 0 leads to the end, which callers must
    // test for.
    return std::ranges::find_if(list, [&](const auto& entry) { return roll < (sum += std::invoke(weight, entry)); });
}

auto OwnedItemsOf(const AbstractEquipment& design)
{
    return Progress::equipments().GetElemsByConfigId(design.equipmentType, design.ID);
}

float OwnedEffectivity(const AbstractEquipment* design)
{
    float sum = 0;
    // The tier is clamped because the stat is read for tiers 1 to the design's highest. A design
    // the player does not own sums to 0.
    for (const auto& item : OwnedItemsOf(*design))
        sum += design->GetStatValueByType(std::clamp(item.tier, 1, design->GetMaxTier()), StatType::Effectivity);
    return sum;
}

/// The kind of which the player owns the fewest items among these designs; the earliest on a tie.
EquipmentType LeastOwnedKind(const EquipmentList& designs)
{
    std::map<EquipmentType, std::size_t> owned;
    // Adding 0 still creates an entry, so kinds the player has none of take part.
    for (const AbstractEquipment* design : designs)
        owned[design->equipmentType] += OwnedItemsOf(*design).size();
    // The list must not be empty, as there is no minimum to return then.
    return std::ranges::min(designs, {}, [&](auto* design) { return owned[design->equipmentType]; })->equipmentType;
}

} // namespace

RewardList GiftBox::Draw() const
{
    // Although this method is const, CalcProp changes the player's progress: each weighted pick
    // lowers the chance of its kind in later draws.
    RewardList contents = GetRandomRewardsByPercents(Rewards, MinCountReward, MaxCountReward, &CalcProp);
    for (const EquipmentReward& item : GetRandomRewardsEquipmentsByPercents(equipmentsRewards, equipmentsRarity))
        contents.push_back(item.Clone());
    if (const std::optional<Reward> car = dropCarReward ? TryGetCarReward() : std::nullopt)
        contents.push_back(car->Clone());
    return contents;
}

RewardList GiftBox::GetRandomRewardsByPercents(const std::vector<Reward>& rewards, int minReward, int maxReward,
                                               const OnCalcWeightProp& onCalcWeightProp)
{
    struct RewardAndPriority {
        std::shared_ptr<AbstractReward> reward;
        std::size_t priority;
    };
    std::vector<RewardAndPriority> guaranteed;
    RewardList pool;
    std::vector<TypeWeight> kinds;
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        // Works on a clone, since drawing a count writes to the reward and the box's configuration
        // must stay as it is.
        const std::shared_ptr<AbstractReward> reward = rewards[index].Clone();
        const bool hasWeight = reward->TypeWeight() != TypeWeight::none;
        // Guaranteed rewards add their kind too, so CalcProp is told about all weighted kinds in
        // the box and not just those in the pool.
        if (hasWeight)
            kinds.push_back(reward->TypeWeight());

        if (reward->IsAnyWay) {
            reward->GetRandomRewardCountWithKoef();
            guaranteed.push_back({reward, index});
        } else if (hasWeight) {
            pool.push_back(reward);
        } else {
            LogError("A gift box skips its {}, which is neither guaranteed nor weighted", EnumName(reward->type));
        }
    }

    RewardList drawn;
    // Guaranteed rewards use up part of the total: a total of 3 with 1 guaranteed leaves 2 picks.
    // If more are guaranteed than the total, nothing is picked and all of them are still given.
    for (int left = Random::Range(minReward, maxReward + 1) - int(guaranteed.size()); left > 0; --left) {
        const std::shared_ptr<AbstractReward> pick = GetRandomRewardByPercentsAndListTempRewards(pool);
        // The pool is empty or has no weight left, so the box ends up with fewer rewards than the
        // total.
        if (!pick)
            continue;
        // The count comes first because CalcProp derives its delta from it. The lowered weight
        // already applies to the next pick of this loop.
        pick->GetRandomRewardCountWithKoef();
        if (onCalcWeightProp)
            onCalcWeightProp(*pick, kinds);
        drawn.push_back(pick);
    }

    for (const auto& [reward, priority] : guaranteed) {
        // Guaranteed entries 0 and 3 with picks A and B give 0, A, B, 3: entry 0 goes back to the
        // front, while 3 is not below the guaranteed count of 2 and goes last. The second test
        // also keeps the insert position within the list.
        const bool keepsItsPlace = priority < guaranteed.size() && priority < drawn.size();
        drawn.insert(keepsItsPlace ? drawn.begin() + std::ptrdiff_t(priority) : drawn.end(), reward);
    }
    return drawn;
}

std::shared_ptr<AbstractReward> GiftBox::GetRandomRewardByPercentsAndListTempRewards(RewardList& pool)
{
    const auto picked = PickByWeight(pool, &AbstractReward::CurPercentWeight);
    if (picked == pool.end())
        return nullptr;
    std::shared_ptr<AbstractReward> reward = (*picked)->Clone();
    // Taking the entry out of the pool keeps it from being drawn twice for one box. The erase
    // invalidates the iterator, so the clone is made before it.
    pool.erase(picked);
    return reward;
}

void GiftBox::CalcProp(const AbstractReward& pick, const std::vector<TypeWeight>& kinds)
{
    const MinMaxValReward& range = GiftBoxesConfig::Instance().GetMinMaxValRewardByType(pick.type);
    const WeightedProbabilityConfig& deltas = WeightedProbabilityConfig::Instance();
    float delta = deltas.minDeltaWeight;
    // A range with equal ends has no width to convert from, so the smallest delta applies.
    if (range.min != range.max) {
        delta =
            ConverterValue::ConvertValFromRange2Range(float(pick.RewardCountWithKoef()), float(range.min),
                                                      float(range.max), deltas.minDeltaWeight, deltas.maxDeltaWeight);
    }
    Progress::game().weightedProbability.DecrementWeightedProbabilityByType(pick.TypeWeight(), delta, kinds);
}

std::vector<EquipmentReward> GiftBox::GetRandomRewardsEquipmentsByPercents(const std::vector<EquipmentReward>& canDrop,
                                                                           const std::vector<EquipmentRarity>& rarities)
{
    std::vector<EquipmentReward> candidates = KeepIf(canDrop, &EquipmentReward::IsAnyWay);
    for (const EquipmentReward& chance : canDrop) {
        // The entry gives only its chance here; rarity and tier come from the box's rarity lines.
        if (chance.IsAnyWay || !RollPercent(chance.dropPercent))
            continue;
        if (const std::optional<EquipmentReward> rolled = GetRandomEquipmentByPercentDrop(rarities))
            candidates.push_back(*rolled);
    }

    std::vector<EquipmentReward> drawn;
    for (const EquipmentReward& candidate : candidates) {
        // Candidates rolled above keep the default isRandom, so they always get their design
        // below. Passing what is drawn so far lets each choice avoid the kinds before it, and
        // guaranteed items go first.
        if (!candidate.isRandom)
            drawn.push_back(candidate);
        else if (const auto chosen = GetEquipmentByPrioriesBalansBy(candidate.rarity, candidate.tier, drawn))
            drawn.push_back(*chosen);
    }
    return drawn;
}

std::optional<EquipmentReward> GiftBox::GetRandomEquipmentByPercentDrop(const std::vector<EquipmentRarity>& rarities)
{
    // These percentages act as relative weights and need not add up to 100: lines of 30 and 10 are
    // picked three times in four and once in four.
    const auto line = PickByWeight(rarities, &EquipmentRarity::dropPercent);
    if (line == rarities.end())
        return std::nullopt;
    EquipmentReward reward;
    reward.rarity = line->rarity;
    reward.tier = line->tier;
    reward.dropPercent = line->dropPercent;
    return reward;
}

std::optional<EquipmentReward>
GiftBox::GetEquipmentByPrioriesBalansBy(Rarity rarity, int tier, const std::vector<EquipmentReward>& alreadyDropped)
{
    const EquipmentList droppable = EquipmentsManager::GetDroppable(rarity, Progress::game().AllStars());
    if (droppable.empty()) {
        LogError("A gift box skips its equipment: no {} design can drop yet", EnumName(rarity));
        return std::nullopt;
    }

    EquipmentList pool = droppable;
    for (const EquipmentReward& earlier : alreadyDropped)
        pool = EquipmentsManager::FilterByExludeType(std::move(pool), earlier.equipmentType);
    // When every droppable kind is already in this box, a repeated kind is better than no item. It
    // also keeps the pool from being empty, which the choices below rely on.
    if (pool.empty())
        pool = droppable;

    const EquipmentType kind = LeastOwnedKind(pool);
    // Cannot empty the pool, because the kind was taken from one of its designs.
    pool = EquipmentsManager::FilterByType(std::move(pool), kind);
    // Gadgets do such different things that their effectivity does not compare.
    const AbstractEquipment* design =
        kind == EquipmentType::Gadget ? Random::Pick(pool) : std::ranges::min(pool, {}, OwnedEffectivity);

    EquipmentReward reward;
    reward.equipmentType = kind;
    reward.ValueID = design->ID;
    reward.rarity = rarity;
    reward.tier = tier;
    return reward;
}

std::optional<BoxReward> GiftBox::TryGetCarReward() const
{
    // The chance is rolled before looking for cars, so a successful roll still gives nothing when
    // no car qualifies.
    if (!RollPercent(percentDropCarReward))
        return std::nullopt;

    using Garage = Progress::Cars;
    const auto candidates = Garage::FilterCarsByStars(
        Garage::FilterCarsUnlockBy(Progress::cars().GetNotBayedCars(), CarsData::Car::CarUnlockType::ByStars),
        Progress::game().AllStars());
    if (candidates.empty())
        return std::nullopt;

    // No count is drawn for a car, so RewardCountWithKoef() stays at its initial 1.
    Reward reward;
    reward.type = AbstractReward::Type::Car;
    reward.ValueID = Garage::GetRandomCarByList(candidates).ID;
    return reward;
}

} // namespace brumvex
