/*
 * Turns the cameras' views of the world into a picture on the screen or in memory. For each camera
 * a Scene gathers meshes and sorted quads, and DrawScene draws them in a fixed order: shadows,
 * solid meshes and outlines, sky, then everything blended. DrawWorld lets all its cameras draw
 * into one scaled target, which is resolved if multisampled, blurred if asked, and stretched over
 * the screen. DrawPicture sends a scene through the same DrawScene into targets of its own and
 * reads the pixels back. The passes lean on GL state left by earlier ones, so DrawScene ends with
 * depth test and blending off and depth writes on.
 */
#include "engine/render/gl/Renderer.h"

#include "engine/base/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SkyQuads.h"
#include "engine/render/gl/Shaders.h"
#include "engine/scene/Object.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <utility>

namespace brumvex::gl {
namespace {

// A share of the picture's height: 1.9 pixels at 720 rows.
constexpr float kOutlineWidth = 1.9f / 720;
constexpr float kSmoothFromScale = 0.85f; ///< Below this a slow machine wants speed, and the stretch blurs anyway
constexpr std::size_t kCacheLine = 64;
constexpr std::size_t kAhead = 4; ///< How many drawables ahead the gathering asks for their memory

void Prefetch(const void* start, std::size_t bytes)
{
    for (std::size_t line = 0; line < bytes; line += kCacheLine)
        __builtin_prefetch(static_cast<const char*>(start) + line);
}

// The sizes must match, because a multisampled blit cannot scale. The last Bind makes `to` the
// read framebuffer again, which ReadPixels depends on.
void Resolve(const Target& from, const Target& to)
{
    const glm::ivec2 size = from.Size();
    to.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Framebuffer());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    to.Bind();
}

void ClearColor()
{
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

// For colours already multiplied by their alpha: half-covering red (0.5, 0, 0, 0.5) over white
// gives (1, 0.5, 0.5).
void EnableBlending()
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// The first of the cameras' enabled effects of a type.
template <class Effect>
Ref<Effect> EffectOf(std::span<const Ref<Camera>> cameras)
{
    for (const Ref<Camera>& camera : cameras) {
        if (const Ref<Effect> effect = camera->Get<Effect>(); effect && effect->IsEnabled())
            return effect;
    }
    return {};
}

} // namespace

// Collects what the view's layers let through. Meshes go straight to the queue, while quads are
// sorted first, because blending depends on their order.
void Renderer::Scene::AddWorld()
{
    struct Sorted {
        int order;
        float nearness;
        const QuadRenderer* renderer;
    };
    std::vector<Sorted> sorted;
    const std::span<Drawable* const> all = Drawable::All();
    for (std::size_t at = 0; at < all.size(); ++at) {
        // Most of the time here went waiting for each drawable and then its object to come from memory.
        if (at + 2 * kAhead < all.size())
            Prefetch(all[at + 2 * kAhead], 2 * kCacheLine);
        if (at + kAhead < all.size())
            Prefetch(&all[at + kAhead]->Owner(), sizeof(Object));
        const Drawable* drawable = all[at];
        // Tests one bit per layer: with layers 0b101, an object on layer 2 is kept and one on
        // layer 1 is skipped.
        if (!(view.layers >> drawable->Owner().Layer() & 1))
            continue;
        Guarded([&] { drawable->AddMeshes(meshes); });
        if (const QuadRenderer* renderer = drawable->Quads())
            sorted.push_back({renderer->order, -Dot(renderer->Position(), view.forward), renderer});
    }
    // Lower orders come first, and within an order the farthest: depths 10 and 3 give -10 and -3,
    // so 10 is drawn first. The stable sort keeps ties in the order of Drawable::All, so they do
    // not swap between frames while that order holds.
    std::ranges::stable_sort(sorted, {}, [](const Sorted& entry) { return std::pair(entry.order, entry.nearness); });
    for (const Sorted& entry : sorted) {
        // onTop wins over a negative order, which otherwise sends the quads to the marks.
        QuadList& list = entry.renderer->onTop ? onTop : entry.order < 0 ? marks : quads;
        Guarded([&] { entry.renderer->AddQuads(list, view); });
    }
}

void Renderer::Scene::AddSky()
{
    hasSky = true;
    AddStars(stars, light.sky, view);
}

Renderer& Renderer::Instance()
{
    return Service<Renderer>();
}

void Renderer::DrawWorld()
{
    DeleteUnused();
    // Reset ahead of the loop below, so pictures drawn for target textures count towards this
    // frame.
    DrawStatistics::Instance() = {};

    std::vector<Ref<Camera>> cameras;
    if (const Ref<Camera> main = Camera::Main())
        cameras.push_back(main);
    // Cameras with a target texture are drawn here, before _world is bound. Overlays queue up
    // behind the main camera and are later drawn over it.
    for (const Ref<Camera>& camera : Camera::All()) {
        if (Texture* texture = camera->targetTexture.get()) {
            const glm::ivec2 size(texture->Width(), texture->Height());
            texture->Write(0, 0, size.x, size.y, DrawPicture(*camera, size).pixels);
        } else if (camera->renderType == CameraRenderType::Overlay) {
            cameras.push_back(camera);
        }
    }
    if (cameras.empty())
        return;

    const SavedTarget screen;
    const float scale = std::clamp(GraphicsSettings::Instance().renderScale, 0.1f, 2.0f);
    // At 1280 by 720 and a scale of 0.5 this is 640 by 360; the floor of 1 keeps a tiny window
    // from asking for an empty target.
    const glm::ivec2 size = glm::max(glm::round(Vec2(screen.Size()) * scale), 1.0f);
    Target::Fit(_world, size, _software ? Target::Layout::ColorAndDepth : Target::Layout::Multisampled);
    _world->Bind();
    if (_software && !_helper)
        _helper = SolidHelper::Make();
    DrawCameras(cameras, static_cast<float>(screen.Size().x) / screen.Size().y);

    const Target* picture = _world.get();
    if (!_software) {
        Target::Fit(_resolved, size, Target::Layout::Color);
        Resolve(*_world, *_resolved);
        picture = _resolved.get();
    }
    if (const auto blur = EffectOf<MotionBlur>(cameras))
        picture = &Blurred(*picture, blur->amount);
    else
        _history.reset();

    screen.Bind();
    std::vector<std::string_view> features;
    if (_software && scale >= kSmoothFromScale) {
        features.push_back("SMOOTH");
        if (_gathers)
            features.push_back("GATHER");
    }
    if (const auto tint = EffectOf<ScreenTint>(cameras)) {
        features.push_back("TINT");
        return Stretch(*picture, features, tint->color, tint->vignette);
    }
    Stretch(*picture, features);
}

// Draws the cameras over one another into the bound target. Only the first clears the colour, but
// DrawScene clears the depth for each, so an overlay is never hidden behind the world of an
// earlier camera.
void Renderer::DrawCameras(std::span<const Ref<Camera>> cameras, float aspect)
{
    const GraphicsSettings& settings = GraphicsSettings::Instance();
    Illumination light = Illumination::Current();
    if (!settings.shadows)
        light.shadowStrength = 0;

    bool isFirst = true;
    for (const Ref<Camera>& camera : cameras) {
        Scene scene(View(*camera, aspect), light);
        scene.outline = settings.outlines ? kOutlineWidth : 0;
        scene.AddWorld();
        if (camera->renderType == CameraRenderType::Base)
            scene.AddSky();
        // The helper is handed _world as its target, so it is passed from here only; DrawPicture
        // draws elsewhere and does without.
        SolidHelper* helper = settings.secondThread && _helper ? _helper->get() : nullptr;
        DrawScene(scene, std::exchange(isFirst, false), helper);
    }
}

void Renderer::DrawScene(const Scene& scene, bool clearsColor, SolidHelper* helper)
{
    for (const QuadList* list : {&scene.stars, &scene.marks, &scene.quads, &scene.onTop})
        QuadPainter::Prepare(*list);
    const Mat4& viewProjection = scene.view.viewProjection;

    glEnable(GL_DEPTH_TEST);
    // Lets a surface through at a depth equal to the stored one, which GL's default of GL_LESS
    // would reject.
    glDepthFunc(GL_LEQUAL);
    if (helper) {
        // The helper sets up the outlines while this thread draws the shadow map, which they do not read; then each
        // draws the solid world on one side of the screen. (The queue sorts its runs here, before two threads read
        // them.)
        std::array<MeshPainter::Items, 2> solid = MeshPainter::Share(scene.meshes, helper->SecondShare());
        // Both clears come before Start, as the helper shares this target and a later clear could
        // wipe what it drew.
        if (clearsColor)
            ClearColor();
        glClear(GL_DEPTH_BUFFER_BIT);
        helper->Start(scene.meshes, {std::move(solid[1]), scene.outline}, _meshes, *_world);
        _meshes.DrawShadows(scene.meshes);
        helper->ShadowsDrawn();
        _meshes.DrawSolid(scene.meshes, solid[0]);
        helper->SolidDrawn();
        helper->Finish();
    } else {
        _meshes.DrawShadows(scene.meshes);
        // Cleared only now, with the depth: a clear before the shadow map would be a pass of the rasteriser's own.
        if (clearsColor)
            ClearColor();
        glClear(GL_DEPTH_BUFFER_BIT);
        _meshes.DrawSolid(scene.meshes);
        // Hands the solid world to the rasteriser's threads now, so that they fill it while this thread sets up the
        // outlines and the sky; otherwise all of it waits for the stretch.
        glFlush();
        if (scene.outline > 0)
            _meshes.DrawOutlines(scene.meshes, scene.outline);
    }

    // From here on things are tested against the solid world's depth but leave none of their own,
    // so blended surfaces do not cut each other off.
    glDepthMask(GL_FALSE);
    if (scene.hasSky)
        _sky.Draw(scene.light.sky, scene.view);
    EnableBlending();
    _quads.Draw(scene.stars, viewProjection);

    // Marks lie in the very plane of the ground.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the marks towards the viewer, by their slope plus 16 of the smallest
    // depth steps, so they win against the ground.
    glPolygonOffset(-1, -16);
    _quads.Draw(scene.marks, viewProjection);
    glDisable(GL_POLYGON_OFFSET_FILL);

    _meshes.DrawBlended(scene.meshes);
    _quads.Draw(scene.quads, viewProjection);
    glDisable(GL_DEPTH_TEST);
    _quads.Draw(scene.onTop, viewProjection);
    glDisable(GL_BLEND);
    // glClear obeys this mask as well: left off, the next camera's depth clear would do nothing.
    glDepthMask(GL_TRUE);
}

// Keeps a running mix, new * (1 - amount) + old * amount. With 0.5, a pixel going from 0 to 1
// shows 0.5, 0.75, 0.875. The cap of 0.9 lets old frames always fade. A history just made, also
// after a change of size, holds undefined pixels, so the first picture overwrites it unblended.
const Target& Renderer::Blurred(const Target& picture, float amount)
{
    const bool isFirst = Target::Fit(_history, picture.Size(), Target::Layout::Color);
    _history->Bind();
    if (!isFirst) {
        glEnable(GL_BLEND);
        glBlendColor(0, 0, 0, std::clamp(amount, 0.0f, 0.9f));
        glBlendFunc(GL_ONE_MINUS_CONSTANT_ALPHA, GL_CONSTANT_ALPHA);
    }
    Stretch(picture, {});
    glDisable(GL_BLEND);
    return *_history;
}

void Renderer::Stretch(const Target& picture, std::vector<std::string_view> features, const Color& tint, float vignette)
{
    const bool gathers = std::ranges::find(features, "GATHER") != features.end();
    // A program is compiled only when its feature list is new. The order of the features is part
    // of the key, and the views are kept in it, so they must point at text that lives on, such as
    // literals.
    Program& program = _screenPrograms
                           .try_emplace(features, kScreenShader.vertex, kScreenShader.fragment, features,
                                        gathers ? "310 es" : "300 es")
                           .first->second;
    program.Use();
    program.Set("texel", 1.0f / Vec2(picture.Size()));
    program.Set("tint", tint.ToVec4());
    program.Set("vignette", vignette);
    glBindTexture(GL_TEXTURE_2D, picture.Texture());
    glBindVertexArray(_noVertices);
    // One triangle without any vertex buffer; GL still wants a vertex array bound.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Renderer::DrawOnScreen(const QuadList& quads)
{
    DeleteUnused();
    QuadPainter::Prepare(quads);
    const Vec2 size = SavedTarget().Size();
    EnableBlending();
    // One unit is one pixel with the origin at the lower left, which matches the scissor
    // rectangles that QuadPainter sets.
    _quads.Draw(quads, glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f));
    glDisable(GL_BLEND);
}

Picture Renderer::DrawPicture(const Scene& scene, glm::ivec2 size)
{
    // Declared first and so destroyed last: the caller's framebuffer returns after the pixels have
    // been read.
    const SavedTarget before;
    const Target samples(size, Target::Layout::Multisampled);
    const Target resolved(size, Target::Layout::Color);
    samples.Bind();
    DrawScene(scene, true);
    Resolve(samples, resolved);
    return ReadPixels(size);
}

Picture Renderer::DrawPicture(const Camera& camera, glm::ivec2 size)
{
    Scene scene(View(camera, static_cast<float>(size.x) / size.y), Illumination::Current());
    // Small pictures get an outline of at least one pixel: at 128 rows 1/128 wins, and from about
    // 379 rows on the usual width does.
    scene.outline = std::max(kOutlineWidth, 1.0f / size.y);
    scene.AddWorld();
    scene.AddSky();
    return DrawPicture(scene, size);
}

// Reads the bound framebuffer, flips it so that row 0 is the top, and divides the colour by its
// alpha again.
Picture Renderer::ReadPixels(glm::ivec2 size)
{
    const std::size_t rowBytes = 4 * size.x;
    std::vector<std::uint8_t> fromBottom(rowBytes * size.y);
    // Rows of 4-byte pixels already meet GL's default alignment of 4, so no padding creeps in.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, fromBottom.data());

    Picture picture{size.x, size.y, std::vector<std::uint8_t>(fromBottom.size())};
    for (int row = 0; row < size.y; ++row) {
        const std::uint8_t* from = &fromBottom[(size.y - 1 - row) * rowBytes];
        std::uint8_t* to = &picture.pixels[row * rowBytes];
        for (std::size_t at = 0; at < rowBytes; at += 4) {
            const int alpha = to[at + 3] = from[at + 3];
            // Colour 64 at alpha 128 becomes 127. The max avoids dividing by an alpha of 0, and
            // the min caps colours brighter than their alpha: 200 at alpha 100 would give 510.
            for (int channel = 0; channel < 3; ++channel)
                to[at + channel] = std::min(from[at + channel] * 255 / std::max(alpha, 1), 255);
        }
    }
    return picture;
}

} // namespace brumvex::gl
