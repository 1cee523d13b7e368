/*
 * Enables spinners near the player's car and disables the far ones, and switches groups of
 * colliders and bodies. DisablingRotatorByDistance spreads its distance checks over 60 frames,
 * while DinamObject pauses and then checks its whole list in one frame. Both leave the spinners
 * alone until a player exists. The two physics switches act on their stored lists when called, and
 * EnableDisablePhysics can also act whenever it is enabled.
 */
#include "game/level/objects/FarSwitches.h"

#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "game/core/behaviours/Rotators.h"
#include "game/level/objects/LevelLinks.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex {

REGISTER_COMPONENT(DisablingRotatorByDistance)
REGISTER_COMPONENT(DinamObject)
REGISTER_COMPONENT(EnableDisablePhysics)
REGISTER_COMPONENT(PhysicsController)

void DisablingRotatorByDistance::OnStart()
{
    StartSequence(FindPlayer());
    if (_rotatorsList.empty()) {
        _rotatorsList = World::FindAll<Rotator>(Inactive::Include);
        Log("DisablingRotatorByDistance => count rotators: {}", _rotatorsList.size());
    }
    movingIterator.clear();
    countList = int(_rotatorsList.size());
    if (countList == 0)
        return;
    // With 130 spinners the blocks begin at 0, 60 and 120. With exactly 120 the last offset, 120,
    // lies past the end, and the index check in OnFrame skips it.
    for (int offset = 0; offset <= countList / kBlock * kBlock; offset += kBlock)
        movingIterator.push_back(offset);
}

Sequence DisablingRotatorByDistance::FindPlayer()
{
    while (!_transformToCheck) {
        if (const Ref<Car_Player> player = LevelLinks::Player())
            _transformToCheck = Ref<Object>(&player->Owner());
        else
            co_await NextFrame();
    }
}

void DisablingRotatorByDistance::OnFrame()
{
    if (!_isActive || !_transformToCheck || countList == 0)
        return;
    if (_iterator >= kBlock)
        _iterator = 0;
    const Vec3 car = _transformToCheck->Position();
    for (const int offset : movingIterator) {
        // At place 5 with 130 spinners this looks at 5, 65 and 125, so a given spinner is checked
        // once in 60 frames and may react that late.
        const int index = _iterator + offset;
        if (index >= countList)
            continue;
        if (const Ref<Rotator>& spinner = _rotatorsList[index])
            spinner->SetEnabled(Distance(spinner->Position(), car) < distance);
    }
    ++_iterator;
}

void DinamObject::OnFrame()
{
    // The counter returns to 0 only after a player was found; until then the lookup is repeated in
    // every frame.
    if (_ticks < kFramesToWait) {
        ++_ticks;
        return;
    }
    if (listPhisic.empty())
        listPhisic = World::FindAll<Rotator>();
    const Ref<Car_Player> player = LevelLinks::Player();
    if (!player)
        return;
    _ticks = 0;
    // Destroyed spinners must go before the loop, which uses the references unchecked. If none
    // remain, the next pass searches the scene again.
    std::erase_if(listPhisic, [](const Ref<Rotator>& spinner) { return !spinner; });
    const Vec3 car = player->Position();
    for (const Ref<Rotator>& spinner : listPhisic)
        spinner->SetEnabled(Distance(spinner->Position(), car) <= distance);
}

void EnableDisablePhysics::OnCreate()
{
    // Gathered once, so colliders and bodies attached later are not switched.
    _colliders = Owner().GetAllInChildren<Collider>();
    _rigidbodies = Owner().GetAllInChildren<Body>();
}

void EnableDisablePhysics::OnEnable()
{
    if (typeOnEnableAction == Type::DisablePhysics)
        SetPhysicsState(false);
    else if (typeOnEnableAction == Type::EnablePhysics)
        SetPhysicsState(true);
}

void EnableDisablePhysics::SetPhysicsState(bool state)
{
    for (const Ref<Collider>& collider : _colliders) {
        if (collider)
            collider->SetEnabled(state);
    }
    for (const Ref<Body>& body : _rigidbodies) {
        if (body)
            body->SetKinematic(!state);
    }
}

void PhysicsController::SetAll(bool enabled)
{
    for (const Ref<Collider>& collider : _colliders) {
        if (collider)
            collider->SetEnabled(enabled);
    }
}

} // namespace brumvex
