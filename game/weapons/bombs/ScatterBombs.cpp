/*
 * Gives bombs a second load after the base blast: small bombs, a ring of bullets, or burning
 * scraps that cling to cars. The cluster and frag bombs pass false to Bomb::Boom, spread their
 * load over several frames in a sequence, and call Bomb::Deactivate at its end. The flame bomb
 * overrides Deactivate instead, so that its scraps burn and shrink before it is given back. Init
 * has to run before the blast, because the scrap damage is 0 until then.
 */
#include "game/weapons/bombs/ScatterBombs.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "game/core/Game.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/vehicles/Car_Civil.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"
#include "game/weapons/guns/Bullet.h"

namespace brumvex {

REGISTER_COMPONENT(Cluster_Bomb)
REGISTER_COMPONENT(Frag_Bomb)
REGISTER_COMPONENT(Flame_Bomb)
REGISTER_COMPONENT(StickyFlamingScrap)

namespace {

constexpr int kBulletsPerFrame = 3;
constexpr Vec3 kOffsetSpawn{0, 0.1f, 0}; ///< Fragments start this far above the bomb
constexpr float kShrinkTime = 2;         ///< Seconds that burnt scraps take to vanish
constexpr float kShrinkStep = 0.02f;     ///< Share of their size lost each frame, times the speed
constexpr float kTestRoomBurn = 10;      ///< The test room's dummies are tougher than cars

/// Upwards by a random angle between the two, in degrees above the horizontal.
Quat Lofted(float minAngle, float maxAngle, float yaw)
{
    // The minus turns an angle above the horizontal into a pitch: 40 degrees up becomes -40.
    return Euler(-Random::Range(minAngle, maxAngle), yaw, 0);
}

} // namespace

// The cluster bomb.

void Cluster_Bomb::Init(const Bombs_Config::Upgrade& upgrade)
{
    Bomb::Init(upgrade);
    CountSrapsBombs = upgrade.countScrapsClusterBomb;
    _scrapDamage = upgrade.scrapDamage;
}

void Cluster_Bomb::Boom(bool /*deactivate*/)
{
    Bomb::Boom(false);
    // The point is taken once, so all scraps start where the blast was, even if the bomb moves
    // meanwhile.
    StartSequence(Scatter(Position()));
}

Sequence Cluster_Bomb::Scatter(Vec3 point)
{
    for (int thrown = 0; thrown < CountSrapsBombs; ++thrown) {
        DropBombScrap(point);
        co_await NextFrame();
    }
    // Only now may the bomb go back: with 15 scraps, one a frame, it stays out for 15 frames after
    // the blast.
    Bomb::Deactivate();
}

void Cluster_Bomb::DropBombScrap(Vec3 spawnPoint)
{
    const Ref<Bomb> scrap = Bomb::Place(BombScrpsDropAfterBoom, spawnPoint);
    if (!scrap)
        return;
    // A pooled bomb keeps the damage of its last user, so it is set on each throw.
    scrap->Dmg = _scrapDamage;
    scrap->EnableCheckCollision();
    scrap->StartDelayToBoom();
    scrap->Owner().SetLocalScale(kOne);
    if (const Ref<Body> body = scrap->Rigidbody_RB) {
        body->SetKinematic(false);
        // Normalized below, so radius and height shape only the direction, while ExplosionForce
        // sets the strength. With 5 and 8 the flattest throw is (5, 8, 5), about 49 degrees above
        // the horizontal.
        const Vec3 direction{Random::Range(-RadiusDropObjects, RadiusDropObjects), HeightDropObjects,
                             Random::Range(-RadiusDropObjects, RadiusDropObjects)};
        body->AddForce(Normalized(direction) * ExplosionForce, ForceMode::Impulse);
    }
}

// The frag bomb.

void Frag_Bomb::Init(const Bombs_Config::Upgrade& upgrade)
{
    Bomb::Init(upgrade);
    CountBullets = upgrade.countBulletClusterBomb;
    // 10 bullets stand 36 degrees apart; a count of 0 must not reach the division.
    _stepAngleY = CountBullets > 0 ? 360.0f / float(CountBullets) : 0;
    _scrapDamage = upgrade.scrapDamage;
}

void Frag_Bomb::OnStart()
{
    // Covers a bomb that takes its count from content and never gets Init. The formula is the
    // same, so the order of the two does not matter.
    _stepAngleY = CountBullets > 0 ? 360.0f / float(CountBullets) : 0;
}

void Frag_Bomb::Boom(bool /*deactivate*/)
{
    Bomb::Boom(false);
    // A reused bomb would otherwise start its ring where the last one ended.
    _angle = 0;
    StartSequence(FireRing(Position()));
}

Sequence Frag_Bomb::FireRing(Vec3 point)
{
    int fired = 0;
    while (fired < CountBullets) {
        // Both loops check the count, so 10 bullets leave as 3, 3, 3 and 1 over four frames.
        for (int inFrame = 0; inFrame < kBulletsPerFrame && fired < CountBullets; ++inFrame, ++fired)
            SpawnBullet(point);
        co_await NextFrame();
    }
    Bomb::Deactivate();
}

void Frag_Bomb::SpawnBullet(Vec3 positionSpawn)
{
    const Quat rotation = Lofted(MinAngleX, MaxAngleX, _angle);
    // Advanced before the shot is known to succeed, so a missing bullet leaves a gap and does not
    // shift the others.
    _angle += _stepAngleY;
    if (const Ref<Bullet> bullet = Bullet::Fire(BulletType, positionSpawn + kOffsetSpawn, rotation))
        bullet->Dmg = _scrapDamage;
}

// The flame bomb.

void Flame_Bomb::Init(const Bombs_Config::Upgrade& upgrade)
{
    Bomb::Init(upgrade);
    _scrapDamage = upgrade.scrapDamage;
    _scrapReloadSecondToDamage = upgrade.scrapReloadSecondToDamage;
    LifeTimeFlamingScrap = upgrade.scrapLifeTime;
    // New scraps have the template's size, while Shrink leaves the old ones at zero.
    InitStickyFlamingScraps(upgrade.countScrapsFlameBomb);
}

void Flame_Bomb::InitStickyFlamingScraps(int count)
{
    // Thrown scraps hang under the scraps' parent or on a car, so each goes by itself.
    for (const Ref<StickyFlamingScrap>& scrap : _stickyFlamingScraps) {
        if (scrap)
            Destroy(Ref<Object>(&scrap->Owner()));
    }
    _stickyFlamingScraps.clear();

    Object& folder = _scrapsFolder ? *_scrapsFolder : Owner();
    // Cleared only when there is a separate folder; without one the parent is the bomb itself,
    // whose children may be its own parts.
    if (_scrapsFolder)
        GameFuncs::DestroyAllChilds(folder);
    if (!Scrap)
        return;
    for (int i = 0; i < count; ++i) {
        // Inactive until Boom switches it on and throws it.
        Object& object = InstantiateInactive(Scrap.Original(), Ref<Object>(&folder));
        if (const Ref<StickyFlamingScrap> scrap = object.Get<StickyFlamingScrap>())
            _stickyFlamingScraps.push_back(scrap);
    }
}

void Flame_Bomb::OnEnable()
{
    // Undoes what Boom and AfterBurn switched off during the last use.
    if (Colider)
        Colider->SetEnabled(true);
    Bomb::OnEnable();
    if (ArtBomb)
        ArtBomb->SetActive(true);
}

void Flame_Bomb::Boom(bool deactivate)
{
    // Off before the blast, so that no new contact on this collider comes in while the scraps
    // burn.
    if (Colider)
        Colider->SetEnabled(false);
    Bomb::Boom(deactivate);

    const Vec3 point = Position();
    for (const Ref<StickyFlamingScrap>& scrap : _stickyFlamingScraps) {
        if (!scrap)
            continue;
        scrap->Owner().SetActive(true);
        DropScrap(*scrap, point);
    }
}

void Flame_Bomb::DropScrap(StickyFlamingScrap& scrap, Vec3 spawnPoint)
{
    scrap.ReInit();
    scrap.Damage = _scrapDamage;
    scrap.TimeToDamage = _scrapReloadSecondToDamage;
    Object& object = scrap.Owner();
    object.SetParent(ScrapsTransform);
    // Posed after the change of parent, so the start is the blast point whatever the parent's own
    // place.
    object.SetPose(spawnPoint, Lofted(MinAngleX, MaxAngleX, Random::Range(0.0f, 360.0f)));
    if (const Ref<Body> body = scrap.RB) {
        body->SetVelocity(kZero);
        body->SetKinematic(true);
        body->SetKinematic(false);
        body->AddForce(object.Forward() * ExplosionForce, ForceMode);
    }
}

// Hides the marker at once but puts off the return to the pool until AfterBurn ends. That sequence
// must call Bomb::Deactivate by its full name, or it would land here again.
void Flame_Bomb::Deactivate()
{
    HideBombPlace_Effect();
    StartSequence(AfterBurn());
}

Sequence Flame_Bomb::AfterBurn()
{
    if (ArtBomb)
        ArtBomb->SetActive(false);
    // With a life of 5 seconds the scraps burn for 5, shrink for 2, and the bomb goes back after
    // 7.
    co_await Seconds(LifeTimeFlamingScrap);

    for (const Ref<StickyFlamingScrap>& scrap : _stickyFlamingScraps) {
        if (scrap)
            scrap->Deactive();
    }
    _shrinking = StartSequence(Shrink());
    co_await Seconds(kShrinkTime);

    for (const Ref<StickyFlamingScrap>& scrap : _stickyFlamingScraps) {
        if (scrap)
            scrap->Owner().SetActive(false);
    }
    // Shrink counts frames, not seconds, so at a low frame rate it may still be running here.
    _shrinking.Stop();
    Bomb::Deactivate();
}

Sequence Flame_Bomb::Shrink()
{
    // A bomb that was never given its scraps has none to shrink.
    const auto first = std::ranges::find_if(_stickyFlamingScraps, [](const auto& scrap) { return bool(scrap); });
    if (first == _stickyFlamingScraps.end())
        co_return;
    // The first scrap's size serves for all of them.
    const Vec3 reference = (*first)->Owner().LocalScale();

    float factor = 1;
    while (factor > 0) {
        // With a multiplier of 2 each frame takes 0.04, so the scraps vanish in about 25 frames. A
        // multiplier of 0 would never end the loop; only stopping the sequence does.
        factor -= kShrinkStep * Art_SpeedMultiplier;
        for (const Ref<StickyFlamingScrap>& scrap : _stickyFlamingScraps) {
            if (scrap)
                scrap->Owner().SetLocalScale(reference * std::max(factor, 0.0f));
        }
        co_await NextFrame();
    }
}

void Flame_Bomb::OnDisable()
{
    Bomb::OnDisable();
    _shrinking.Stop();
}

// Its scraps.

void StickyFlamingScrap::ReInit()
{
    // Reverses StickingToCar, so that a scrap used before can fall and stick again.
    _checkIsCollisionCar = true;
    _collisionCar = {};
    _currentTime = 0;
    if (RB)
        RB->SetKinematic(false);
    if (const Ref<Collider> collider = Get<Collider>())
        collider->SetEnabled(true);
    _active = true;
}

void StickyFlamingScrap::StickingToCar(Car& car)
{
    // The first car wins; later contacts are ignored until ReInit.
    if (!_active || !_checkIsCollisionCar)
        return;
    _collisionCar = car;
    _checkIsCollisionCar = false;
    // Kinematic and a child of the car, the scrap rides along instead of falling off.
    if (RB)
        RB->SetKinematic(true);
    Owner().SetParent(Ref<Object>(&car.Owner()));
    if (const Ref<Collider> collider = Get<Collider>())
        collider->SetEnabled(false);
}

void StickyFlamingScrap::OnTriggerEnter_TrapAction(Collider&, Car_Player& car)
{
    StickingToCar(car);
}

void StickyFlamingScrap::OnTriggerEnter_TrapAction(Collider&, Car_Enemy& car)
{
    StickingToCar(car);
}

void StickyFlamingScrap::OnTriggerEnter_TrapAction(Collider&, Car_Civil& car)
{
    StickingToCar(car);
}

void StickyFlamingScrap::OnStep()
{
    if (!_active || !_collisionCar)
        return;
    _currentTime += Time::Step();
    // Burns fall on whole steps: with 0.2 seconds and steps of 0.08, one comes every 0.24 seconds.
    if (_currentTime <= TimeToDamage)
        return;
    _currentTime = 0;
    const float damage = Game::CurrentState() == GameState::TestRoom ? Damage * kTestRoomBurn : Damage;
    _collisionCar->GetDmgByType(Ref<Object>(&Owner()), DamageType::Flame, damage, {});
}

} // namespace brumvex
