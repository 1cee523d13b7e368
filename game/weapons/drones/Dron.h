#pragma once

#include "engine/scene/Component.h"
#include "game/core/toolkit/TargetData.h"
#include "game/vehicles/IActor.h"
#include "game/weapons/tables/DronsConfig.h"

#include <optional>

namespace brumvex {

/// A flying companion of the player's car. It parks at one of the car's drone points and attacks in the manner of its
/// kind. It counts as an actor, but nothing hurts it.
///
/// Unless its kind glides, it flies like a plane: it is pushed along its nose, and steers by turning.
class Dron : public Component, public IActor {
public:
    using Upgrade = DronsConfig::Dron::Upgrade;

    float ClampXZ = 0.1f; ///< How far it tilts: the bound of its rotation's x and z components

    Event<IActor&> onKill;
    Event<Dron&> onDeactive;

    FIELDS(Dron, ClampXZ, _rigidbody, _collider, _slowlyRotCoef, _slowlyMoveCoef, _minDistToTargetToStopMove,
           _minDistToTargetToStopRot, _maxSmoothRot, _minStab, _maxDistToSmoothSpeed, _minDistToSmoothRot)

    /// A working drone of that design, facing as its parent does; empty, with a logged error, for an unknown id.
    static Ref<Dron> Create(Vec3 position, Ref<Object> parent, int id, const Upgrade& upgrade);

    virtual void Init(const Upgrade& upgrade);
    void ConnectDronToPlayerFreeDronePoint();

    /// The nearest enemy or alien turret within its search radius.
    std::optional<TargetData> FindTarget() const;
    void SetTarget(const std::optional<TargetData>& targetData);
    /// The target may be empty.
    virtual void SetTarget(Ref<IActor> /*target*/, float /*dist*/) { _isGoToDefPos = false; }
    void SetTargetToMove(Ref<Object> target) { _targetToMove = std::move(target); }
    void BackToDronePoint() { BackToDronePoint(_playerDronPoint); }
    void BackToDronePoint(Ref<Object> target);
    Quat ClampQuatornion(Quat rotation) const;

    ActorType CurrentActorType() const final { return ActorType::Dron; }
    Bounds PhysicGlobalWorldBounds() const final;
    Ref<Body> Rigidbody() const final { return _rigidbody; }
    bool IsDeath() const final { return false; }
    int GetSceneObjectInstanceID() const final { return Owner().Id(); }
    void TakeDamage(Ref<IActor>, DamageType, float, KillCallback) final {}
    bool IsActive() const final { return Owner().IsActive(); }
    Vec3 Position() const final { return Owner().Position(); }
    Vec3 Forward() const final { return Owner().Forward(); }

protected:
    void OnStep() override;
    void OnDisable() override;

    /// Sets `_targetPos`.
    virtual void UpdateTargetPosition();
    /// Follows the target in place of its park point.
    void FlyAt(Ref<IActor> target) { _targetToMove = ObjectOf(target); }
    /// One step straight towards what it follows, in place of the flight.
    void Glide() const;
    /// In a level, or in the test room while its test runs.
    static bool IsOnDuty();
    /// Everyone in the level; nobody outside one.
    static ActorList LevelActors();
    /// The object that stands for the actor; empty for none.
    static Ref<Object> ObjectOf(const Ref<IActor>& actor);

    Ref<Collider> _collider;
    Ref<Object> _playerDronPoint; ///< Where it parks
    Ref<Object> _targetToMove;    ///< What it follows
    Vec3 _targetPos = kZero;      ///< Where it flies
    float _rotateSpeed = 1;       ///< Degrees per step in flight; per second for those that glide
    float _radiusFindTarget = 10;
    bool _active = false;
    bool _isGoToDefPos = false; ///< It is going home, or is there

private:
    void Push(float distance, Quat wanted);
    void Steer(float distance, Quat wanted) const;

    Ref<Body> _rigidbody;
    float _slowlyRotCoef = 0.5f;              ///< Share of its turn rate near its park point
    float _slowlyMoveCoef = 0.1f;             ///< Share of its push
    float _maxDistToSmoothSpeed = 2.5f;       ///< within this distance of its goal
    float _minDistToTargetToStopMove = 0.25f; ///< Nearer than this it is not pushed,
    float _minDistToTargetToStopRot = 0.15f;  ///< and nearer than this it does not turn
    float _minDistToSmoothRot = 4;            ///< Nearer than this its turn rate may depend on the angle:
    float _maxSmoothRot = 100;                ///< above so many degrees,
    float _minStab = 0.11f;                   ///< it is this share

    float _speedAcseleration = 10;
    float _maxSpeed = 80; ///< Squared
    float _stabilize = 0; ///< Share of its turn rate at the moment
    bool _useSmoothRot = false;
};

} // namespace brumvex
