#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace brumvex {

class Texture;

ENUM(CameraRenderType,
     Base,   ///< Draws the sky and the world. Of several, only the last one shows.
     Overlay ///< Draws its layers over the base camera's picture, and under the interface
)

/// Looks along its object's forward axis. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    CameraRenderType renderType = CameraRenderType::Base;
    int depth = 0;          ///< Cameras draw in this order, and then in the order of their enabling
    float fieldOfView = 60; ///< Degrees, from the bottom to the top
    bool orthographic = false;
    float orthographicSize = 5; ///< Half the height of an orthographic view, units
    float nearClip = 0.5f;
    float farClip = 400;
    float shadowDistance = 80; ///< Farther things cast no shadow
    std::vector<int> layers;   ///< The layers that it sees; none means all
    std::vector<int> hiddenLayers;

    FIELDS(Camera, renderType, depth, fieldOfView, orthographic, orthographicSize, nearClip, farClip, shadowDistance,
           layers, hiddenLayers)

    /// If set, it draws into this colour texture instead of onto the screen.
    std::shared_ptr<Texture> targetTexture;

    /// The base camera that is on the screen, if any.
    static Ref<Camera> Main();

    /// The enabled cameras, in drawing order.
    static std::vector<Ref<Camera>> All();

    /// z is the distance in front of the camera, and negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;

    /// The same from (0, 0) at the bottom left to (1, 1) at the top right.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;

    /// The ray from the near plane through a pixel.
    Ray ScreenPointToRay(Vec2 point) const;

    /// One bit for each layer that it sees.
    std::uint32_t CullingMask() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height of the view at a distance.
    Vec2 HalfExtent(float distance) const;
};

/// Beside a camera: smears its picture over time.
class MotionBlur : public Component {
public:
    float amount = 0.5f; ///< The share of the last picture that stays, 0 to 0.9

    FIELDS(MotionBlur, amount)
};

/// Beside a camera: redraws its picture in shades of one colour.
class ScreenTint : public Component {
public:
    Color color{0.3f, 1, 0.4f, 1}; ///< Its alpha is the effect's strength
    float vignette = 0.6f;         ///< How much the corners darken, 0 to 1

    FIELDS(ScreenTint, color, vignette)
};

} // namespace brumvex
