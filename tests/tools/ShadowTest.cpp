#include "tools/bake/geometry/Shadows.h"

#include <gmock/gmock.h>

#include <random>

namespace brumvex::bake {
namespace {

/// Posts scattered over a field, more than fill many runs of casters, some of them far from what is needed.
std::vector<Triangle> Posts()
{
    std::mt19937 random(3);
    std::uniform_real_distribution<float> across(-60, 60), height(0.5f, 4);
    std::vector<Triangle> casters;
    for (int post = 0; post < 400; ++post) {
        const Vec3 foot(across(random), 0, across(random));
        const Vec3 top = foot + Vec3(0, height(random), 0);
        for (const Vec3 side : {Vec3(0.4f, 0, 0), Vec3(0, 0, 0.4f)}) {
            casters.push_back({Vertex{foot - side}, Vertex{foot + side}, Vertex{top + side}});
            casters.push_back({Vertex{foot - side}, Vertex{top + side}, Vertex{top - side}});
            casters.push_back({Vertex{foot + side}, Vertex{foot - side}, Vertex{top - side}});
        }
    }
    return casters;
}

/// A map drawn only where it is needed, in the texels of one that only placed them, reads there as the whole one.
TEST(ShadowMaps, DrawnInPartReadAsTheWholeWhereNeeded)
{
    const std::vector<Triangle> casters = Posts();
    const std::vector<Extent<Vec3>> needed{{Vec3(10, 0, -5), Vec3(18, 1, 5)}, {Vec3(-40, 0, 30), Vec3(-38, 2, 31)}};
    for (const auto& [towards, texel, blur] : {std::tuple(glm::normalize(Vec3(0.5f, 0.3f, 0.2f)), 0.1f, 4),
                                               std::tuple(glm::normalize(Vec3(-0.9f, 0.2f, 0.4f)), 0.4f, 1)}) {
        const ShadowMap whole(casters, towards, texel);
        const ShadowMap placed(casters, towards, texel, {}, blur);
        const ShadowMap part(placed, casters, needed, blur, CasterGroups(casters));
        int shaded = 0;
        for (const Extent<Vec3>& box : needed) {
            for (float x = box.min.x; x <= box.max.x; x += 0.13f) {
                for (float z = box.min.z; z <= box.max.z; z += 0.17f) {
                    const Vec3 at(x, box.min.y, z);
                    EXPECT_EQ(part.Reach(at, kUp, blur), whole.Reach(at, kUp, blur)) << x << ' ' << z;
                    shaded += whole.Reach(at, kUp, blur) < 1;
                }
            }
        }
        EXPECT_GT(shaded, 10);
    }
}

} // namespace
} // namespace brumvex::bake
