#pragma once

#include "engine/scene/Component.h"

// Switches that keep far decoration and physics from costing anything.
namespace brumvex {

class Body;
class Rotator;

/// Lets only the spinners near the player's car spin. It looks at one spinner of every block of 60 in each frame.
class DisablingRotatorByDistance : public Component {
public:
    float distance = 30;                     ///< Units; nearer ones spin
    std::vector<Ref<Rotator>> _rotatorsList; ///< Every spinner of the scene if left empty

    FIELDS(DisablingRotatorByDistance, distance, _rotatorsList)

    /// For good; every spinner stays as it is.
    void Disable() { _isActive = false; }

private:
    void OnStart() override;
    void OnFrame() override;
    Sequence FindPlayer();

    static constexpr int kBlock = 60;

    std::vector<int> movingIterator; ///< Where each block begins
    int countList = 0;               ///< Spinners managed, counted on the first frame
    int _iterator = 0;               ///< The place inside every block, 0..59
    Ref<Object> _transformToCheck;
    bool _isActive = true;
};

/// Lets only the spinners near the player's car spin, looking at all of them in every 21st frame.
class DinamObject : public Component {
public:
    Ref<Object> tranfCar;                 ///< Scenes set it; the car is the level's player all the same
    std::vector<Ref<Rotator>> listPhisic; ///< The active spinners of the scene if left empty
    float distance = 30;                  ///< Units; at most this far they spin

    FIELDS(DinamObject, tranfCar, listPhisic, distance)

private:
    void OnFrame() override;

    static constexpr int kFramesToWait = 20;

    int _ticks = 0;
};

/// Switches the colliders and bodies of its object and its active children on or off.
class EnableDisablePhysics : public Component {
public:
    NESTED_ENUM(Type, None, DisablePhysics, EnablePhysics)

    Type typeOnEnableAction = Type::None;

    FIELDS(EnableDisablePhysics, typeOnEnableAction)
    METHODS(EnableDisablePhysics, EnablePhysics, DisablePhysics)

    void EnablePhysics() { SetPhysicsState(true); }
    void DisablePhysics() { SetPhysicsState(false); }
    /// The bodies are kinematic exactly while it is off.
    void SetPhysicsState(bool state);

private:
    void OnCreate() override;
    void OnEnable() override;

    std::vector<Ref<Collider>> _colliders;
    std::vector<Ref<Body>> _rigidbodies;
};

/// Switches a list of colliders on or off.
class PhysicsController : public Component {
public:
    std::vector<Ref<Collider>> _colliders;

    FIELDS(PhysicsController, _colliders)
    METHODS(PhysicsController, EnablePhysics, DisablePhysics)

    void EnablePhysics() { SetAll(true); }
    void DisablePhysics() { SetAll(false); }

private:
    void SetAll(bool enabled);
};

} // namespace brumvex
