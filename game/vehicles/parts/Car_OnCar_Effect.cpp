/*
 * Keeps a pooled effect at a car's position until it is ended. Init attaches it with On_Obj
 * hidden, so SetOn must be called after Init to show that part. End stops the particles and waits
 * before Off, while Off lets go of the car and deactivates the object at once.
 */
#include "game/vehicles/parts/Car_OnCar_Effect.h"

#include "engine/render/Particles.h"
#include "engine/scene/Register.h"

namespace brumvex {

REGISTER_COMPONENT(Car_OnCar_Effect)

namespace {

constexpr float kDieDownSeconds = 1;

} // namespace

void Car_OnCar_Effect::Init(Ref<Object> target)
{
    // A pooled effect that went off last time must follow its new car.
    SetEnabled(true);
    SetEmition(true);
    SetOn(false);
    _target = std::move(target);
    if (_target)
        Owner().SetPosition(_target->Position());
}

void Car_OnCar_Effect::SetOn(bool on)
{
    if (On_Obj)
        On_Obj->SetActive(on);
}

void Car_OnCar_Effect::SetEmition(bool on)
{
    for (const Ref<brumvex::Particles>& particles : Particles) {
        if (particles)
            particles->SetEmitting(on);
    }
}

void Car_OnCar_Effect::OnLateFrame()
{
    // Only the position is copied, so the effect does not turn with the car.
    if (_target)
        Owner().SetPosition(_target->Position());
}

void Car_OnCar_Effect::End()
{
    // With no particles there is nothing to wait for.
    if (Particles.empty()) {
        Off();
        return;
    }
    SetEmition(false);
    StartSequence(DieDown());
}

Sequence Car_OnCar_Effect::DieDown()
{
    co_await RealSeconds(kDieDownSeconds);
    Off();
}

void Car_OnCar_Effect::Off()
{
    _target = {};
    SetOn(false);
    SetEnabled(false);
    // Disabling can run OnDisable, which may already have deactivated the object, hence the check.
    if (Owner().IsActiveSelf())
        Owner().SetActive(false);
}

void Car_OnCar_Effect::OnDisable()
{
    // Repeats the clean-up for an object switched off from outside, where Off was not called.
    SetEmition(false);
    _target = {};
    SetOn(false);
    if (Owner().IsActiveSelf())
        Owner().SetActive(false);
}

} // namespace brumvex
