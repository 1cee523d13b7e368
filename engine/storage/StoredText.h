#pragma once

#include "engine/content/TypeInfo.h"

#include <string>
#include <string_view>

// Plain values as stored data spells them. Unlike content, it may hold whatever a running game can: numbers that are
// not finite ("NaN", "INF", "-INF") and enumeration values without a name.
namespace brumvex {

std::string ToStoredText(const void* value, const TypeInfo& type);
/// Also takes 1 and 0 for a bool, and an enumeration's names in any case. False, changing nothing, if it does not fit.
bool FromStoredText(void* value, const TypeInfo& type, std::string_view text);

} // namespace brumvex
