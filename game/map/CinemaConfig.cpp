/*
 * Looks up the cinema's table data and checks it for content errors. Check walks the panels with
 * CheckReward, then the cinematic types with GetCinematicByType, and hands what it finds to
 * Faults.
 */
#include "game/map/CinemaConfig.h"

#include "engine/base/Random.h"
#include "engine/ui/Localisation.h"
#include "game/core/toolkit/DefineConfig.h"
#include "game/vehicles/CarsData.h"

#include <algorithm>

namespace brumvex {

DEFINE_CONFIG(CinemaConfig)

namespace {

void CheckReward(const CinemaConfig::Panel::Reward& reward, Faults& faults)
{
    using enum DailyBonusType;
    faults.Require(reward.RewardCount > 0, reward.source, "RewardCount must be above 0");
    // Relies on the order of DailyBonusType: the whole run from Drone to Turret is refused.
    faults.Require(reward.Type < Drone || reward.Type > Turret, reward.source, "the cinema cannot give equipment");
    if (reward.Type == Car || reward.Type == TicketUpgrade_Car)
        faults.Require(CarsData::Instance().FindCar(reward.RewardID), reward.source, "RewardID names no car");
}

} // namespace

int CinemaConfig::Panel::GetRandomRewardIndex() const
{
    // Check demands at least one reward in a panel; an empty list would leave no index to draw.
    return Random::Range(0, int(Rewards.size()));
}

const CinemaConfig::Cinematic* CinemaConfig::GetCinematicByType(CinematicNameType type) const
{
    const auto cinematic = std::ranges::find(cinematics, type, &Cinematic::type);
    // Points into cinematics, so it holds only until that vector changes. Among duplicates the
    // first entry wins.
    return cinematic != cinematics.end() ? &*cinematic : nullptr;
}

void CinemaConfig::Check(Faults& faults) const
{
    for (const Panel& panel : Panels) {
        faults.Require(!panel.Rewards.empty(), panel.source, "a panel needs a reward");
        for (const Panel::Reward& reward : panel.Rewards)
            CheckReward(reward, faults);
    }
    for (const CinematicNameType type : EnumValues<CinematicNameType>()) {
        const Cinematic* cinematic = GetCinematicByType(type);
        // Only none may go without an entry.
        faults.Require(type == CinematicNameType::none ||
                           (cinematic && Localisation::Instance().Has(cinematic->caption)),
                       source, fmt::format("{} needs an entry whose caption is a text key", EnumName(type)));
    }
}

} // namespace brumvex
