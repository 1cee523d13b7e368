#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "game/core/toolkit/VectorHelper.h"

#include <functional>
#include <vector>

namespace brumvex {

class Body;
class IActor;

ENUM(ActorType, Player, Enemy, Civil, Boss, Minion, None, Static, TestRoomBox, Cocoon, Dron, AlienTurret, Wagon,
     AlienWagon)

/// The kind of a hit. It decides who is credited with a kill, and how the victim's scraps fly.
ENUM(DamageType, Undefine, Eat, Bomb, Ram, Flame, Bullet, Collision, Explotion, EatTuboBite, Water)

/// The actors of a moment. Kills during a walk leave it as it is; to keep one beyond the frame, hold a `Ref<IActor>`.
using ActorList = std::vector<IActor*>;
/// Where cars and weapons look for targets.
using ActorSource = std::function<ActorList()>;
/// Told of the victim if a hit kills it; may be empty.
using KillCallback = std::function<void(IActor&)>;

class IActiveble {
public:
    virtual ~IActiveble() = default;
    virtual bool IsActive() const = 0;
};

/// Whatever can be targeted, damaged and killed: cars, wagons, turrets, drones. Each is a component.
class IActor : public IActiveble, public IReadOnlyTransform {
public:
    virtual ActorType CurrentActorType() const = 0;
    virtual Bounds PhysicGlobalWorldBounds() const = 0;
    virtual bool IsExistRigidbody() const { return true; }
    virtual Ref<Body> Rigidbody() const = 0;
    virtual bool IsDeath() const = 0;
    /// The id of its object, which also carries its solid collider.
    virtual int GetSceneObjectInstanceID() const = 0;
    /// The one way in for every weapon. The attacker may be empty. Hitting the dead is only logged.
    virtual void TakeDamage(Ref<IActor> attacker, DamageType damageType, float damage, KillCallback onKill = {}) = 0;
};

/// What a drive controller may do with a car.
class ICarMovable : public IActor {
public:
    /// The speed limit of the moment.
    virtual float MaxSpeedStat() const = 0;
    virtual void SetCanGo(bool canGo) = 0;
    virtual bool IsSteerable() const = 0;
    virtual bool OnGround() const = 0;
    virtual bool OnGroundOnCar() const = 0;
    virtual void SetTurnLeft(bool turn) = 0;
    virtual void SetTurnRight(bool turn) = 0;
    /// Backs up instead of going forward, while it may go.
    virtual void SetBackUp(bool backUp) = 0;
    /// Lets go of the throttle and the wheel.
    virtual void Stop() = 0;
};

} // namespace brumvex
