#pragma once

#include <string_view>

/// The shaders. They work in the screen's own colour space and do nearly everything per vertex, because a software
/// rasteriser pays for each operation on each pixel. Every colour that leaves one is multiplied by its alpha.
namespace brumvex::gl {

struct ShaderSource {
    std::string_view vertex;
    std::string_view fragment;
};

/// Instanced meshes. Features: one of LIT, BAKED, UNLIT, WATER and SHIELD; BLENDED; SHADOWED; STRIPED.
extern const ShaderSource kSurfaceShader;

/// Instanced meshes in one colour: as they are for the shadow map, or swollen for an OUTLINE.
extern const ShaderSource kHullShader;

/// Quad lists. Feature: TEXTURED.
extern const ShaderSource kQuadShader;

/// One triangle that covers the target at the far plane with the sky. Feature: CLOUDS, read from a cube round the
/// viewer.
extern const ShaderSource kSkyShader;

/// One triangle that covers the target with a texture. Features: SMOOTH (softens jagged edges), with GATHER where
/// shaders of version 3.1 compile; TINT.
extern const ShaderSource kScreenShader;

/// One triangle that covers the target with a picture and its depth, where that is nearer than what it holds.

} // namespace brumvex::gl
