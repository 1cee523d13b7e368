/*
 * Decides when sliding wheels leave marks and switches trails, dust and screech to match.
 * `SkidWatch` makes the decision from heading, velocity and ground contact; both components feed
 * it in each physics step and copy its answer to their effects. Requests through `SetDriftTrail`
 * pass the same limits of speed and contact. The car-wide component takes contact from its car,
 * the single wheel from its own trigger, and neither does anything in its steps before `Init` has
 * supplied a car or body.
 */
#include "game/vehicles/parts/WheelTrails.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "engine/render/Trail.h"
#include "engine/scene/Register.h"
#include "engine/sound/SoundEmitter.h"
#include "game/core/Layers.h"
#include "game/vehicles/Car.h"

namespace brumvex {

REGISTER_COMPONENT(Car_WheelTrails_v2)
REGISTER_COMPONENT(Car_WheelTrail)

namespace {

/// It looks in every this many physics steps.
constexpr int kStepsBetweenLooks = 5;

} // namespace

bool SkidWatch::Step(Vec3 forward, Vec3 velocity, bool onGround)
{
    if (++_checkCounter < kStepsBetweenLooks)
        return false;
    _checkCounter = 0;

    // Straight ahead and straight back are no skid.
    const float angle = Angle(forward, velocity);
    // With `driftAngle` 20, travel at 30 degrees to the heading is a skid, while 10 and 170 are
    // not. Each skidding look refills the counter, so an end time of 30 marks that look and 29
    // more, about 150 steps.
    if (onGround && _settings.driftAngle < angle && angle < 180 - _settings.driftAngle)
        _driftCounter = _settings.driftEndTime;
    // The counter can be -1 here: `Request` may zero it through `Allows` just before it is
    // lowered.
    if (_driftCounter <= 0) {
        Request(false, velocity, onGround);
        return true;
    }
    Request(true, velocity, onGround);
    --_driftCounter;
    return true;
}

bool SkidWatch::Allows(Vec3 velocity, bool onGround)
{
    // Compares squares and so needs no root: a setting of 10 means about 3.2 units per second.
    if (onGround && glm::dot(velocity, velocity) >= _settings.driftEffectMinSpeed)
        return true;
    _driftCounter = 0;
    return false;
}

// All the wheels.

void Car_WheelTrails_v2::Init(Ref<Car> car, SkidSettings settings)
{
    _car = std::move(car);
    _watch = SkidWatch(settings);
    _trailsCount = int(Trails.size());
    // Comes last because it needs the car, the watch and the count set above.
    SetDriftTrail(false);
}

void Car_WheelTrails_v2::SetDriftTrail(bool on)
{
    if (!_car)
        return;
    const Ref<Body> body = _car->Body_RB;
    _watch.Request(on, body ? body->Velocity() : kZero, _car->OnGround());
    Apply(_watch.IsMarking());
}

void Car_WheelTrails_v2::Apply(bool on)
{
    // `Trails` is public and may have shrunk since `Init`, hence the second limit.
    for (int i = 0; i < _trailsCount && i < int(Trails.size()); ++i) {
        if (Trails[i])
            Trails[i]->emitting = on;
    }
    // Dust is switched only on a change, whereas the trails above are written each time.
    if (on == _isTrailOn)
        return;
    _isTrailOn = on;
    for (const Ref<Particles>& dust : Dust) {
        if (dust)
            dust->SetEmitting(on);
    }
}

void Car_WheelTrails_v2::OnStep()
{
    if (!_car || !_car->Body_RB)
        return;
    if (_watch.Step(_car->Forward(), _car->Body_RB->Velocity(), _car->OnGround()))
        Apply(_watch.IsMarking());
}

void Car_WheelTrails_v2::OnFrame()
{
    if (!Screech)
        return;
    // Checked in every frame, so a screech that runs out while the marks go on starts again.
    if (_isTrailOn && !Screech->IsPlaying())
        Screech->Play();
    else if (!_isTrailOn && Screech->IsPlaying())
        Screech->Stop();
}

void Car_WheelTrails_v2::DestroyTrails()
{
    for (const Ref<brumvex::Trail>& trail : Trails) {
        if (trail)
            Destroy(&trail->Owner());
    }
    Trails.clear();
    _trailsCount = 0;
    SetEnabled(false);
}

// One wheel.

void Car_WheelTrail::Init(Ref<Body> rb, SkidSettings settings)
{
    _rb = std::move(rb);
    _watch = SkidWatch(settings);
}

void Car_WheelTrail::SetDriftTrail(bool on)
{
    _watch.Request(on, _rb ? _rb->Velocity() : kZero, _ground);
    if (Trail)
        Trail->emitting = _watch.IsMarking();
}

void Car_WheelTrail::OnStep()
{
    if (!_rb)
        return;
    // Read before `Step`, which may change it; the trail is then written only when the answer
    // differs.
    const bool wasOn = _watch.IsMarking();
    if (_watch.Step(Owner().Forward(), _rb->Velocity(), _ground) && _watch.IsMarking() != wasOn && Trail)
        Trail->emitting = _watch.IsMarking();
}

void Car_WheelTrail::OnTriggerStay(Collider& other)
{
    if (other.HasTag(Tags::kGround))
        _ground = true;
}

void Car_WheelTrail::OnTriggerExit(Collider& other)
{
    if (!other.HasTag(Tags::kGround))
        return;
    _ground = false;
    // Ends the mark at once, without waiting for the next look.
    SetDriftTrail(false);
}

} // namespace brumvex
