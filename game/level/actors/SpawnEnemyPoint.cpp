/*
 * Lets cars in through an animated gate. StartSpawn places a car and either starts the opening or
 * releases the car at once; EndSpawn shuts the gate after a short delay. _active tells that the
 * opening has finished, and _enemy holds the car until Release activates it.
 */
#include "game/level/actors/SpawnEnemyPoint.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/scene/Register.h"
#include "game/core/config/GameConstants.h"
#include "game/vehicles/Car.h"

namespace brumvex {

REGISTER_COMPONENT(SpawnEnemyPoint)

namespace {

constexpr float kOpeningSec = 1.5f;
constexpr float kClosingSec = 0.2f;

} // namespace

void SpawnEnemyPoint::StartSpawn(Object& car)
{
    SetGate(true);
    // A closing still under way would shut the gate on the new car: after EndSpawn, a car that
    // comes 0.1 s later stops the closing due at 0.2 s.
    _closing.Stop();
    _closing = {};

    // One that still waits here goes out now, to make room.
    if (_enemy)
        _enemy->SetActive(true);
    _enemy = car;

    const Ref<Object> spawnPoint = SpawnPoint ? SpawnPoint : Ref<Object>(Owner());
    car.SetPose(spawnPoint->Position(), spawnPoint->Rotation());
    if (const Ref<Car> spawned = car.Get<Car>())
        spawned->SetOnGround(false);
    if (const Ref<Body> body = car.Get<Body>()) {
        // Forgets whatever speed it had in its last life.
        body->SetKinematic(true);
        body->SetKinematic(false);
    }

    if (!_active && !_opening.IsRunning())
        _opening = StartSequence(Open());
    else
        Release();
}

void SpawnEnemyPoint::EndSpawn()
{
    _closing = StartSequence(Close());
}

Sequence SpawnEnemyPoint::Open()
{
    co_await Seconds(kOpeningSec);
    _active = true;
    Release();
}

Sequence SpawnEnemyPoint::Close()
{
    co_await Seconds(kClosingSec);
    SetGate(false);
    // From here on the next car has to wait out the full opening again.
    _active = false;
}

void SpawnEnemyPoint::SetGate(bool open)
{
    if (StartSpawn_Animator && StartSpawn_Animator->IsActiveAndEnabled())
        StartSpawn_Animator->SetBool(GameConstants::AnimatorParam_IsOn, open);
}

void SpawnEnemyPoint::Release()
{
    if (_enemy)
        _enemy->SetActive(true);
    // Forgotten once it is out, so the next StartSpawn does not activate it again.
    _enemy = {};
}

} // namespace brumvex
