/*
 * An enemy car is reused: enabling it restores its HP, dying switches it off after a delay, and
 * disabling it clears its target and marks it unused. While alive it drives by the controller its
 * DriveType selects and slows near its target. A minion also carries a fuse that starts on
 * enabling during play and ends in a bomb; its death places a bomb as well. _hpOnAwake and
 * _defSpeedAcceleration hold the starting values that the changing fields are reset from.
 */
#include "game/vehicles/Car_Enemy.h"

#include "game/vehicles/enemies/EnemyCarParts.h"
#include "engine/scene/Template.h"
#include "engine/sound/SoundEmitter.h"
#include "game/audio/CarVoices.h"
#include "game/core/Game.h"
#include "game/core/config/GameConstants.h"
#include "game/hud/BarSystem.h"
#include "game/level/Level_Controller.h"
#include "game/level/missions/CardKey.h"
#include "game/vehicles/drive/NavMeshDrives.h"
#include "game/weapons/bombs/Bomb.h"
#include "game/weapons/guns/Gun_RotatePlatform.h"

namespace brumvex {

REGISTER_COMPONENT(Car_Enemy)
REGISTER_COMPONENT(CarEnemyEscaper)

namespace {

constexpr float kAroundTargetRadius = 5; ///< How near a ring driver keeps to its target
constexpr const char* kEnemyTimerParameter = "enemy_timer";

} // namespace

void Car_Enemy::OnCreate() {}

void Car_Enemy::OnEnable()
{
    // A pooled car starts each life from its template's values.
    if (_hpOnAwake <= 0) {
        // Zero means not yet recorded, so this happens on the first enabling and later changes to
        // HP_StartPoints or SpeedAcseleration do not overwrite the originals.
        _hpOnAwake = HP_StartPoints;
        _defSpeedAcceleration = SpeedAcseleration;
    }
    Car::OnEnable();
    // Killed while a turbo bite slowed it, it would stay slow for good.
    if (IsDecelerating())
        DisableDeceleration();
    HP_CurrentPoints = HP_StartPoints;
    UpdateHpBar();

    if (IsMinion()) {
        // The old fuse goes first; otherwise a reused minion could have two running and explode
        // twice.
        StopCor_DelayerToBoom();
        if (Level_Controller::IsGamePlay())
            _delayerToBoom_Cor = StartSequence(BurnFuse());
    }
}

void Car_Enemy::Init(DeathCallback onDeath, bool isHaveGun, ActorSource funcGetActors)
{
    // TryInitsGuns reads this flag, so it is set before the base class initialises.
    _isHaveGun = isHaveGun;
    if (TopGunPlatform) {
        TopGunPlatform->Owner().SetActive(isHaveGun);
        TopGunPlatform->SetEnemyIsHaveGun(isHaveGun);
    }
    Car::Init(std::move(onDeath), std::move(funcGetActors));
    // Before the first OnEnable nothing is recorded and HP stays as it is. Afterwards a start
    // value changed during the last life is undone: recorded 80, now 120, becomes 80 again.
    if (_hpOnAwake > 0) {
        HP_StartPoints = _hpOnAwake;
        HP_CurrentPoints = _hpOnAwake;
    }
    UpdateHpBar();
}

std::unique_ptr<AbstractDrive> Car_Enemy::CreateDriveController()
{
    std::unique_ptr<AbstractDrive> drive;
    switch (DriveType()) {
    case AbstractDrive::Type::followTargetAI:
        drive = std::make_unique<DriveFollowTargetAI>(FuncGetActors(), TargetsTypes());
        break;
    case AbstractDrive::Type::aroundRadiusFollowTargetAI:
        drive = std::make_unique<DriveAroundRadiusFollowTargetAI>(FuncGetActors(), TargetsTypes(), kAroundTargetRadius);
        break;
    // Types without a case get a driver, not null, so the SetCarMovable call below has an object
    // to work on. The escapingAI type lands here too unless the car is a CarEnemyEscaper.
    default:
        drive = std::make_unique<DriveDontDoAnyThink>();
        break;
    }
    drive->SetCarMovable(*this);
    return drive;
}

void Car_Enemy::TryInitsGuns()
{
    if (_isHaveGun)
        StartSequence(ArmGunsNextFrame());
}

Sequence Car_Enemy::ArmGunsNextFrame()
{
    co_await NextFrame();
    // The qualified call matters: a plain TryInitsGuns() would come back to the override and start
    // a new sequence every frame.
    Car::TryInitsGuns();
}

void Car_Enemy::GetDmgByType(Ref<Object> attakerGO, DamageType damageType, float dmg, Ref<Car> attackerCar)
{
    // A car already switched off cannot be hurt, even while play goes on.
    if (!Level_Controller::IsGamePlay() || !Owner().IsActive())
        return;
    Car::GetDmgByType(std::move(attakerGO), damageType, dmg, std::move(attackerCar));
    UpdateHpBar();
}

// Car::GetDmgByType asks this when an Enemy attacks a Civil or another Enemy. The figure depends
// on the victim, not on the damage type: a hit of 5 on a civil costs 2 if EatDmgCivilPerFrame is
// 2.
float Car_Enemy::DamageAgainst(ActorType victim, float damage) const
{
    switch (victim) {
    case ActorType::Enemy:
    case ActorType::Boss:
    case ActorType::Minion:
        return EatDmgEnemyPerFrame;
    case ActorType::Civil:
        return EatDmgCivilPerFrame;
    default:
        return damage;
    }
}

void Car_Enemy::DeathFunctional()
{
    // Comes before the death check, so the fuse and its sound stop even on a repeated call.
    StopCor_DelayerToBoom();
    if (IsDeath())
        return;

    if (Drop_CardKey_AfterDead) {
        const Template cardKey(GameConstants::Instance().PathToPrefab_missionObjective_collectible_card_RED);
        const Vec3 dropAt = PointDropResources ? PointDropResources->Position() : Position();
        if (const Ref<CardKeyObject> key = Instantiate(cardKey, dropAt).Get<CardKeyObject>())
            key->Drop();
    }

    Car::DeathFunctional();
    if (carEnemySoundSystem)
        carEnemySoundSystem->PlayOneShotByEvent(CarSoundEvents::EnemyEvents::Dead);
    // The base class has set _isDeath by now, so if this blast reaches the minion, TakeDamage
    // ignores it instead of starting the death again.
    if (IsMinion())
        Boom();
    if (TopGunPlatform)
        TopGunPlatform->ActivateGuns(false);
    StartSequence(ReturnToPool());
}

Sequence Car_Enemy::ReturnToPool()
{
    co_await Seconds(DeathDelay_Sec);
    Owner().SetActive(false);
}

void Car_Enemy::OnStep()
{
    if (IsDeath() || !IsActive() || Game::CurrentState() == GameState::TestRoom)
        return;
    if (!Level_Controller::IsGamePlay() || IsShocked()) {
        // Car::OnStep is skipped here, so the driving inputs are cleared; otherwise the last ones
        // would stay set.
        SetCanGo(false);
        SetTurnLeft(false);
        SetTurnRight(false);
        return;
    }

    Car::OnStep();

    // It eases off once it is on its target; an unmeasured distance leaves it as it was.
    const float distToTarget = DistToTarget();
    if (distToTarget > 0) {
        // Restarting from the recorded value keeps the factor from piling up: with 20 and a factor
        // of 0.5 the car has 10 on every near step, not 10, 5, 2.5.
        SpeedAcseleration = _defSpeedAcceleration;
        if (distToTarget < distanceToTargetForChangeAcceleration)
            SpeedAcseleration *= multiplieAccelerationNearTarget;
    }
    RaiseVoice();
}

void Car_Enemy::RaiseVoice() const
{
    if (!carEnemySoundSystem)
        return;
    if (carEnemySoundSystem->IsCanPlayIdle())
        carEnemySoundSystem->PlayOneShotByEvent(CarSoundEvents::EnemyEvents::Idle);
    if (DistToTarget() < minDistToPlayerToPlaySoundAttack && carEnemySoundSystem->IsCanPlayAttack())
        carEnemySoundSystem->PlayOneShotByEvent(CarSoundEvents::EnemyEvents::Attack);
}

void Car_Enemy::SetEndGame()
{
    Car::SetEndGame();
    StopPlayingBiteScraps();
    if (barSystem)
        barSystem->Hide();
    // Without this a fuse still burning would set off its bomb after the game has ended.
    if (IsMinion())
        StopCor_DelayerToBoom();
}

void Car_Enemy::UpdateHpBar()
{
    if (IsDeath() || !barSystem || HP_StartPoints <= 0)
        return;
    barSystem->SetProcBarValue(HP_CurrentPoints / HP_StartPoints);
}

void Car_Enemy::OnDisable()
{
    Car::OnDisable();
    TargetToMove = {};
    SetUnUse();
}

// The minion.

Sequence Car_Enemy::BurnFuse()
{
    std::optional<SoundParameterId> timer;
    // The sound is optional: without an emitter or the parameter the fuse burns silently and still
    // goes off.
    if (studioEventEmitter_TimerToBoom) {
        studioEventEmitter_TimerToBoom->Owner().SetActive(true);
        timer = studioEventEmitter_TimerToBoom->FindParameter(kEnemyTimerParameter);
    }
    for (float elapsed = 0; elapsed < timeToBoom; elapsed += Time::Delta()) {
        // Falls from 100 towards 0: with timeToBoom 5 and 2 seconds elapsed it is 60. A timeToBoom
        // of zero skips the loop, so there is no division by zero and the bomb comes at once.
        if (timer && studioEventEmitter_TimerToBoom)
            studioEventEmitter_TimerToBoom->SetParameter(*timer, 100 - elapsed * 100 / timeToBoom);
        co_await NextFrame();
    }
    // The blast is a bomb of its own: the minion dies only if that reaches it.
    Boom();
}

void Car_Enemy::StopCor_DelayerToBoom()
{
    _delayerToBoom_Cor.Stop();
    if (studioEventEmitter_TimerToBoom)
        studioEventEmitter_TimerToBoom->Owner().SetActive(false);
}

void Car_Enemy::Boom()
{
    const Ref<Bomb> bomb = Bomb::Place(BombTypeBoom, Position());
    if (!bomb)
        return;
    // Both flags are set before Boom so that they apply to this blast.
    bomb->SetDmgPlayer = true;
    bomb->setDmgBoss = false;
    bomb->Boom(true);
}

// A minion dies on touching a car the level recognises. DeathFunctional is called directly, past
// GetDmgByType, so HP is not lowered and CreditKill does not run.
void Car_Enemy::OnCollisionEnter(const Collision& collision)
{
    if (!IsMinion() || IsDeath())
        return;
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (level && level->TryGetCarByInstanceID(collision.other.Owner().Id(), false, true, true))
        DeathFunctional();
}

// Adds the escaping driver, which needs a walking radius but no targets, and leaves the other
// types to Car_Enemy.
std::unique_ptr<AbstractDrive> CarEnemyEscaper::CreateDriveController()
{
    if (DriveType() != AbstractDrive::Type::escapingAI)
        return Car_Enemy::CreateDriveController();
    auto drive = std::make_unique<DriveEscapingAI>(radiusWalk);
    drive->SetCarMovable(*this);
    return drive;
}

} // namespace brumvex
