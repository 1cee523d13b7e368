/*
 * Picks screen cameras out of all cameras, and switches a colour tint or a light's shadows on and
 * off. Both camera lookups pass through one filter, so the first camera is the head of the full
 * list.
 */
#include "game/core/behaviours/Cameras.h"

#include "engine/render/Lighting.h"
#include "engine/scene/Register.h"

namespace brumvex {

REGISTER_COMPONENT(NightVisionImageEffect)
REGISTER_COMPONENT(DirectionLightController)

bool CamerasManager::Check(const Camera& camera, CameraRenderType cameraRenderType)
{
    return camera.IsActiveAndEnabled() && camera.renderType == cameraRenderType && !camera.targetTexture;
}

std::vector<Ref<Camera>> CamerasManager::GetCameras(CameraRenderType cameraRenderType)
{
    std::vector<Ref<Camera>> cameras = Camera::All();
    std::erase_if(cameras, [&](const Ref<Camera>& camera) { return !Check(*camera, cameraRenderType); });
    // Reversed, so that the last entry of Camera::All() comes first and GetFirstCamera can take
    // the front.
    std::ranges::reverse(cameras);
    return cameras;
}

Ref<Camera> CamerasManager::GetFirstCamera(CameraRenderType cameraRenderType)
{
    const std::vector<Ref<Camera>> cameras = GetCameras(cameraRenderType);
    return cameras.empty() ? Ref<Camera>() : cameras.front();
}

void NightVisionImageEffect::OnEnable()
{
    // The tint stays on the object when it is disabled, so enabling again finds it and sets the
    // colour anew.
    ScreenTint& tint = Owner().GetOrAdd<ScreenTint>();
    tint.color = color;
    tint.SetEnabled(true);
}

void NightVisionImageEffect::OnDisable()
{
    // Looked up without adding: where there is no tint, there is nothing to switch off.
    if (const Ref<ScreenTint> tint = Get<ScreenTint>())
        tint->SetEnabled(false);
}

void DirectionLightController::SetShadows(bool on)
{
    (light ? light : Get<Light>())->shadows = on;
}

} // namespace brumvex
