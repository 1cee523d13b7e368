/*
 * Hands out the version text that the build defines as `BRUMVEX_VERSION`.
 */
#include "game/core/Version.h"

namespace brumvex {

std::string_view ApplicationVersion()
{
    return BRUMVEX_VERSION;
}

} // namespace brumvex
