/*
 * Looks up the starting weight of each reward kind, fills in missing kinds and checks the whole
 * set.
 */
#include "game/core/config/WeightedProbabilityConfig.h"

#include "game/core/toolkit/DefineConfig.h"
#include "game/core/toolkit/GameFuncs.h"

namespace brumvex {

DEFINE_CONFIG(WeightedProbabilityConfig)

const WeightedProbabilityConfig::Data* WeightedProbabilityConfig::GetDataByType(TypeWeight typeWeight) const
{
    return FindBy(datas, &Data::typeWeight, typeWeight);
}

void WeightedProbabilityConfig::GenerateByTypes()
{
    for (const TypeWeight kind : GameFuncs::GetArrByEnum<TypeWeight>()) {
        // Weight 0 leaves the sum as it was. Appending may move the list, so pointers from
        // `GetDataByType` do not outlast this call.
        if (!GetDataByType(kind))
            datas.push_back({kind, 0});
    }
}

void WeightedProbabilityConfig::Check(Faults& faults) const
{
    float sum = 0;
    for (const TypeWeight kind : GameFuncs::GetArrByEnum<TypeWeight>()) {
        const Data* data = GetDataByType(kind);
        // A rejected kind adds nothing, so a missing weight of 0.2 can also cause the fault about
        // the sum below.
        if (faults.Require(data && data->weight >= 0, source, EnumName(kind) + " needs a weight of 0 or more"))
            sum += data->weight;
    }
    faults.Require(std::abs(sum - 1) < 0.001f, source, fmt::format("The weights add up to {}, not to 1", sum));
}

} // namespace brumvex
