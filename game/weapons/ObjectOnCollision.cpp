/*
 * Wears down a prop's HP when cars, drones or canisters touch it, and breaks it when the HP runs
 * out. Solid and trigger contacts share one handler, which ignores them until a level controller
 * has been seen. Blasts skip the HP and break the prop directly. Breaking leads either to the
 * DestructObject on the same object or to Death(), which frees the body and starts the timed
 * removal.
 */
#include "game/weapons/ObjectOnCollision.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "game/core/Game.h"
#include "game/core/Layers.h"
#include "game/core/toolkit/VectorHelper.h"
#include "game/level/Level_Controller.h"
#include "game/level/objects/DestructObject.h"
#include "game/vehicles/Car.h"
#include "game/weapons/drones/Dron.h"

namespace brumvex {

REGISTER_COMPONENT(ObjectOnCollision)

namespace {

constexpr float kSinkSpeed = 0.00005f; ///< Units per second that the art sinks before it goes
constexpr float kSinkTime = 2;         ///< Seconds
constexpr float kThrowShare = 1.0f / 70; ///< Of `ForcePush`, for the parts of a broken whole
constexpr float kThrowSpin = 7;

} // namespace

void ObjectOnCollision::OnStart()
{
    const Game::Scenes scene = Game::Instance().currentGameScene;
    if (scene == Game::Scenes::Level || scene == Game::Scenes::LevelTutorial)
        StartSequence(WaitForLevel());
}

Sequence ObjectOnCollision::WaitForLevel()
{
    // The controller may appear later than the prop, so this looks again each frame. In other
    // scenes the flag stays false and touches do nothing.
    while (!Level_Controller::Instance())
        co_await NextFrame();
    _isExistLevelController = true;
}

void ObjectOnCollision::OnCollisionEnter(const Collision& collision)
{
    CollisonOrTriggerFunc(collision.other.Owner());
}

void ObjectOnCollision::OnTriggerEnter(Collider& other)
{
    CollisonOrTriggerFunc(other.Owner());
}

void ObjectOnCollision::CollisonOrTriggerFunc(Object& hitter)
{
    if (_death || !_isExistLevelController)
        return;
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level)
        return;
    bool hit = false;
    if (const Ref<Car> car = level->TryGetCarByInstanceID(hitter.Id(), true, true, true)) {
        HP -= car->LastMagnitude * Collision_GetDmgInOneSpeed;
        hit = true;
    } else if (const Ref<Dron> drone = hitter.HasTag(Tags::kDrone) ? hitter.Get<Dron>() : Ref<Dron>()) {
        const Ref<Body> body = drone->Rigidbody();
        // Speed counts squared: at the default 0.5, a drone at speed 4 costs 16 * 0.5 = 8 HP. One
        // without a body costs nothing, but still counts as a hit.
        HP -= (body ? SqrLength(body->Velocity()) : 0) * Collision_GetDmgInOneSpeed;
        hit = true;
    } else if (hitter.Layer() == Layers::kPickup && hitter.HasTag(Tags::kCanister)) {
        HP = 0;
        hit = true;
    }
    if (!hit)
        return;
    onChangeHP.Raise(HP);

    if (HP > 0 || !_isAlive)
        return;
    _isAlive = false;
    if (const Ref<DestructObject> destruct = Get<DestructObject>()) {
        destruct->Destruct();
        return;
    }
    // Without a DestructObject this comes down to Death(), which makes a kinematic body dynamic.
    // It has to run before the push, because a kinematic body ignores forces.
    GetDamage_FromBomb();
    if (RB)
        RB->AddForce(hitter.Forward() * ForcePush, ForceMode::Force);
}

void ObjectOnCollision::GetDamage_FromBomb()
{
    Death();
    const Ref<DestructObject> destruct = Get<DestructObject>();
    if (!destruct || !_isAlive)
        return;
    // Cleared before the hand-over, so that a further blast does not destruct it again.
    _isAlive = false;
    destruct->Destruct(Position());
}

void ObjectOnCollision::DestructObjectCall(Vec3 /*point*/)
{
    Death();
    // A part of a broken whole still feels later hits.
    _death = false;
    if (!RB)
        return;
    RB->AddForce(PreDefinedRanomizer::GetNext() * ForcePush * kThrowShare, ForceMode::Impulse);
    RB->AddTorque(PreDefinedRanomizer::GetNext() * kThrowSpin, ForceMode::Impulse);
}

void ObjectOnCollision::Death()
{
    _death = true;
    // A part can die more than once, since DestructObjectCall() clears _death; the running removal
    // then keeps its time instead of starting anew.
    if (TimeToOff_Sec != 0 && !_removal.IsRunning())
        _removal = StartSequence(Remove());
    if (RB && RB->IsKinematic())
        RB->SetKinematic(false);
}

void ObjectOnCollision::DestroyNow()
{
    _death = true;
    Destroy(Owner());
}

Sequence ObjectOnCollision::Remove()
{
    co_await Seconds(TimeToOff_Sec);
    Owner().SetLayer(Layers::kIntangible);
    if (!Art) {
        Destroy(Owner());
        co_return;
    }
    for (float time = 0; time < kSinkTime; time += Time::Delta()) {
        if (Art)
            Art->Move(Vec3(0, -kSinkSpeed * Time::Delta(), 0));
        co_await NextFrame();
    }
    Destroy(Owner());
}

} // namespace brumvex
