#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Lighting.h"

#include <array>
#include <cstdint>

namespace brumvex {

class Camera;

/// Everything about a camera that drawing needs.
struct View : Viewpoint {
    Mat4 viewProjection{1};
    Vec2 halfExtent{}; ///< Half the width and height of what it sees: at distance 1, or anywhere if orthographic
    bool orthographic = false;
    float farClip = 0;
    float shadowDistance = 0;
    std::uint32_t layers = ~0u;

    struct Lens {
        float aspect = 1;
        float fieldOfView = 60;
        float orthographicSize = 0; ///< 0 for a perspective
        float nearClip = 0.5f;
        float farClip = 400;
    };
    View(Vec3 eye, Quat rotation, const Lens& lens);
    View(const Camera& camera, float aspect);

    /// Whether a box, given by its centre and half size, may be in sight.
    bool Sees(Vec3 centre, Vec3 extents) const;

private:
    std::array<Vec4, 6> _planes;
};

/// The light that a frame is drawn in. As it is made, it is that of a scene with no Light and no Environment.
struct Illumination {
    Vec3 toSun;
    Color sunColor;
    float sunIntensity;
    float shadowStrength; ///< 0 for none
    Ambient ambient;
    Sky sky;
    Fog fog;

    Illumination();

    /// That of the running scenes.
    static Illumination Current();
};

} // namespace brumvex
