/*
 * Keeps the list of enabled cameras, and converts points between the world, the viewport and the
 * screen. Both directions rest on HalfExtent, the half size of the view at a distance. The screen
 * versions only scale the viewport's 0 to 1 by the picture's size.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Register.h"

namespace brumvex {
namespace {

/// The enabled cameras. Until there has been one, no world is drawn.
struct Cameras {
    Cameras()
    {
        Engine::Current().On(Phase::DrawWorld).Add(nullptr, [] { gl::Renderer::Instance().DrawWorld(); });
    }

    std::vector<Ref<Camera>> enabled;
};

std::uint32_t MaskOf(const std::vector<int>& layers)
{
    std::uint32_t mask = 0;
    // Keeps the shift within 32 bits. Layers 0 and 3 give binary 1001, and layer 33 shares the bit
    // of layer 1.
    for (const int layer : layers)
        mask |= 1u << (layer & 31);
    return mask;
}

} // namespace

REGISTER_COMPONENT(Camera)
REGISTER_COMPONENT(MotionBlur)
REGISTER_COMPONENT(ScreenTint)

Ref<Camera> Camera::Main()
{
    Ref<Camera> main;
    for (const Ref<Camera>& camera : Service<Cameras>().enabled) {
        const bool fillsScreen = camera->renderType == CameraRenderType::Base && !camera->targetTexture;
        // On equal depth the camera enabled later wins, since it is drawn last.
        if (fillsScreen && (!main || camera->depth >= main->depth))
            main = camera;
    }
    return main;
}

std::vector<Ref<Camera>> Camera::All()
{
    std::vector<Ref<Camera>> cameras = Service<Cameras>().enabled;
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

void Camera::OnEnable()
{
    Service<Cameras>().enabled.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(Service<Cameras>().enabled, this);
}

Vec2 Camera::HalfExtent(float distance) const
{
    // With 60 degrees, a distance of 10 gives 10 * tan(30°), about 5.77. An orthographic view is
    // equally large at any distance.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * kDegToRad);
    return {halfHeight * Screen::Aspect(), halfHeight};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const
{
    constexpr float kNearest = 1e-6f; // Keeps a point beside the camera finite
    const Vec3 local = Owner().DirectionToLocal(point - Position());
    const Vec2 extent = HalfExtent(std::abs(local.z) < kNearest ? kNearest : local.z);
    return {Vec2(local) / extent * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const
{
    return Position() + Owner().DirectionToWorld({(Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const
{
    return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const
{
    return ViewportToWorldPoint(point / Vec3(Screen::Size(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 point) const
{
    // Aiming at the same pixel on the far plane suits both projections: orthographic rays come out
    // parallel.
    const Vec3 origin = ScreenToWorldPoint({point, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({point, farClip}) - origin)};
}

std::uint32_t Camera::CullingMask() const
{
    // A layer in both lists stays hidden.
    return (layers.empty() ? ~0u : MaskOf(layers)) & ~MaskOf(hiddenLayers);
}

} // namespace brumvex
