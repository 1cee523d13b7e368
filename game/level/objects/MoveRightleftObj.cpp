/*
 * Slides obstacles along their local x axis, and lets one kind be broken and made whole again.
 * SlideBackAndForth::Run is the shared movement sequence. For the breakable box, damage passes
 * through SetCountHP to Destruct, which swaps the mesh for scraps and starts a delayed switch-off.
 * ReInit cancels that switch-off and restores the box; until then the destructed flag blocks
 * another break and holds the slide before its next cycle.
 */
#include "game/level/objects/MoveRightleftObj.h"

#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"

namespace brumvex {

REGISTER_COMPONENT(MoveRightLeftObjWithoutHP)
REGISTER_COMPONENT(MoveRightleftObj)

namespace {

constexpr float kSwitchOffAfter = 10; ///< Game seconds after a break

float LocalX(const Object& object)
{
    return object.LocalPosition().x;
}

void AddLocalX(Object& object, float step)
{
    object.SetLocalPosition(object.LocalPosition() + Vec3(step, 0, 0));
}

} // namespace

Sequence SlideBackAndForth::Run(Ref<Object> moving, std::function<bool()> mayMove) const
{
    // Copied, so that the sequence does not reach back into its owner's fields.
    const SlideBackAndForth slide = *this;
    while (moving) {
        // Asked here and not during a cycle, so a box broken halfway still finishes its way there
        // and back. An empty mayMove never holds the slide.
        while (mayMove && !mayMove())
            co_await NextFrame();
        if (slide.startLeft) {
            // The end is tested before the step, so the object can pass it by less than one step:
            // from 0 with speed 0.3 and a right end of 1 it stops at about 1.2. The reference is
            // tested again after each wait because the object may have gone.
            while (moving && LocalX(*moving) < slide.MaxPoX) {
                AddLocalX(*moving, slide.Speed);
                co_await NextFrame();
            }
            co_await Seconds(slide.Delay);
            while (moving && LocalX(*moving) > slide.MinPoX) {
                AddLocalX(*moving, -slide.Speed);
                co_await NextFrame();
            }
            co_await Seconds(slide.Delay);
        } else {
            while (moving && LocalX(*moving) > slide.MinPoX) {
                AddLocalX(*moving, -slide.Speed);
                co_await NextFrame();
            }
            while (moving && LocalX(*moving) < slide.MaxPoX) {
                AddLocalX(*moving, slide.Speed);
                co_await NextFrame();
            }
            co_await Seconds(slide.Delay);
        }
    }
}

void MoveRightLeftObjWithoutHP::OnEnable()
{
    // With speed 0 an end would never be reached, so no sequence is started.
    if (slide.Speed != 0)
        StartSequence(slide.Run(Ref<Object>(&Owner()), {}));
}

void MoveRightleftObj::OnEnable()
{
    _countHP = maxHP;
    _isDeath = false;
    SetWhole(true);
    tempHP = _countHP;
    if (slide.Speed != 0 && MoveObj) {
        // A sequence left from an earlier enabling would move the same object as well and double
        // its speed.
        _movement.Stop();
        _movement = StartSequence(
            slide.Run(MoveObj, [self = Ref<MoveRightleftObj>(this)] { return self && !self->_isDestructed; }));
    }
    if (_countHP < 0)
        Destruct();
}

void MoveRightleftObj::SetWhole(bool whole)
{
    if (mainMeshGO)
        mainMeshGO->SetActive(whole);
    if (collider)
        collider->SetEnabled(whole);
}

Ref<Object> MoveRightleftObj::ScrapsFolder() const
{
    const auto first = std::ranges::find_if(scraps, [](const Ref<Body>& scrap) { return bool(scrap); });
    return first != scraps.end() ? (*first)->Owner().Parent() : Ref<Object>();
}

void MoveRightleftObj::GetDmg(float dmg)
{
    // Health of exactly 0 still stands: from 50, two hits of 25 leave 0, and the next hit breaks
    // the box.
    SetCountHP(_countHP - dmg);
}

void MoveRightleftObj::SetCountHP(float hp)
{
    if (hp >= 0) {
        _countHP = hp;
        return;
    }
    _countHP = 0;
    Destruct();
}

void MoveRightleftObj::TakeDamage(Ref<IActor> /*attacker*/, DamageType /*damageType*/, float damage,
                                  KillCallback /*onKill*/)
{
    GetDmg(damage);
}

void MoveRightleftObj::Destruct()
{
    // Broken once: a hit on the scraps must not start a second switch-off that `ReInit` could not call off.
    if (_isDestructed)
        return;
    // Both flags are set before the callback, so damage dealt from inside it cannot break the box
    // a second time.
    _isDeath = true;
    _isDestructed = true;
    SetWhole(false);
    if (_onDeath)
        _onDeath();
    if (const Ref<Object> folder = ScrapsFolder()) {
        // The folder is switched on before the scraps are pushed. With a force of 2, each gets 2
        // upwards and between -2 and 2 along x and z.
        folder->SetActive(true);
        for (const Ref<Body>& scrap : scraps) {
            if (scrap) {
                const Vec3 push(Random::Range(-1.0f, 1.0f) * pover, pover, Random::Range(-1.0f, 1.0f) * pover);
                scrap->AddForce(push);
            }
        }
    }
    _dalayerToOff_Cor.Stop();
    _dalayerToOff_Cor = StartSequence(SwitchOffLater());
}

Sequence MoveRightleftObj::SwitchOffLater()
{
    co_await Seconds(kSwitchOffAfter);
    Owner().SetActive(false);
}

void MoveRightleftObj::ReInit(Action onDeath)
{
    // Stopped first, or a switch-off still pending from the last break would turn the restored box
    // off.
    _dalayerToOff_Cor.Stop();
    Owner().SetActive(true);
    _onDeath = std::move(onDeath);
    _isDestructed = false;
    // Ready for the next try, also when it never went through its enabling again.
    _isDeath = false;
    // Read after the activation above, because OnEnable may run there and renew tempHP from maxHP.
    _countHP = tempHP;
    if (const Ref<Object> folder = ScrapsFolder()) {
        folder->SetActive(false);
        for (const Ref<Body>& scrap : scraps) {
            if (scrap)
                scrap->Owner().SetLocalPosition(kZero);
        }
    }
    SetWhole(true);
    if (_countHP < 0)
        Destruct();
}

Bounds MoveRightleftObj::PhysicGlobalWorldBounds() const
{
    // Without a collider the bounds shrink to a point at the object's position.
    return collider ? collider->Bounds() : Bounds{Position(), kZero};
}

} // namespace brumvex
