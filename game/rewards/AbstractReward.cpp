/*
 * Turns the configured range of a reward into the count the player gets, and finds its weight in a
 * draw. A BoxReward scales rubies by their own factor and the weighted kinds by the current event,
 * then keeps the result for RewardCountWithKoef().
 */
#include "game/rewards/AbstractReward.h"

#include "engine/base/Random.h"
#include "game/core/config/GameConstants.h"
#include "game/progress/GameSection.h"
#include "game/rewards/EventsDeficitSurplusConfig.h"

#include <cmath>

namespace brumvex {

TypeWeight AbstractReward::TypeWeight() const
{
    // These kinds are mapped by their offset, so Alloy gives 0 and Chems 1. Both enums must keep
    // them in the same order.
    if (type >= Type::Alloy && type <= Type::SilverKeys)
        return brumvex::TypeWeight(int(type) - int(Type::Alloy));
    return type == Type::Revive ? brumvex::TypeWeight::Revive : brumvex::TypeWeight::none;
}

float AbstractReward::CurPercentWeight() const
{
    const auto* weight = Progress::game().weightedProbability.GetDataByType(TypeWeight());
    // A kind without data weighs 0 and so is never picked.
    return weight ? weight->DynamicWeightedProbability() : 0;
}

int BoxReward::GetRandomRewardCountWithKoef()
{
    _value = Random::Range(MinCount, MaxCount + 1);
    if (type == Type::Ruby) {
        // Without a multiplier the count stays as drawn; with one the fraction is cut off, so 3
        // times 1.5 gives 4.
        if (const auto* byStars = GameConstants::Instance().GetCurrentMultiplieReward())
            _value = int(byStars->KoefMultiplieRewardRubies * float(_value));
    } else if (TypeWeight() != brumvex::TypeWeight::none) {
        const auto& event = EventsDeficitSurplusConfig::Instance().GetCurrentEventsDeficitSurplus();
        const float scaled = event.GetKoefByTypeWeight(TypeWeight()) * float(_value);
        // A half rounds down: 2.5 gives 2 and 2.6 gives 3. A scaled 0.4 gives 0, which the next
        // line lifts to 1.
        const int roundedHalfDown = int(std::ceil(scaled - 0.5f));
        _value = std::max(roundedHalfDown, 1);
    }
    return _value;
}

int EquipmentReward::GetRandomRewardCountWithKoef()
{
    return Random::Range(MinCount, MaxCount + 1);
}

} // namespace brumvex
