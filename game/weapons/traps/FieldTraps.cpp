/*
 * Runs the traps that work from a fixed place: geysers, boost pad, trampoline, magnet, poison
 * cloud and harmful water. The Trap kinds act in their TrapAction overrides, while the water takes
 * the raw collider and looks the car up itself. Geysers and the magnet switch on and off in
 * endless sequences begun in OnStart; the cloud starts a single countdown at each Init. Pushes go
 * to the Body, damage and fire to the Car.
 */
#include "game/weapons/traps/FieldTraps.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/scene/Register.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/Car_Civil.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex {

REGISTER_COMPONENT(Trap_Geyser)
REGISTER_COMPONENT(Trap_Fire_Geyser)
REGISTER_COMPONENT(Trap_Turbo_SpringBoard)
REGISTER_COMPONENT(Trap_Trampoline)
REGISTER_COMPONENT(TrapMagnet)
REGISTER_COMPONENT(TrapPoison)
REGISTER_COMPONENT(Trap_OnTriggerDamage)

namespace {

constexpr float kGeyserSpeedShare = 1.0f / 3; ///< Of its speed that a caught car keeps

Ref<Body> BodyOf(const Collider& collider)
{
    return collider.Owner().Get<Body>();
}

} // namespace

// The geysers.

void GeyserBase::OnStart()
{
    // Puts the flag, the volume and the particles into a known off state before the cycle takes
    // over.
    Erupt(false);
    StartSequence(Cycle());
}

// With the defaults, 3 seconds of eruption alternate with 1 second of rest.
Sequence GeyserBase::Cycle()
{
    for (;;) {
        Erupt(true);
        co_await Seconds(TimeTurnOnGayser);
        Erupt(false);
        co_await Seconds(TimeTurnOffGayser);
    }
}

void GeyserBase::Erupt(bool on)
{
    _isErupting = on;
    if (TriggerGO)
        TriggerGO->SetActive(on);
    if (!ParticleSystemGeyser)
        return;
    if (on)
        ParticleSystemGeyser->Play();
    else
        ParticleSystemGeyser->Stop();
}

void Trap_Geyser::OnTriggerEnter_TrapAction(Collider& other, Car_Player& car)
{
    PushUP(other, car);
}

void Trap_Geyser::OnTriggerEnter_TrapAction(Collider& other, Car_Enemy& car)
{
    PushUP(other, car);
}

void Trap_Geyser::OnTriggerEnter_TrapAction(Collider& other, Car_Civil& car)
{
    PushUP(other, car);
}

void Trap_Geyser::PushUP(Collider& other, Car& car) const
{
    const Ref<Body> body = BodyOf(other);
    // Without a Body on the collider's own object there is neither a throw nor damage.
    if (!body)
        return;
    // All three axes are scaled, so vertical speed is cut too: a car at 30 keeps 10.
    body->SetVelocity(body->Velocity() * kGeyserSpeedShare);
    // In Force mode the mass factor cancels out, so light and heavy cars get the same
    // acceleration.
    body->AddForce(kUp * ForcePower * body->mass, ForceMode::Force);
    car.GetDmgByType(Ref<Object>(Owner()), DamageType::Undefine, Damage, {});
}

void Trap_Fire_Geyser::OnTriggerEnter_TrapAction(Collider& /*other*/, Car& car)
{
    car.Flame(flameDuring, flameDamagePerFrame, flameType);
}

// The pads.

void Trap_Turbo_SpringBoard::OnTriggerEnter_TrapAction(Collider& /*other*/, Car_Player& car)
{
    Shove(car);
}

void Trap_Turbo_SpringBoard::OnTriggerEnter_TrapAction(Collider& /*other*/, Car_Enemy& car)
{
    Shove(car);
}

void Trap_Turbo_SpringBoard::OnTriggerEnter_TrapAction(Collider& /*other*/, Car_Civil& car)
{
    Shove(car);
}

void Trap_Turbo_SpringBoard::Shove(Car& car) const
{
    const Ref<Body> body = car.Body_RB;
    if (!body)
        return;
    // The cast goes by number, so Mode must list its values in the order of the physics enum. The
    // qualifier is needed because the member ForceMode hides the type's name.
    body->AddForce(Normalized(body->Owner().Forward()) * ForcePower * body->mass, brumvex::ForceMode(ForceMode));
}

void Trap_Turbo_SpringBoard::OnFrame()
{
    if (!Mesh)
        return;
    // Not scaled by time, so the belt's pace follows the frame rate: at 0.05, 20 frames move it by
    // 1.
    _offset += Speed;
    Mesh->offsetX = _offset;
}

void Trap_Trampoline::OnTriggerEnter_TrapAction(Collider& other)
{
    if (const Ref<Body> body = BodyOf(other))
        body->AddForce(kUp * ForcePower * body->mass, ForceMode::Force);
}

// The magnet.

void TrapMagnet::OnStart()
{
    StartSequence(Cycle());
}

Sequence TrapMagnet::Cycle()
{
    for (;;) {
        _isMagnet = true;
        co_await Seconds(TimeMagneting);
        _isMagnet = false;
        co_await Seconds(TimeReloading);
    }
}

void TrapMagnet::OnTriggerStay_TrapAction(Collider& other)
{
    if (!_isMagnet || !MagnetPoint || other.IsTrigger() || !other.IsEnabled() || !other.Owner().IsActive())
        return;
    const Ref<Body> body = BodyOf(other);
    // Kinematic bodies don't respond to forces; a car held by Trap_Teeths is one of them.
    if (!body || body->IsKinematic())
        return;
    // The offset is not normalised: at power 500, a body 2 units away gets 1000 and one 4 units
    // away 2000. Mass is not factored in, so heavy bodies respond less.
    body->AddForce((MagnetPoint->Position() - body->Owner().Position()) * MagnetPower, ForceMode::Force);
}

// The poison cloud.

void TrapPoison::Init()
{
    // A reused cloud may have been switched off half shrunk, so it gets its full size back, and
    // any old countdown stops before the new one starts.
    Owner().SetLocalScale(_startScale);
    _scalerCor.Stop();
    _scalerCor = StartSequence(Shrink());
}

Sequence TrapPoison::Shrink()
{
    co_await Seconds(_timeToScaler);
    // The scale falls linearly: with _timeScaler at 2, half the size is left after 1 second. A
    // zero time skips the loop and with it the division.
    for (float left = _timeScaler; left > 0; left -= Time::Delta()) {
        Owner().SetLocalScale(_startScale * (left / _timeScaler));
        co_await NextFrame();
    }
    Owner().SetActive(false);
    Owner().SetLocalScale(_startScale);
}

void TrapPoison::OnTriggerStay_TrapAction(Collider& /*other*/, Car& car, const std::string& /*param*/)
{
    // Damage lands at each report of a car inside, not once per visit.
    car.GetDmgByType(Ref<Object>(Owner()), _damageType, _damage, {});
}

void TrapPoison::OnDisable()
{
    // Done here rather than in Shrink, so it also happens when the cloud is switched off before
    // its countdown ends.
    SetUnUse();
    _scalerCor.Stop();
}

// Water.

void Trap_OnTriggerDamage::OnTriggerStay(Collider& other)
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level)
        return;
    // An object that the level doesn't know as a car is ignored.
    if (const Ref<Car> car = level->TryGetCarByInstanceID(other.Owner().Id(), true, true, true))
        car->GetDmgByType(Ref<Object>(Owner()), DamageType::Water, DmgPerFrame, {});
}

} // namespace brumvex
