#pragma once

#include <string_view>

namespace brumvex {

/// The program's version, as the build names it. The design data has its own, in `GameConstants`.
std::string_view ApplicationVersion();

} // namespace brumvex
