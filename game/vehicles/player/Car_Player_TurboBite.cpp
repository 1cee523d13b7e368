/*
 * Slows the traffic while the jaws glow, and turns the time that they were open into the strength
 * of one blast. `Show` starts the slowing and resets `_multiplier`, which grows with each open
 * frame until `BiteEnemy` snaps the jaws and `Boom` reads it. The slowing outlasts the bite: it
 * ends in `OnFaded`.
 */
#include "game/vehicles/player/Car_Player_TurboBite.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Register.h"
#include "game/core/Layers.h"
#include "game/level/CivilGenerator.h"
#include "game/level/EnemyGenerator.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/Car.h"

namespace brumvex {

REGISTER_COMPONENT(Car_Player_TurboBite)

namespace {

/// Taken off the top speed of every enemy and civil car while the jaws glow.
constexpr float kSlowDown = 50;
constexpr float kNearest = 0.01f;

void SlowEveryCar(bool on)
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level)
        return;
    if (level->Enemy_Generator)
        level->Enemy_Generator->SetDecelerating(on, kSlowDown);
    if (level->Civil_Generator)
        level->Civil_Generator->SetDecelerating(on, kSlowDown);
}

} // namespace

void Car_Player_TurboBite::Show()
{
    SlowEveryCar(true);
    _multiplier = StartMultiplier;
    GlowingJaws::Show();
}

void Car_Player_TurboBite::OnFaded()
{
    SlowEveryCar(false);
}

void Car_Player_TurboBite::BiteEnemy()
{
    if (!IsBiting())
        return;
    Snap();
    Boom();
}

namespace {

/// An enemy or civil car of the level whose own object has that id.
Ref<Car> FindPrey(int instanceId, const Ref<Car>& player)
{
    // With a level its answer is final, even when it finds nothing; the player's own list serves
    // only when there is no level.
    if (const Ref<Level_Controller> level = Level_Controller::Instance())
        return level->TryGetCarByInstanceID(instanceId, true, true, false);
    if (!player || !player->FuncGetActors())
        return {};
    for (IActor* actor : player->FuncGetActors()()) {
        auto* car = dynamic_cast<Car*>(actor);
        if (car && car->GetSceneObjectInstanceID() == instanceId &&
            (car->CurrentActorType() == ActorType::Enemy || car->CurrentActorType() == ActorType::Civil))
            return car;
    }
    return {};
}

} // namespace

void Car_Player_TurboBite::Boom()
{
    const float multiplier = _multiplier;
    const float bite = _player ? _player->EatDmgPerFrame : 1;
    const Vec3 centre = ExplosionPoint ? ExplosionPoint->Position() : Position();
    const float radius = TurboPush_Radius;

    for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, radius, LayerMask{Layers::kEnemy})) {
        if (!collider)
            continue;
        const Ref<Car> car = FindPrey(collider->Owner().Id(), _player);
        if (!car || car->IsDeath())
            continue;
        // Measured from the jaws, while the sphere is centred on `ExplosionPoint`, so a collider
        // in the sphere can be further off than the radius. The clamp then keeps the damage from
        // going negative.
        const float distance = std::clamp(glm::distance(Position(), collider->Position()), kNearest, radius);
        if (const Ref<Body> body = car->Body_RB)
            body->AddExplosionForce(body->mass * TurboPush_EnemyMultiplier, centre, radius);
        // With the defaults, 60 open frames give 100 + 60 * 0.5 = 130. At 2 per bite that is worth
        // 260, and a car 5 units away in a radius of 10 takes 260 - 260 * 5 / 10 = 130.
        const float worth = multiplier * bite;
        car->GetDmgByType(&Owner(), DamageType::EatTuboBite, worth - worth * distance / radius, _player);
    }
}

} // namespace brumvex
