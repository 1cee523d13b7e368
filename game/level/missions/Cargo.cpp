#include "game/level/missions/Cargo.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "game/core/Game.h"
#include "game/core/behaviours/Rotators.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/core/toolkit/VectorHelper.h"
#include "game/hud/ArrowToTarget.h"
#include "game/hud/MissionShauts.h"
#include "game/level/CameraController.h"
#include "game/level/EnemyGenerator.h"
#include "game/level/Level_Controller.h"
#include "game/level/objects/LevelLinks.h"
#include "game/vehicles/Car_Player.h"
#include "game/weapons/guns/Gun_RotatePlatform.h"

namespace brumvex {

namespace {

constexpr float kSlowestTimeScale = 0.1f;
constexpr float kFovNarrowing = 15;       ///< Degrees less at the slowest
constexpr float kBasketShowSpeed = 4.75f; ///< Of the roof platform's animation while it takes something
constexpr float kBasketWait = 0.2f;       ///< Game seconds for the basket to open

Ref<Gun_RotatePlatform> RoofPlatform()
{
    const Ref<Car_Player> player = LevelLinks::Player();
    return player ? player->TopGunPlatform : Ref<Gun_RotatePlatform>();
}

void SetBasketAnimationSpeed(float speed)
{
    if (const Ref<Gun_RotatePlatform> platform = RoofPlatform(); platform && platform->ShowAnimator)
        platform->ShowAnimator->speed = speed;
}

Ref<Camera> LevelCamera()
{
    const Ref<Level_Controller> level = LevelLinks::Level();
    return level && level->CameraControllerSystem ? level->CameraControllerSystem->Cam : Ref<Camera>();
}

void SlowEnemies(float share)
{
    if (const Ref<Level_Controller> level = LevelLinks::Level(); level && level->Enemy_Generator)
        level->Enemy_Generator->DoDecelerationByPerc(share);
}

/// The world as it was before the slow motion, and the way it is slowed frame by frame.
class SlowMotion {
public:
    SlowMotion() : _step(GameFuncs::Instance().DefFixedDeltaTime)
    {
        if (const Ref<Camera> camera = LevelCamera())
            _fov = camera->fieldOfView;
    }

    float Scale() const { return _scale; }
    // Steps of a float add up with an error: half a step of slack keeps a ramp from taking one step too many and
    // ending below the slowest scale or above the normal one.
    bool IsSlowest() const { return _scale <= kSlowestTimeScale + _step / 2; }
    bool IsNormal() const { return _scale >= 1 - _step / 2; }

    /// One frame's change. `enemySlowAtSlowest` is the enemies' share of speed at the slowest scale.
    void Change(float direction, float enemySlowAtSlowest, float enemySlowAtNormal)
    {
        _scale = std::clamp(_scale + direction * _step, kSlowestTimeScale, 1.0f);
        Apply(_scale);
        if (const Ref<Camera> camera = LevelCamera()) {
            camera->fieldOfView = ConverterValue::ConvertValFromRange2Range(_fov * _scale, _fov * kSlowestTimeScale,
                                                                            _fov, _fov - kFovNarrowing, _fov);
        }
        SlowEnemies(ConverterValue::ConvertValFromRange2Range(_scale, kSlowestTimeScale, 1.0f, enemySlowAtSlowest,
                                                              enemySlowAtNormal));
    }

    SlowMotion(const SlowMotion&) = delete;
    SlowMotion& operator=(const SlowMotion&) = delete;
    /// A delivery cut short, by a scene change for one, must not leave the game slowed.
    ~SlowMotion()
    {
        if (!_restored)
            Restore();
    }

    void Restore()
    {
        _restored = true;
        Apply(1);
        if (const Ref<Camera> camera = LevelCamera())
            camera->fieldOfView = _fov;
    }

private:
    void Apply(float scale) const
    {
        Time::SetScale(std::max(scale, 0.0f));
        Time::SetStep(_step * std::max(scale, 0.0f));
    }

    float _step;
    float _fov = 60;
    float _scale = 1;
    bool _restored = false;
};

/// The ramps hold still in the pause, so that the pause keeps the world frozen and its end restores what it found.
Sequence WhilePaused()
{
    while (Game::IsPause())
        co_await NextFrame();
}

} // namespace

void RefreshGuidance()
{
    if (const Ref<ArrowToTarget> arrow = ArrowToTarget::Instance())
        arrow->ReInit();
    if (const Ref<Car_Player> player = LevelLinks::Player(); player && player->missionShauts)
        player->missionShauts->ReInit();
}

void Cargo::MoveToTarget(Vec3 startPos, Quat startRot, Vec3 targetPos, Quat targetRot, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const Vec3 middle = (startPos + targetPos) / 2.0f + kUp * arcHeight;
    const float u = 1 - t;
    const Vec3 position = u * u * startPos + 2 * u * t * middle + t * t * targetPos;
    Owner().SetPose(position, Lerp(startRot, targetRot, t));
}

void Cargo::StartMoveToBasket(Ref<Object> slot)
{
    if (_toBasket.IsRunning())
        return;
    _toBasket = StartSequence(MoveToBasket(std::move(slot)));
}

Sequence Cargo::MoveToBasket(Ref<Object> slot)
{
    if (rotatorVisualMesh)
        rotatorVisualMesh->RotateToDefPos();
    // Removed, not switched off: it rides on the car from now on.
    if (rb)
        DestroyComponent(rb);
    if (collider)
        DestroyComponent(collider);
    if (colliderTrigger)
        DestroyComponent(colliderTrigger);
    const Ref<Gun_RotatePlatform> platform = RoofPlatform();
    if (platform)
        platform->Owner().SetActive(true);
    co_await NextFrame();

    if (platform) {
        platform->ShowBasket();
        SetBasketAnimationSpeed(kBasketShowSpeed);
    }
    RefreshGuidance();
    co_await Seconds(kBasketWait);
    co_await Fly(slot, movingDurationToBasket, scaleInBasket);
}

Sequence Cargo::Fly(Ref<Object> target, float duration, float endScale)
{
    const Vec3 startPos = Owner().Position();
    const Quat startRot = Owner().Rotation();
    const float startScale = Owner().LocalScale().x;
    for (float elapsed = 0; elapsed < duration && target;) {
        elapsed += Time::Delta();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        MoveToTarget(startPos, startRot, target->Position(), target->Rotation(), t);
        Owner().SetLocalScale(kOne * Lerp(startScale, endScale, t));
        co_await NextFrame();
    }
    if (!target)
        co_return;
    Owner().SetPose(target->Position(), target->Rotation());
    Owner().SetParent(target, Keep::WorldPose);
}

Sequence Cargo::Deliver(Ref<Object> target)
{
    // The car may reach the goal before the cargo has landed in its basket.
    co_await _toBasket;

    Level_Controller::SetIsPlayerCanTakeDmg(false);
    if (rotatorVisualMesh)
        rotatorVisualMesh->RotateToDefPos();
    Owner().SetParent({}, Keep::WorldPose);

    SlowMotion slowMotion;
    while (!slowMotion.IsSlowest()) {
        co_await WhilePaused();
        slowMotion.Change(-1, 0.7f, 1);
        co_await NextFrame();
    }
    co_await WhilePaused();
    co_await Fly(target, movingDurationToTarget, Owner().LocalScale().x);
    while (!slowMotion.IsNormal()) {
        co_await WhilePaused();
        slowMotion.Change(1, 0.7f, 0.25f);
        co_await NextFrame();
    }
    co_await WhilePaused();
    slowMotion.Restore();
    SetBasketAnimationSpeed(1);
    if (const Ref<Gun_RotatePlatform> platform = RoofPlatform())
        platform->HideBasket();
    Level_Controller::SetIsPlayerCanTakeDmg(true);
}

} // namespace brumvex
