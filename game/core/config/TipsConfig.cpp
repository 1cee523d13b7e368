/*
 * Picks a random tip for the loading screen and returns its text key, not the text.
 */
#include "game/core/config/TipsConfig.h"

#include "engine/base/Random.h"
#include "engine/ui/Localisation.h"
#include "game/core/toolkit/DefineConfig.h"

namespace brumvex {

DEFINE_CONFIG(TipsConfig)

const std::string& TipsConfig::GetRandomTipsKey() const
{
    return Random::Pick(TipsKeys);
}

void TipsConfig::Check(Faults& faults) const
{
    // `GetRandomTipsKey` returns a reference to an element, so there has to be at least one.
    faults.Require(!TipsKeys.empty(), source, "The loading screen needs a tip");
    for (const std::string& key : TipsKeys)
        faults.Require(Localisation::Instance().Has(key), source, "There is no text " + key);
}

} // namespace brumvex
