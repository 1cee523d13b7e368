/*
 * Draws the items of a MeshQueue: the shadow map, solid and blended surfaces, and outlines. Each
 * pass selects its items and hands them to DrawRuns, which uploads their instances together and
 * makes one instanced draw call for each run. DrawShadows comes before the surfaces that are to
 * show its shadows, since the state it leaves decides which programs they use and with what
 * uniforms. A second painter can take that state over through Follow.
 */
#include "engine/render/gl/MeshPainter.h"

#include "engine/render/Graphics.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Shaders.h"
#include "engine/scene/Time.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace brumvex::gl {
namespace {

using Item = MeshQueue::Item;

constexpr int kShadowMapSize = 1024;
constexpr Vec3 kShadowLoss{0.42f, 0.37f, 0.24f}; ///< Blue suffers least, as the sky still lights a shadow
constexpr Vec3 kInk{0.07f, 0.06f, 0.13f};
constexpr float kOutlineFullUpTo = 45;  ///< Beyond this distance an outline thins, as its object does
constexpr float kOutlineSetBack = 1.5f; ///< In its own widths
constexpr float kSunPower = 0.8f;       ///< With the default sky light, a face turned to the sun is a little over white
constexpr std::string_view kOutlineFeature[] = {"OUTLINE"};

Vec3 Rgb(const Color& color)
{
    return {color.r, color.g, color.b};
}

/// Light adds up in squares of what the screen shows.
Vec3 Energy(const Color& color)
{
    // Squaring brings a screen colour to roughly linear light: 0.5 becomes 0.25.
    return Rgb(color) * Rgb(color);
}

bool IsSolid(const Item& item)
{
    return item.visible && !item.blended;
}

/// The wanted items, in runs.
template <class Predicate>
std::vector<const Item*> Select(const MeshQueue& queue, Predicate wanted)
{
    std::vector<const Item*> items;
    for (const Item* item : queue.InRuns()) {
        // Invoking it this way lets the condition be a member such as &Item::castsShadow as well
        // as a function. The order of the runs is kept, which DrawRuns relies on to find them.
        if (std::invoke(wanted, *item))
            items.push_back(item);
    }
    return items;
}

// Works on the bound vertex array and array buffer. The run's start goes into the byte offsets, as
// the draw call always counts its instances from 0.
void PointAtInstances(std::size_t first, bool hulls)
{
    using Instance = MeshQueue::Instance;
    const auto feed = [&](GLuint index, int components, std::size_t offset) {
        Attribute(index, components, GL_FLOAT, sizeof(Instance), first * sizeof(Instance) + offset);
        glVertexAttribDivisor(index, 1);
    };
    for (int row = 0; row < 3; ++row)
        feed(3 + row, 4, offsetof(Instance, rows) + row * sizeof(Vec4));
    // Shadows and outlines read only the transform, in attributes 3 to 5.
    if (hulls)
        return;
    feed(6, 4, offsetof(Instance, color));
    feed(7, 4, offsetof(Instance, flash));
    feed(8, 2, offsetof(Instance, offsetAndDamage));
}

std::string_view FeatureOf(Shading shading)
{
    switch (shading) {
    case Shading::Lit: return "LIT";
    case Shading::Baked: return "BAKED";
    case Shading::Water: return "WATER";
    case Shading::Shield: return "SHIELD";
    case Shading::Unlit: break;
    }
    return "UNLIT";
}

/// The sun's view of the casters. It grows in steps and moves by whole texels, so that shadows do not crawl.
std::pair<Mat4, float> FitToCasters(std::span<const Item* const> casters, Vec3 toSun)
{
    // The transpose of a rotation is its inverse, so this turns world directions into the light's.
    // The casters must not be empty, or the bounds would stay at their inverted starting values.
    const glm::mat3 toLight = glm::transpose(glm::mat3_cast(LookRotation(-toSun)));
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (const Item* caster : casters) {
        const Vec3 centre = toLight * caster->centre;
        const float radius = glm::length(caster->extents);
        low = glm::min(low, centre - radius);
        high = glm::max(high, centre + radius);
    }
    const float needed = std::max({high.x - low.x, high.y - low.y, 1.0f}) * 1.02f;
    // Three steps to each doubling: a need of 11 units gives 2^(11/3), about 12.7. Small changes
    // in the casters then mostly leave the texel size alone.
    const float width = std::exp2(std::ceil(std::log2(needed) * 3) / 3);
    const float texel = width / kShadowMapSize;
    // Rounding down shifts the window by up to a texel, which the 2% margin above covers.
    const Vec2 corner = glm::floor((Vec2(low + high) - width) / 2.0f / texel) * texel;
    const Mat4 projection =
        glm::orthoLH_NO(corner.x, corner.x + width, corner.y, corner.y + width, low.z - 1, high.z + 1);
    return {projection * Mat4(toLight), texel};
}

} // namespace

MeshPainter::MeshPainter(bool feedsArrays, DrawStatistics& statistics)
    : _feedsArrays(feedsArrays), _statistics(statistics), _shadowProgram(kHullShader.vertex, kHullShader.fragment),
      _outlineProgram(kHullShader.vertex, kHullShader.fragment, kOutlineFeature)
{}

void MeshPainter::DrawShadows(const MeshQueue& queue)
{
    // Without casters this stays empty, and surfaces are drawn with programs that look up no
    // shadow.
    _shadows.reset();
    const Items casters = Select(queue, &Item::castsShadow);
    if (casters.empty())
        return;

    const auto [sunView, texelSize] = FitToCasters(casters, queue.GetLight().toSun);
    // Takes clip coordinates from -1..1 to the 0..1 of texture and depth.
    const Mat4 toTexture = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
    _shadows = Shadows{toTexture * sunView, texelSize};

    const SavedTarget before;
    Target::Fit(_shadowMap, glm::ivec2(kShadowMapSize), Target::Layout::Shadow);
    _shadowTexture = _shadowMap->Texture();
    _shadowMap->Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, so that lit faces do not shade themselves.
    glPolygonOffset(2, 4);
    _shadowProgram.Use();
    _shadowProgram.Set("viewProjection", sunView);
    DrawRuns(casters, Geometry::Part::Shadow);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshPainter::Follow(const MeshPainter& painter, float now)
{
    _shadows = painter._shadows;
    // Only the texture's name is taken over, so the other painter must keep its shadow map while
    // this one draws.
    _shadowTexture = painter._shadowTexture;
    _now = now;
}

void MeshPainter::DrawSolid(const MeshQueue& queue)
{
    DrawSurfaces(queue, Select(queue, IsSolid));
}

void MeshPainter::DrawSolid(const MeshQueue& queue, const Items& items)
{
    DrawSurfaces(queue, items);
}

// Splits the solid items at an upright line on the screen, so that about the share `second` of the
// triangles lies to its right. With 100 triangles each at -0.5, 0 and 0.5 and a share of 0.5, the
// count reaches 200, past the 150 wanted, at 0.5: two items go first and one second.
std::array<MeshPainter::Items, 2> MeshPainter::Share(const MeshQueue& queue, float second)
{
    const Mat4& toClip = queue.GetView().viewProjection;
    const auto across = [&](const Item* item) {
        const Vec4 clip = toClip * Vec4(item->centre, 1);
        // A centre behind the eye has no place on the screen and counts as the middle.
        return clip.w > 0 ? clip.x / clip.w : 0.0f;
    };
    const Items solid = Select(queue, IsSolid);
    std::vector<std::pair<float, int>> weighed; // Across the screen, and triangles
    int all = 0;
    for (const Item* item : solid) {
        weighed.emplace_back(across(item), item->geometry->TriangleCount());
        all += item->geometry->TriangleCount();
    }
    std::ranges::sort(weighed);
    const float firstPart = 1 - std::clamp(second, 0.0f, 1.0f);
    float line = 1;
    for (int taken = 0; const auto& [x, triangles] : weighed) {
        if (static_cast<float>(taken) >= firstPart * static_cast<float>(all)) {
            line = x;
            break;
        }
        taken += triangles;
    }

    std::array<Items, 2> shares;
    // Goes through the items in their first order, not the sorted one, so that runs stay together
    // within each share.
    for (const Item* item : solid)
        shares[across(item) >= line].push_back(item);
    return shares;
}

void MeshPainter::DrawOutlines(const MeshQueue& queue, float shareOfHeight)
{
    DrawOutlines(queue, shareOfHeight, Select(queue, &Item::outlined));
}

void MeshPainter::DrawOutlines(const MeshQueue& queue, float shareOfHeight, const Items& items)
{
    const View& view = queue.GetView();
    // Clip space is 2 high, hence the factor; the ratio of the extents keeps the outline equally
    // wide both ways.
    const Vec2 width = 2 * shareOfHeight * Vec2(view.halfExtent.y / view.halfExtent.x, 1);
    _outlineProgram.Use();
    _outlineProgram.Set("viewProjection", view.viewProjection);
    _outlineProgram.Set("width", Vec3(width, kOutlineFullUpTo));
    // A fourth component of 0 leaves out the translation, so this is a pure shift away from the
    // eye in clip space.
    const Vec4 back = view.viewProjection * Vec4(view.forward * (kOutlineSetBack * width.y * view.halfExtent.y), 0);
    _outlineProgram.Set("setBack", Vec2(back.z, back.w));
    _outlineProgram.Set("ink", kInk);
    // Only the swollen hull's far side is drawn, so the object covers all but the rim. Back faces
    // must be culled again afterwards, as the other passes count on it.
    glCullFace(GL_FRONT);
    DrawRuns(items, Geometry::Part::Hull);
    glCullFace(GL_BACK);
}

void MeshPainter::DrawBlended(const MeshQueue& queue)
{
    Items items = Select(queue, [](const Item& item) { return item.visible && item.blended; });
    // Farthest first along the view, so that nearer things blend over those behind. Items at the
    // same depth keep their order, and with it their runs.
    std::ranges::stable_sort(items, std::greater(),
                             [&](const Item* item) { return glm::dot(item->centre, queue.GetView().forward); });
    DrawSurfaces(queue, items);
}

void MeshPainter::DrawSurfaces(const MeshQueue& queue, const Items& items)
{
    if (_shadows)
        glBindTexture(GL_TEXTURE_2D, _shadowTexture);

    const Item* last = nullptr;
    std::vector<const Program*> withScene; // A program keeps its uniforms, so the scene's are set once for each
    DrawRuns(items, Geometry::Part::Surface, [&](const Item& item) {
        // Neighbouring runs often differ only in geometry; the uniforms then still hold.
        if (last && last->surface == item.surface && last->receivesShadows == item.receivesShadows)
            return;
        last = &item;
        const Surface& surface = *item.surface;
        Program& program = SurfaceProgram(item);
        program.Use();
        if (std::ranges::find(withScene, &program) == withScene.end()) {
            withScene.push_back(&program);
            SetScene(program, queue);
        }
        program.Set("materialColor", surface.color.ToVec4());
        program.Set("secondColor", surface.secondColor.ToVec4());
        program.Set("finish", Vec3(surface.gloss, surface.blend != Blend::Additive, surface.stripes));
    });
}

void MeshPainter::DrawRuns(const Items& items, Geometry::Part part, const std::function<void(const Item&)>& prepare)
{
    if (items.empty())
        return;
    std::vector<MeshQueue::Instance> instances;
    instances.reserve(items.size());
    for (const Item* item : items)
        instances.push_back(item->instance);
    // One upload serves all the runs: an item's index in the list is also its instance's index in
    // the buffer.
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    glBufferData(GL_ARRAY_BUFFER, std::span(instances).size_bytes(), instances.data(), GL_STREAM_DRAW);

    DrawStatistics& statistics = _statistics;
    for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
        const Item& item = *items[first];
        // The first comparison is of the item with itself, which must hold for the loop to move
        // on.
        while (end < items.size() && MeshQueue::SameRun(*items[end], item))
            ++end;
        const int count = static_cast<int>(end - first);
        if (prepare)
            prepare(item);
        (item.surface->twoSided ? glDisable : glEnable)(GL_CULL_FACE);
        // Mirroring reverses the order in which corners run on the screen.
        glFrontFace(item.mirrored ? GL_CW : GL_CCW);
        const bool hulls = part != Geometry::Part::Surface;
        if (_feedsArrays) {
            item.geometry->Feed(part);
            // Feed has left the vertex buffer bound, but the instance attributes must read from
            // this one.
            glBindBuffer(GL_ARRAY_BUFFER, _instances);
        } else {
            item.geometry->Bind(part);
        }
        PointAtInstances(first, hulls);
        item.geometry->Draw(part, count);
        ++statistics.drawCalls;
        // Hulls count as draw calls but not as triangles.
        statistics.triangles += hulls ? 0 : count * item.geometry->TriangleCount();
    }
    glDisable(GL_CULL_FACE);
}

Program& MeshPainter::SurfaceProgram(const Item& item)
{
    // Features are added in a fixed order, so the same set always gives the same key. A program is
    // built when its key first turns up.
    std::vector features{FeatureOf(item.surface->shading)};
    if (item.blended)
        features.push_back("BLENDED");
    if (_shadows && item.receivesShadows)
        features.push_back("SHADOWED");
    if (item.surface->stripes != 0)
        features.push_back("STRIPED");
    return _surfacePrograms.try_emplace(features, kSurfaceShader.vertex, kSurfaceShader.fragment, features)
        .first->second;
}

void MeshPainter::SetScene(Program& program, const MeshQueue& queue) const
{
    const View& view = queue.GetView();
    const Illumination& light = queue.GetLight();
    const Ambient& ambient = light.ambient;
    const float fogDepth = light.fog.end - light.fog.start;

    program.Set("viewProjection", view.viewProjection);
    program.Set("eye", view.position);
    program.Set("toSun", light.toSun);
    program.Set("sunLight", Energy(light.sunColor) * light.sunIntensity * kSunPower);
    program.Set("skyLight", Energy(ambient.sky));
    program.Set("groundLight", Energy(ambient.mode == AmbientMode::Flat ? ambient.sky : ambient.ground));
    // At full sun baked light stays as it is; at none it falls to what a full shadow leaves,
    // (0.58, 0.63, 0.76).
    program.Set("bakedLight", 1.0f - kShadowLoss * (1 - light.sunIntensity));
    program.Set("fogColor", Rgb(light.fog.color));
    // Holds the reciprocal of the depth: fog from 50 to 250 gives 0.005. An empty or reversed
    // range gives 0 instead of a division by zero.
    program.Set("fogRange", Vec2(light.fog.start, fogDepth > 0 ? 1 / fogDepth : 0));
    program.Set("time", _now ? *_now : Time::Now());
    if (!_shadows)
        return;
    program.Set("worldToShadow", _shadows->fromWorld);
    program.Set("shadowLift", _shadows->texelSize * 1.5f);
    // A dim sun casts weaker shadows, while one brighter than 1 makes them no darker.
    program.Set("shadowLoss", kShadowLoss * light.shadowStrength * std::min(light.sunIntensity, 1.0f));
}

} // namespace brumvex::gl
