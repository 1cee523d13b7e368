/*
 * Looks up rocket parts by id and checks that the loaded table is not empty, is numbered without
 * gaps and has an icon for each part.
 */
#include "game/map/RocketPartsConfig.h"

#include "game/core/toolkit/DefineConfig.h"

#include <algorithm>

namespace brumvex {

DEFINE_CONFIG(RocketPartsConfig)

const RocketPartsConfig::Part* RocketPartsConfig::GetPart(int id) const
{
    const auto part = std::ranges::find(Parts, id, &Part::ID);
    if (part != Parts.end())
        return &*part;
    LogError("ROV! ERROR! RocketPartsConfig  wrong ID! {}", id);
    return nullptr;
}

void RocketPartsConfig::Check(Faults& faults) const
{
    faults.Require(!Parts.empty(), source, "without parts the rocket counts as restored");
    int id = 0;
    for (const Part& part : Parts) {
        // The counter moves on with each part, so ids 1, 2, 4 fail at the third, where 3 is
        // expected. A duplicate fails in the same way.
        faults.Require(part.ID == ++id, part.source, "the parts must be numbered in order, from 1");
        faults.Require(bool(part.Ico), part.source, "a part needs an Ico");
    }
}

} // namespace brumvex
