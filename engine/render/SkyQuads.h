#pragma once

namespace brumvex {

class QuadList;
struct Sky;
struct View;

/// Adds the sky as a grid of coloured quads just before the far plane, and its stars in front of that.
void AddSky(QuadList& quads, const Sky& sky, const View& view);

} // namespace brumvex
