#pragma once

#include "engine/ui/Localisation.h"

namespace brumvex {

/// A key's text in the current language.
inline std::string Localize(std::string_view key)
{
    return Localisation::Instance().Get(key);
}

} // namespace brumvex
