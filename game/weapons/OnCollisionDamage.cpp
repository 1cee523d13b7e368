/*
 * Damages cars of the chosen sides on contact and can throw solid bodies back. Four engine
 * callbacks, each behind its own switch, lead to DmgByCollider(), the solid ones by way of
 * DmgByCollision(). Lasting contacts first pass IsHitDue(), which lets through only some of the
 * reports.
 */
#include "game/weapons/OnCollisionDamage.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "game/core/Layers.h"
#include "game/vehicles/Car_Civil.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex {

REGISTER_COMPONENT(OnCollisionDamage)

void OnCollisionDamage::DmgByCollider(Collider& collider)
{
    // With either solid mode on, trigger colliders are ignored even when a trigger callback
    // reports them.
    if ((UseOnCollisionEnter || UseOnCollisionStay) && collider.IsTrigger())
        return;
    const Object& object = collider.Owner();
    Ref<Car> car;
    if (DamagePlayer && object.HasTag(Tags::kPlayer))
        car = object.Get<Car_Player>();
    else if (DamageEnemy && object.HasTag(Tags::kEnemy))
        car = object.Get<Car_Enemy>();
    else if (DamageCivil && object.HasTag(Tags::kCivil))
        car = object.Get<Car_Civil>();
    if (car)
        car->GetDmgByType(Ref<Object>(Owner()), DamageType::Collision, Damage, {});
}

void OnCollisionDamage::DmgByCollision(const Collision& collision)
{
    // The push below does not depend on this: it reaches any attached body, whether or not its
    // owner is a car that may be hurt.
    DmgByCollider(collision.other);
    if (!AddForce || collision.other.IsTrigger())
        return;
    const Ref<Body> body = collision.other.AttachedBody();
    if (!body)
        return;
    for (const ContactPoint& contact : collision.contacts) {
        // Back along the contact on the ground, and up.
        const Vec3 force{-contact.normal.x * ForcePower, contact.point.y + YForce, -contact.normal.z * ForcePower};
        body->AddForce(ForcePower * force, ForceMode::Force);
    }
}

bool OnCollisionDamage::IsHitDue()
{
    // With MaxFrameToDamage at 10, report 1 hits, reports 2 to 11 raise the counter to 11, report
    // 12 sets it back to 0 and report 13 hits again.
    if (_currentFrame == 0) {
        _currentFrame = 1;
        return true;
    }
    if (_currentFrame > MaxFrameToDamage)
        _currentFrame = 0;
    else
        ++_currentFrame;
    return false;
}

void OnCollisionDamage::OnCollisionEnter(const Collision& collision)
{
    if (UseOnCollisionEnter)
        DmgByCollision(collision);
}

void OnCollisionDamage::OnCollisionStay(const Collision& collision)
{
    if (!UseOnCollisionStay)
        return;
    onCollisionStay.Raise();
    if (IsHitDue())
        DmgByCollision(collision);
}

void OnCollisionDamage::OnTriggerEnter(Collider& other)
{
    if (UseOnTriggerEnter)
        DmgByCollider(other);
}

void OnCollisionDamage::OnTriggerStay(Collider& other)
{
    if (UseOnTriggerStay && IsHitDue())
        DmgByCollider(other);
}

} // namespace brumvex
