/*
 * Provides the car and the ground for tests of drive controllers. DriveTestCar answers a
 * controller's questions from public fields that the test sets, and keeps the controller's orders
 * in other fields for the test to read; no order changes its position. LayYard builds the
 * navigation mesh, and belongs before the first step of a controller that plans a way.
 */
#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/physics/CollisionMesh.h"
#include "game/vehicles/IActor.h"
#include "tests/support/TestEngine.h"

namespace brumvex {

/// Stands wherever a test puts it, and remembers what its controller asked of it.
class DriveTestCar : public Tracked, public ICarMovable {
public:
    Vec3 position = kZero;
    Vec3 forward = kForward;
    ActorType type = ActorType::Player;
    bool active = true;
    bool dead = false;
    float maxSpeed = 10;
    bool canGo = false;
    bool turnLeft = false;
    bool turnRight = false;
    bool backUp = false;

    ActorType CurrentActorType() const override { return type; }
    Bounds PhysicGlobalWorldBounds() const override { return {}; }
    // There is no body and the bounds above are empty, so this car suits only controllers that
    // steer by Position and Forward.
    Ref<Body> Rigidbody() const override { return {}; }
    bool IsDeath() const override { return dead; }
    int GetSceneObjectInstanceID() const override { return 0; }
    // Damage is ignored and the callback is not called; a test that needs a dead car sets dead
    // itself.
    void TakeDamage(Ref<IActor>, DamageType, float, KillCallback) override {}
    bool IsActive() const override { return active; }
    Vec3 Position() const override { return position; }
    Vec3 Forward() const override { return forward; }

    float MaxSpeedStat() const override { return maxSpeed; }
    void SetCanGo(bool go) override { canGo = go; }
    bool IsSteerable() const override { return true; }
    bool OnGround() const override { return true; }
    bool OnGroundOnCar() const override { return false; }
    void SetTurnLeft(bool turn) override { turnLeft = turn; }
    void SetTurnRight(bool turn) override { turnRight = turn; }
    void SetBackUp(bool back) override { backUp = back; }
    // Clears the four orders only; position, active and dead stay as the test set them.
    void Stop() override
    {
        canGo = false;
        turnLeft = false;
        turnRight = false;
        backUp = false;
    }

    /// -1 left, 1 right, 0 straight on.
    int Steering() const { return int(turnRight) - int(turnLeft); }
};

/// A 40-unit square, optionally with a wall of 16 units across its middle, east to west.
inline void LayYard(TestEngine& engine, bool withWall)
{
    CollisionMesh ground;
    ground.AddQuad({-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20});
    CollisionMesh wall;
    // The wall is 1.2 high and leaves 12 units free at each end, from 8 to 20. Without it an empty
    // mesh is passed on, and the whole square stays open.
    if (withWall)
        wall.AddQuad({-8, 0, 0}, {-8, 1.2f, 0}, {8, 1.2f, 0}, {8, 0, 0});
    engine.Spawn("NavMesh: {}").Get<NavMesh>()->SetMesh(NavMeshData::Build(ground, wall));
}

} // namespace brumvex
