#pragma once

#include "engine/physics/Body.h"
#include "engine/scene/Template.h"
#include "game/weapons/bombs/Bomb.h"
#include "game/weapons/traps/Trap.h"

namespace brumvex {

class SphereCollider;

/// Throws small bombs about after its blast, one a frame.
class Cluster_Bomb : public Bomb {
public:
    int CountSrapsBombs = 15;
    Pool::Bomb BombScrpsDropAfterBoom = Pool::Bomb::none; ///< The small bombs' kind
    float RadiusDropObjects = 5;                          ///< Spread of the throw
    float HeightDropObjects = 8;                          ///< Its height
    float ExplosionForce = 10;                            ///< Impulse of each throw

    FIELDS(Cluster_Bomb, CountSrapsBombs, BombScrpsDropAfterBoom, RadiusDropObjects, HeightDropObjects, ExplosionForce)

    void Init(const Bombs_Config::Upgrade& upgrade) override;
    void Boom(bool deactivate) override;
    void DropBombScrap(Vec3 spawnPoint);

private:
    Sequence Scatter(Vec3 point);

    float _scrapDamage = 0;
};

/// Fires an even ring of bullets after its blast, three a frame.
class Frag_Bomb : public Bomb {
public:
    int CountBullets = 10;
    Pool::BulletType BulletType = Pool::BulletType::none;
    float MinAngleX = 0; ///< Degrees above the horizontal
    float MaxAngleX = 40;

    FIELDS(Frag_Bomb, CountBullets, BulletType, MinAngleX, MaxAngleX)

    void Init(const Bombs_Config::Upgrade& upgrade) override;
    void Boom(bool deactivate) override;
    void SpawnBullet(Vec3 positionSpawn);

private:
    void OnStart() override;
    Sequence FireRing(Vec3 point);

    float _stepAngleY = 36; ///< Degrees between neighbours
    float _angle = 0;       ///< Of the next bullet
    float _scrapDamage = 0;
};

/// A burning scrap that sticks to the first car it touches and burns it.
class StickyFlamingScrap : public Trap {
public:
    float Damage = 1;          ///< Of each burn
    float TimeToDamage = 0.2f; ///< Seconds between burns
    Ref<Body> RB;

    FIELDS(StickyFlamingScrap, Damage, TimeToDamage, RB)

    /// Ready to stick again.
    void ReInit();
    /// It neither sticks nor burns any more.
    void Deactive() { _active = false; }
    void StickingToCar(Car& car);
    Ref<Car> CollisionCar() const { return _collisionCar; }

    void OnTriggerEnter_TrapAction(Collider&, Car_Player& car) override;
    void OnTriggerEnter_TrapAction(Collider&, Car_Enemy& car) override;
    void OnTriggerEnter_TrapAction(Collider&, Car_Civil& car) override;

private:
    void OnStep() override;

    Ref<Car> _collisionCar;
    float _currentTime = 0;
    bool _checkIsCollisionCar = false;
    bool _active = false;
};

/// Throws burning scraps after its blast, and goes back to its pool once they have burnt out.
class Flame_Bomb : public Bomb {
public:
    Ref<SphereCollider> Colider; ///< Its contact volume
    Ref<Object> ArtBomb;
    Ref<Object> ScrapsTransform;    ///< Where thrown scraps hang
    Template Scrap;                 ///< With a `StickyFlamingScrap`
    float LifeTimeFlamingScrap = 5; ///< Seconds that the scraps burn
    float MinAngleX = 0;            ///< Degrees above the horizontal
    float MaxAngleX = 70;
    brumvex::ForceMode ForceMode = brumvex::ForceMode::Impulse; ///< How the throw is given; not in content
    float ExplosionForce = 10;
    float Art_SpeedMultiplier = 2; ///< Shrinking of the burnt scraps

    FIELDS(Flame_Bomb, Colider, ArtBomb, ScrapsTransform, Scrap, LifeTimeFlamingScrap, MinAngleX, MaxAngleX,
           ExplosionForce, Art_SpeedMultiplier, _scrapsFolder)

    void Init(const Bombs_Config::Upgrade& upgrade) override;
    void Boom(bool deactivate) override;
    /// Starts the after-burn.
    void Deactivate() override;
    /// Makes new scraps, and throws the old ones away wherever they hang.
    void InitStickyFlamingScraps(int count);
    void DropScrap(StickyFlamingScrap& scrap, Vec3 spawnPoint);
    const std::vector<Ref<StickyFlamingScrap>>& Scraps() const { return _stickyFlamingScraps; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence AfterBurn();
    Sequence Shrink();

    Ref<Object> _scrapsFolder; ///< Where new scraps are made
    std::vector<Ref<StickyFlamingScrap>> _stickyFlamingScraps;
    SequenceHandle _shrinking;
    float _scrapDamage = 0;
    float _scrapReloadSecondToDamage = 0.2f;
};

} // namespace brumvex
