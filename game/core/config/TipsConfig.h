/*
 * Holds the tips as text keys, which `Check` tests against the known texts.
 */
#pragma once

#include "engine/content/Fields.h"
#include "engine/content/Node.h"
#include "game/core/toolkit/AbstractConfig.h"

#include <string>
#include <vector>

namespace brumvex {

class Faults;

/// The tips of the loading screen.
struct TipsConfig : AbstractConfig<TipsConfig> {
    std::vector<std::string> TipsKeys;
    // Passed along with each fault that `Check` reports; not one of the `FIELDS`.
    Where source;

    FIELDS(TipsConfig, TipsKeys)

    const std::string& GetRandomTipsKey() const;

    void Check(Faults& faults) const;
};

} // namespace brumvex
