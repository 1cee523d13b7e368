#pragma once

#include "engine/ui/Localisation.h"

namespace brumvex {

/// A key's text in the current language.
inline std::string Localize(std::string_view key)
{
    return Localisation::Instance().Get(key);
}

/// A key's text in the current language, in the form that goes with the count.
inline std::string Localize(std::string_view key, long long count)
{
    return Localisation::Instance().Get(key, count);
}

} // namespace brumvex
