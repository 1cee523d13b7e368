/*
 * Gives the physics tests their scenery and their means of measuring. A Yard is a test engine that
 * spawns ground, walls and cars; a Probe on an object counts its callbacks and passes some of them
 * on to functions that a test sets. Thing, and so Car, adds a Probe itself, while ProbeOf fetches
 * the one an object has or adds it. Tests usually spawn, set the functions, run, and then read the
 * counts.
 */
#pragma once

#include "engine/physics/CollisionMesh.h"
#include "engine/physics/Physics.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace brumvex {

/// Counts what its object is told, and runs a test's code in the callbacks.
class Probe : public Component {
public:
    struct Counts {
        int enters = 0;
        int stays = 0;
        int exits = 0;
    };

    Counts triggers;
    Counts contacts;
    // Steps since this Probe was added, the measure for stays: something touched all along has as
    // many stays as steps.
    int steps = 0;
    Action onStep = [] {};
    Action onFrame = [] {};
    // Runs on entry only, after the count has gone up. The empty default matters, since calling a
    // std::function that holds nothing throws.
    std::function<void(Collider&)> onTrigger = [](Collider&) {};
    std::function<void(const Collision&)> onContact = [](const Collision&) {};

private:
    void OnStep() override
    {
        ++steps;
        onStep();
    }
    void OnFrame() override { onFrame(); }
    void OnTriggerEnter(Collider& other) override
    {
        ++triggers.enters;
        onTrigger(other);
    }
    void OnTriggerStay(Collider&) override { ++triggers.stays; }
    void OnTriggerExit(Collider&) override { ++triggers.exits; }
    void OnCollisionEnter(const Collision& collision) override
    {
        ++contacts.enters;
        onContact(collision);
    }
    void OnCollisionStay(const Collision&) override { ++contacts.stays; }
    void OnCollisionExit(const Collision&) override { ++contacts.exits; }
};

/// An engine with the makings of a level.
class Yard : public TestEngine {
public:
    // Half the height of the car's hull, 0.9, so that a car at this height has its underside at 0.
    static constexpr float kRideHeight = 0.45f;

    /// A strip 40 wide, of square-ish tiles, that follows a profile of (z, y) points.
    Object& Ground(const std::vector<Vec2>& profile = {{-40, 0}, {120, 0}})
    {
        CollisionMesh mesh;
        // Written as i + 1 < size because size - 1 would wrap round for an empty profile.
        for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
            // Rounding up keeps tiles at most 2 long: the default profile of 160 gives 80 rows of
            // 20 quads. A point given twice has length 0 and adds none.
            const int tiles = int(std::ceil(glm::distance(profile[i], profile[i + 1]) / 2));
            for (int tile = 0; tile < tiles; ++tile) {
                const Vec2 a = Lerp(profile[i], profile[i + 1], float(tile) / tiles);
                // The next tile starts from the same expression, so neighbouring edges meet
                // exactly and leave no crack.
                const Vec2 b = Lerp(profile[i], profile[i + 1], float(tile + 1) / tiles);
                for (float x = -20; x < 20; x += 2)
                    mesh.AddQuad({x, a.y, a.x}, {x, b.y, b.x}, {x + 2, b.y, b.x}, {x + 2, a.y, a.x});
            }
        }
        return Mesh(mesh, 13);
    }

    /// A sheet without thickness across the strip.
    Object& Wall(float z)
    {
        CollisionMesh mesh;
        for (float x = -60; x < 60; x += 2)
            mesh.AddQuad({x, 0, z}, {x, 6, z}, {x + 2, 6, z}, {x + 2, 0, z});
        return Mesh(mesh, 11);
    }

    Object& Mesh(const CollisionMesh& mesh, int layer)
    {
        Object& object = Spawn(fmt::format("layer: {}", layer));
        object.Add<MeshCollider>().SetMesh(mesh);
        return object;
    }

    // The text must describe a Body, as the result is dereferenced unchecked. A position in the
    // text is overwritten, even by the default.
    Body& Thing(const std::string& yaml, Vec3 position = kZero)
    {
        Object& object = Spawn(yaml);
        object.SetPosition(position);
        object.Add<Probe>();
        return *object.Get<Body>();
    }

    // The feeler must stay the first child, because tests fetch it with Child(0). It reaches 0.3
    // below the hull and is narrower and shorter than it.
    Body& Car(Vec3 position = {0, kRideHeight, 0})
    {
        return Thing(R"(
            layer: 9
            Body: {mass: 10, drag: 1, angularDrag: 1, centerOfMass: [0, -0.3, 0]}
            BoxCollider: {size: [1.4, 0.9, 2.6], bevel: 0.25, friction: 0.3}
            children: {Feeler: {position: [0, -0.4, 0], BoxCollider: {size: [1.1, 0.7, 2], trigger: true}}})",
                     position);
    }

    // Counts from the call, as each call makes a clock of its own. The comparison is >= so that a
    // frame with several steps cannot jump past the end.
    void RunSteps(int count)
    {
        Probe& clock = Object::Create("Clock").Add<Probe>();
        RunUntil([&] { return clock.steps >= count; });
    }
};

inline Probe& ProbeOf(Object& object)
{
    return object.GetOrAdd<Probe>();
}

inline Probe& ProbeOf(Component& component)
{
    return ProbeOf(component.Owner());
}

/// Pushes the car along its nose up to a speed, as the game does.
inline void Drive(Body& car, float topSpeed, float acceleration = 40)
{
    // The speed counts in every direction, falling included, and is checked before the push, so
    // the car can end up slightly above topSpeed.
    if (Length(car.Velocity()) < topSpeed)
        car.AddLocalForce(kForward * acceleration, ForceMode::Acceleration);
}

// The first argument is written four times, so it should have no side effects. The trailing
// separator lets a caller stream more text.
#define EXPECT_CLOSE(a, b, tolerance)                                                                                  \
    EXPECT_LE(Distance(a, b), tolerance) << "at " << (a).x << ", " << (a).y << ", " << (a).z << "; "

} // namespace brumvex
