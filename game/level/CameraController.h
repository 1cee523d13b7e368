#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

namespace brumvex {

class Animator;
class Camera;
class Car_Player;

/// The level's camera rig. It follows the player's car, draws back during the turbo, and shakes when bombs go off.
class CameraController : public Component {
public:
    Ref<Object> CenteringPoint;   ///< The point of the rig that lies on the car
    Ref<Camera> Cam;              ///< Below the rig, with a `MotionBlur` beside it
    Ref<Animator> FinishAnimator; ///< Plays on "is_FINISH"

    Curve CurveDistancingStartNitro = Curve::Line(0, 1); ///< From the turbo's progress to the blend
    float SpeedCameraWhileTurbo = 1;                     ///< Progress gained per second
    float SpeedCameraWhileReturnDefaultPos = 1;          ///< Progress lost per second
    bool UseFOV = false;
    float CamFOV_Turbo = 100; ///< At full blend, degrees
    bool UseDistancingCamera = false;
    Vec3 PosDistacingWhileTurbo = kZero; ///< The rig's shift at full blend

    bool UseShakeCamera = false; ///< During the turbo
    Curve CurveShakeCamera;      ///< From the turbo's progress to the shake's strength
    float ShakeX = 0.2f;         ///< Units
    float ShakeZ = 0.2f;
    float SpeedShake = 0.1f; ///< The share of every shake that is applied, 0..1

    bool UseMotion = false;              ///< Scenes set it; the motion blur stays off in a level all the same
    std::vector<Ref<Camera>> allCameras; ///< The scene's cameras, for the designers

    FIELDS(CameraController, CenteringPoint, Cam, FinishAnimator, CurveDistancingStartNitro, SpeedCameraWhileTurbo,
           SpeedCameraWhileReturnDefaultPos, UseFOV, CamFOV_Turbo, UseDistancingCamera, PosDistacingWhileTurbo,
           UseShakeCamera, CurveShakeCamera, ShakeX, ShakeZ, SpeedShake, UseMotion, allCameras)

    void SetStartPosition(const Object& startPoint);
    /// Centres on the car, and follows it and its turbo.
    void SetTrackObject(Car_Player& car);
    /// Follows something else at the same distance.
    void SetTrackObject(Ref<Object> object) { _trackObj = std::move(object); }

    void CameraTurbo() { _mode = Mode::Turbo; }
    void ReturnCameraToDefaultPos() { _mode = Mode::Return; }
    void SetFifnishAnim();
    /// Ignored while another shake lasts, or before a car is followed.
    void ShakeCamera(float powerShake, float during);
    /// One step of a blast's shake, up to `powerShake` units each way, from where the rig stands.
    void ShakeCamera(float powerShake);
    /// A position with one step of the turbo's shake added; its height stays.
    Vec3 ShakeCamera_RetVector(Vec3 posOffset) const;

    /// The turbo's progress, 0..1.
    float CurrentTimeDuring() const { return _currentTimeDuring; }
    void SetCurrentTimeDuring(float progress) { _currentTimeDuring = std::clamp(progress, 0.0f, 1.0f); }

private:
    enum class Mode { Idle, Turbo, Return };

    void OnLateFrame() override;
    Vec3 FollowTurbo();
    Vec3 Shake(float x, float z) const;

    Ref<Car_Player> _trackPlayer;
    Ref<Object> _trackObj;
    Vec3 _dist = kZero; ///< From the followed object to the rig
    float _defCamFOV = 60;
    Mode _mode = Mode::Idle;
    float _currentTimeDuring = 0;
    float _shakePower = 0;
    float _shakeTimeLeft = 0;
};

} // namespace brumvex
