/*
 * Renders small interfaces offscreen and reads single pixels to see where images, masks and text
 * leave paint. Both tests draw white on black, so the red channel alone tells painted from bare.
 * RedAt turns an offset from the middle into picture coordinates for them.
 */
#include "engine/render/Graphics.h"
#include "tests/engine/ui/TestScreen.h"

namespace brumvex {
namespace {

/// The red of a pixel that is given from the middle of the screen, with y up.
int RedAt(const Picture& picture, Vec2 offset)
{
    // Picture rows count downwards, hence the minus: offset (0, 80) reads row 360 - 80 = 280.
    return picture.At(int(kMiddle.x + offset.x), int(kMiddle.y - offset.y))[0];
}

TEST(Image, PaintsOnlyWhatItShould)
{
    struct Case {
        std::string object;
        Vec2 painted, bare;
    };
    // The object reaches 100 pixels from the middle, so a fill of 0.25 ends at x = -50. Clockwise
    // 0.375 is 135 degrees from the top: (90, -80) lies at about 132 and is painted, (80, -90) at
    // about 138 and is bare.
    for (const auto& [object, painted, bare] : {
             Case{"Image: {fill: 0.25}", {-80, 0}, {-40, 0}},
             Case{"Image: {fill: 0.25, fillFrom: Top}", {0, 80}, {0, 40}},
             Case{"Image: {fill: 0.375, fillFrom: Clockwise}", {90, -80}, {80, -90}},
             Case{"Image: {fill: 0.25, fillFrom: Anticlockwise, fillAngle: 180}", {50, -50}, {-50, -50}},
             Case{"Image: {sprite: ui/rounded}", {92, 92}, {99, 99}},
             Case{"Mask: {}, children: {Big: {Widget: {size: 600}, Image: {}}}", {95, 0}, {105, 0}},
             Case{"Text: {text: I, size: 150, align: left}", {-76, 0}, {0, 0}},
         }) {
        TestScreen screen("Back: {Image: {color: '#000000'}}, A: {Widget: {size: 200}, " + object + "}");
        const Picture picture = Offscreen::Capture();
        EXPECT_GT(RedAt(picture, painted), 240) << object;
        EXPECT_LT(RedAt(picture, bare), 15) << object;
    }
}

TEST(WorldCanvas, FacesTheCameraHoweverItsObjectIsTurned)
{
    TestEngine engine;
    // 720 rows show 2 * 3.6 units, so a unit is 100 pixels and a canvas step of 0.01 is one pixel.
    engine.Spawn("{Camera: {orthographic: true, orthographicSize: 3.6}, position: [0, 0, -10]}");
    engine.Spawn("{WorldCanvas: {unit: 0.01}, rotation: [0, 90, 0], Widget: {size: [200, 50]},"
                 "Image: {color: '#000000'}, children: {Fill: {Image: {fill: 0.5}}}}");
    engine.RunFrames();
    const Picture picture = Offscreen::Capture();
    EXPECT_GT(RedAt(picture, {-90, 0}), 240);
    EXPECT_LT(RedAt(picture, {90, 0}), 15);
}

} // namespace
} // namespace brumvex
