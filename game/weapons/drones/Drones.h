#pragma once

#include "game/core/toolkit/Pool.h"
#include "game/weapons/drones/Dron.h"

#include <functional>

namespace brumvex {

class Animator;
class Bomb;
class Car;
class Shocker;
class StudioEventEmitterController;

/// Hangs a bomb under itself, flies over a target and lets it fall. Its weapon animation hangs each new bomb.
class Dron_Bombastik : public Dron {
public:
    Pool::Bomb BombType = Pool::Bomb::cherry_bomb1;
    Ref<Object> SpawnBombPoint;   ///< Where the bomb hangs
    float predictionDistance = 2; ///< How far ahead of a moving target it aims, in a level
    float offsetY = 2;            ///< How high above the target it drops
    Ref<Animator> animatorWeapon; ///< Triggers "is_Attack" and "is_Reload"

    FIELDS(Dron_Bombastik, BombType, SpawnBombPoint, predictionDistance, offsetY, animatorWeapon)

    void Init(const Upgrade& upgrade) override;
    /// Hangs a new bomb; its weapon animation calls it.
    void CreateAndDeactiveBomb();
    void ActiveAndDropBomb();
    bool IsHaveBomb() const { return _isHaveBomb; }

    METHODS(Dron_Bombastik, CreateAndDeactiveBomb)

    /// It lets go this near the point above its target.
    static constexpr float kDropDistance = 1;
    static constexpr float kFinalApproach = 3;      ///< Units from the drop point where it makes straight for it,
    static constexpr float kFinalApproachSpeed = 4; ///< at this speed at least, units/s

protected:
    void UpdateTargetPosition() override;

private:
    void OnStart() override;
    Sequence Bombing();
    void OnDeactiveBomb();

    Ref<Bomb> _bombScript;
    Ref<IActor> _target;
    float _timeToGenerateBomb = 5; ///< Seconds from a drop to the next bomb
    float _dmgBomb = 0;
    int _prevLayer = 0;
    bool _isHaveBomb = false;
};

/// Flies into enemies and cuts them with its blade for a while, then rests at home.
class Dron_Saw : public Dron {
public:
    float TimeToNextCheck = 0.5f;                                   ///< Seconds between looks for a target
    float TimeAttack = 5;                                           ///< Seconds that it goes for one target at most
    float TimeReload = 5;                                           ///< Seconds of rest after an attack
    float DamagePerFrame = 0.1f;                                    ///< In each step of contact
    Ref<Animator> JawAnimator;                                      ///< Opens on "is_ATTACK"; may be absent
    Ref<StudioEventEmitterController> studioEventEmitterController; ///< May be absent

    FIELDS(Dron_Saw, TimeToNextCheck, JawAnimator, studioEventEmitterController)

    void Init(const Upgrade& upgrade) override;
    using Dron::SetTarget;
    void SetTarget(Ref<IActor> target, float dist) override;
    void SetAnimState(bool attacking) const;

    void OnTriggerStay(Collider& other) override;

private:
    void OnStep() override;
    Sequence Hunt();
    /// Until the time is up or the target is dead.
    Sequence Attack(Ref<IActor> target);
    /// After each cut: jaws open, and the sound rises.
    void CutDone();

    static constexpr int kMaxFrameToStopAnimAttacking = 5; ///< Steps without a cut before the jaws close
    int _currentFrameToStopAnimAttacking = 0;
};

/// Flies at the nearest target in reach of its shock weapon, and home again while the weapon recharges.
class Dron_Tesla : public Dron {
public:
    FIELDS(Dron_Tesla, _shocker)

    void Init(const Upgrade& upgrade) override;
    using Dron::SetTarget;
    void SetTarget(Ref<IActor> target, float dist) override;

private:
    void OnFrame() override;
    void OnActiveShocker();
    void OnUseShocker(Car& car);

    Ref<Shocker> _shocker;
    ActorSource _funcGetActors;
    bool _isFindTarget = false;
};

/// Turns into a tinted, stronger copy of another drone that the car carries.
class Dron_Polymorph : public Dron {
public:
    Ref<Animator> animator;      ///< Bools "is_SCATTER" and "is_TRANSFORM"
    Ref<Object> CoreTransform;   ///< Where the copy is made
    Ref<Object> GFX_ClonedDrone; ///< Handed to the copy
    Color ColorDublicateDrone{0.8f, 0.8f, 0.7f, 1};

    FIELDS(Dron_Polymorph, animator, CoreTransform, GFX_ClonedDrone, ColorDublicateDrone)

    void Init(const Upgrade& upgrade) override;
    /// False, doing nothing, unless the id is above 0.
    bool TransformDrone(int droneID, int droneTier, std::function<void(Ref<Dron>)> onFinishedTranforming = {});

    /// Its copy's numbers: the other drone's tier, scaled by its own factor.
    static Upgrade ScaledCopy(const Upgrade& original, float statsMultiplier);

private:
    void OnStep() override;
    Sequence Transform(int droneID, int droneTier, std::function<void(Ref<Dron>)> onFinishedTranforming);
    /// The first other drone on the player's car that it could copy, with its tier.
    static std::optional<std::pair<int, int>> FindDroneToCopy();

    Upgrade _polimorphUPG;
};

} // namespace brumvex
