/*
 * Chooses the reward factor for a number of stars and the factor for a car stat, and checks the
 * data behind them. The reward lookup depends on the ascending order that the check demands.
 */
#include "game/core/config/GameConstants.h"

#include "game/core/toolkit/DefineConfig.h"
#include "game/progress/GameSection.h"

namespace brumvex {

DEFINE_CONFIG(GameConstants)

const GameConstants::MultiplieReward* GameConstants::GetMultiplieReward(int stars) const
{
    // Going from the highest threshold down, the first one reached is the best. With thresholds 0,
    // 10 and 20, a player with 15 stars gets the entry for 10.
    for (const MultiplieReward& entry : MultiplieRewardsFromGiftBoxes | std::views::reverse) {
        if (entry.NeedStars <= stars)
            return &entry;
    }
    return MultiplieRewardsFromGiftBoxes.empty() ? nullptr : &MultiplieRewardsFromGiftBoxes.front();
}

const GameConstants::MultiplieReward* GameConstants::GetCurrentMultiplieReward() const
{
    return GetMultiplieReward(Progress::game().AllStars());
}

float GameConstants::GetCarStatKoefBy(CarStats stat) const
{
    switch (stat) {
    case CarStats::Health: return KoefArmor;
    case CarStats::Turbo: return KoefTurbo;
    case CarStats::Handling: return KoefHandling;
    case CarStats::EatDamage: return KoefDamage;
    }
    // Reached only by a value outside the four named ones.
    throw Error("Undefine Car stat type");
}

void GameConstants::Check(Faults& faults) const
{
    // The tutorial waits for the first box.
    constexpr float kLongestFirstBox = 30;
    // The first time is read only once the list is known to have one. Exactly 30 seconds already
    // fails.
    if (faults.Require(!LevelsTimePickLocking.empty(), source, "[CheckCorrectData] countLevelsTimePickLocking == 0")) {
        faults.Require(LevelsTimePickLocking.front() < kLongestFirstBox, source,
                       "[CheckCorrectData] LevelsTimePickLocking[0] > 30sec");
    }

    const auto& multipliers = MultiplieRewardsFromGiftBoxes;
    // An empty list counts as sorted, so it is tested separately. Equal thresholds pass, and the
    // lookup then takes the later entry.
    faults.Require(!multipliers.empty() && std::ranges::is_sorted(multipliers, {}, &MultiplieReward::NeedStars), source,
                   "MultiplieRewardsFromGiftBoxes needs entries, in ascending order of their stars");
}

} // namespace brumvex
