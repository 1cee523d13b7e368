/*
 * Flies a pooled shot from muzzle to burst. `Fire` takes a bullet from the pool, places it and
 * switches it on; the caller must then call `Init`, since `OnEnable` resets the flight but not the
 * damage, side or target. Each step moves the bullet, turns a homing one, and sweeps a ray over
 * the stretch just covered; what the ray finds is handled by the rules of the current game state.
 * In a level a stopping hit ends in `Boom`, as old age does in any state, and `Boom` ends in
 * `Deactivate`, which lets go of the listeners' bullet and switches it off.
 */
#include "game/weapons/guns/Bullet.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "game/core/Game.h"
#include "game/core/Layers.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/level/Level_Controller.h"
#include "game/level/objects/DestructObject.h"
#include "game/level/objects/MoveRightleftObj.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"
#include "game/weapons/Effects.h"

namespace brumvex {

REGISTER_COMPONENT(Bullet)

namespace {

// Must match the rate at which `OnStep` is called, as it turns seconds into steps: a `LifeTime` of
// 10 gives 500 steps and a `TimeToRotate` of 0.2 gives 10. Fractions of a step are cut off.
constexpr int kStepsInSecond = 50;
constexpr int kColliderBuffer = 25;
constexpr float kImpactFacingDistance = 5; ///< An impact faces the point this far back along the path
constexpr float kGroundProbe = 2;          ///< How far below an explosion the ground may lie to take it
const LayerMask kLayerMaskBoom{Layers::kEnemy,     Layers::kPassable,  Layers::kWall,        Layers::kBlastOnly,
                               Layers::kBreakable, Layers::kLooseProp, Layers::kDestructible};
const LayerMask kLayerMaskStaticObjectGround{Layers::kWall, Layers::kGround};

Ref<IActor> FindLevelActor(const Object& object)
{
    // Most hits are on the ground, walls and props, which are no actors at all.
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !object.Get<IActor>())
        return {};
    // An object can be an actor and still not be found: it must also be in the level's own list,
    // which is searched one by one by instance id.
    const int instanceId = object.Id();
    for (const Ref<IActor>& actor : level->GetActors()) {
        if (actor && actor->GetSceneObjectInstanceID() == instanceId)
            return actor;
    }
    return {};
}

} // namespace

Ref<Bullet> Bullet::Fire(Pool::BulletType kind, Vec3 position, Quat rotation)
{
    if (kind == Pool::BulletType::none)
        return {};
    Ref<Bullet> bullet = PoolV2::Instance().Bullets.Get(kind);
    if (!bullet)
        return {};
    // Placed before it is switched on, so that `OnEnable` and the first step already see the
    // muzzle's pose.
    bullet->Owner().SetPose(position, rotation);
    bullet->Owner().SetActive(true);
    return bullet;
}

void Bullet::Init(Ref<IActor> target, float dmg, bool onEnemy, HitListener onCollisionEnterEvent)
{
    Target = std::move(target);
    Dmg = dmg;
    SetPlayerDmg = onEnemy;
    SetEnemyDmg = !onEnemy;
    SetCivilDmg = !onEnemy;
    _onCollisionEnterEvent = std::move(onCollisionEnterEvent);
}

int Bullet::FRAMES_LIFETIME() const
{
    return int(LifeTime * kStepsInSecond);
}

int Bullet::FRAMES_TO_ACTIVATE_ROTATION() const
{
    return int(TimeToRotate * kStepsInSecond);
}

void Bullet::OnEnable()
{
    Owner().SetLocalScale(kOne);
    Owner().SetLayer(Layers::kIntangible);
    _canRotate = false;
    _needCheck = true;
    // The step counts are compared for equality, so a reused bullet that kept its old count could
    // start beyond `FRAMES_LIFETIME()` and not burst of age.
    _steps = 0;
}

void Bullet::OnStep()
{
    const Vec3 from = Position();
    Owner().SetPosition(from + Owner().Forward() * SpeedAcseleration);

    if (AvtoTargeting && _canRotate && Target && Target->IsActive()) {
        const Quat towards = LookRotation(Target->Position() - Position());
        // At most `RotateSpeed` degrees in a step, so 10 allows 500 degrees a second. The move has
        // been made already, and the new heading shows from the next step on.
        Owner().SetRotation(RotateTowards(Owner().Rotation(), towards, RotateSpeed));
    }

    ++_steps;
    if (_steps == FRAMES_LIFETIME()) {
        // It has burst where it was, and so strikes nothing more.
        Boom(Position());
        return;
    }
    // `_steps` is at least 1 here, so `TimeToRotate` must come to one step or more, 0.02 seconds,
    // for homing to begin.
    if (_steps == FRAMES_TO_ACTIVATE_ROTATION())
        TryActiveRotate();

    if (_needCheck)
        CheckCollision(from);
}

void Bullet::CheckCollision(Vec3 from)
{
    const Vec3 path = Position() - from;
    // The length is also the divisor that makes the direction, so a bullet that has not moved must
    // leave before the ray is built.
    const float distance = Length(path);
    if (distance <= 0)
        return;
    // Nearest first, so that a wall shields what lies behind it.
    for (const RayHit& hit :
         Physics::RaycastAll(Ray{from, path / distance}, distance, LayerMask::All(), Triggers::Skip)) {
        if (!hit.collider || hit.collider->IsTrigger())
            continue;
        // A hit that does not stop the bullet, such as the player's car for the player's own shot,
        // lets the loop go on to what lies behind it.
        if (OnCollision(hit)) {
            _needCheck = false;
            return;
        }
    }
}

bool Bullet::OnCollision(const RayHit& hit)
{
    switch (Game::CurrentState()) {
    case GameState::Level: return HitInLevel(hit);
    case GameState::TestRoom: HitInTestRoom(hit.collider->Owner()); return true;
    default: return false;
    }
}

bool Bullet::HitInLevel(const RayHit& hit)
{
    Object& object = hit.collider->Owner();
    if (object.Layer() == Layers::kPlayer && !SetPlayerDmg)
        return false;

    if (const Ref<IActor> actor = FindLevelActor(object)) {
        // A dead actor still stops the bullet, but is neither pushed nor hurt.
        if (!actor->IsDeath()) {
            if (const Ref<Body> body = actor->Rigidbody())
                body->AddForce(Owner().Forward() * _impactForcePower, ForceMode::Impulse);
            actor->TakeDamage(BulletFromCar, DamageType::Bullet, Dmg,
                              WhileAlive(this, [this](IActor& killed) { onKill.Raise(killed); }));
        }
    } else if (object.Layer() == Layers::kBreakable || object.Layer() == Layers::kDestructible) {
        if (const Ref<DestructObject> destructible = object.Get<DestructObject>())
            destructible->Destruct();
    }

    // The hit may have switched the bullet off along with its target.
    if (const HitListener listener = _onCollisionEnterEvent)
        listener(hit.point);
    // Has to come before `Boom`, which switches the bullet off.
    SetProjectileImpact(hit.point);
    Boom(hit.point);
    return true;
}

void Bullet::HitInTestRoom(Object& object)
{
    if (object.Layer() == Layers::kDestructible) {
        if (const Ref<MoveRightleftObj> box = object.Get<MoveRightleftObj>()) {
            box->SetCountHP(box->CountHP() - Dmg);
            return;
        }
    }
    if (const Ref<Car_Enemy> car = object.Get<Car_Enemy>())
        car->GetDmgByType(Ref<Object>(&Owner()), DamageType::Bullet, Dmg, BulletFromCar);
}

void Bullet::SetProjectileImpact(Vec3 contactPoint) const
{
    const Vec3 behind = Position() - Owner().Forward() * kImpactFacingDistance;
    Projectile::Show(ProjectileImpact, contactPoint, behind - contactPoint);
}

void Bullet::Boom(Vec3 contactPoint)
{
    if (Explosion_On) {
        const Vec3 center = Position() + kUp * Explosion_CenterYOffset;
        for (const Ref<Collider>& hit :
             Physics::OverlapSphere(center, Explosion_Radius, kLayerMaskBoom, kColliderBuffer)) {
            if (hit && hit->Owner().IsActive())
                TryAddExplotionToGO(hit->Owner(), center);
        }
    }
    // The splash above must be over before `Deactivate`: that raises `onDeactive`, upon which the
    // gun drops its `onKill` subscription, and a kill made by the splash would go unreported.
    SetExplotionEffect(contactPoint);
    Deactivate();
}

void Bullet::TryAddExplotionToGO(Object& object, Vec3 center)
{
    const float distance = std::clamp(Distance(Position(), object.Position()), 0.0f, std::max(Dmg_RadiusCheck, 0.0f));
    // With `Dmg` 100 and `Dmg_RadiusCheck` 5, an object 2 away takes 100 - 2 * 100 / 5 = 60, and
    // from 5 on nothing. `Explosion_Radius` is independent of this, so with a wider reach the
    // outer objects are pushed but lose no health. A radius of 0 or less gives no damage and
    // avoids the division.
    const float damage = Dmg_RadiusCheck > 0 ? Dmg - distance * Dmg / Dmg_RadiusCheck : 0;

    const GameState state = Game::CurrentState();
    if (state == GameState::TestRoom) {
        const Ref<Car_Enemy> car = object.Get<Car_Enemy>();
        if (car && object.HasTag(GameConstants::Instance().TagEnemy))
            car->GetDmgByType(Ref<Object>(&Owner()), DamageType::Bullet, damage, BulletFromCar);
        else if (const Ref<MoveRightleftObj> box = object.Get<MoveRightleftObj>())
            box->GetDmg(damage);
        return;
    }
    if (state != GameState::Level)
        return;

    // The player's splash hurts; anyone else's only pushes. The steamer and every other kind of player car count.
    if (BulletFromCar.As<Car_Player>()) {
        if (const Ref<IActor> actor = FindLevelActor(object)) {
            if (actor->IsDeath())
                return;
            if (const Ref<Body> body = actor->Rigidbody())
                body->AddExplosionForce(Explosion_Force, center, Explosion_Radius);
            actor->TakeDamage(BulletFromCar, DamageType::Bullet, damage,
                              WhileAlive(this, [this](IActor& killed) { onKill.Raise(killed); }));
            return;
        }
    }
    // Reached by props, and by every object when the bullet is not credited to a player's car; an
    // enemy gun leaves `BulletFromCar` unset.
    if (const Ref<Body> body = object.Get<Body>())
        body->AddExplosionForce(Explosion_Force, center, Explosion_Radius);
}

void Bullet::SetExplotionEffect(Vec3 contactPoint) const
{
    if (Explosion_effect == Pool::Exp::none)
        return;
    const Ref<Explotion> explosion = PoolV2::Instance().Explotions.Get(Explosion_effect);
    if (!explosion)
        return;
    Vec3 point = contactPoint;
    // Drops the effect to the ground if there is some within reach below; otherwise it stays in
    // the air at the contact point.
    if (explosion->magnetizeToPointGround) {
        if (const auto ground =
                Physics::Raycast(Ray{contactPoint, -kUp}, kGroundProbe, kLayerMaskStaticObjectGround, Triggers::Skip))
            point = ground->point;
    }
    explosion->Owner().SetPose(point, kNoRotation);
    explosion->Owner().SetActive(true);
}

void Bullet::Deactivate()
{
    _canRotate = false;
    _onCollisionEnterEvent = {};
    // Raised while the bullet is still on, because switching it off runs `OnDisable`, which
    // forgets the credited car and gives the bullet back.
    onDeactive.Raise(*this);
    Owner().SetActive(false);
}

void Bullet::OnDisable()
{
    // Enemy guns do not set this field, so a car left over from the last flight would be credited
    // with an enemy's shot.
    BulletFromCar = {};
    Owner().SetLayer(Layers::kIntangible);
    _canRotate = false;
    SetUnUse();
}

} // namespace brumvex
