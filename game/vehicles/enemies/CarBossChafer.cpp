/*
 * Runs a boss that repeatedly waits, looks for a clear line to its target and lunges straight
 * ahead with its jaws lit. Hunt drives that cycle, while contact comes in separately through
 * EatAction, which ends a lunge by setting the flag that Lunge checks. The jaws keep their own
 * reload, apart from the wait between lunges.
 */
#include "game/vehicles/enemies/CarBossChafer.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/core/config/GameConstants.h"
#include "game/vehicles/enemies/EnemyCarParts.h"

namespace brumvex {

REGISTER_COMPONENT(CarBoss_TurboBite)
REGISTER_COMPONENT(CarBossChafer)

namespace {

constexpr char kIsBite[] = "is_BITE";
constexpr float kSpeedLeftAfterBite = 0.25f;
constexpr float kPushOnAnotherCar = 0.2f; ///< Its wheels grip badly up there

} // namespace

// The jaws.

void CarBoss_TurboBite::Show()
{
    // Lunge does not ask whether the jaws were ready, so a lunge can run without them being shown.
    if (_isReady && !IsBiting())
        GlowingJaws::Show();
}

void CarBoss_TurboBite::Hide()
{
    GlowingJaws::Hide();
    if (biteAnimator) {
        biteAnimator->SetBool(GameConstants::AnimatorParam_IsOn, false);
        biteAnimator->SetBool(kIsBite, false);
    }
}

void CarBoss_TurboBite::Bite(IActor& actor)
{
    if (!IsBiting())
        return;
    // A dead actor takes no damage, but the jaws still snap shut and hide.
    if (!actor.IsDeath() && _carBoss2)
        actor.TakeDamage(Ref<IActor>(_carBoss2), DamageType::Eat, _carBoss2->dmgTurboBite);
    Snap();
    Hide();
}

void CarBoss_TurboBite::Disable()
{
    if (biteEffectGO)
        biteEffectGO->SetActive(false);
    SetStartLightIntensity();
}

void CarBoss_TurboBite::OnFaded()
{
    // Show refuses from here until Reload has run; a reload time of zero makes the jaws ready
    // again at once.
    _isReady = false;
    StartSequence(Reload());
}

Sequence CarBoss_TurboBite::Reload()
{
    if (reloadTime > 0)
        co_await Seconds(reloadTime);
    _isReady = true;
}

// The boss.

void CarBossChafer::OnEnable()
{
    AbstractCarBoss::OnEnable();
    if (turboBiteSystem)
        turboBiteSystem->Init(Ref<CarBossChafer>(*this));
    // Ends the hunt of an earlier enabling, or two loops would lunge side by side.
    _hunting.Stop();
    _hunting = StartSequence(Hunt());
}

Sequence CarBossChafer::Hunt()
{
    for (;;) {
        // The wait also comes before the first lunge, and counts from the end of the last one:
        // with a wait of 5 s and a lunge of 2 s, lunges start at least 7 s apart.
        co_await Seconds(timeReloadTurboBite);
        co_await NextFrame();
        while (!HasClearRun())
            co_await NextFrame();
        co_await Lunge();
    }
}

bool CarBossChafer::HasClearRun() const
{
    if (!TargetToMove)
        return false;
    // Both limits are left out: between 5 and 20, a target at exactly 5 or 20 gets no lunge.
    const float distance = DistToTarget();
    if (distance <= minDistToTurboBite || distance >= maxDistToTurboBite)
        return false;
    const Vec3 direction = Normalized(TargetToMove->Position() - Position());
    if (Angle(direction, Forward()) >= minAngleToTurboBite)
        return false;
    // A wall between, or nothing at all along the line, is no clear run.
    const std::optional<RayHit> hit = Physics::Raycast(Ray{Position(), direction}, maxDistToTurboBite,
                                                       LayerMask{Layers::kPlayer, Layers::kWall}, Triggers::Skip);
    return hit && hit->collider && hit->collider->HasTag(GameConstants::Instance().TagPlayer);
}

Sequence CarBossChafer::Lunge()
{
    _isStopedTurboBite = false;
    if (turboBiteSystem)
        turboBiteSystem->Show();
    if (carEnemySoundSystem)
        carEnemySoundSystem->PlayOneShot_TurboBite();
    // Straight on.
    SetTurnLeft(false);
    SetTurnRight(false);
    CanTurn = false;

    // Ends when time runs out, the car leaves the ground, or EatAction has bitten the player and
    // set the flag.
    for (float lungeTime = 0; !_isStopedTurboBite;) {
        lungeTime += Time::Delta();
        if (lungeTime >= timeDurationTurboBite || !OnGround())
            break;
        if (Body_RB && SquaredSpeed() < turboMaxSpeed) {
            const float push =
                OnGroundOnCar() ? turboMaxSpeedAcceleration * kPushOnAnotherCar : turboMaxSpeedAcceleration;
            Body_RB->AddForce(Forward() * push, ForceMode::Acceleration);
        }
        co_await NextFrame();
    }

    _isStopedTurboBite = true;
    if (turboBiteSystem)
        turboBiteSystem->Hide();
    CanTurn = true;
}

void CarBossChafer::EatAction(IActor& actor)
{
    // Only the player gets the turbo bite. The early return keeps the same contact from biting
    // again through Car::EatAction, and the cut in speed takes a car at 40 down to 10.
    if (actor.CurrentActorType() == ActorType::Player && turboBiteSystem && turboBiteSystem->IsBiting()) {
        turboBiteSystem->Bite(actor);
        _isStopedTurboBite = true;
        if (Body_RB)
            Body_RB->SetVelocity(Body_RB->Velocity() * kSpeedLeftAfterBite);
        return;
    }
    if (!actor.IsDeath())
        Car::EatAction(actor);
}

void CarBossChafer::OnDefeated()
{
    // The hunt stops first, so that it can't show the jaws again. A lunge cut short may not reach
    // its own last lines, so turning is given back here.
    _hunting.Stop();
    CanTurn = true;
    if (turboBiteSystem) {
        turboBiteSystem->Hide();
        turboBiteSystem->Disable();
    }
}

} // namespace brumvex
