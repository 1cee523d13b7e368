/*
 * Keeps a pooled bomb in a holder, lobs it on a ballistic path, and also drops bombs on a timer.
 * ReloadNow loads a kinematic bomb, OnStep carries it along, Use starts the Throw sequence, and
 * Release arms the bomb and lets go of it. `_isReloaded` fixes the order: Use needs it true,
 * StartReload needs it false, and Reload ends in ReloadNow.
 */
#include "game/weapons/bombs/BombCatapult.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/scene/Register.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/level/Level_Controller.h"
#include "game/weapons/bombs/Bomb.h"

namespace brumvex {

REGISTER_COMPONENT(BombCatapult)
REGISTER_COMPONENT(AutoSpawnerBomb)

namespace {

constexpr std::string_view kSpeedReload = "speedReload";

} // namespace

void BombCatapult::Init()
{
    _baseClipReloadLenght = _animator ? _animator->Length(ANIM_RELOAD) : 0;
    UpdateAnimSpeedReload();
}

void BombCatapult::SetModel(const Model& model)
{
    _model = model;
    UpdateAnimSpeedReload();
}

void BombCatapult::UpdateAnimSpeedReload()
{
    // A clip of 3 seconds and a reload of 1.5 give a speed of 2. A reload time of 0 is skipped, as
    // it would divide by zero.
    if (_animator && _model.timeReload > 0)
        _animator->SetFloat(kSpeedReload, _baseClipReloadLenght / _model.timeReload);
}

void BombCatapult::ReloadNow()
{
    // Set even when the pool gives no bomb; the next throw then plays its attack and ends without
    // raising onThrowing.
    _isReloaded = true;
    _bomb = PoolV2::Instance().Bombs.Get(_model.bombType);
    if (_bomb) {
        if (_bombPlaceHolder)
            _bomb->Owner().SetPose(_bombPlaceHolder->Position(), _bombPlaceHolder->Rotation());
        _bomb->Owner().SetActive(true);
        // Kinematic, so that physics does not pull it out of the holder while OnStep places it.
        if (_bomb->Rigidbody_RB)
            _bomb->Rigidbody_RB->SetKinematic(true);
    }
    onActive.Raise();
}

void BombCatapult::OnStep()
{
    if (_bomb && _bombPlaceHolder)
        _bomb->Owner().SetPosition(_bombPlaceHolder->Position());
}

void BombCatapult::Use(const IReadOnlyPosition& target)
{
    if (!_isReloaded) {
        LogError("Can not use while isReloaded == false");
        return;
    }
    _isReloaded = false;
    if (_animator)
        _animator->SetTrigger(GameConstants::AnimatorParam_IsAttack);

    // Only an actor can be followed; any other target may be gone by the time the bomb leaves.
    _throw.Stop();
    _throw = StartSequence(Throw(Ref<const IReadOnlyPosition>(&target), target.Position()));
}

Sequence BombCatapult::Throw(Ref<const IReadOnlyPosition> moving, Vec3 point)
{
    co_await Seconds(_animator ? _animator->Length(ANIM_ATTACK) : 0);

    const PositionWrapper aim(moving ? moving->Position() : point);
    const Ref<Bomb> bomb = Release();
    if (!bomb)
        co_return;
    if (const Ref<Body> body = bomb->Rigidbody_RB) {
        body->SetVelocity(VectorHelper::CalcBallisticVelocity(bomb->Position(), aim.Position(), _model.angleThrow));
        body->AddTorque(VectorHelper::Random() * _model.forceTorquePower, ForceMode::Impulse);
    }
    // `aim` lives only as long as this sequence, so a handler must not keep a reference to it.
    onThrowing.Raise(*bomb, moving ? *moving : aim);
}

Ref<Bomb> BombCatapult::Release()
{
    // Emptied first: OnStep stops dragging the bomb back, and a second call returns nothing.
    const Ref<Bomb> bomb = std::exchange(_bomb, {});
    if (!bomb)
        return {};
    bomb->setDmgBoss = _model.setDmgBoss;
    bomb->SetEnemyDmg = _model.setDmgEnemy;
    bomb->SetCivilDmg = _model.setDmgCivil;
    bomb->SetDmgPlayer = _model.setDmgPlayer;
    bomb->Init(_model.upgrade);
    bomb->StartDelayToBoom();
    bomb->EnableCheckCollision();
    if (const Ref<Body> body = bomb->Rigidbody_RB) {
        // Before Throw sets the velocity, since a kinematic body is not driven by velocity or
        // forces.
        body->SetKinematic(false);
        body->LockRotation(Axes::None);
    }
    if (_bombPlaceHolder)
        bomb->Owner().SetPosition(_bombPlaceHolder->Position());
    return bomb;
}

void BombCatapult::StartReload()
{
    if (_isReloaded) {
        LogError("Can not start reload while isReloaded == true");
        return;
    }
    _reload.Stop();
    _reload = StartSequence(Reload());
}

Sequence BombCatapult::Reload()
{
    onDeActive.Raise();
    if (_animator)
        _animator->SetTrigger(GameConstants::AnimatorParam_IsReload);
    _isReloaded = false;
    co_await Seconds(_model.timeReload);
    ReloadNow();
}

void BombCatapult::OnDisable()
{
    // Its carrier is gone: a throw under way is off, and the bomb that it held falls where it is, armed.
    _throw.Stop();
    _throw = {};
    _reload.Stop();
    _reload = {};
    Release();
    // Once enabled again it holds nothing, so it has to be loaded before the next Use.
    _isReloaded = false;
}

void AutoSpawnerBomb::OnStep()
{
    if (!IsRunning || !Level_Controller::IsGamePlay())
        return;
    _currentTimeToSpawnBomb += Time::Step();
    if (_currentTimeToSpawnBomb <= timeToSpawnBomb)
        return;
    // The overshoot is dropped: with an interval of 1.5 and steps of 0.4, a bomb falls every 1.6
    // seconds. A failed placing also waits a full interval.
    _currentTimeToSpawnBomb = 0;

    const Vec3 point = _bombSpawnPoint ? _bombSpawnPoint->Position() : Position();
    const Ref<Bomb> bomb = Bomb::Place(bombType, point);
    if (!bomb)
        return;
    bomb->StartDelayToBoom();
    bomb->EnableCheckCollision();
    if (bomb->Rigidbody_RB)
        bomb->Rigidbody_RB->AddTorque(forceDir * powerForce);
}

} // namespace brumvex
