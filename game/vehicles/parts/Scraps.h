#pragma once

#include "engine/physics/Body.h"
#include "game/core/toolkit/VectorHelper.h"

namespace brumvex {

/// A piece of a dead car. Switching it off puts it back in its place, so that a pooled car is whole again.
class Car_Scrap : public Component {
public:
    Ref<Body> RB;
    Ref<Object> Art;               ///< What shrinks away
    float TimeToOff_Sec = 2;       ///< Until it starts to shrink
    float Art_SpeedMultiplier = 2; ///< Share of its size lost per second

    FIELDS(Car_Scrap, RB, Art, TimeToOff_Sec, Art_SpeedMultiplier)

    /// Blows it away from a point. The player's pieces stay where they fall.
    void Init(float force, Vec3 position, float radius, bool isPlayer);
    /// Lets it fall.
    void Init();

private:
    void OnCreate() override;
    void OnDisable() override;

    Vec3 _startPosition = kZero;
    Quat _startRotation = kNoRotation;
    Vec3 _startScale = kOne;
};

/// A piece that a `ScrapsManager` throws.
class Scrap : public Component, public IReadOnlyTransform {
public:
    NESTED_ENUM(Actions, Drop, Static)
    /// As `ForceMode`, but content can name it.
    NESTED_ENUM(Push, Force, Acceleration, Impulse, VelocityChange)

    Vec3 centerScrapsPosition = kZero; ///< What it is thrown away from
    bool unConnectFromParent = true;

    FIELDS(Scrap, unConnectFromParent, _rigidBody, _forcePower, _action, _forceMode, _isNeedHide, _delayToHide,
           _timeHiding, _transformToScale)

    void Active();
    void DeActive();

    Vec3 Position() const override { return Owner().Position(); }
    Vec3 Forward() const override { return Owner().Forward(); }

private:
    void OnCreate() override;

    Ref<Body> _rigidBody;
    float _forcePower = 5;
    Actions _action = Actions::Drop; ///< `Static` lets go of it without a push
    Push _forceMode = Push::Impulse;
    bool _isNeedHide = true;       ///< It shrinks away,
    float _delayToHide = 2;        ///< after so many seconds,
    float _timeHiding = 1;         ///< and over so many
    Ref<Object> _transformToScale; ///< What shrinks
    Vec3 _fullScale = kOne;
    SequenceHandle _delayerAfterActiveCor;
};

/// Holds the hidden pieces of something that can burst, and can put them back.
class ScrapsManager : public Component {
public:
    Event<> onDrop;
    Event<> onResetToDefault;

    FIELDS(ScrapsManager, _scraps)

    bool IsDropped() const { return _isDropped; }
    /// An `Error` if they are out already.
    void Drop();
    void ResetToDefault();

private:
    struct TransformData {
        Vec3 position;
        Quat rotation;
    };

    void OnCreate() override;

    std::vector<Ref<Scrap>> _scraps;
    std::vector<TransformData> _defaults; ///< In the space of its object
    bool _isDropped = false;
};

} // namespace brumvex
