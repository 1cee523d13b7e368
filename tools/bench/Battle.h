#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/level/EnemyGenerator.h"
#include "game/level/Level_Controller.h"
#include "game/level/Missions_Level.h"
#include "game/progress/CarsSection.h"
#include "game/progress/EquipmentsSection.h"
#include "game/progress/GameSection.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"
#include "game/weapons/guns/Bullet.h"
#include "game/weapons/guns/Gun_Controller.h"
#include "tools/bench/Ring.h"
#include "tools/drive/Driver.h"

#include <limits>
#include <map>
#include <sstream>

namespace brumvex {

/// The boar with every slot busy, each item at its highest tier, standing in the first level among 16 enemies, with the
/// waves stopped. Both sides are healed every frame, so the fight goes on. The car's own guns keep only a bullet or two
/// in the air, as theirs strike within a few steps; so beside them its turret keeps 200 more bullets flying at the
/// pack, each sent again the moment it ends, so that none is missing even in the middle of a step. Like every gun, it
/// fires no faster than its rate: at most 15 of them a frame, the rest as soon as the rate lets it. That bounds the
/// impacts of a pack that presses close, where bullets strike within a few steps, as it bounds any gun's.
class Battle {
public:
    static constexpr int kEnemies = 16;
    static constexpr int kBulletsInTheAir = 200;
    /// At most this many extra shots a frame, 900 a second. An impact shows for 0.45 s and a frame at most, so the
    /// extra bullets never show more than 420 at once, however close the pack presses.
    static constexpr int kMostShotsAFrame = 15;

    Battle() : _driver(DriverOptions{}, _output)
    {
        // The first levels' kinds, with a catapult among them.
        constexpr Pool::Enemy kKinds[] = {Pool::Enemy::enemy_01_01, Pool::Enemy::enemy_01_02, Pool::Enemy::enemy_01_03,
                                          Pool::Enemy::Car_Enemy_Catapult_01};
        _driver.Execute("level 1_1");
        ArmTheBoar();
        _driver.Execute("level 1_1");
        _driver.Execute("wait 5");
        const Ref<Level_Controller> level = Level_Controller::Instance();
        level->Enemy_Generator->SetEndGame();
        // A blast can still take an enemy's whole health within one frame. Its kill counts for the stage, and a won
        // stage would end the fight, so the stage is given targets that no fight reaches.
        for (Missions_Level::Mission& mission : level->Missions->GetMissions())
            mission.TargetCount = std::numeric_limits<float>::max();
        _player = level->Player;
        _enemies = Ring{8, 3}.Place(*level->Enemy_Generator, _player->Position(), kKinds, kEnemies);
        // Healed every frame, an enemy could still die of a blast that takes its whole health at once, and the pack
        // would thin out over a long fight.
        for (const Ref<Car_Enemy>& enemy : _enemies)
            enemy->HP_StartPoints = kHealth;
        _turret = _player->Owner().GetInChildren<Gun_Controller>();
        if (!_turret)
            throw Error("the boar has no turret");
        for (int frame = 0; frame < 2 * Time::kFramesPerSecond; ++frame)
            RunFrame();
    }

    void RunFrame()
    {
        _player->HP_CurrentPoints = _player->HP_StartPoints;
        _player->SetCanGo(false);
        for (const Ref<Car_Enemy>& enemy : _enemies) {
            if (enemy)
                enemy->HP_CurrentPoints = enemy->HP_StartPoints;
        }
        _shotsThisFrame = 0;
        for (; _owed > 0 && _shotsThisFrame < kMostShotsAFrame; --_owed)
            Fire();
        _driver.RunFrame();
    }

    /// Every bullet in flight, the car's own and the rig's; slow, so it is taken now and then.
    static int CountBulletsInTheAir() { return int(std::ranges::count_if(World::FindAll<Bullet>(), &Bullet::IsUsing)); }

    /// The enemies still within reach of the car's turret.
    int EnemiesNear() const
    {
        return int(std::ranges::count_if(_enemies, [&](const Ref<Car_Enemy>& enemy) {
            return enemy && enemy->IsActive() && Distance(enemy->Position(), _player->Position()) < kNear;
        }));
    }

    Driver& Drive() { return _driver; }

private:
    static constexpr int kBoar = 3; ///< The car with the most slots: two drones and two gadgets
    static constexpr float kNear = 20;
    static constexpr float kHealth = 1e6f; ///< More than any one frame's blows

    static void ArmTheBoar()
    {
        constexpr EquipmentData kArms[] = {
            {EquipmentType::Turret, 8, 5}, {EquipmentType::Drone, 3, 5},  {EquipmentType::Drone, 6, 5},
            {EquipmentType::Gadget, 2, 5}, {EquipmentType::Gadget, 5, 5}, {EquipmentType::Ram, 4, 5},
            {EquipmentType::Bomb, 1, 5},
        };
        Progress::game().CurrentCarId = kBoar;
        Progress::Cars::Car& car = *Progress::cars().ReturnCar(kBoar);
        car.Buyed = true;
        std::map<EquipmentType, int> mounted;
        for (const EquipmentData& arm : kArms) {
            const OwnedEquipment& item = Progress::equipments().Add(arm.type, arm.id, arm.tier);
            Progress::Cars::Car::SlotData* slot = car.GetSlotsBy(arm.type).Seek(mounted[arm.type]++);
            if (!slot)
                throw Error(fmt::format("the boar has no slot for the {} {}", EnumName(arm.type), arm.id));
            slot->isUnlocked = true;
            slot->Equip(item);
        }
    }

    /// One of the turret's extra bullets, sent at the enemies of the pack in turn.
    void Fire()
    {
        const Object& muzzle = _turret->GNRpoint ? *_turret->GNRpoint : _turret->Owner();
        const Ref<Car_Enemy>& enemy = _enemies[_shots++ % _enemies.size()];
        const Vec3 towards = enemy ? enemy->Position() : _player->Position() + _player->Owner().Forward();
        const Quat aim = LookRotation(Flat(towards - muzzle.Position())) * AngleAxis(Random::Range(-20.0f, 20.0f), kUp);
        const Ref<Bullet> bullet = Bullet::Fire(_turret->BulletType, muzzle.Position(), aim);
        if (!bullet)
            throw Error("the turret's bullets have no pool");
        bullet->Init(Ref<IActor>(enemy), _turret->Damage, false, {});
        bullet->BulletFromCar = _player;
        ++_shotsThisFrame;
        bullet->onDeactive.Add(&_rig, [this](Bullet& ended) {
            ended.onDeactive.RemoveAll(&_rig);
            if (_shotsThisFrame < kMostShotsAFrame)
                Fire();
            else
                ++_owed;
        });
    }

    std::ostringstream _output;
    Driver _driver;
    Ref<Car_Player> _player;
    Ref<Gun_Controller> _turret;
    std::vector<Ref<Car_Enemy>> _enemies;
    std::size_t _shots = 0;       ///< Of the extra bullets, so far
    int _shotsThisFrame = 0;      ///< Of the extra bullets
    int _owed = kBulletsInTheAir; ///< Extra bullets that the rate held back, sent at the start of a frame
    Tracked _rig;                 ///< Holds the subscriptions to the extra bullets' ends
};

} // namespace brumvex
