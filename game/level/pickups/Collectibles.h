#pragma once

#include "game/core/config/CollectibleType.h"
#include "game/core/toolkit/Pool.h"
#include "game/core/toolkit/PoolElement.h"

namespace brumvex {

class Animator;
class Body;
class CollectibleObject_Place;
class Particles;

/// A pickup that can live in a pool.
class BaseCollectible : public BasePoolElement {
public:
    using OnCollect = std::function<void(BaseCollectible&)>;

    Pool::Collectible Type = Pool::Collectible::none;

    FIELDS(BaseCollectible, Type)

    /// The callback is called once.
    virtual void Init(OnCollect onCollect, bool addForce);
    virtual void Collect();

protected:
    void OnDisable() override { SetUnUse(); }

    bool _isInited = false;
    bool _isCollected = false;

private:
    OnCollect _onCollect;
};

/// A booster or ruby that lies in the level, or the ruby that a dead car throws.
class CollectibleObject : public BaseCollectible {
public:
    using Types = CollectibleType;

    Types TypeObj = Types::none;
    float Count = 1;                    ///< How much it gives
    bool IsTargetingArrow = true;       ///< The target arrow may point at it
    Ref<CollectibleObject_Place> Place; ///< The pad that brings it back, if any
    bool WithoutPlace = false;          ///< A booster plays its own effect, as rubies do
    float TimeToEndAfterCollect = 1;    ///< Seconds that the effect plays
    Ref<Collider> ColliderTrigger;
    Ref<Body> RB;
    Ref<Object> Art_Obj;
    Ref<Object> Effect_Obj;
    std::vector<Ref<brumvex::Particles>> Particles; ///< They stop when it is taken

    FIELDS(CollectibleObject, TypeObj, Count, IsTargetingArrow, Place, WithoutPlace, TimeToEndAfterCollect,
           ColliderTrigger, RB, Art_Obj, Effect_Obj, Particles)

    /// It has not been taken.
    bool IsCollectable() const { return _active && Owner().IsActive(); }
    void Collect() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnEnable() override;
    Sequence EndRuby();
    Sequence EndBonus();
    void ShowEffect(bool show);

    bool _active = true;
};

/// What a dead car or a broken object throws out. It can be taken only after a moment.
class ResourceCollectible : public BaseCollectible {
public:
    Ref<Body> RB;
    Ref<Animator> StateAnimator; ///< Plays on "is_PICKUP"
    Ref<Object> Body_Obj;
    float TimeToEndAfterCollect = 1; ///< Seconds
    float TimeToCanCollect = 1.5f;   ///< Seconds
    float Force = 5;                 ///< The impulse of its throw

    FIELDS(ResourceCollectible, RB, StateAnimator, Body_Obj, TimeToEndAfterCollect, TimeToCanCollect, Force)

    void Init(OnCollect onCollect, bool addForce) override;
    void Collect() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnEnable() override;
    void StartCollectDelay();
    Sequence BecomeCollectable();
    Sequence Vanish();

    SequenceHandle _collectDelay;
};

/// Marks the pickups for the developers' switches.
class ResourcesAndCollectible : public Component {};

} // namespace brumvex
