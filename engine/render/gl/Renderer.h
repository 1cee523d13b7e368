#pragma once

#include "engine/render/QuadList.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/MeshPainter.h"
#include "engine/render/gl/QuadPainter.h"
#include "engine/render/gl/SkyPainter.h"
#include "engine/render/gl/SolidHelper.h"

namespace brumvex {
class Camera;
}

namespace brumvex::gl {

/// Puts frames together. It is made by the first drawing, when there is a context, and never without one.
class Renderer {
public:
    /// What one view shows.
    struct Scene {
        Scene(const View& seenFrom, const Illumination& litBy) : view(seenFrom), light(litBy) {}
        Scene(const Scene&) = delete;

        /// Adds every enabled Drawable on the view's layers.
        void AddWorld();
        /// The sky, drawn where nothing else is, and its stars.
        void AddSky();

        const View view;
        const Illumination light;
        MeshQueue meshes{view, light};
        bool hasSky = false;
        QuadList stars;
        QuadList marks;    ///< Under see-through meshes
        QuadList quads;    ///< Over them
        QuadList onTop;    ///< Over everything
        float outline = 0; ///< Its width as a share of the height
    };

    static Renderer& Instance();

    /// Draws the cameras at the render scale, and stretches the result over the bound framebuffer.
    void DrawWorld();

    void DrawOnScreen(const QuadList& quads);

    /// Draws a scene with smooth edges. What it leaves uncovered is transparent.
    Picture DrawPicture(const Scene& scene, glm::ivec2 size);

    /// The picture of a camera, whatever the graphics settings.
    Picture DrawPicture(const Camera& camera, glm::ivec2 size);

    /// The pixels of the bound framebuffer.
    static Picture ReadPixels(glm::ivec2 size);

private:
    /// Over the bound framebuffer, whose depth it clears first, and its colour too if asked. A `helper` draws a share
    /// of the solid pass, into a picture of the world's size.
    void DrawScene(const Scene& scene, bool clearsColor, SolidHelper* helper = nullptr);
    void DrawCameras(std::span<const Ref<Camera>> cameras, float aspect);
    const Target& Blurred(const Target& picture, float amount);
    void Stretch(const Target& picture, std::vector<std::string_view> features, const Color& tint = kClear,
                 float vignette = 0);

    const bool _software = IsSoftware();
    const bool _gathers = HasGather();
    MeshPainter _meshes;
    /// Shares the world's solid pass, where the processor draws. Made with the first world drawn.
    std::optional<std::unique_ptr<SolidHelper>> _helper;
    QuadPainter _quads;
    SkyPainter _sky;
    std::map<std::vector<std::string_view>, Program> _screenPrograms; ///< By their features
    Name _noVertices{Kind::VertexArray};
    std::unique_ptr<Target> _world;
    std::unique_ptr<Target> _resolved;
    std::unique_ptr<Target> _history; ///< The blurred picture, while there is motion blur
};

} // namespace brumvex::gl
