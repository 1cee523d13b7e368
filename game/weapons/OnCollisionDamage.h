#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

/// Hurts the cars that touch its object: a saw's blade, a spike.
class OnCollisionDamage : public Component {
public:
    float Damage = 10;
    int MaxFrameToDamage = 10; ///< A lasting touch hurts once in this many steps and two
    bool DamagePlayer = true;
    bool DamageEnemy = false;
    bool DamageCivil = false;
    bool UseOnCollisionEnter = true;
    bool UseOnCollisionStay = false;
    bool UseOnTriggerEnter = false;
    bool UseOnTriggerStay = false;
    bool AddForce = false;   ///< A solid contact also throws the body back
    float ForcePower = 2500; ///< Sideways the force is its square, for each point of contact
    float YForce = 20;       ///< Upwards it is this plus the contact's height, times `ForcePower`

    Event<> onCollisionStay; ///< In every step of a solid contact, with `UseOnCollisionStay`

    FIELDS(OnCollisionDamage, Damage, MaxFrameToDamage, DamagePlayer, DamageEnemy, DamageCivil, UseOnCollisionEnter,
           UseOnCollisionStay, UseOnTriggerEnter, UseOnTriggerStay, AddForce, ForcePower, YForce)

    void DmgByCollision(const Collision& collision);
    void DmgByCollider(Collider& collider);

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision&) override { _currentFrame = 0; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    /// Counts one report of a lasting touch.
    bool IsHitDue();

    int _currentFrame = 0;
};

} // namespace brumvex
