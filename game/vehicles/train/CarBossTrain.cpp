/*
 * Leads the boss train and its wagons as one enemy: they share its targets, its way and its health
 * bar. The train starts with a drive that has no points; when the level announces it,
 * `CarBossTrainDriveHandler` swaps in a drive with the real way and runs it. The wagons are armed
 * in `Init`, cut loose in `OnEnable`, started in `OnStart` and silenced in `OnDefeated`.
 */
#include "game/vehicles/train/CarBossTrain.h"

#include "game/level/Level_Controller.h"
#include "game/vehicles/drive/DriveTrainPoints.h"
#include "game/vehicles/drive/SmoothWay.h"
#include "game/vehicles/enemies/EnemyCarParts.h"
#include "game/vehicles/train/AbstractWagon.h"

namespace brumvex {

REGISTER_COMPONENT(CarBossTrain)
REGISTER_COMPONENT(CarBossTrainDriveHandler)

namespace {

std::unique_ptr<DriveTrainPoints> MakeDrive(CarBossTrain& train, std::vector<Vec3> points)
{
    auto drive = std::make_unique<DriveTrainPoints>(std::move(points), train.GetMoveTransforms(),
                                                    train.offsetBeetwenWagons);
    drive->SetCarMovable(train);
    return drive;
}

} // namespace

std::vector<Ref<Object>> CarBossTrain::GetMoveTransforms() const
{
    std::vector<Ref<Object>> transforms{Ref<Object>(Owner())};
    // A missing wagon still takes an empty entry, so the wagons behind it keep their index in the
    // list.
    for (const Ref<AbstractWagon>& wagon : _wagons)
        transforms.push_back(wagon ? Ref<Object>(wagon->Owner()) : Ref<Object>());
    return transforms;
}

DriveTrainPoints* CarBossTrain::DrivePointsController() const
{
    return dynamic_cast<DriveTrainPoints*>(&Drive());
}

void CarBossTrain::Init(DeathCallback onDeath, ActorSource funcGetActors)
{
    Car_Enemy::Init(std::move(onDeath), funcGetActors);
    for (const Ref<AbstractWagon>& wagon : _wagons) {
        if (!wagon)
            continue;
        // Must come before `Init`, in which a wagon with blasters hands these types on to its
        // platforms.
        wagon->SetTargetsTypes(TargetsTypes());
        wagon->Init(funcGetActors);
    }
}

std::unique_ptr<AbstractDrive> CarBossTrain::CreateDriveController()
{
    return MakeDrive(*this, {});
}

void CarBossTrain::OnEnable()
{
    AbstractCarBoss::OnEnable();
    if (Body_RB)
        Body_RB->SetKinematic(true);
    // Each wagon follows the way on its own.
    for (const Ref<AbstractWagon>& wagon : _wagons)
        if (wagon)
            wagon->Owner().SetParent({});
}

void CarBossTrain::OnStart()
{
    Car_Enemy::OnStart();
    for (const Ref<AbstractWagon>& wagon : _wagons) {
        if (!wagon)
            continue;
        wagon->Run();
        wagon->hp.onChangeCurrent.Add(this, &CarBossTrain::UpdateHpBar);
    }
    // Set again after `Car_Enemy::OnStart`, so the body is kinematic whatever that did to it, and
    // the drive alone moves the train.
    if (Body_RB)
        Body_RB->SetKinematic(true);
}

void CarBossTrain::UpdateHpBar()
{
    if (IsDeath() || !barSystem)
        return;
    float current = HP_CurrentPoints;
    float full = HP_StartPoints;
    for (const Ref<AbstractWagon>& wagon : _wagons) {
        if (!wagon)
            continue;
        // A destroyed wagon still counts with its full health below, so losing one never makes the
        // bar jump up. A train at 600 of 1000 with wagons at 300 of 500 and 0 of 500 shows 900 /
        // 2000 = 0.45.
        current += wagon->hp.Current();
        full += wagon->hp.Max();
    }
    if (full > 0)
        barSystem->SetProcBarValue(current / full);
}

void CarBossTrain::OnDefeated()
{
    for (const Ref<AbstractWagon>& wagon : _wagons)
        if (wagon)
            wagon->Stop();
}

// The way.

void CarBossTrainDriveHandler::OnStart()
{
    StartSequence(Subscribe());
}

Sequence CarBossTrainDriveHandler::Subscribe()
{
    // The level's controller may appear later than this component.
    while (!Level_Controller::Instance())
        co_await NextFrame();
    Level_Controller::Instance()->onNewActor.Add(this, &CarBossTrainDriveHandler::OnNewActor);
}

void CarBossTrainDriveHandler::OnNewActor(IActor& actor)
{
    CarBossTrain* const train = dynamic_cast<CarBossTrain*>(&actor);
    // Only the exact class passes; a class derived from `CarBossTrain` is left alone.
    if (!train || typeid(*train) != typeid(CarBossTrain))
        return;
    train->Owner().SetPosition(kZero);
    std::vector<Vec3> way = _smoothWayMono ? _smoothWayMono->GetSmoothWayPoints() : std::vector<Vec3>();
    // Without a way it stands where it is, and the controller says why.
    train->SetDriveController(MakeDrive(*train, std::move(way)));
    // Comes after the swap, so that it runs the new drive and not the empty one from
    // `CreateDriveController`.
    train->RunDrive();
}

} // namespace brumvex
