#pragma once

#include "engine/scene/Component.h"
#include "game/core/toolkit/Pool.h"
#include "game/vehicles/IActor.h"

namespace brumvex {

class BarSystem;
class Car_Enemy;
class DestructObject;
class SphereCollider;

/// What an enemy leaves of the civil car that it ate. It grows, fills its bar and hatches an enemy, unless the player
/// breaks it first by touching, shooting or bombing it.
class Cocoon : public Component, public IActor {
public:
    Ref<SphereCollider> mainCollider; ///< Its radius follows the shell's scale
    Ref<DestructObject> destructObjectSystem;
    Ref<Object> artGO;             ///< The shell
    Ref<Object> TransformParticle; ///< Shown at the hatching
    Ref<brumvex::BarSystem> BarSystem;
    Ref<Object> scrapBottomGO;  ///< What lies there after the hatching
    float timeTransforming = 5; ///< Seconds from the grown shell to the hatching
    float timeScaling = 0.5f;   ///< Seconds of each change of size
    float scaleArtCocoon = 1;

    FIELDS(Cocoon, mainCollider, destructObjectSystem, artGO, TransformParticle, BarSystem, scrapBottomGO,
           timeTransforming, timeScaling, scaleArtCocoon)

    /// Grows, and later hatches that kind.
    void StartTransformToEnemy(Pool::Enemy enemyType);
    /// Once. A car that has hatched already goes too, and counts as a kill for the mission.
    void DestroyCocoon();
    bool IsDestroying() const { return _isDestroying; }
    /// The car that hatched, if any.
    Ref<Car_Enemy> HatchedCar() const { return _carEnemy; }

    void ScaleCocoonTo(float targetScale, Action onComplete);
    void ScaleScrapBottomTo(float targetScale, Action onComplete);
    void ActivateEnemy();

    ActorType CurrentActorType() const override { return ActorType::Cocoon; }
    Bounds PhysicGlobalWorldBounds() const override;
    bool IsExistRigidbody() const override { return false; }
    Ref<Body> Rigidbody() const override { return {}; }
    bool IsDeath() const override { return _isDestroying; }
    int GetSceneObjectInstanceID() const override { return Owner().Id(); }
    void TakeDamage(Ref<IActor> attacker, DamageType damageType, float damage, KillCallback onKill = {}) override;
    bool IsActive() const override { return Owner().IsActive() && Owner().IsActiveSelf(); }
    Vec3 Position() const override { return Owner().Position(); }
    Vec3 Forward() const override { return Owner().Forward(); }

    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopSequences(); }
    void OnShowed();
    void OnHidden();
    Sequence ScaleTo(Ref<Object> art, float targetScale, bool followCollider, Action onComplete);
    Sequence Hatch();
    Sequence HideScraps();
    void HatchCar();
    void ShowBar(float value);

    SequenceHandle _scaleCononTo_Cor;
    SequenceHandle _scaleBottomScrapTo_Cor;
    Pool::Enemy _enemyType = Pool::Enemy::none;
    Ref<Car_Enemy> _carEnemy;
    bool _isDestroying = false;
};

} // namespace brumvex
