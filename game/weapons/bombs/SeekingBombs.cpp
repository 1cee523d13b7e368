/*
 * Moves two kinds of bomb towards a target: one crawls to the nearest living actor in reach, the
 * other flies under constant thrust and can turn towards the Target it holds. The crawler searches
 * when enabled and again after a set number of steps, and OnStep follows the `_target` found. The
 * flyer steers only once `_canRotate` is set, a while after each launch. Both extend the base
 * OnEnable and end through Boom.
 */
#include "game/weapons/bombs/SeekingBombs.h"

#include <algorithm>
#include <iterator>

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Trail.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "game/core/Game.h"
#include "game/core/Layers.h"
#include "game/core/config/GameConstants.h"
#include "game/level/CivilGenerator.h"
#include "game/level/EnemyGenerator.h"
#include "game/level/Level_Controller.h"
#include "game/level/objects/Cocoon.h"
#include "game/level/objects/DestructObject.h"
#include "game/vehicles/Car_Civil.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/enemies/AlienTurret.h"
#include "game/weapons/Effects.h"

namespace brumvex {

REGISTER_COMPONENT(Spider_Bomb)
REGISTER_COMPONENT(Bomb_Rocket)

namespace {

constexpr std::string_view kIsMove = "is_MOVE";
constexpr std::string_view kIsBored = "si_BORED";
constexpr float kImpactFacingDistance = 5;

bool InGarage()
{
    const GameState state = Game::CurrentState();
    return state == GameState::Garage || state == GameState::TestRoom;
}

} // namespace

// The spider.

void Spider_Bomb::Init(const Bombs_Config::Upgrade& upgrade)
{
    Bomb::Init(upgrade);
    MovementSpeed = upgrade.movementSpeed;
    RotationSpeed = upgrade.rotationSpeed;
    RadiusCheckTarget = upgrade.radiusCheckTarget;
    FrameToFindTarget = upgrade.frameToFindTarget;
}

void Spider_Bomb::OnEnable()
{
    Bomb::OnEnable();
    if (InGarage()) {
        // Also stops the searches in OnStep; a target already held would still be followed.
        FindTarget = false;
        return;
    }
    // The first search is made right here, so the next one is due a full interval later.
    _steps = 0;
    if (FindTarget) {
        FindTargetInRadius();
    } else if (SpiderAnimator) {
        SpiderAnimator->SetBool(kIsMove, false);
        SpiderAnimator->SetBool(kIsBored, true);
    }
}

std::vector<Ref<IActor>> Spider_Bomb::GetEnemies() const
{
    // Stays empty when there is no level or no generator, so the search simply has fewer
    // candidates.
    std::vector<Ref<IActor>> enemies;
    if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && level->Enemy_Generator) {
        for (const Ref<Car_Enemy>& enemy : level->Enemy_Generator->GetAllEnemies())
            enemies.emplace_back(enemy);
    }
    return enemies;
}

std::vector<Ref<IActor>> Spider_Bomb::GetCivils() const
{
    std::vector<Ref<IActor>> civils;
    if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && level->Civil_Generator) {
        for (const Ref<Car_Civil>& civil : level->Civil_Generator->GetAllCivils())
            civils.emplace_back(civil);
    }
    return civils;
}

std::vector<Ref<IActor>> Spider_Bomb::GetCocoons() const
{
    std::vector<Ref<IActor>> cocoons;
    // Looked up in the World on each search, as no generator lists them.
    for (const Ref<Cocoon>& cocoon : World::FindAll<Cocoon>())
        cocoons.emplace_back(cocoon);
    return cocoons;
}

void Spider_Bomb::FindTargetInRadius()
{
    std::vector<Ref<IActor>> candidates = GetEnemies();
    std::ranges::move(GetCivils(), std::back_inserter(candidates));
    std::ranges::move(GetCocoons(), std::back_inserter(candidates));
    if (const Ref<Level_Controller> level = Level_Controller::Instance()) {
        for (const Ref<AlienTurret>& turret : level->AlienTurrets())
            candidates.emplace_back(turret);
    }

    // The nearest; ties keep the order of the candidates.
    const float reach = RadiusCheckTarget * RadiusCheckTarget;
    Ref<IActor> nearest;
    // Squared distances spare the root. With a radius of 10 the limit starts at 100, so an actor
    // exactly 10 away is not taken; one at 9 lowers the limit to 81 for those after it.
    float nearestSqr = reach;
    for (const Ref<IActor>& candidate : candidates) {
        if (!candidate || !candidate->IsActive() || candidate->IsDeath())
            continue;
        const float sqr = SqrDistance(candidate->Position(), Position());
        if (sqr < nearestSqr) {
            nearest = candidate;
            nearestSqr = sqr;
        }
    }
    // Assigned even when nothing was found, so a target that has left the radius or died is
    // dropped.
    _target = nearest;
}

void Spider_Bomb::OnStep()
{
    // With FrameToFindTarget at 10 the search runs on every 11th step; the target is kept in
    // between.
    if (FindTarget && ++_steps > FrameToFindTarget) {
        _steps = 0;
        FindTargetInRadius();
    }
    if (!_target) {
        if (SpiderAnimator)
            SpiderAnimator->SetBool(kIsMove, false);
        return;
    }
    if (SpiderAnimator)
        SpiderAnimator->SetBool(kIsMove, true);

    const float step = Time::Step();
    // Height is left out and only the yaw is used, so the spider stays upright on its way to a
    // higher or lower target.
    const Vec3 toTarget = Flat(_target->Position() - Position());
    const float yaw = EulerAngles(LookRotation(toTarget)).y;
    const Quat heading = Euler(0, yaw, 0);
    // The turn is limited per second: a speed of 180 with a step of 0.02 allows 3.6 in one step.
    Owner().SetRotation(RotateTowards(Owner().Rotation(), heading, RotationSpeed * step));

    // It walks where it faces after this turn, not straight at the target, so it moves in a curve
    // until its heading has come round.
    const Vec3 next = Position() + Owner().Forward() * MovementSpeed * step;
    Owner().SetPosition(next);
}

void Spider_Bomb::OnCollisionEnter(const Collision& collision)
{
    Object& other = collision.other.Owner();
    if (other.Layer() == Layers::kBreakable || other.Layer() == Layers::kDestructible) {
        if (const Ref<DestructObject> destructible = other.Get<DestructObject>())
            destructible->Destruct(other.Position());
    }
    // Outside the test room this contact sets nothing off; the trigger and the fuse of the base do
    // that.
    if (Game::CurrentState() != GameState::TestRoom)
        return;
    const GameConstants& constants = GameConstants::Instance();
    if (other.HasTag(constants.TagEnemy) || other.HasTag(constants.TagCivil))
        Boom(true);
}

// The rocket.

void Bomb_Rocket::OnEnable()
{
    Bomb::OnEnable();
    // A reused rocket must fly straight again until TimeToRotate has passed.
    _canRotate = false;
    StartSequence(AllowTurning());
    StartSequence(Launch());
}

Sequence Bomb_Rocket::AllowTurning()
{
    co_await Seconds(TimeToRotate);
    _canRotate = true;
}

Sequence Bomb_Rocket::Launch()
{
    // The frame's wait lets whoever enabled the rocket finish setting it up before AvtoTargeting
    // and the heading are read.
    co_await NextFrame();
    // One extra push for a rocket that does not steer; the steady thrust in OnStep comes on top.
    if (!AvtoTargeting && Rigidbody_RB)
        Rigidbody_RB->AddForce(Owner().Forward() * SpeedAcseleration);
    co_await NextFrame();
    _trail = Owner().GetInChildren<Trail>();
    if (_trail)
        _trail->time = 1;
}

void Bomb_Rocket::OnStep()
{
    if (Rigidbody_RB)
        Rigidbody_RB->AddForce(Owner().Forward() * SpeedAcseleration, ForceMode::Acceleration);
    if (AvtoTargeting && _canRotate && Target && Target->IsActive()) {
        const Quat towards = LookRotation(Target->Position() - Position());
        // RotateSpeed is an amount per step, not per second: at 2, a turn of 90 takes 45 steps.
        Owner().SetRotation(RotateTowards(Owner().Rotation(), towards, RotateSpeed));
    }
}

void Bomb_Rocket::OnCollisionEnter(const Collision& collision)
{
    Object& other = collision.other.Owner();
    // Leaves before any damage or effect, so the rocket flies on after touching the ground.
    if (IgnoreGround && other.HasTag(GameConstants::Instance().TagGround))
        return;

    if (const Ref<Level_Controller> level = Level_Controller::Instance()) {
        // The direct hit, separate from the blast. If no car is found, the rocket still goes off
        // below.
        if (const Ref<Car> car = level->TryGetCarByInstanceID(other.Id(), SetEnemyDmg, SetCivilDmg, SetDmgPlayer))
            car->GetDmgByType(Ref<Object>(&Owner()), DamageType::Bullet, Dmg, {});
    }
    // Shown before Boom, which is told to deactivate the rocket. A collision without contact
    // points uses the rocket's own position.
    SetProjectileImpact(collision.contacts.empty() ? Position() : collision.contacts.front().point);
    Boom(true);
}

void Bomb_Rocket::SetProjectileImpact(Vec3 contactPoint) const
{
    // The distance keeps the direction pointing back: flying along +z from 0 with a contact at 1,
    // it is -5 - 1 = -6, and with a contact at -1 still -4.
    const Vec3 behind = Position() - Owner().Forward() * kImpactFacingDistance;
    // Shown where the rocket is, facing back along its path from the contact.
    const Vec3 facing = behind - contactPoint;
    Projectile::Show(ProjectileImpact, Position(), facing);
}

void Bomb_Rocket::Deactivate()
{
    _canRotate = false;
    Bomb::Deactivate();
}

void Bomb_Rocket::OnDisable()
{
    // Repeated here because the object can be disabled without passing through Deactivate.
    _canRotate = false;
    Bomb::OnDisable();
    // A time of 0 keeps the old trail from being drawn to the next launch place; Launch looks it
    // up again and sets it to 1.
    if (const Ref<Trail> trail = std::exchange(_trail, {}))
        trail->time = 0;
}

} // namespace brumvex
