/*
 * Draws small scenes offscreen and checks the colours of single pixels. The fixture sets up a
 * white floor, a camera and a tile model; tests add red tiles, lights or effects and ask with Seen
 * what colour a point of the world has in the picture, or with At for a pixel. Each such question
 * draws a new picture, so changes between two questions show, and effects that remember earlier
 * pictures depend on the order of the questions.
 */
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugGui.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadList.h"
#include "engine/render/SkyQuads.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/TileModel.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace brumvex {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

/// A white floor, seen from the game's angle.
class Drawing : public testing::Test {
protected:
    // The members exist by now, so the engine can take content. The model and its material are
    // written before the first Spawn that names the mesh.
    Drawing()
    {
        Screen::SetSize(320, 180);
        engine.WriteContent("materials/matt.yaml", "{castShadows: true, outline: true}");
        engine.WriteContent("models/tile.glb", TileModel("matt"));
        engine.Spawn("{scale: 40, MeshRenderer: {mesh: tile, material: scenery}}");
        camera = engine.Spawn("{position: [0, 12, -6], rotation: [62, 0, 0], Camera: {}}").Get<Camera>();
    }

    // The text goes into the braces of the object's description as it is, so it must be a list of
    // keys without braces of its own.
    Object& SpawnRedTile(const std::string& more = "position: [4, 2, 1]")
    {
        return engine.Spawn(fmt::format("{{{}, MeshRenderer: {{mesh: tile, color: '#ff0000'}}}}", more));
    }

    static Color At(Vec2 pixel)
    {
        const Picture picture = Offscreen::Capture();
        // Screen points count from the bottom and the picture's rows from the top, hence the flip:
        // y 0 is row 179 of 180.
        const auto bytes = picture.At(int(pixel.x), picture.height - 1 - int(pixel.y));
        return {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, 1};
    }

    Color Seen(Vec3 point) const { return At(camera->WorldToScreenPoint(point)); }

    // Declared before the camera reference, so it is destroyed after it.
    TestEngine engine;
    Ref<Camera> camera;
};

TEST_F(Drawing, ThingsShowWhereTheCameraSaysAndItsRaysLeadBackToThem)
{
    const Vec3 place = SpawnRedTile("position: [4, 2, 1], scale: 0.3").Position();
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        for (const float scale : {0.55f, 0.9f}) {
            // Only the size of the world's picture changes with this, so the point must stay at
            // the same place on the screen.
            GraphicsSettings::Instance().renderScale = scale;
            EXPECT_EQ(Seen(place), kRed) << orthographic << scale;
        }
        // The way there and back: the ray through the tile's pixel, followed for the tile's
        // distance, must end at the tile again.
        const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(place));
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, place)), place), 0.001f);
        EXPECT_GT(camera->WorldToViewportPoint(place).x, 0.6f);
    }
}

TEST_F(Drawing, ShadowsFallAwayFromTheSunUnlessTheyAreOff)
{
    engine.Spawn("{rotation: [45, 90, 0], Light: {}}");
    SpawnRedTile("position: [0, 4, 0]");
    // The light falls at 45 degrees towards +x, so a tile 4 up throws its shadow 4 to the side.
    // The mirrored point must stay lit.
    EXPECT_LT(Seen({4, 0, 0}).r, 0.7f);
    EXPECT_EQ(Seen({-4, 0, 0}), kWhite);

    GraphicsSettings::Instance().shadows = false;
    EXPECT_EQ(Seen({4, 0, 0}), kWhite);
}

TEST_F(Drawing, AMirroredObjectKeepsItsFront)
{
    // A negative scale on one axis reverses the winding of the triangles, so culling would take
    // the front for the back if that were not allowed for.
    EXPECT_EQ(Seen(SpawnRedTile("position: [0, 1, 0], scale: [-1, 1, 1]").Position()), kRed);
}

TEST_F(Drawing, EqualMeshesGoInOneCallAndThoseOutOfSightInNone)
{
    // Assigning the whole object puts the other settings back to their defaults. Without shadows
    // and outlines the counts cover the plain meshes alone.
    GraphicsSettings::Instance() = {.shadows = false, .outlines = false};
    SpawnRedTile();
    Offscreen::Draw();
    // A copy, since the next drawing changes the statistics.
    const DrawStatistics withOne = DrawStatistics::Instance();

    for (int index = 0; index < 10; ++index) {
        SpawnRedTile();
        SpawnRedTile("position: [100, 1, 0]");
    }
    Offscreen::Draw();
    EXPECT_EQ(DrawStatistics::Instance().drawCalls, withOne.drawCalls);
    // Ten more tiles in view with 2 triangles each make 20. The ten at x 100 are out of sight and
    // add nothing.
    EXPECT_EQ(DrawStatistics::Instance().triangles, withOne.triangles + 20);
}

TEST_F(Drawing, ASecondThreadSharesTheSolidWorldAndLeavesThePictureAsItWas)
{
    engine.Spawn("{rotation: [45, 90, 0], Light: {}}");
    // Tiles of two kinds, in runs of their own, overlapping at different heights all over the screen, so that the
    // shares meet and cover each other.
    for (int index = 0; index < 12; ++index) {
        // The hundredth added for each index gives every tile a height of its own, so no two lie
        // in one plane and the nearer one is never in doubt.
        SpawnRedTile(fmt::format("position: [{}, {}, {}], rotation: [0, {}, 0], scale: 0.8", index % 4 * 1.5 - 2,
                                 (index % 3 == 0 ? 1 : 1.5) + index * 0.01, index / 4 * 1.5 - 1, index * 17));
        // The highest value, 11 * 20 = 220, still fits the two hex digits.
        engine.Spawn(fmt::format("{{position: [{}, {}, {}], MeshRenderer: {{mesh: tile, color: '#{:02x}80ff'}}}}",
                                 index % 4 * 1.5 - 1.5, 1.25 + index * 0.01, index / 4 * 1.5 - 1.5, index * 20));
    }
    // The statistics are read after the capture, so they belong to the picture they are returned
    // with.
    const auto draw = [](bool secondThread) {
        GraphicsSettings::Instance().secondThread = secondThread;
        Picture picture = Offscreen::Capture();
        return std::pair(std::move(picture), DrawStatistics::Instance());
    };
    // At the second scale the world's picture is made anew, which the second thread must then draw into; and from
    // frame to frame the line between the shares moves as the two threads' times differ.
    for (const float scale : {0.9f, 0.55f}) {
        SCOPED_TRACE(scale);
        GraphicsSettings::Instance().renderScale = scale;
        std::vector<std::pair<Picture, DrawStatistics>> frames;
        for (int frame = 0; frame < 3; ++frame)
            frames.push_back(draw(true));
        const auto [alone, aloneCounts] = draw(false);

        EXPECT_EQ(aloneCounts.sharedTriangles, 0);
        for (const auto& [shared, sharedCounts] : frames) {
            EXPECT_GT(sharedCounts.sharedTriangles, 0);
            // Some but not all triangles were shared, so both threads had a part in the picture.
            EXPECT_LT(sharedCounts.sharedTriangles, sharedCounts.triangles);
            EXPECT_EQ(sharedCounts.triangles, aloneCounts.triangles);
            ASSERT_EQ(shared.pixels.size(), alone.pixels.size());
            int differing = 0;
            // A channel may be off by 2 of 255 through rounding. The casts keep the subtraction
            // signed.
            for (std::size_t at = 0; at < alone.pixels.size(); ++at)
                differing += std::abs(int(shared.pixels[at]) - int(alone.pixels[at])) > 2;
            EXPECT_EQ(differing, 0);
        }
    }
}

TEST_F(Drawing, TheSkyShowsItsGradientAndCloudsWhereverTheCameraLooks)
{
    const Sky sky = engine
                        .Spawn("{Environment: {sky: {top: '#0a1030', horizon: '#e0a060', bottom: '#203010', "
                               "clouds: '#ffffffa0'}}}")
                        .Get<Environment>()
                        ->sky;
    float worst = 0;
    // Up, across the horizon rolled, and down from under the floor.
    for (const Vec3 angles : {Vec3(-80, 30, 0), Vec3(-5, 200, 0), Vec3(10, 75, 20), Vec3(85, 0, 0)}) {
        camera->Owner().SetEulerAngles(angles);
        // The floor must not cover the sky: the camera looks down from 30 below it, and otherwise
        // stands 200 above it.
        camera->Owner().SetPosition({0, angles.x > 45 ? -30 : 200, 0});
        const Picture picture = Offscreen::Capture();
        for (int x = 8; x < 320; x += 24) {
            for (int y = 6; y < 180; y += 24) {
                // The half leads the ray through the middle of the pixel, where its colour is
                // taken.
                const Color expected = SkyColor(sky, camera->ScreenPointToRay({x + 0.5f, y + 0.5f}).direction);
                const auto bytes = picture.At(x, picture.height - 1 - y);
                for (const auto& [got, wanted] : {std::pair(bytes[0], expected.r), std::pair(bytes[1], expected.g),
                                                  std::pair(bytes[2], expected.b)})
                    worst = std::max(worst, std::abs(got / 255.f - wanted));
            }
        }
    }
    EXPECT_LT(worst, 4 / 255.f);
}

TEST_F(Drawing, AHitFlashesTheWholeModelAndFades)
{
    Object& car = engine.Spawn("{}");
    Object& part = SpawnRedTile();
    part.SetParent(car);
    // The flash is set on the parent, which has no mesh, and must reach the child. It lasts 0.2
    // seconds, so the run of 0.25 outlasts it.
    Tint::Flash(car, kGreen, 0.2f);
    EXPECT_EQ(Seen(part.Position()), kGreen);
    engine.Run(0.25f);
    EXPECT_EQ(Seen(part.Position()), kRed);
}

TEST_F(Drawing, AnOverlayCameraDrawsItsLayersOverEverything)
{
    const Vec3 underground = SpawnRedTile("position: [0, -2, 0], layer: 5").Position();
    EXPECT_NE(Seen(underground), kRed);
    // Sits on the same object as the main camera and so has the same view. The tile under the
    // floor shows because the overlay ignores the depth drawn before it.
    Camera& overlay = camera->Owner().Add<Camera>();
    overlay.renderType = CameraRenderType::Overlay;
    overlay.layers = {5};
    EXPECT_EQ(Seen(underground), kRed);
    // Where the overlay has nothing to draw, the main camera's picture must remain.
    EXPECT_EQ(Seen({-5, 0, 0}), kWhite);
}

TEST_F(Drawing, CameraEffectsLastWhileTheyAreEnabled)
{
    ScreenTint& tint = camera->Owner().Add<ScreenTint>();
    tint.color = kGreen;
    EXPECT_EQ(Seen(kZero), kGreen);
    tint.SetEnabled(false);

    camera->Owner().Add<MotionBlur>();
    // This question also leaves a white picture behind for the blur to mix in. The tile then
    // appears at the same point, and half of white's green 1 and red's green 0 gives 0.5.
    EXPECT_EQ(Seen({4, 2, 1}), kWhite);
    EXPECT_NEAR(Seen(SpawnRedTile().Position()).g, 0.5f, 0.02f);
}

TEST_F(Drawing, TheInterfaceIsClippedAndDrawsIconsWithoutACamera)
{
    camera->SetEnabled(false);
    QuadList quads;
    quads.PushClip({0, 0}, {50, 180});
    // Nested clips intersect: 50 wide and 50 high leave only the corner square of a quad that
    // would fill the screen. The pixels at 75 each lie outside one of the two.
    quads.PushClip({0, 0}, {320, 50});
    quads.Add(Sprite(), kZero, kRight * 400.f, kUp * 400.f, kRed);
    quads.PopClip();
    quads.PopClip();
    engine.WriteContent("models/icon.glb", TileModel("glow"));
    quads.Add(Sprite::Named("model:icon"), {200, 90, 0}, kRight * 80.f, kUp * 80.f, kGreen);
    // The handler refers to the local list and draws it again for each picture taken below.
    engine->On(Phase::DrawInterface).Add(nullptr, [&] { quads.DrawOnScreen(); });

    EXPECT_EQ(At({25, 25}), kRed);
    EXPECT_EQ(At({75, 25}), kBlack);
    EXPECT_EQ(At({25, 75}), kBlack);
    EXPECT_EQ(At({240, 92}), kGreen);
    EXPECT_EQ(At({125, 165}), kBlack);
}

TEST_F(Drawing, ADebugButtonWorksInAPause)
{
    Time::SetScale(0);
    int presses = 0;
    DebugGui::OnGui().Add(nullptr, [&] {
        DebugGui::Box("cheats", {0, 0}, {120, 60}, [&] { presses += DebugGui::Button("Heal", {100, 40}); });
    });
    engine.RunFrames(2);
    // Pointer heights count from the bottom and the box hangs from the top: 150 of 180 is 30 below
    // the top edge, inside the box's 60. Down and up are spread over frames, so several must run,
    // and the button may still count only one press.
    Input::Push(PointerEvent{PointerEvent::Kind::Down, {50, 150}});
    Input::Push(PointerEvent{PointerEvent::Kind::Up, {50, 150}});
    engine.RunFrames(3);
    EXPECT_EQ(presses, 1);
    EXPECT_NE(At({90, 140}), kWhite);
}

} // namespace
} // namespace brumvex
