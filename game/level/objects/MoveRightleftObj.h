#pragma once

#include "engine/scene/Component.h"
#include "game/vehicles/IActor.h"

namespace brumvex {

/// How an obstacle slides to and fro along its local x axis, a fixed step in every frame, resting at the ends.
struct SlideBackAndForth {
    float Speed = 0;       ///< Local x units per frame; 0 stands still
    float Delay = 0;       ///< Game seconds of rest at an end
    float MaxPoX = 0;      ///< Right end of the local x
    float MinPoX = 0;      ///< Left end
    bool startLeft = true; ///< It starts at the left end and rests at both; otherwise it first goes left, and rests
                           ///< only at the right end

    FIELDS(SlideBackAndForth, Speed, Delay, MaxPoX, MinPoX, startLeft)

    /// Runs for ever. `mayMove` is asked at the start of every cycle, and the cycle waits until it answers true.
    Sequence Run(Ref<Object> moving, std::function<bool()> mayMove) const;
};

/// An obstacle that only slides.
class MoveRightLeftObjWithoutHP : public Component {
public:
    SlideBackAndForth slide;

    FIELDS(MoveRightLeftObjWithoutHP, slide)

private:
    void OnEnable() override;
};

/// A sliding box that weapons can break: the target of the equipment test room. It throws its scraps and switches
/// itself off 10 s later; `ReInit` makes it whole again.
class MoveRightleftObj : public Component, public IActor {
public:
    Ref<Object> mainMeshGO;
    Ref<Collider> collider; ///< What weapons hit
    float maxHP = 50;
    Ref<Object> MoveObj; ///< What slides
    SlideBackAndForth slide;
    std::vector<Ref<Body>> scraps; ///< Under one folder
    float pover = 2;               ///< The force on each scrap
    Ref<Body> _rigidbody;

    FIELDS(MoveRightleftObj, mainMeshGO, collider, maxHP, MoveObj, slide, scraps, pover, _rigidbody)

    void GetDmg(float dmg);
    float CountHP() const { return _countHP; }
    /// Below 0 breaks it.
    void SetCountHP(float hp);
    /// Once, until `ReInit`.
    void Destruct();
    /// Makes it whole, with the health that it had when it was last enabled.
    void ReInit(Action onDeath);
    bool GetDustructedStatus() const { return _isDestructed; }

    ActorType CurrentActorType() const override { return ActorType::TestRoomBox; }
    Bounds PhysicGlobalWorldBounds() const override;
    bool IsExistRigidbody() const override { return bool(_rigidbody); }
    Ref<Body> Rigidbody() const override { return _rigidbody; }
    bool IsDeath() const override { return _isDeath; }
    int GetSceneObjectInstanceID() const override { return Owner().Id(); }
    /// Never tells of a kill.
    void TakeDamage(Ref<IActor> attacker, DamageType damageType, float damage, KillCallback onKill = {}) override;
    bool IsActive() const override { return Owner().IsActive() && Owner().IsActiveSelf(); }
    Vec3 Position() const override { return Owner().Position(); }
    Vec3 Forward() const override { return Owner().Forward(); }

private:
    void OnEnable() override;
    Sequence SwitchOffLater();
    void SetWhole(bool whole);
    Ref<Object> ScrapsFolder() const;

    float _countHP = 0;
    float tempHP = 0;
    bool _isDeath = false;
    bool _isDestructed = false;
    SequenceHandle _movement;
    SequenceHandle _dalayerToOff_Cor;
    Action _onDeath;
};

} // namespace brumvex
