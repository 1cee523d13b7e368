/*
 * Turns a camera's pose and lens into the matrix and clip planes that drawing and culling use, and
 * gathers the light of the running scenes. The constructor from a Camera delegates to the one from
 * a Lens, then replaces the shadow distance and layers.
 */
#include "engine/render/View.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace brumvex {

View::View(Vec3 eye, Quat rotation, const Lens& lens)
    : Viewpoint{eye, rotation * Vec3(1, 0, 0), rotation * Vec3(0, 1, 0), rotation * Vec3(0, 0, 1)},
      orthographic(lens.orthographicSize > 0), farClip(lens.farClip), shadowDistance(lens.farClip)
{
    const float angle = glm::radians(std::clamp(lens.fieldOfView, 1.0f, 179.0f));
    // The field of view is vertical: 90 degrees at aspect 2 gives (2, 1).
    halfExtent = Vec2(lens.aspect, 1) * (orthographic ? lens.orthographicSize : std::tan(angle / 2));
    const Mat4 projection =
        orthographic ? glm::orthoLH_NO(-halfExtent.x, halfExtent.x, -halfExtent.y, halfExtent.y, lens.nearClip, farClip)
                     : glm::perspectiveLH_NO(angle, lens.aspect, lens.nearClip, farClip);
    viewProjection = projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -eye);

    const Mat4 rows = glm::transpose(viewProjection);
    // A point is inside where -w <= x, y, z <= w, so the last row plus or minus each other row is
    // a plane with its positive side inside. Only signs are used, so the planes need no unit
    // normals.
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

View::View(const Camera& camera, float aspect)
    : View(camera.Owner().Position(), camera.Owner().Rotation(),
           {aspect, camera.fieldOfView, camera.orthographic ? camera.orthographicSize : 0, camera.nearClip,
            camera.farClip})
{
    shadowDistance = camera.shadowDistance;
    layers = camera.CullingMask();
}

bool View::Sees(Vec3 centre, Vec3 extents) const
{
    // Tests the box's furthest reach towards the inside of each plane. A box outside near a corner
    // of the view may still pass.
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        return glm::dot(Vec3(plane), centre) + plane.w + glm::dot(glm::abs(Vec3(plane)), extents) >= 0;
    });
}

Illumination::Illumination()
    : toSun(Euler(Light::kDefaultRotation) * Vec3(0, 0, -1)), sunColor(Light::kDefaultColor), sunIntensity(1),
      shadowStrength(1)
{}

Illumination Illumination::Current()
{
    Illumination result;
    if (const Ref<Light> sun = Light::Current()) {
        result.toSun = -sun->Owner().Forward();
        result.sunColor = sun->color;
        result.sunIntensity = std::max(sun->intensity, 0.0f);
        result.shadowStrength = sun->shadows ? sun->shadowStrength : 0;
    }
    if (const Ref<Environment> environment = Environment::Current()) {
        result.ambient = environment->ambient;
        result.sky = environment->sky;
        result.fog = environment->fog;
    }
    return result;
}

} // namespace brumvex
