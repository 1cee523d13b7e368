#pragma once

#include "tools/bake/sounds/Signal.h"

#include <string>

namespace brumvex::bake {

/// One tune of a score, played.
struct MusicLayer {
    std::string name; ///< Its title
    Signal stereo;
};

/// Plays each tune of an ABC file as one layer of a piece. The layers are equally long, and together they reach the
/// loudness of all our music without clipping. What rings on past the last bar is heard over the first, so that the
/// piece loops, unless the score says "R:jingle". The tempo must not change. Throws a `ContentError` for a faulty
/// score.
std::vector<MusicLayer> PlayScore(const std::filesystem::path& file);

} // namespace brumvex::bake
