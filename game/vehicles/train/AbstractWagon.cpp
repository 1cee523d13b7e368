/*
 * Runs the weapons of the train's wagons and shows their death. `Run` starts `DelayerCor`, which
 * the bomb dropper and the catapult override with an endless loop, and `Stop` or `Kill` ends it
 * through the one handle `_delayerCor`. The gun platforms stay outside that loop: `Init` and
 * `OnEnable` each set them going a frame later.
 */
#include "game/vehicles/train/AbstractWagon.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "game/vehicles/EntitiesEnurableHandler.h"
#include "game/vehicles/parts/Scraps.h"
#include "game/vehicles/train/AlienWagons.h"
#include "game/weapons/bombs/Bomb.h"
#include "game/weapons/bombs/BombCatapult.h"
#include "game/weapons/guns/Gun_RotatePlatform.h"

namespace brumvex {

REGISTER_COMPONENT(AlienWagon)
REGISTER_COMPONENT(AlienWagonBombGenerator)
REGISTER_COMPONENT(AlienWagonCatapult)
REGISTER_COMPONENT(AlienWagonWithBlasters)

// Every wagon.

void AbstractWagon::Kill()
{
    Actor::Kill();
    if (_artGO)
        _artGO->SetActive(false);
    if (_cargoGO)
        _cargoGO->SetActive(false);
    // A second `Kill` must not drop the scraps again.
    if (_scrapsManager && !_scrapsManager->IsDropped())
        _scrapsManager->Drop();
}

void AbstractWagon::ResetToDefault()
{
    if (_artGO)
        _artGO->SetActive(true);
    if (_cargoGO)
        _cargoGO->SetActive(true);
    if (_scrapsManager)
        _scrapsManager->ResetToDefault();
}

void AlienWagon::Run()
{
    // A second `Run` replaces the loop; two at once would double the bombs.
    _delayerCor.Stop();
    _delayerCor = StartSequence(DelayerCor());
}

void AlienWagon::Kill()
{
    AbstractWagon::Kill();
    Stop();
}

Sequence AlienWagon::DelayerCor()
{
    co_await NextFrame();
}

// The bomb dropper.

Sequence AlienWagonBombGenerator::DelayerCor()
{
    for (;;) {
        // The wait comes first: at 3 seconds the bombs fall about 3, 6 and 9 seconds after `Run`,
        // and none at once.
        co_await Seconds(_timeToGenerateBomb);
        GenerateBomb();
    }
}

void AlienWagonBombGenerator::GenerateBomb()
{
    const Vec3 at = _bombPointSpawn ? _bombPointSpawn->Position() : Position();
    const Ref<Bomb> bomb = Bomb::Place(_bombType, at);
    if (!bomb)
        return;
    Object& dropped = bomb->Owner();
    // Let go before the scale is set: under a parent, a local scale of one would still be
    // multiplied by the parent's, and the bomb would ride along with it.
    dropped.SetParent({});
    dropped.SetLocalScale(kOne);
    dropped.SetRotation(kNoRotation);
    bomb->SetCivilDmg = true;
    bomb->SetDmgPlayer = true;
    bomb->SetEnemyDmg = false;
    bomb->SetEnabled(true);
    bomb->EnableCheckCollision();
    bomb->StartDelayToBoom();
    bomb->Init(_data);
}

// The catapult.

void AlienWagonCatapult::Init(ActorSource funcGetActors)
{
    Actor::Init(std::move(funcGetActors));
    if (!_bombCatapult)
        return;
    _bombCatapult->Init();
    // Keeps a repeated `Init` from adding the handler twice, which would start two reloads for
    // each throw.
    _bombCatapult->onThrowing.Remove(this, &AlienWagonCatapult::OnThrowing);
    _bombCatapult->onThrowing.Add(this, &AlienWagonCatapult::OnThrowing);
}

void AlienWagonCatapult::OnThrowing()
{
    if (_bombCatapult)
        _bombCatapult->StartReload();
}

Ref<IActor> AlienWagonCatapult::TryFindTarget() const
{
    using namespace EntitiesEnurableHandler;
    if (!_funcGetActors)
        return {};
    const ActorList actors = _funcGetActors();
    for (IActor* actor : actors | FilterByActorTypes(_targetsType) | FilterByDist(Position(), _model.maxDistanceToThrow))
        if (actor && actor->IsActive() && !actor->IsDeath())
            return Ref<IActor>(actor);
    return {};
}

Sequence AlienWagonCatapult::DelayerCor()
{
    if (!_bombCatapult)
        co_return;
    _bombCatapult->ReloadNow();
    for (;;) {
        // `Run` may come before `Init`, so this waits for the actor source as well as for the
        // reload. The arm does not turn meanwhile.
        while (!_bombCatapult->IsReloaded() || !IsInited())
            co_await NextFrame();
        if (const Ref<IActor> target = TryFindTarget()) {
            // The sector is tested against where the target is, but the throw leads it: for a
            // target at (0, 0, 10) facing +x and a prediction of 3, the aim is (3, 0, 10). With
            // the default sector, a target 40 degrees off only makes the arm turn.
            if (EntitiesEnurableHandler::ExistInAngleByAxisXZ(*target, *_bombCatapult, _model.minAngleToThrow,
                                                               _model.maxAngleToThrow))
                _bombCatapult->Use(PositionWrapper(target->Position() + target->Forward() * _model.predictionValue));
            else
                TurnTowards(*target);
        }
        co_await NextFrame();
    }
}

void AlienWagonCatapult::TurnTowards(const IActor& target) const
{
    // It turns about the vertical only, so that the sector test can come true.
    Object& arm = _bombCatapult->Owner();
    const Vec3 toTarget = Flat(target.Position() - arm.Position());
    if (SqrLength(toTarget) <= 0)
        return;
    // A share of the angle that is left, so the turn slows as it closes in: at speed 2 and a frame
    // of 0.02 s, 60 degrees shrink by 2.4. The cap keeps a long frame from overshooting.
    const float share = std::min(_model.speedCatapultRotation * Time::Delta(), 1.0f);
    arm.SetRotation(Slerp(arm.Rotation(), LookRotation(toTarget), share));
}

// The gun platforms.

void AlienWagonWithBlasters::Init(ActorSource funcGetActors)
{
    Actor::Init(std::move(funcGetActors));
    for (const Ref<Gun_RotatePlatform>& platform : _gunsRotatePlatforms)
        if (platform)
            platform->targetTypes = _targetsType;
    // By the time the platforms get their actor source, their target types are already set.
    StartSequence(ArmNextFrame());
}

Sequence AlienWagonWithBlasters::ArmNextFrame()
{
    co_await NextFrame();
    for (const Ref<Gun_RotatePlatform>& platform : _gunsRotatePlatforms)
        if (platform)
            platform->Init(_funcGetActors);
}

void AlienWagonWithBlasters::OnEnable()
{
    StartSequence(ShowNextFrame());
}

Sequence AlienWagonWithBlasters::ShowNextFrame()
{
    co_await NextFrame();
    for (const Ref<Gun_RotatePlatform>& platform : _gunsRotatePlatforms)
        if (platform)
            platform->Show();
}

} // namespace brumvex
