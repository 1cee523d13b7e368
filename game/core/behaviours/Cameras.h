#pragma once

#include "engine/render/Camera.h"
#include "game/core/interface/Panels.h"

namespace brumvex {

class Light;

/// Finds the cameras that draw to the screen, the last to draw first.
namespace CamerasManager {

bool Check(const Camera& camera, CameraRenderType cameraRenderType);
std::vector<Ref<Camera>> GetCameras(CameraRenderType cameraRenderType);
Ref<Camera> GetFirstCamera(CameraRenderType cameraRenderType);

} // namespace CamerasManager

/// Beside a camera: shows its picture in shades of one colour while it is enabled.
class NightVisionImageEffect : public Component {
public:
    Color color{0.3f, 1, 0.4f, 1};

    FIELDS(NightVisionImageEffect, color)

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Switches the sun's shadows.
class DirectionLightController : public AbstractSetting {
public:
    Ref<Light> light; ///< The one on its own object, unless given

    FIELDS(DirectionLightController, light)

    void ReInit() override { EnableShadow(); }
    void EnableShadow() { SetShadows(true); }
    void DisableShadow() { SetShadows(false); }

private:
    void SetShadows(bool on);
};

} // namespace brumvex
