/*
 * A civil car wanders under a DriveCivilAI, takes damage through Car::GetDmgByType and shows what
 * HP is left on its bar. Death makes its colliders passable and starts a delay after which the
 * object is switched off. Enabling it again gathers the colliders and puts them back on the enemy
 * layer.
 */
#include "game/vehicles/Car_Civil.h"

#include "game/core/Layers.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/drive/NavMeshDrives.h"
#include "game/vehicles/enemies/EnemyCarParts.h"

namespace brumvex {

REGISTER_COMPONENT(Car_Civil)

void Car_Civil::OnCreate()
{
    auto drive = std::make_unique<DriveCivilAI>();
    drive->SetWalkRadius(_radiusWalk);
    drive->SetCountRangeFrameToDelayCanGo(_minCountFrameToSearchTarget, _maxCountFrameToSearchTarget);
    drive->SetCarMovable(*this);
    SetDriveController(std::move(drive));
}

void Car_Civil::OnEnable()
{
    Car::OnEnable();
    UpdateHpBar();
    // Colliders on switched-off children are included so that later layer changes reach them too.
    _colliders = Owner().GetAllInChildren<Collider>(Inactive::Include);
    SetColliderLayers(Layers::kEnemy);
}

void Car_Civil::OnStep()
{
    if (!IsActive() || IsDeath() || IsShocked() || !Level_Controller::IsGamePlay())
        return;
    Car::OnStep();
    if (carCivilSoundSystem && carCivilSoundSystem->IsCanPlayIdle())
        carCivilSoundSystem->PlayOneShotByEvent(CarSoundEvents::CivilEvents::Idle);
}

void Car_Civil::GetDmgByType(Ref<Object> attakerGO, DamageType damageType, float dmg, Ref<Car> attackerCar)
{
    if (!Level_Controller::IsGamePlay())
        return;
    Car::GetDmgByType(std::move(attakerGO), damageType, dmg, std::move(attackerCar));
    UpdateHpBar();
}

void Car_Civil::DeathFunctional()
{
    // Car::DeathFunctional does not check for itself, so a second call would repeat the callbacks,
    // the sound and Vanish.
    if (IsDeath())
        return;
    Car::DeathFunctional();
    if (carCivilSoundSystem)
        carCivilSoundSystem->PlayOneShotByEvent(CarSoundEvents::CivilEvents::Dead);
    // The wreck no longer stops the living.
    SetColliderLayers(Layers::kPassable);
    StartSequence(Vanish());
}

Sequence Car_Civil::Vanish()
{
    co_await Seconds(DeathDelay_Sec);
    Owner().SetActive(false);
}

void Car_Civil::UpdateHpBar()
{
    // A start value of zero would divide by zero. With 30 of 120 points left the bar gets 0.25.
    if (IsDeath() || !hpBarSystem || HP_StartPoints <= 0)
        return;
    hpBarSystem->SetProcBarValue(HP_CurrentPoints / HP_StartPoints);
}

void Car_Civil::SetColliderLayers(int layer)
{
    for (const Ref<Collider>& collider : _colliders)
        if (collider)
            collider->Owner().SetLayer(layer);
}

} // namespace brumvex
