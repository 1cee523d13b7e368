/*
 * Supplies the definitions behind the `MusicsConfig` class through the toolkit's macro.
 */
#include "game/audio/MusicsConfig.h"

#include "game/core/toolkit/DefineConfig.h"

namespace brumvex {

DEFINE_CONFIG(MusicsConfig)

} // namespace brumvex
