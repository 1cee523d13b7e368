/*
 * Holds the logic of the general progress section: the wallet, star totals, VIP status, rocket
 * parts and the changing weights of gift-box rewards. Wallet methods share one lookup from
 * resource or key kind to the field that stores it, so reading, setting and adding can't disagree
 * about the field. Reward weights are loaded from the design table by ReInitStaticWeights, copied
 * into the current weights by SetDynamicByStatic and then shifted by
 * DecrementWeightedProbabilityByType.
 */
#include "game/progress/GameSection.h"

#include "game/core/Game.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/PremiumShopSection.h"

#include <algorithm>
#include <cmath>

namespace brumvex {
namespace {

using Amount = int Progress::Game::*;
using Weights = Progress::Game::WeightedProbability;

// Its first star opens the cinema.
constexpr int kCinemaPack = 1;
constexpr int kCinemaLevel = 5;

// Gives a pointer to a member, not a value, so one switch serves reading and writing on whichever
// Game object it is applied to. A new resource kind needs a case here, or it ends in the Error
// below.
Amount AmountOf(ResourcesType resource)
{
    switch (resource) {
    case ResourcesType::Ruby: return &Progress::Game::Currency;
    case ResourcesType::Alloy: return &Progress::Game::Alloy;
    case ResourcesType::Chem: return &Progress::Game::Chems;
    case ResourcesType::Electronic: return &Progress::Game::Electronics;
    case ResourcesType::Energycell: return &Progress::Game::Energycell;
    }
    throw Error("Undefine type " + EnumName(resource));
}

Amount AmountOf(Keys key)
{
    if (key == Keys::Golden)
        return &Progress::Game::GoldenKeys;
    if (key == Keys::Silver)
        return &Progress::Game::SilverKeys;
    throw Error("Undefine Keys type " + EnumName(key));
}

} // namespace

int Progress::Game::GetResourceByType(ResourcesType resourceType) const
{
    return this->*AmountOf(resourceType);
}

void Progress::Game::SetResourceByType(ResourcesType resourceType, int value)
{
    this->*AmountOf(resourceType) = value;
}

void Progress::Game::IncreaseResourceByType(ResourcesType resourceType, int value)
{
    this->*AmountOf(resourceType) += value;
}

void Progress::Game::SubstractResources(const Prices& prices)
{
    // Takes the prices without asking whether they can be paid: 50 alloy and a price of 80 leave
    // -30. Callers that must not overdraw ask IsEnough first.
    for (const ResourcesType resource : Prices::ResourcesTypes)
        IncreaseResourceByType(resource, -prices.GetResourceByType(resource));
}

bool Progress::Game::IsEnough(const Prices& prices) const
{
    return ResourcesChecker::IsEnough(*this, prices);
}

int Progress::Game::GetKeysCountByType(Keys key) const
{
    return this->*AmountOf(key);
}

void Progress::Game::SetKeysCountByType(Keys key, int count)
{
    this->*AmountOf(key) = count;
}

void Progress::Game::AddStatisticsValue(WeeklyMissions_Manager::Type type, float value)
{
    // The first value of a type creates its record and later ones add to it, which keeps one
    // record per type.
    if (Stat* stat = Statistics.Find(&Stat::Type, type))
        stat->Value += value;
    else
        Statistics.push_back({type, value});
}

int Progress::Game::AllStars() const
{
    return AllStarsFunc(levels());
}

int Progress::Game::AllStarsFunc(const Levels& levels)
{
    int stars = 0;
    for (const Levels::PackClass& pack : levels.Packs) {
        for (const Levels::LevelClass& level : pack.Levels)
            stars += level.StarsCurrent;
    }
    return stars;
}

bool Progress::Game::IsUnlockedCinemaOnMap() const
{
    const Levels::LevelClass* level = levels().GetLevel(kCinemaPack, kCinemaLevel);
    return level && level->StarsCurrent > 0;
}

void Progress::Game::VIP_Check()
{
    if (!VIP_Active)
        return;
    // The duration comes from the shop's offer and is not stored with the purchase, so a changed
    // offer also moves the end of a running VIP. Bought at 10:00 with 24 hours, it is over at
    // exactly 10:00 the next day.
    const int hours = premShop().GetSpecOfferCached(ProductType::VIP).hourToHide;
    VIP_Active = brumvex::Game::timeNow() < VIP_BuyTime.AddHours(hours);
}

bool Progress::Game::IsRocketRestored() const
{
    // Looks for a part that is not installed, so an empty list counts as restored.
    return !RocketParts.Find(&RocketPart::IsInstalled, false);
}

Progress::Game::RocketPart* Progress::Game::GetRocketPart(int id, bool isCheckData) const
{
    RocketPart* part = RocketParts.Find(&RocketPart::ID, id);
    if (!part && !isCheckData)
        LogError("ROV! ERROR! GetRocketPart NOT correct id {}", id);
    return part;
}

bool Progress::Game::IsNotInstalletPresent() const
{
    return RocketParts.FindIf(
        [](const RocketPart& part) { return part.IsFound && part.IsAnimateOnMap && !part.IsInstalled; });
}

Progress::DailyBonusArr* Progress::Game::GetProgressDailyBonusArrByDayNumber(int dayNumber) const
{
    return DailyBonusArrs_Indexes.Find(&DailyBonusArr::DayNumber, dayNumber);
}

void Weights::Data::SetDynamicWeightedProbability(float weight)
{
    _dynamicWeightedProbability = std::clamp(weight, 0.0f, 1.0f);
}

Weights::Data* Weights::GetDataByType(TypeWeight type) const
{
    return weightedProbabilitiesDatas.Find(&Data::type, type);
}

void Weights::ReInitStaticWeights()
{
    for (Data& data : weightedProbabilitiesDatas) {
        const auto* designed = WeightedProbabilityConfig::Instance().GetDataByType(data.type);
        // A kind missing from the table gets weight 0. The current weights stay as they were until
        // SetDynamicByStatic.
        data.staticWeightedProbability = designed ? designed->weight : 0;
    }
}

void Weights::SetDynamicByStatic()
{
    for (Data& data : weightedProbabilitiesDatas)
        data.SetDynamicByStatic();
}

// Works in shares of the listed kinds and turns them back into weights at the end. Take A, B and C
// with static and current weights 0.5, 0.3 and 0.2, where A won and deltaWeight is 0.1. A falls to
// 0.4, and the others split the 0.1 by their static shares of the remaining 0.5: B gains 0.06 and
// C gains 0.04, giving 0.36 and 0.24.
void Weights::DecrementWeightedProbabilityByType(TypeWeight type, float deltaWeight,
                                                 const std::vector<TypeWeight>& typeWeightsToNeedReCalc)
{
    const auto takesPart = [&](const Data& data) { return std::ranges::count(typeWeightsToNeedReCalc, data.type) > 0; };
    const Selection<Data> kinds = Selection(weightedProbabilitiesDatas).Where(takesPart);
    Data* won = GetDataByType(type);

    float sum = 0;
    for (const Data& data : kinds)
        sum += data.DynamicWeightedProbability();
    const float scale = 1 / sum;
    // An empty list or weights that add up to 0 make the scale infinite. Leaving before the first
    // write keeps such values out of the stored weights.
    if (!std::isfinite(scale) || !std::isfinite(deltaWeight))
        return;

    float shareOfOthers = 1;
    if (won)
        shareOfOthers -= takesPart(*won) ? scale * won->staticWeightedProbability : won->localStaticWeightedProbability;
    // shareOfOthers is a divisor below, so 0 must not get there while another kind is listed. If
    // the won kind stands alone, that division never runs.
    if (shareOfOthers == 0 && !kinds.Where([&](const Data& data) { return &data != won; }).empty())
        return;

    for (Data& data : kinds) {
        data.LocalDynamicWeightedProbability = scale * data.DynamicWeightedProbability();
        data.localStaticWeightedProbability = scale * data.staticWeightedProbability;
    }
    // For a kind without a record the shares are refreshed, but no current weight changes.
    if (!won)
        return;

    won->LocalDynamicWeightedProbability -= deltaWeight;
    for (Data& data : kinds) {
        if (&data != won)
            data.LocalDynamicWeightedProbability += deltaWeight * (data.localStaticWeightedProbability / shareOfOthers);
        // Undoes the scaling: if the listed weights added up to 0.8, the scale is 1.25 and a share
        // of 0.45 becomes a weight of 0.36.
        data.SetDynamicWeightedProbability(data.LocalDynamicWeightedProbability / scale);
    }

    // A record exists here because won was found in this list. The last one in stored order is
    // overwritten, listed or not, which takes up what rounding and clamping left over: others
    // totalling 0.76 leave it 0.24.
    Data& last = weightedProbabilitiesDatas.back();
    float total = 0;
    for (const Data& data : weightedProbabilitiesDatas)
        total += &data == &last ? 0 : data.DynamicWeightedProbability();
    last.SetDynamicWeightedProbability(1 - total);
}

void Weights::DebugLogSum() const
{
    float sum = 0;
    for (const Data& data : weightedProbabilitiesDatas)
        sum += data.DynamicWeightedProbability();
    LogError("SUM: {}", sum);
}

} // namespace brumvex
