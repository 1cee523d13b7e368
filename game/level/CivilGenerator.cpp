/*
 * Keeps the register of a level's civil cars and switches off those far from the player. `Init`
 * registers the cars found in the world, and each gets a callback that leads to `CivilDeath`,
 * which takes it off the register, counts it for the mission and passes it on.
 * `OptimizeCivilCarByDist` waits for the player, then lets a `CalcDistJob` count physics steps and
 * measure, and sets each car active or inactive by the result.
 */
#include "game/level/CivilGenerator.h"

#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "game/level/CalcDistJob.h"
#include "game/level/EnemyGenerator.h"
#include "game/level/Level_Controller.h"
#include "game/level/Missions_Level.h"
#include "game/vehicles/Car_Civil.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex {

REGISTER_COMPONENT(CivilGenerator)
REGISTER_COMPONENT(OptimizeCivilCarByDist)

namespace {

constexpr float kLookForPlayerSec = 0.5f;

} // namespace

void CivilGenerator::Init(std::function<void(Car&)> civilDeadAction)
{
    CivilDeadAction = std::move(civilDeadAction);
    AddCivilsOnLevel(World::FindAll<Car_Civil>());
}

void CivilGenerator::AddCivilsOnLevel(const std::vector<Ref<Car_Civil>>& cars)
{
    // Holds a checked reference instead of `this`, so a car that dies after the generator is gone
    // calls nothing.
    const auto onDeath = [generator = Ref<CivilGenerator>(*this)](Car& dead) {
        if (generator)
            generator->CivilDeath(dead);
    };
    const Ref<Level_Controller> level = Level_Controller::Instance();
    // Without an enemy generator, the fallback looks the level up anew on each call and skips
    // actors that are gone; with no level it returns an empty list.
    const ActorSource actors = level && level->Enemy_Generator ? level->Enemy_Generator->CarActorSource() : [] {
        ActorList list;
        if (const Ref<Level_Controller> found = Level_Controller::Instance())
            for (const Ref<IActor>& actor : found->GetActors())
                if (actor)
                    list.push_back(actor.Get());
        return list;
    };
    for (const Ref<Car_Civil>& car : cars) {
        if (!car)
            continue;
        car->Init(onDeath, actors);
        // A car whose id is already registered is not listed twice, though it is initialised and
        // announced again.
        if (_cachedInstanceManager.TryAdd(car->Owner().Id(), car)) {
            _allCivils.push_back(car);
            ++_registerVersion;
        }
        onAddedCivil.Raise(*car);
    }
}

void CivilGenerator::CivilDeath(Car& car)
{
    // Compares addresses, because the callback delivers a plain `Car` while the list holds
    // `Car_Civil` references.
    std::erase_if(_allCivils, [&](const Ref<Car_Civil>& civil) { return civil.Get() == &car; });
    ++_registerVersion;
    if (const std::optional<int> index = _cachedInstanceManager.TryGetIndex(car.Owner().Id()))
        _cachedInstanceManager.RemoveAt(*index);

    if (const Ref<Level_Controller> level = Level_Controller::Instance();
        level && level->Missions && level->Missions->IsActive(MissionType::CivilKilled))
        level->Missions->AddMissionCounter(MissionType::CivilKilled, 1);
    // Called last, so the outside action already finds the car off the register and the mission
    // counted.
    if (CivilDeadAction)
        CivilDeadAction(car);
}

const std::vector<Ref<Car_Civil>>& CivilGenerator::GetAllCivil()
{
    // Purging the cars that are gone lets callers such as `SetDecelerating` use each entry without
    // a check. However many go at once, the version rises by one.
    if (std::erase_if(_allCivils, [](const Ref<Car_Civil>& civil) { return !civil; }) > 0)
        ++_registerVersion;
    return _allCivils;
}

void CivilGenerator::SetDecelerating(bool on, float deltaSpeed)
{
    for (const Ref<Car_Civil>& civil : GetAllCivil()) {
        if (on)
            civil->DoDeceleration(deltaSpeed);
        else
            civil->DisableDeceleration();
    }
}

void CivilGenerator::OffAllCivil()
{
    // Works on a copy, so a change to `_allCivils` while cars are being switched off cannot upset
    // the loop.
    const std::vector<Ref<Car_Civil>> civils = GetAllCivil();
    for (const Ref<Car_Civil>& civil : civils)
        civil->Owner().SetActive(false);
}

// Far civils.

void OptimizeCivilCarByDist::OnStart()
{
    StartSequence(FindPlayer());
}

Sequence OptimizeCivilCarByDist::FindPlayer()
{
    for (;;) {
        co_await Seconds(kLookForPlayerSec);
        const Ref<Level_Controller> level = Level_Controller::Instance();
        if (level && level->Player && CalcDistSystem) {
            _levelController = level;
            CalcDistSystem->TransformMain = Ref<Object>(level->Player->Owner());
            // `OnStep` does nothing before this, so no car is switched off for want of an origin
            // to measure from.
            _canCheck = true;
            co_return;
        }
    }
}

void OptimizeCivilCarByDist::OnStep()
{
    // `CountStep` stands last, so steps count only once the player is found. Returning early
    // further down leaves the counter unreset, and the next step tries again at once.
    if (!_canCheck || !_levelController || !CalcDistSystem || !CalcDistSystem->CountStep())
        return;
    if (!_levelController->Civil_Generator)
        return;
    // The copy keeps index `i` on the same car as `Distances[i]` while cars are switched.
    const std::vector<Ref<Car_Civil>> civils = _levelController->Civil_Generator->GetAllCivils();
    if (civils.empty())
        return;

    CalcDistSystem->SetTransforms(civils);
    CalcDistSystem->CalcDistanceToObjs();
    for (std::size_t i = 0; i < civils.size() && i < CalcDistSystem->Distances.size(); ++i) {
        if (!civils[i])
            continue;
        // The limit itself counts as far: with 80, a car at 79 is on and one at 80 is off. A dead
        // car is switched off at any distance, and one back in range is switched on again.
        const bool isNear = CalcDistSystem->Distances[i] < MinDistToDisableCarCivil && !civils[i]->IsDeath();
        civils[i]->Owner().SetActive(isNear);
    }
}

} // namespace brumvex
