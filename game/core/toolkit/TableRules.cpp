/*
 * Adds a fault at the given place when the localisation has no text for a key.
 */
#include "game/core/toolkit/TableRules.h"

#include "engine/ui/Localisation.h"

namespace brumvex {

void RequireText(Faults& faults, const Where& where, std::string_view key)
{
    faults.Require(Localisation::Instance().Has(key), where, fmt::format("there is no text \"{}\"", key));
}

} // namespace brumvex
