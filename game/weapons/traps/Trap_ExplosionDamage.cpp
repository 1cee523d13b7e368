/*
 * Runs an explosion that happens once, and the burning scraps that it throws out. A tagged car in
 * the trigger, or a direct call to `Destruct`, first marks the station as spent; the blast then
 * hits the colliders in range, breaks the station's destructibles, shows the effect, launches the
 * scraps and lastly schedules the end of the wreck. From then on a scrap lives by itself: its
 * sequence times the flames and destroys it, while its trigger sets cars alight.
 */
#include "game/weapons/traps/Trap_ExplosionDamage.h"

#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Particles.h"
#include "engine/scene/Register.h"
#include "game/core/Layers.h"
#include "game/level/Level_Controller.h"
#include "game/level/objects/DestructObject.h"
#include "game/vehicles/Car.h"
#include "game/weapons/Effects.h"
#include "game/weapons/ObjectOnCollision.h"

namespace brumvex {

REGISTER_COMPONENT(Trap_ExplosionStation_Flame)
REGISTER_COMPONENT(Trap_ExplosionDamage)

namespace {

constexpr LayerMask kBlastLayers{Layers::kPlayer,    Layers::kEnemy,     Layers::kPassable,    Layers::kWall,
                                 Layers::kBlastOnly, Layers::kBreakable, Layers::kLooseProp, Layers::kDestructible};
constexpr float kMinBlastDistance = 0.01f;
constexpr float kScrapLift = 0.35f;      ///< Scraps fly from this high above the station
constexpr float kContainerLife = 4;      ///< Seconds that the wreck stands after the blast
constexpr float kFadeTime = 0.5f;        ///< Seconds that a scrap smoulders before it goes

} // namespace

// The scrap.

void Trap_ExplosionStation_Flame::Init(float damage, float damageTime, float lifeTime)
{
    Damage = damage;
    DamageTime = damageTime;
    LifeTime = lifeTime;
    // The sequence reads `LifeTime`, so the fields must be set before it starts.
    StartSequence(BurnOut());
}

Sequence Trap_ExplosionStation_Flame::BurnOut()
{
    for (const Ref<brumvex::Particles>& particles : Particles) {
        if (particles)
            particles->SetEmitting(true);
    }
    // Emission stops early so that the last particles can die away: a LifeTime of 8 burns for 7.5
    // seconds and the scrap goes at 8.
    co_await Seconds(LifeTime - kFadeTime);
    for (const Ref<brumvex::Particles>& particles : Particles) {
        if (particles)
            particles->SetEmitting(false);
    }
    co_await Seconds(kFadeTime);
    Destroy(Owner());
}

void Trap_ExplosionStation_Flame::OnTriggerEnter(Collider& other)
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level)
        return;
    // All three kinds are asked for, so the fire also catches cars that the station's own damage
    // flags spare.
    if (const Ref<Car> car = level->TryGetCarByInstanceID(other.Owner().Id(), true, true, true))
        car->Flame(DamageTime, Damage, Pool::GFXs::burning_blazingFire_medium);
}

// The station.

void Trap_ExplosionDamage::OnCreate()
{
    // The freeze holds until `Destruct` lifts it, just before it breaks each of them.
    for (const Ref<DestructObject>& destructible : DestructObjects) {
        if (destructible)
            destructible->IsFreezedDestruct = true;
    }
}

void Trap_ExplosionDamage::OnTriggerEnter(Collider& other)
{
    if (!_isActive)
        return;
    if (!other.HasTag(Tags::kPlayer) && !other.HasTag(Tags::kEnemy) && !other.HasTag(Tags::kCivil))
        return;
    // Written only while the station is unspent, so a car that comes later cannot move the point
    // of a blast that is over.
    explosionPosition = other.Owner().Position();
    Destruct();
}

void Trap_ExplosionDamage::Destruct()
{
    // A blast that reaches the wreck must not set it off again.
    if (!_isActive)
        return;
    _isActive = false;

    const Vec3 position = Position();
    // The search and the push use this shifted centre, while `Hit` measures its damage from the
    // unshifted position.
    const Vec3 center = position + Vec3(0, Explosion_CenterYOffset, 0);
    for (const Ref<Collider>& hit : Physics::OverlapSphere(center, Explosion_Radius, kBlastLayers, kMaxHits)) {
        if (hit)
            Hit(*hit, center);
    }
    for (const Ref<DestructObject>& destructible : DestructObjects) {
        if (!destructible)
            continue;
        destructible->IsFreezedDestruct = false;
        destructible->Destruct(explosionPosition);
    }
    Explotion::Show(Explosion_effect, position);

    const Vec3 spawnPoint = position + Vec3(0, kScrapLift, 0);
    for (const Ref<Trap_ExplosionStation_Flame>& scrap : StickyFlamingScraps) {
        if (scrap)
            DropScrap(*scrap, spawnPoint);
    }
    if (ContainerToDestroy)
        Destroy(ContainerToDestroy, kContainerLife);
}

void Trap_ExplosionDamage::Hit(Collider& hit, Vec3 center) const
{
    const Vec3 position = Position();
    // A large collider can touch the blast while its owner's position lies beyond the radius; the
    // clamp then makes the damage 0 instead of negative.
    const float distance = std::clamp(Distance(hit.Owner().Position(), position), kMinBlastDistance, Explosion_Radius);
    // Falls off in a straight line: with a Damage of 100 and a radius of 5, a car 2 units away
    // takes 100 - 40 = 60, and one at the rim takes 0.
    const float damage = Damage - distance * Damage / Explosion_Radius;

    const Ref<Level_Controller> level = Level_Controller::Instance();
    // The station's flags choose the kinds here. A car that is not found this way goes on to the
    // tests below, where its attached body can still be thrown without damage.
    const Ref<Car> car =
        level ? level->TryGetCarByInstanceID(hit.Owner().Id(), enemyDamage, civilDamage, playerDamage) : Ref<Car>();
    if (car) {
        car->GetDmgByType(Ref<Object>(Owner()), DamageType::Explotion, damage, {});
        if (car->Body_RB)
            car->Body_RB->AddExplosionForce(Explosion_Force, center, Explosion_Radius);
        return;
    }
    // Tested before the plain body, so a prop takes bomb damage and gets no push from here.
    if (const Ref<ObjectOnCollision> prop = hit.Owner().Get<ObjectOnCollision>()) {
        prop->GetDamage_FromBomb();
        return;
    }
    if (const Ref<Body> body = hit.AttachedBody())
        body->AddExplosionForce(Explosion_Force, center, Explosion_Radius);
}

void Trap_ExplosionDamage::DropScrap(Trap_ExplosionStation_Flame& stickyFlamingScrap, Vec3 spawnPoint) const
{
    Object& scrap = stickyFlamingScrap.Owner();
    scrap.SetActive(true);
    stickyFlamingScrap.Init(Damage_Flame, Damage_FlameTime, Flames_LifeTime);
    // It outlives the wreck that it came from.
    scrap.SetParent(ContainerToDestroy ? ContainerToDestroy->Parent() : Ref<Object>(), Keep::WorldPose);
    scrap.SetPose(spawnPoint, kNoRotation);
    // The pitch is negated to tip the scrap upwards: with limits of 0 and 70 it leaves somewhere
    // between level and 70 degrees, in a random heading.
    scrap.SetEulerAngles({-Random::Range(MinAngleX, MaxAngleX), Random::Range(0.0f, 360.0f), 0});
    // The push follows the scrap's forward axis, so the rotation has to be set first. The axis is
    // converted because the force is given in the scrap's local frame.
    if (stickyFlamingScrap.RB)
        stickyFlamingScrap.RB->AddLocalForce(scrap.DirectionToLocal(Normalized(scrap.Forward())) * FlamingScraps_Force,
                                             ForceMode::Force);
}

} // namespace brumvex
