/*
 * Fills a small cube map with clouds once, in the constructor, and then draws the sky from it with
 * one triangle a call. Each draw picks the program with or without clouds and hands it the view's
 * directions and the sky's colours.
 */
#include "engine/render/gl/SkyPainter.h"

#include "engine/render/Graphics.h"
#include "engine/render/SkyQuads.h"
#include "engine/render/View.h"
#include "engine/render/gl/Shaders.h"

namespace brumvex::gl {
namespace {

/// Texels a side of each face of the clouds' cube. The clouds are soft: a texel is under a degree and a half.
constexpr int kFaceSize = 64;
constexpr std::string_view kCloudyFeature[] = {"CLOUDS"};

} // namespace

SkyPainter::SkyPainter()
    : _clear(kSkyShader.vertex, kSkyShader.fragment), _cloudy(kSkyShader.vertex, kSkyShader.fragment, kCloudyFeature)
{
    glBindTexture(GL_TEXTURE_CUBE_MAP, _clouds);
    // The rows are single bytes without padding. At 64 a row the default alignment of 4 would also
    // fit, but not at every face size.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int face = 0; face < 6; ++face) {
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_R8, kFaceSize, kFaceSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                     CloudCubeFace(face, kFaceSize).data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Only level 0 exists, and the default filter wants mipmaps: without this the texture is
    // incomplete and reads as black.
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
}

void SkyPainter::Draw(const Sky& sky, const View& view)
{
    // Without visible clouds, no pixel pays for reading the cube.
    Program& program = sky.clouds.a > 0 ? _cloudy : _clear;
    const Vec3 forward = SkyDirection(view, {0, 0});
    program.Use();
    program.Set("forward", forward);
    program.Set("across", SkyDirection(view, {1, 0}) - forward);
    program.Set("upward", SkyDirection(view, {0, 1}) - forward);
    program.Set("top", Vec3(sky.top.r, sky.top.g, sky.top.b));
    program.Set("horizon", Vec3(sky.horizon.r, sky.horizon.g, sky.horizon.b));
    program.Set("bottom", Vec3(sky.bottom.r, sky.bottom.g, sky.bottom.b));
    program.Set("clouds", sky.clouds.ToVec4());

    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_CUBE_MAP, _clouds);
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++DrawStatistics::Instance().drawCalls;
}

} // namespace brumvex::gl
