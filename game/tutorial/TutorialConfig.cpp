/*
 * Finds a tutorial's pattern by its type, and reports the types that the config leaves out.
 */
#include "game/tutorial/TutorialConfig.h"

#include "game/core/toolkit/DefineConfig.h"

#include <algorithm>

namespace brumvex {

DEFINE_CONFIG(TutorialConfig)

const TutorialConfig::Pattern* TutorialConfig::FindBy(Pattern::Type type) const
{
    // Among duplicates the first wins. The pointer leads into `Patterns`, so changing that vector
    // can invalidate it.
    const auto pattern = std::ranges::find(Patterns, type, &Pattern::type);
    return pattern != Patterns.end() ? &*pattern : nullptr;
}

void TutorialConfig::Check(Faults& faults) const
{
    for (const Pattern::Type type : EnumValues<Pattern::Type>())
        faults.Require(IsExist(type), source, fmt::format("the pattern {} is missing", EnumName(type)));
}

} // namespace brumvex
