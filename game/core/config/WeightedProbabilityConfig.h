#pragma once

#include "engine/base/Enum.h"
#include "engine/content/Fields.h"
#include "engine/content/Node.h"
#include "game/core/toolkit/AbstractConfig.h"

#include <vector>

namespace brumvex {

class Faults;

/// The rewards of gift boxes that are drawn by weight.
ENUM(TypeWeight, none = -1, Alloy, Chems, Electronics, Energycell, GoldenKeys, SilverKeys, Revive)

/// The weights that a new player starts with, and how far one drawn reward lowers its own.
struct WeightedProbabilityConfig : AbstractConfig<WeightedProbabilityConfig> {
    struct Data {
        TypeWeight typeWeight = TypeWeight::none;
        float weight = 0;

        FIELDS(Data, typeWeight, weight)
    };

    float minDeltaWeight = 0.01f; ///< For the smallest amount
    float maxDeltaWeight = 0.1f;  ///< For the largest
    std::vector<Data> datas;      ///< The weights add up to 1
    Where source;

    FIELDS(WeightedProbabilityConfig, minDeltaWeight, maxDeltaWeight, datas)

    /// Null if it has no entry.
    const Data* GetDataByType(TypeWeight typeWeight) const;
    /// Appends each missing kind with weight 0.
    void GenerateByTypes();

    void Check(Faults& faults) const;
};

} // namespace brumvex
