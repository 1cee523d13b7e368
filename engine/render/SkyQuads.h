#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace brumvex {

class QuadList;
struct Sky;
struct View;

/// How much of the clouds' colour shows towards a direction of length 1, from 0 to 1. The same for every sky.
float CloudCover(Vec3 direction);

/// The sky's colour towards a direction of length 1: its gradient from the horizon, and its clouds.
Color SkyColor(const Sky& sky, Vec3 direction);

/// The direction in which the sky shows at a place from (-1, -1) to (1, 1) on the screen. It is not of length 1, and
/// it changes in proportion to the place, so it can be interpolated across the screen.
Vec3 SkyDirection(const View& view, Vec2 place);

/// One face of a cube round the viewer, `size` texels a side: the cloud cover towards each texel's centre, a byte
/// each, in rows as a cube map takes them. The faces are +x, -x, +y, -y, +z and -z.
std::vector<std::uint8_t> CloudCubeFace(int face, int size);

/// Adds the sky's stars just before the far plane.
void AddStars(QuadList& quads, const Sky& sky, const View& view);

} // namespace brumvex
