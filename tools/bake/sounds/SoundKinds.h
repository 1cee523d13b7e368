#pragma once

#include "tools/bake/Baker.h"

namespace brumvex::bake {

/// Each recipe `name` in sounds/recipes/FILE.yaml becomes sounds/FILE/name.wav.
Kind SoundKind();

/// Each tune `title` in music/FILE.abc becomes music/FILE/title.ogg.
Kind MusicKind();

} // namespace brumvex::bake
