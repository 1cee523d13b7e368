/*
 * Places the camera rig once per late frame at the followed object plus a fixed offset, then adds
 * the turbo's shift and the shakes. The car's turbo events only switch `_mode`; `FollowTurbo`
 * turns that into a progress from 0 to 1, from which shift, field of view and shake strength are
 * read. Nothing moves in the late frame until one of the `SetTrackObject` overloads has supplied
 * an object, and only the one that takes a car measures the offset.
 */
#include "game/level/CameraController.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex {

REGISTER_COMPONENT(CameraController)

namespace {

constexpr float kMinDistToReturnCamera = 0.01f; ///< Units from the plain follow position at which the return ends
constexpr const char* kFinish = "is_FINISH";

float Symmetric(float range)
{
    return Random::Range(-range, range);
}

} // namespace

void CameraController::SetStartPosition(const Object& startPoint)
{
    if (!CenteringPoint)
        return;
    // Moves by a difference, so that the centring point and not the rig's own origin lands on the
    // start: from x 4 to x 10 the whole rig shifts by 6.
    Owner().Move(startPoint.Position() - CenteringPoint->Position());
}

void CameraController::SetTrackObject(Car_Player& car)
{
    // Otherwise the former car's turbo would still switch the mode, and the same car passed twice
    // would be heard twice.
    if (_trackPlayer) {
        _trackPlayer->OnTurboStart.RemoveAll(this);
        _trackPlayer->OnTurboStop.RemoveAll(this);
    }
    // Without its blur the rig still follows the car.
    if (const Ref<MotionBlur> motion = Cam ? Cam->Owner().Get<MotionBlur>() : Ref<MotionBlur>())
        motion->SetEnabled(false);
    else
        LogError("ERROR! Script Motion unsigned to {}", Cam ? Cam->Owner().Name() : Owner().Name());
    if (Cam)
        _defCamFOV = Cam->fieldOfView;

    _trackPlayer = Ref<Car_Player>(&car);
    _trackObj = Ref<Object>(&car.Owner());
    if (CenteringPoint)
        Owner().Move(car.Position() - CenteringPoint->Position());
    // Taken after the centring move, since `FollowTurbo` adds this offset to the object's position
    // in every frame.
    _dist = Owner().Position() - car.Position();

    car.OnTurboStart.Add(this, [this] { CameraTurbo(); });
    car.OnTurboStop.Add(this, [this] { ReturnCameraToDefaultPos(); });
}

void CameraController::SetFifnishAnim()
{
    if (FinishAnimator)
        FinishAnimator->SetBool(kFinish, true);
}

void CameraController::ShakeCamera(float powerShake, float during)
{
    if (_shakeTimeLeft > 0 || !_trackObj)
        return;
    // `Shake` scales this again: a power of 3 with `ShakeX` 0.2 gives 0.6, and `SpeedShake` 0.1
    // leaves at most 0.06 units each way.
    _shakePower = ShakeX * powerShake;
    _shakeTimeLeft = during;
}

Vec3 CameraController::Shake(float x, float z) const
{
    return Vec3(x, 0, z) * std::clamp(SpeedShake, 0.0f, 1.0f);
}

Vec3 CameraController::FollowTurbo()
{
    const float delta = Time::Delta();
    // Progress runs back from where it stands, so a turbo cut short at 0.4 returns from 0.4
    // without a jump.
    if (_mode == Mode::Turbo)
        SetCurrentTimeDuring(_currentTimeDuring + delta * SpeedCameraWhileTurbo);
    else if (_mode == Mode::Return)
        SetCurrentTimeDuring(_currentTimeDuring - delta * SpeedCameraWhileReturnDefaultPos);
    const float blend = CurveDistancingStartNitro.Evaluate(_currentTimeDuring);

    const Vec3 plain = _trackObj->Position() + _dist;
    Vec3 position = plain;
    // Read before the return can end below, so the field of view is still written in that last
    // frame.
    const bool blending = _mode != Mode::Idle;
    if (UseDistancingCamera && blending) {
        position = plain + PosDistacingWhileTurbo * blend;
        // The curve's blend may only come near 0, so closeness ends the return: a shift of 5 units
        // at blend 0.001 is 0.005 away, under the limit of 0.01.
        if (_mode == Mode::Return && Distance(position, plain) < kMinDistToReturnCamera)
            _mode = Mode::Idle;
    }
    if (UseFOV && blending && Cam)
        Cam->fieldOfView = _defCamFOV + (CamFOV_Turbo - _defCamFOV) * blend;
    if (UseShakeCamera && _mode == Mode::Turbo)
        position = ShakeCamera_RetVector(position);
    return position;
}

Vec3 CameraController::ShakeCamera_RetVector(Vec3 posOffset) const
{
    const float strength = CurveShakeCamera.Evaluate(_currentTimeDuring);
    return posOffset + Shake(Symmetric(ShakeX) * strength, Symmetric(ShakeZ) * strength);
}

void CameraController::ShakeCamera(float powerShake)
{
    // This moves the rig itself, but `OnLateFrame` sets an absolute position, so while something
    // is followed the nudge lasts only until then.
    Owner().Move(Shake(Symmetric(powerShake), Symmetric(powerShake)));
}

void CameraController::OnLateFrame()
{
    if (!_trackObj)
        return;
    Vec3 position = FollowTurbo();
    // A blast shakes the rig about where the car puts it in this frame.
    if (_shakeTimeLeft > 0) {
        // Only the local position is shaken; it is computed afresh in each frame, so the offsets
        // do not add up.
        position += Shake(Symmetric(_shakePower), Symmetric(_shakePower));
        _shakeTimeLeft -= Time::Delta();
    }
    Owner().SetPosition(position);
}

} // namespace brumvex
