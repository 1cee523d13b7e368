/*
 * Draws still pictures of a model or of a camera's view. For a model, it reads the corner points,
 * lets Frame place the camera as close as they allow, and passes the parts, a light and an
 * optional floor to the renderer as one scene.
 */
#include "engine/render/Portrait.h"

#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Renderer.h"

namespace brumvex {
namespace {

constexpr float kFieldOfView = 22;
constexpr Vec3 kSunRotation{48, -35, 0}; ///< From the camera's side: the sun is behind its right shoulder
constexpr float kFill = 0.94f; ///< Of the frame

/// The nearest view from a side that has all the points in its frame.
View Frame(std::span<const Vec3> points, Quat rotation, float aspect)
{
    // Each side of the frame is a plane that is pushed in until it touches a point.
    const Vec2 slope = Vec2(aspect, 1) * std::tan(kFieldOfView / 2 * kDegToRad) * kFill;
    Vec2 high(-1e9f);
    Vec2 low(1e9f);
    float farthest = -1e9f;
    for (const Vec3 point : points) {
        const Vec3 seen = Inverse(rotation) * point;
        // Slides each point along the frame's edges to depth 0, where the outermost ones decide.
        // Points at x = ±1 and depth 0 with a slope of 0.2 give high 1 and low -1, hence a depth
        // of -2 / 0.4 = -5.
        high = glm::max(high, Vec2(seen) - slope * seen.z);
        low = glm::min(low, Vec2(seen) + slope * seen.z);
        farthest = std::max(farthest, seen.z);
    }
    const Vec2 depths = (low - high) / (2.0f * slope);
    // The smaller depth is further back, so both width and height fit.
    const Vec3 eye((low + high) / 2.0f, std::min(depths.x, depths.y));
    // The lower limit keeps the clip distances positive and apart.
    const float reach = std::max(farthest - eye.z, 0.01f);
    return View(rotation * eye, rotation, {aspect, kFieldOfView, 0, reach / 20, reach * 20});
}

Triangles Floor(Vec3 centre, float radius)
{
    Triangles floor{.indices = {0, 2, 1, 0, 3, 2}};
    for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)})
        floor.vertices.push_back({centre + corner * radius});
    return floor;
}

} // namespace

Picture DrawPortrait(const Model& model, const PortraitOptions& options)
{
    std::vector<Vec3> points = model.ReadPoints();
    // Without points, Frame would be left with its huge starting values.
    if (points.empty())
        points = {-kOne, kOne};
    const Quat rotation = Euler(options.pitch, options.yaw, 0);
    const View view = Frame(points, rotation, static_cast<float>(options.width) / options.height);

    Illumination light;
    // The sun turns with the yaw, so each side of a model is lit alike in its picture.
    light.toSun = Euler(kSunRotation + kUp * options.yaw) * -kForward;

    gl::Renderer::Scene scene(view, light);
    scene.outline = options.outline / options.height;
    for (int index = 0; const Model::Part& part : model.Parts())
        scene.meshes.Add(part.mesh, model.PartToModel(index++), {});

    const Surface floorSurface{
        .shading = Shading::Baked, .color = options.ground.value_or(kClear), .receiveShadows = true};
    // Declared outside the `if` so that it is still alive when the picture is drawn.
    std::optional<gl::Geometry> floor;
    if (options.ground) {
        const Bounds bounds = model.LocalBounds();
        // Slightly below the lowest point, so that a flat underside does not coincide with the
        // floor.
        floor.emplace(Floor(Flat(bounds.Center()) + kUp * (bounds.min.y - 0.002f), view.farClip / 2), false);
        scene.meshes.Add(*floor, floorSurface, {Mat4(1), kZero, kZero, true, false}, {});
    }
    return gl::Renderer::Instance().DrawPicture(scene, {options.width, options.height});
}

Picture DrawCameraView(const Camera& camera, int width, int height)
{
    return gl::Renderer::Instance().DrawPicture(camera, {width, height});
}

} // namespace brumvex
