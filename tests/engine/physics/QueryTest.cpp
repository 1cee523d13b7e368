/*
 * Puts colliders into a yard, asks `Physics` for rays and sphere overlaps, and compares the
 * answers with figures worked out by hand or by a separate, simpler calculation. Most queries
 * follow a move or a switch with no frame run between, so they must see the scene as it stands at
 * that moment. The larger tests draw rays from seeded engines, drop those whose outcome rounding
 * could tip either way, and count the rest, so that they can't pass by having tried nothing. Mesh
 * tests write their collision file first and then spawn an object that names it.
 */
#include "engine/content/Content.h"
#include "tests/engine/physics/Yard.h"

#include <random>

namespace brumvex {
namespace {

TEST(Query, RaysAndSpheresFindEachShapeWhereItWasJustPut)
{
    // `top` is the height of the shape's highest point while the object stands at y = 0. For the
    // box, the scale of 4 lifts the centre from 1 to 4 and stretches the half height from 0.5 to
    // 2, which makes 6.
    for (auto [yaml, top] : {std::pair("{scale: [1, 4, 1], BoxCollider: {center: [0, 1, 0]}}", 6.0f),
                             {"{scale: 2, Body: {}, SphereCollider: {}}", 1.0f},
                             {"{rotation: [90, 0, 0], CapsuleCollider: {axis: Z, height: 3}}", 1.5f}}) {
        SCOPED_TRACE(yaml);
        Yard yard;
        Object& object = yard.Spawn(yaml);
        yard.RunFrames(3);
        // Moved after the frames have run, so the queries below find it only if they take up the
        // new place by themselves.
        object.SetPosition({30, 0, 0});

        // The direction is three units long on purpose: the distance must still come back in world
        // units, as 10 - top, and not as a multiple of the direction.
        const auto hit = Physics::Raycast({{30, 10, 0}, -kUp * 3.0f});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 10 - top, 1e-3f);
        EXPECT_CLOSE(hit->normal, kUp, 1e-3f);
        EXPECT_CLOSE(hit->collider->ClosestPoint({30, 10, 0}), hit->point, 1e-3f);
        EXPECT_NEAR(hit->collider->Bounds().max.y, top, 1e-3f);
        // This range ends 0.1 short of the top.
        EXPECT_FALSE(Physics::Raycast({{30, 10, 0}, -kUp}, 9.9f - top));
        EXPECT_FALSE(Physics::Raycast({{30, top - 0.1f, 0}, -kUp})) << "from inside";
        // The centre is 1 above the top, so a radius of 1.05 just reaches the shape and 0.95 just
        // fails to.
        EXPECT_EQ(Physics::OverlapSphere({30, top + 1, 0}, 1.05f).size(), 1u);
        EXPECT_EQ(Physics::OverlapSphere({30, top + 1, 0}, 0.95f).size(), 0u);
    }
}

TEST(Query, ResultsAreFilteredAndComeNearestFirst)
{
    Yard yard;
    const auto ground = yard.Ground().Get<Collider>();
    const auto volume = yard.Spawn("{position: [0, 4, 0], SphereCollider: {trigger: true}}").Get<Collider>();
    const auto car = yard.Car({0, 2, 0}).Get<Collider>();
    const Ray down{{0, 6, 0}, -kUp};

    // The trigger's sphere is met first on the way down, then the car, then the ground at y = 0;
    // each line below takes away more of what lies in front.
    EXPECT_EQ(Physics::Raycast(down)->collider, volume);
    EXPECT_EQ(Physics::Raycast(down, 10, LayerMask::All(), Triggers::Skip)->collider, car);
    EXPECT_CLOSE(Physics::Raycast(down, 10, {11, 13})->point, kZero, 1e-3f);
    EXPECT_EQ(Physics::RaycastAll(down).size(), 4u);
    // The ground is 6 below the origin and so within the radius of 7, but the limit of two results
    // keeps only the nearest two.
    EXPECT_EQ(Physics::OverlapSphere(down.origin, 7, LayerMask::All(), 2), (std::vector{volume, car}));
    EXPECT_EQ(Physics::OverlapSphere(down.origin, 7, {0, 13}, 9, Triggers::Skip), std::vector{ground});
}

TEST(Query, OfEquallyNearHitsTheNearestIsTheFirstOfAll)
{
    Yard yard;
    for (int twin = 0; twin < 3; ++twin)
        yard.Spawn("{position: [0, 1, 0], BoxCollider: {}}");
    const Ray down{{0, 6, 0}, -kUp};
    const std::vector<RayHit> all = Physics::RaycastAll(down);
    ASSERT_EQ(all.size(), 3u);
    // Exact equality is meant: the boxes share one place, so distance can't decide between them,
    // and the single ray must break the tie as the full list does.
    ASSERT_EQ(all[0].distance, all[2].distance);
    EXPECT_EQ(Physics::Raycast(down)->collider, all.front().collider);
}

/// Where a ray enters an upright unit box, if it does within `distance` and clearly so: a ray that only grazes an edge
/// or ends at a face could go either way, and is left out.
struct Expected {
    // Empty for a miss, for a ray that starts inside the box, and for a case too close to call;
    // only `clear` tells the last from the others.
    std::optional<float> entry;
    bool clear = true;
};

Expected EntryIntoBox(const Ray& ray, float distance, Vec3 center)
{
    constexpr float kGraze = 1e-3f;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float low = center[axis] - 0.5f - ray.origin[axis];
        const float high = center[axis] + 0.5f - ray.origin[axis];
        // A ray parallel to these planes would divide by zero. It either lies between them all
        // along, and the axis sets no limit, or it misses the box for certain.
        if (ray.direction[axis] == 0) {
            if (low > 0 || high < 0)
                return {};
            continue;
        }
        const float a = low / ray.direction[axis];
        const float b = high / ray.direction[axis];
        // A negative direction meets the high plane first, hence the min and max of the two.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    // Comes before the verdict below, so that a near tie on either side of a limit is called
    // unclear and not a hit or a miss.
    if (std::abs(enter - leave) < kGraze || std::abs(enter) < kGraze || std::abs(enter - distance) < kGraze)
        return {std::nullopt, false};
    // An entry behind the origin means that the ray starts inside the box or has it at its back;
    // neither counts as a hit.
    if (enter > leave || enter < 0 || enter > distance)
        return {};
    return {enter};
}

TEST(Query, ShortRaysAmongACrowdThatMovesComesAndGoesFindEveryBoxTheyEnter)
{
    // A crowd of boxes with twins in the same places, a third of them triggers, as a pack of cars with their sensors.
    Yard yard;
    std::mt19937 random(7);
    const auto inCrowd = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    struct Box {
        Object* object;
        Ref<Collider> collider;
        bool isTrigger;
    };
    std::vector<Box> boxes;
    for (int i = 0; i < 60; ++i) {
        const bool isTrigger = i % 3 == 2;
        Object& object = yard.Spawn(fmt::format("{{BoxCollider: {{trigger: {}}}}}", isTrigger));
        // Boxes 9, 19 and so on to 59 take the place of the box before them. Some of these pairs
        // mix a trigger with a solid box, as 8 with 9, and some are both solid, as 18 with 19.
        object.SetPosition(i % 10 == 9 ? boxes.back().object->Position()
                                       : Vec3{inCrowd(-6, 6), inCrowd(0, 3), inCrowd(-6, 6)});
        boxes.push_back({&object, object.Get<Collider>(), isTrigger});
    }
    yard.RunFrames(2);

    int hits = 0;
    int twinHits = 0;
    const auto castRays = [&](int count) {
        for (int ray = 0; ray < count; ++ray) {
            const Vec3 from{inCrowd(-7, 7), inCrowd(0, 3), inCrowd(-7, 7)};
            const Ray along{from, Normalized(Vec3{inCrowd(-1, 1), inCrowd(-0.3f, 0.3f), inCrowd(-1, 1)})};
            const float distance = 1.2f;
            std::vector<std::pair<float, Ref<Collider>>> expected;
            bool clear = true;
            for (const Box& box : boxes) {
                if (!box.object->IsActive())
                    continue;
                const Expected entry = EntryIntoBox(along, distance, box.object->Position());
                // One doubtful box spoils the whole ray, since the number of hits is compared
                // exactly.
                clear = clear && entry.clear;
                if (entry.entry)
                    expected.emplace_back(*entry.entry, box.collider);
            }
            if (!clear)
                continue;
            for (const Triggers triggers : {Triggers::Include, Triggers::Skip}) {
                std::vector<std::pair<float, Ref<Collider>>> wanted;
                for (const auto& [entry, collider] : expected) {
                    if (triggers == Triggers::Include || !collider->IsTrigger())
                        wanted.emplace_back(entry, collider);
                }
                const std::vector<RayHit> found = Physics::RaycastAll(along, distance, LayerMask::All(), triggers);
                ASSERT_EQ(found.size(), wanted.size()) << "ray " << ray;
                // Sorted by distance alone, which leaves the order of twins open. So the distances
                // are compared in order, but the colliders only by each being found exactly once.
                std::ranges::sort(wanted, {}, &std::pair<float, Ref<Collider>>::first);
                for (std::size_t i = 0; i < found.size(); ++i)
                    EXPECT_NEAR(found[i].distance, wanted[i].first, 1e-3f);
                EXPECT_TRUE(std::ranges::all_of(wanted, [&](const auto& each) {
                    return std::ranges::count(found, each.second, &RayHit::collider) == 1;
                }));
                hits += int(found.size());
            }

            // Equally near hits come in one order, whichever colliders are asked for.
            const std::vector<RayHit> all = Physics::RaycastAll(along, distance);
            // What is left of the full list without its triggers, in the same order; the query
            // that skips triggers must give this very sequence, twins included.
            std::vector<Ref<Collider>> solids;
            for (const RayHit& hit : all) {
                if (!hit.collider->IsTrigger())
                    solids.push_back(hit.collider);
            }
            std::vector<Ref<Collider>> skipped;
            for (const RayHit& hit : Physics::RaycastAll(along, distance, LayerMask::All(), Triggers::Skip))
                skipped.push_back(hit.collider);
            EXPECT_EQ(skipped, solids);
            if (!all.empty()) {
                EXPECT_EQ(Physics::Raycast(along, distance)->collider, all.front().collider);
            }
            for (std::size_t i = 1; i < all.size(); ++i)
                twinHits += all[i].distance == all[i - 1].distance;
        }
    };

    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        // As 7 and 60 share no factor, each of the 30 rounds picks a different box: 0, 7, 14 and
        // on to 56, then 3.
        Object& switched = *boxes[std::size_t(round * 7) % boxes.size()].object;
        switched.SetActive(!switched.IsActive());
        castRays(50);
        // Some move within the room that their boxes keep, some beyond it.
        for (std::size_t i = std::size_t(round) % 4; i < boxes.size(); i += 4) {
            const float reach = i % 8 < 4 ? 0.1f : 2.0f;
            const Vec3 moved = boxes[i].object->Position() + Vec3{inCrowd(-reach, reach), 0, inCrowd(-reach, reach)};
            boxes[i].object->SetPosition(glm::clamp(moved, Vec3{-7, 0, -7}, Vec3{7, 3, 7}));
        }
        // Either of a pair may have moved alone above, so the second is put back onto the first;
        // otherwise the ties would die out over the rounds.
        for (std::size_t i = 9; i < boxes.size(); i += 10)
            boxes[i].object->SetPosition(boxes[i - 1].object->Position());
        castRays(50);
    }
    // Enough of the rays met boxes, and twins, for the counts to tell.
    EXPECT_GT(hits, 300);
    EXPECT_GT(twinHits, 20);
}

/// A slope of 40 by 40 that rises by 10 along x, and its wall at +z.
Object& SpawnSlope(Yard& yard, Vec3 position)
{
    // `FindFile` is dereferenced at once, so an empty file is put there for it to find, and the
    // mesh is then written to that path before the spawn that names it.
    yard.WriteContent("slope.collision", "");
    const std::filesystem::path file = *Content::FindFile("slope.collision");
    CollisionMesh mesh;
    mesh.AddQuad({-20, -5, -20}, {-20, -5, 20}, {20, 5, 20}, {20, 5, -20});
    mesh.AddQuad({-20, -5, 20}, {-20, 5, 20}, {20, 5, 20}, {20, -5, 20});
    mesh.Write(file);
    return yard.Spawn(fmt::format("{{position: [{}, {}, {}], MeshCollider: {{mesh: slope.collision}}}}", position.x,
                                  position.y, position.z));
}

TEST(Query, ShortRaysMeetAWideSlopeWhereverTheyReachIt)
{
    // Placed elsewhere, and where it was made, as the level's ground and scenery are.
    for (const float lift : {30.0f, 0.0f}) {
        SCOPED_TRACE(fmt::format("lifted by {}", lift));
        Yard yard;
        SpawnSlope(yard, {0, lift, 0});
        // A rise of 10 over 40 is a quarter per unit, and 0 at the middle.
        const auto height = [&](float x) { return lift + x / 4; };
        for (float x = -19.9f; x < 20; x += 0.7f) {
            for (float z = -19.9f; z < 20; z += 0.7f) {
                SCOPED_TRACE(fmt::format("at {} {}", x, z));
                const Vec3 above{x, height(x), z};
                // From 0.2 above the slope a range of 0.3 reaches it; from 0.4 above, the same
                // range stops 0.1 short.
                const auto hit = Physics::Raycast({above + kUp * 0.2f, -kUp}, 0.3f);
                ASSERT_TRUE(hit);
                EXPECT_NEAR(hit->distance, 0.2f, 1e-3f);
                ASSERT_FALSE(Physics::Raycast({above + kUp * 0.4f, -kUp}, 0.3f));
            }
            // Starts 0.2 before the wall at z = 20 and runs level, 0.1 above the slope, which
            // doesn't climb along z. Only the wall can be hit.
            const Vec3 before{x, height(x) + 0.1f, 19.8f};
            EXPECT_NEAR(Physics::Raycast({before, kForward}, 0.3f).value().distance, 0.2f, 1e-3f);
            EXPECT_FALSE(Physics::Raycast({before, kForward}, 0.1f));
        }
    }
}

TEST(Query, RaysOfAnyLengthStrikeACrumpledSurfaceWhereItLies)
{
    // Small facets leaning every way, so that short rays span one cell or several and long ones cross the surface.
    Yard yard;
    std::mt19937 random(11);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    constexpr int kSide = 12;
    std::vector<float> heights((kSide + 1) * (kSide + 1));
    for (float& height : heights)
        height = between(-0.6f, 0.6f);
    const auto corner = [&](int x, int z) {
        // Heights lie row by row along x, 13 to a row, so corner (2, 1) is number 15.
        return Vec3{float(x), heights[std::size_t(z * (kSide + 1) + x)], float(z)};
    };
    CollisionMesh mesh;
    // The same facets in double precision, so that the reference is finer than the tolerances it
    // is judged by.
    std::vector<std::array<glm::dvec3, 3>> triangles;
    for (int z = 0; z < kSide; ++z) {
        for (int x = 0; x < kSide; ++x) {
            // Both halves of a cell share the diagonal from (x, z) to (x + 1, z + 1) and are wound
            // so that their normals point upwards.
            for (const auto& [a, b, c] : {std::array{corner(x, z), corner(x, z + 1), corner(x + 1, z + 1)},
                                          std::array{corner(x, z), corner(x + 1, z + 1), corner(x + 1, z)}}) {
                mesh.AddTriangle(a, b, c);
                triangles.push_back({glm::dvec3(a), glm::dvec3(b), glm::dvec3(c)});
            }
        }
    }
    yard.Mesh(mesh, 13);

    int struck = 0;
    int tried = 0;
    for (int ray = 0; ray < 2000; ++ray) {
        const float length = std::array{0.4f, 1.5f, 4.0f, 30.0f}[std::size_t(ray % 4)];
        const Vec3 from{between(-1, kSide + 1), between(-1.5f, 1.5f), between(-1, kSide + 1)};
        const Ray along{from, Normalized(Vec3{between(-1, 1), between(-1, 1), between(-1, 1)})};

        // The nearest facet that the segment crosses clearly inside, by the book; a ray near an edge, an end or a
        // second facet could go either way, and is left out.
        std::optional<std::pair<double, glm::dvec3>> nearest;
        bool clear = true;
        for (const auto& [a, b, c] : triangles) {
            const glm::dvec3 origin(along.origin);
            const glm::dvec3 direction(along.direction);
            const glm::dvec3 normal = glm::cross(b - a, c - a);
            const double facing = glm::dot(normal, direction);
            if (std::abs(facing) < 1e-9)
                continue;
            const double t = glm::dot(normal, a - origin) / facing;
            const glm::dvec3 point = origin + direction * t;
            const double area = glm::dot(normal, normal);
            // Each weight is the share of the facet's area that the point spans with the opposite
            // edge: `u` is 1 at a and 0 along the edge from b to c. The three sum to 1, and the
            // least is negative outside the facet.
            const double u = glm::dot(glm::cross(c - b, point - b), normal) / area;
            const double v = glm::dot(glm::cross(a - c, point - c), normal) / area;
            const double w = 1 - u - v;
            const double inside = std::min({u, v, w});
            if (std::abs(inside) < 1e-3 && t > -1e-3 && t < length + 1e-3)
                clear = false;
            // A crossing at either end of the ray matters only if it falls within the facet or a
            // hair outside it.
            if (std::abs(t) < 1e-3 || std::abs(t - length) < 1e-3)
                clear = clear && !(inside > -1e-3);
            if (inside <= 0 || t <= 0 || t >= length)
                continue;
            if (nearest && std::abs(nearest->first - t) < 1e-3)
                clear = false;
            // The normal is turned against the ray, because a ray from below must also report the
            // side that it strikes.
            if (!nearest || t < nearest->first)
                nearest = std::pair(t, glm::normalize(facing < 0 ? normal : -normal));
        }
        if (!clear)
            continue;
        ++tried;
        const auto hit = Physics::Raycast(along, length);
        ASSERT_EQ(hit.has_value(), nearest.has_value()) << "ray " << ray;
        if (!hit)
            continue;
        ++struck;
        EXPECT_NEAR(hit->distance, nearest->first, 1e-3) << "ray " << ray;
        // A cosine above 0.9999 allows a lean of about 0.8 degrees.
        EXPECT_GT(Dot(hit->normal, Vec3(nearest->second)), 0.9999f) << "ray " << ray;
    }
    // Fewer than 200 of the 2000 rays may be dropped as unclear.
    EXPECT_GT(tried, 1800);
    EXPECT_GT(struck, 300);
}

TEST(Query, ShortRaysFollowScenerySurfaceThatIsMovedOrSwitchedOff)
{
    // A floor, and a small roof high above it that stretches the space that the rays' grid spans.
    Yard yard;
    // The return type is spelled out because a deduced one would drop the reference, and the
    // caller has to move and switch the object itself.
    const auto spawnQuad = [&](const std::string& name, float height, float half) -> Object& {
        yard.WriteContent(name, "");
        CollisionMesh mesh;
        mesh.AddQuad({-half, height, -half}, {-half, height, half}, {half, height, half}, {half, height, -half});
        mesh.Write(*Content::FindFile(name));
        return yard.Spawn(fmt::format("{{MeshCollider: {{mesh: {}}}}}", name));
    };
    Object& floor = spawnQuad("floor.collision", 0, 20);
    spawnQuad("roof.collision", 10, 1);
    // With a range of 0.45 this ray ends at y = 0.25, above the floor at 0. The roof spans only -1
    // to 1 in x and so never lies over it.
    const Ray down{{5, 0.7f, 0}, -kUp};
    ASSERT_FALSE(Physics::Raycast(down, 0.45f));

    // Moved by less than the room that its box keeps, and then by more.
    floor.SetPosition({0, 0.29f, 0});
    EXPECT_NEAR(Physics::Raycast(down, 0.45f).value().distance, 0.41f, 1e-3f);
    floor.SetPosition({0, 1, 0});
    EXPECT_FALSE(Physics::Raycast(down, 0.45f));
    EXPECT_NEAR(Physics::Raycast({{5, 1.2f, 0}, -kUp}, 0.45f).value().distance, 0.2f, 1e-3f);
    floor.SetPosition(kZero);
    // Exactly one hit: the floor is found where it now lies, and nothing is left of it at its
    // earlier heights.
    EXPECT_EQ(Physics::RaycastAll(down, 0.8f).size(), 1u);

    floor.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(down, 0.8f));
    floor.SetActive(true);
    EXPECT_NEAR(Physics::Raycast(down, 0.8f).value().distance, 0.7f, 1e-3f);
}

TEST(CollisionMesh, LoadsFromItsFileUnlessDamaged)
{
    Yard yard;
    yard.WriteContent("floor.collision", "");
    const std::filesystem::path file = *Content::FindFile("floor.collision");
    CollisionMesh mesh;
    mesh.AddQuad({-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1});
    mesh.Write(file);

    // The scale takes the quad from y = 1 to 2 and the quarter turn about z carries that to x =
    // -2, so from position 5 it stands as a wall at x = 3, reaching from -2 to 2 in y.
    yard.Spawn("{position: [5, 0, 0], rotation: [0, 0, 90], scale: 2, MeshCollider: {mesh: floor.collision}}");
    EXPECT_CLOSE(Physics::Raycast({{0, 1.5f, 0}, kRight}).value().point, Vec3(3, 1.5f, 0), 1e-3f);

    // With its last four bytes gone the file must be refused with an error, not read as a shorter
    // mesh.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 4);
    EXPECT_THROW(CollisionMesh::Read(file), ContentError);
}

} // namespace
} // namespace brumvex
