#pragma once

#include "engine/render/gl/Objects.h"

namespace brumvex {
struct Sky;
struct View;
} // namespace brumvex

namespace brumvex::gl {

/// Draws the sky as one triangle over the whole target at the far plane, so that it fills only what nothing else
/// covers. Each pixel works out its gradient, and reads how cloudy it is from a small cube round the viewer.
class SkyPainter {
public:
    SkyPainter();

    /// With the depth test on, after the solid meshes, so that the pixels they cover cost nothing. Leaves no blending.
    void Draw(const Sky& sky, const View& view);

private:
    Program _clear;
    Program _cloudy;
    Name _clouds{Kind::Texture};
    Name _noVertices{Kind::VertexArray};
};

} // namespace brumvex::gl
