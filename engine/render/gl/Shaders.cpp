/*
 * Holds the GLSL text of five programs, each as a vertex half and a fragment half. No half has a
 * `#version` line or defines its features, so both must be put in front when it is compiled.
 * Outputs that stand under an `#ifdef` in one half are declared under the same one in the other,
 * so the two halves need the same features. The surface and hull shaders agree on the attribute
 * locations they share, so one layout of meshes and instances can feed both. Painters set uniforms
 * by name: a renamed one must change there too.
 */
#include "engine/render/gl/Shaders.h"

namespace brumvex::gl {

// The three rows are the instance's matrix. Dividing the normal by the squared length of each
// column, then applying the matrix, keeps it upright under uneven scale: an axis scaled by 2 gives
// 1/4 * 2 = 1/2. The 1e-12 covers an axis scaled to zero. Fog with a start of 50 and a depth of
// 100 is (100 - 50) * 0.01 = 0.5 at range 100. With `finish.y` at 0, fog fades to black and the
// alpha written is 0, so premultiplied blending adds. A shadow weakens on sides turned from the
// sun, which are dark already, and vanishes in full fog.
const ShaderSource kSurfaceShader{R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec4 row0;
layout(location = 4) in vec4 row1;
layout(location = 5) in vec4 row2;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec4 flash;
layout(location = 8) in vec2 offsetAndDamage;

uniform mat4 viewProjection;
uniform mat4 worldToShadow;
uniform vec3 eye;
uniform vec3 toSun;
uniform vec3 sunLight;
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform vec3 bakedLight;
uniform vec3 fogColor;
uniform vec2 fogRange; // Start, and one over the depth
uniform float shadowLift;
uniform float time;
uniform vec4 materialColor;
uniform vec4 secondColor;
uniform vec3 finish; // Gloss; 1 if it covers and 0 if it adds; stripes per unit

out vec4 color;
#ifdef SHADOWED
out vec4 shadow; // The place in the shadow map, and how dark a shadow is here
#endif
#ifdef STRIPED
out float stripe;
#endif
#ifdef WATER
out vec4 waves;
#endif

void main()
{
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    gl_Position = viewProjection * vec4(world, 1.0);

    vec3 unscaled = normal / (row0.xyz * row0.xyz + row1.xyz * row1.xyz + row2.xyz * row2.xyz + 1e-12);
    vec3 facing = normalize(vec3(dot(row0.xyz, unscaled), dot(row1.xyz, unscaled), dot(row2.xyz, unscaled)));
    float range = distance(eye, world);
    vec3 toEye = (eye - world) / range;
    float edge = 1.0 - abs(dot(facing, toEye));
    float sunward = dot(facing, toSun);
    vec4 surface = paint * materialColor * tint;

#if defined(LIT)
    // The sun reaches a little past the side, which keeps round things soft. The root stands for the screen's gamma.
    vec3 ambient = mix(groundLight, skyLight, facing.y * 0.5 + 0.5);
    vec3 light = sqrt(ambient + sunLight * max(sunward * 0.85 + 0.15, 0.0));
    float glint = max(dot(facing, normalize(toSun + toEye)), 0.0);
    glint *= glint;
    glint *= glint;
    glint *= glint;
    vec3 sheen = sunLight * (glint * glint) + skyLight * (edge * edge * edge);
    surface.rgb = surface.rgb * light + sheen * finish.x;
#elif defined(BAKED) || defined(WATER)
    surface.rgb *= bakedLight;
#elif defined(SHIELD)
    surface = mix(surface, secondColor * tint, offsetAndDamage.y);
    surface.a *= 0.18 + 0.82 * edge * edge;
#endif

    float fog = clamp((range - fogRange.x) * fogRange.y, 0.0, 1.0);
    surface.rgb = mix(mix(min(surface.rgb, 1.0), flash.rgb, flash.a), fogColor * finish.y, fog);
#ifdef BLENDED
    color = vec4(surface.rgb, finish.y) * surface.a;
#else
    color = vec4(surface.rgb, 1.0);
#endif

#ifdef SHADOWED
#ifdef LIT
    world += facing * shadowLift; // Keeps a surface from shading itself
#endif
    shadow = vec4((worldToShadow * vec4(world, 1.0)).xyz, clamp(sunward * 3.0, 0.0, 1.0) * (1.0 - fog));
#endif
#ifdef STRIPED
    stripe = position.z * finish.z - offsetAndDamage.x;
#endif
#ifdef WATER
    waves = vec4(world.x * 0.21 + time * 0.11, world.z * 0.27 - time * 0.09,
                 (world.x + world.z) * 0.13 - time * 0.07, (world.x - world.z) * 0.17 + time * 0.13);
#endif
}
)",
                                  R"(
uniform highp sampler2DShadow shadowMap;
uniform vec3 shadowLoss; // The share of each colour that a shadow takes
uniform vec4 secondColor;

in vec4 color;
#ifdef SHADOWED
in vec4 shadow;
#endif
#ifdef STRIPED
in float stripe;
#endif
#ifdef WATER
in vec4 waves;
#endif
out vec4 pixel;

void main()
{
    pixel = color;
#ifdef STRIPED
    float inStripe = clamp(abs(fract(stripe) - 0.5) * 16.0 - 3.5, 0.0, 1.0);
    pixel.rgb = mix(pixel.rgb, secondColor.rgb * pixel.a, inStripe * secondColor.a);
#endif
#ifdef WATER
    vec4 wave = abs(fract(waves) - 0.5) * 2.0;
    wave = wave * wave * (3.0 - 2.0 * wave);
    float swell = dot(wave, vec4(0.25));
    float crest = clamp(1.0 - abs(swell - 0.62) * 28.0, 0.0, 1.0) * wave.z;
    pixel.rgb = mix(pixel.rgb * (0.9 + 0.22 * swell), secondColor.rgb * pixel.a, crest * secondColor.a);
#endif
#ifdef SHADOWED
    pixel.rgb *= 1.0 - shadowLoss * (shadow.w * (1.0 - texture(shadowMap, shadow.xyz)));
#endif
}
)"};

// Multiplying the push by clip w cancels the perspective divide, so the outline keeps its width on
// the screen up to distance `width.z`. Beyond that `reach` stands still and the line thins: with a
// limit of 40, it has half its width at 80. Dividing by `width.xy` before taking the length and
// multiplying after makes the hull grow evenly all round, and 1e-6 covers a normal that points
// straight along the view. The depth comes from the point set back, but w stays, so the hull does
// not shift on the screen. Without OUTLINE only depth is written.
const ShaderSource kHullShader{R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 3) in vec4 row0;
layout(location = 4) in vec4 row1;
layout(location = 5) in vec4 row2;

uniform mat4 viewProjection;
uniform vec3 width;   // On the screen, across and up; and the distance from which it thins
uniform vec2 setBack; // In clip space z and w, for each unit of distance

void main()
{
    vec4 local = vec4(position, 1.0);
    gl_Position = viewProjection * vec4(dot(row0, local), dot(row1, local), dot(row2, local), 1.0);
#ifdef OUTLINE
    vec3 outward = normalize(vec3(dot(row0.xyz, normal), dot(row1.xyz, normal), dot(row2.xyz, normal)));
    vec2 onScreen = (viewProjection * vec4(outward, 0.0)).xy / width.xy;
    float reach = min(gl_Position.w, width.z);
    gl_Position.xy += onScreen / (length(onScreen) + 1e-6) * width.xy * reach;

    // Set back a little, the hull shows round the large forms and does not speckle the small ones.
    vec2 behind = gl_Position.zw + setBack * reach;
    gl_Position.z = behind.x / behind.y * gl_Position.w;
#endif
}
)",
                               R"(
#ifdef OUTLINE
uniform vec3 ink;
out vec4 pixel;
#endif

void main()
{
#ifdef OUTLINE
    pixel = vec4(ink, 1.0);
#endif
}
)"};

// Positions are in world space already, so there is no instance matrix here. The fragment half
// never multiplies by alpha itself: both the paint and the texture must come with their colours
// multiplied already, and then their product is too. A texture with plain colours would get bright
// fringes where it is nearly transparent.
const ShaderSource kQuadShader{R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 paint;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 color;

void main()
{
    gl_Position = viewProjection * vec4(position, 1.0);
    uv = corner;
    color = paint;
}
)",
                               R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;

void main()
{
#ifdef TEXTURED
    pixel = color * texture(picture, uv, -0.4); // The bias prefers the sharper of two mipmaps
#else
    pixel = color;
#endif
}
)"};

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), a triangle that holds the whole
// screen. Its depth is exactly 1, so over a depth buffer cleared to 1 the test must let equal
// depths pass. The ray is interpolated linearly and normalised only per pixel. The gradient's
// weight is 1 - low^2.5: 0 at the horizon, about 0.82 where direction.y is 0.5, and 1 straight up
// or down. The `min` keeps rounding from giving `sqrt` a negative number.
const ShaderSource kSkyShader{R"(
uniform vec3 forward;
uniform vec3 across; // From the middle of the screen to its right edge
uniform vec3 upward; // And to its top
out vec3 ray;

void main()
{
    vec2 place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    ray = forward + across * place.x + upward * place.y;
    gl_Position = vec4(place, 1.0, 1.0);
}
)",
                              R"(
uniform highp samplerCube cover;
uniform vec3 top;
uniform vec3 horizon;
uniform vec3 bottom;
uniform vec4 clouds;
in vec3 ray;
out vec4 pixel;

void main()
{
    vec3 direction = normalize(ray);
    float low = 1.0 - min(abs(direction.y), 1.0);
    vec3 color = mix(horizon, direction.y > 0.0 ? top : bottom, 1.0 - low * low * sqrt(low));
#ifdef CLOUDS
    color = mix(color, clouds.rgb, texture(cover, ray).r * clouds.a);
#endif
    pixel = vec4(color, 1.0);
}
)"};

// The corners have uv (0, 0), (2, 0) and (0, 2), so the visible part runs from 0 to 1. SMOOTH
// judges edges by green alone; a and b are the upper texels, c and d the lower, in either way of
// reading. With a = b = 1 and c = d = 0, `along` is (2, 0), which grows to 13.3 and is clamped to
// 1.2 texels along the edge. On an even area it is 0 and the pixel stays as it is. The vignette
// takes nothing at the centre and exactly its own share in the corners, where the dot product is
// 0.5.
const ShaderSource kScreenShader{R"(
out vec2 uv;

void main()
{
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)",
                                 R"(
uniform sampler2D picture;
uniform vec2 texel;
uniform vec4 tint;
uniform float vignette;
in vec2 uv;
out vec4 pixel;

void main()
{
#ifdef SMOOTH
    // Finds the direction of an edge from the four texels round the pixel, and blurs along it. Reading those four
    // as they are costs the rasteriser much less than blending four neighbours of its own for each, and gathering
    // them in one read less again.
#ifdef GATHER
    vec4 around = textureGather(picture, uv, 1);
    float a = around.x;
    float b = around.y;
    float c = around.w;
    float d = around.z;
#else
    ivec2 corner = ivec2(floor(uv / texel - 0.5));
    ivec2 most = textureSize(picture, 0) - 1;
    ivec2 low = clamp(corner, ivec2(0), most);
    ivec2 high = clamp(corner + 1, ivec2(0), most);
    float a = texelFetch(picture, ivec2(low.x, high.y), 0).g;
    float b = texelFetch(picture, high, 0).g;
    float c = texelFetch(picture, low, 0).g;
    float d = texelFetch(picture, ivec2(high.x, low.y), 0).g;
#endif
    vec2 along = vec2(a + b - c - d, a + c - b - d);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.06) * 0.4, -1.2, 1.2) * texel;
    pixel = (texture(picture, uv + along) + texture(picture, uv - along)) * 0.5;
#else
    pixel = texture(picture, uv);
#endif
#ifdef TINT
    float brightness = dot(pixel.rgb, vec3(0.3, 0.59, 0.11));
    vec2 fromCentre = uv - 0.5;
    pixel.rgb = mix(pixel.rgb, tint.rgb * (0.12 + 1.3 * brightness), tint.a);
    pixel.rgb *= 1.0 - vignette * 2.0 * dot(fromCentre, fromCentre);
#endif
}
)"};

} // namespace brumvex::gl
