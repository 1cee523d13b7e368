/*
 * Runs the mission in which the car brings canisters to a friend's helicopter. If the stage has
 * that mission, its target becomes the size of the tank, and the canisters and the fuel bar are
 * shown. A touched canister enters the player's `CanistersInBaskets` and flies to the roof;
 * touching the helicopter takes it out again and starts the slow-motion delivery. On arrival a
 * callback adds one unit of fuel and counts for the mission, and the canister is destroyed. Once
 * the tank is full, the bar and the canisters left over are hidden.
 */
#include "game/level/missions/FriendCopter.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "game/core/Layers.h"
#include "game/core/behaviours/Rotators.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/hud/BarSystem.h"
#include "game/level/EnemyGenerator.h"
#include "game/level/Level_Controller.h"
#include "game/level/LevelsConfig.h"
#include "game/level/Missions_Level.h"
#include "game/level/objects/LevelLinks.h"
#include "game/vehicles/Car_Player.h"
#include "game/weapons/guns/Gun_RotatePlatform.h"

namespace brumvex {

REGISTER_COMPONENT(Canister)
REGISTER_COMPONENT(FriendCopter_ForMissionGas_HelpFriend)

namespace {

constexpr const char* kWaiting = "is_WAIT";
constexpr float kEnemiesFreeAfter = 0.5f; ///< Game seconds after an arrival
constexpr float kEnemySpeedBack = 50;
constexpr float kRefuelSound = 1.5f; ///< Game seconds

// A destroyed canister leaves an empty reference behind, which would otherwise count as a load and
// block the next pick-up.
void Prune(std::vector<Ref<Canister>>& canisters)
{
    std::erase_if(canisters, [](const Ref<Canister>& canister) { return !canister; });
}

} // namespace

void Canister::OnTriggerEnter(Collider& other)
{
    if (!other.HasTag(Tags::kPlayer))
        return;
    const Ref<Car_Player> player = LevelLinks::Player();
    if (!player)
        return;
    Prune(player->CanistersInBaskets);
    // The basket takes one canister at a time; another stays where it is, with its trigger still
    // on.
    if (!player->CanistersInBaskets.empty())
        return;
    if (colliderTrigger)
        colliderTrigger->SetEnabled(false);
    player->CanistersInBaskets.emplace_back(this);
    MoveCanisterToBasketPlayer();
    RefreshGuidance();
}

void Canister::MoveCanisterToBasketPlayer()
{
    const Ref<Car_Player> player = LevelLinks::Player();
    const Ref<Gun_RotatePlatform> platform = player ? player->TopGunPlatform : Ref<Gun_RotatePlatform>();
    // Without a slot the canister flies to the car's own object, and without a car its flight ends
    // at once.
    if (!platform || !platform->pointForCanister) {
        LogWarning("{} has no slot for a canister on its roof", player ? player->Owner().Name() : "The player's car");
        StartMoveToBasket(player ? Ref<Object>(&player->Owner()) : Ref<Object>());
        return;
    }
    StartMoveToBasket(platform->pointForCanister);
}

void Canister::MoveCanisterToFriendCopter(Object& friendCopter, Action onCanisterAtFriendCopter)
{
    // A second call during the delivery is dropped together with its callback, so one canister
    // can't fuel twice.
    if (_delivery.IsRunning())
        return;
    _delivery = StartSequence(DeliverTo(Ref<Object>(&friendCopter), std::move(onCanisterAtFriendCopter)));
}

Sequence Canister::DeliverTo(Ref<Object> friendCopter, Action onArrival)
{
    co_await Deliver(friendCopter);
    if (onArrival)
        onArrival();
    // Comes last, because this sequence runs on the canister that it destroys.
    Destroy(&Owner());
}

void FriendCopter_ForMissionGas_HelpFriend::SetCurrentFuel(float fuel)
{
    _currentFuel = fuel;
    // The bar is written only while it is shown, and a tank size of 0 is never divided by. With 1
    // unit of 4 the bar gets 0.25.
    if (barSystem && barSystem->Owner().IsActive() && _maxFuel > 0)
        barSystem->SetProcBarValue(_currentFuel / _maxFuel);
}

void FriendCopter_ForMissionGas_HelpFriend::OnStart()
{
    if (barSystem)
        barSystem->Owner().SetActive(false);
    StartSequence(Refuel());
}

Sequence FriendCopter_ForMissionGas_HelpFriend::Refuel()
{
    co_await Until([] { return bool(Level_Controller::Instance()); });
    const Ref<Level_Controller> level = Level_Controller::Instance();
    const MissionDesign* mission = level->DesignedStage().GetMissionByType(MissionType::HelpFriend);
    // Without this mission the bar stays hidden and the canisters are left as the scene has them.
    if (!mission)
        co_return;

    SetCurrentFuel(0);
    _maxFuel = mission->TargetCount;
    if (copterAnimator)
        copterAnimator->SetBool(kWaiting, true);
    _friendCopterState = FriendCopterState::WaitForFuel;
    EnableAllCanistersAtLevel();
    if (barSystem)
        barSystem->Owner().SetActive(true);
    // Repeated because the first call found the bar hidden and passed it nothing; now it starts
    // out empty.
    SetCurrentFuel(0);
}

void FriendCopter_ForMissionGas_HelpFriend::OnTriggerEnter(Collider& other)
{
    if (!other.HasTag(Tags::kPlayer) || !LevelLinks::IsMissionActive(MissionType::HelpFriend) || _approach.IsRunning())
        return;
    _approach = StartSequence(PlayerNearFriendCopter());
}

Sequence FriendCopter_ForMissionGas_HelpFriend::PlayerNearFriendCopter()
{
    co_await NextFrame();
    const Ref<Car_Player> player = LevelLinks::Player();
    // Checked after the frame's wait, since the car may be gone by then.
    if (_friendCopterState != FriendCopterState::WaitForFuel || !player)
        co_return;
    Prune(player->CanistersInBaskets);
    if (player->CanistersInBaskets.empty())
        co_return;
    const Ref<Canister> canister = player->CanistersInBaskets.front();
    // Out of the list before the flight, so that a new approach can't hand it over again. The
    // basket is free for another canister from here on.
    player->CanistersInBaskets.erase(player->CanistersInBaskets.begin());
    // The delivery belongs to the canister and may outlast the helicopter, hence the test of
    // `self`.
    canister->MoveCanisterToFriendCopter(Owner(), [self = Ref<FriendCopter_ForMissionGas_HelpFriend>(this)] {
        if (self)
            self->OnCanisterAtFrinedCopter();
    });
}

void FriendCopter_ForMissionGas_HelpFriend::OnCanisterAtFrinedCopter()
{
    // The delivery's last ramp leaves the enemies slowed although time is back to normal; this
    // lets them go half a second later. The level is looked up only then, as it may have changed.
    GameFuncs::DoActionAfterTime(kEnemiesFreeAfter, [] {
        if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && level->Enemy_Generator)
            level->Enemy_Generator->SetDecelerating(false, kEnemySpeedBack);
    });
    if (aeSoundRefuelGO) {
        aeSoundRefuelGO->SetActive(true);
        // The sound is captured by itself, so it is switched off even if the helicopter is gone by
        // then.
        GameFuncs::DoActionAfterTime(kRefuelSound, [sound = aeSoundRefuelGO] {
            if (sound)
                sound->SetActive(false);
        });
    }
    if (const Ref<Missions_Level> missions = LevelLinks::Missions())
        missions->AddMissionCounter(MissionType::HelpFriend, 1);
    SetCurrentFuel(_currentFuel + 1);

    // With a target of 3, the first two canisters send the player on to the next goal, and the
    // third goes on to the lines below.
    if (_currentFuel < _maxFuel) {
        RefreshGuidance();
        return;
    }
    if (copterAnimator)
        copterAnimator->SetBool(kWaiting, false);
    if (barSystem)
        barSystem->Owner().SetActive(false);
    if (mainCollider)
        mainCollider->SetEnabled(false);
    DisableAllCanistersAtLevel();
}

void FriendCopter_ForMissionGas_HelpFriend::EnableAllCanistersAtLevel()
{
    // Hidden canisters must be included in the search, as they are the ones to be shown.
    for (const Ref<Canister>& canister : World::FindAll<Canister>(Inactive::Include))
        canister->Owner().SetActive(true);
}

void FriendCopter_ForMissionGas_HelpFriend::DisableAllCanistersAtLevel()
{
    // The player may have taken another canister while the last one was on its way. The list is
    // emptied then, so that no hidden canister still counts as a load.
    const Ref<Car_Player> player = LevelLinks::Player();
    for (const Ref<Canister>& canister : World::FindAll<Canister>()) {
        // One that is being carried or handed over is no longer lying about.
        if (player && std::ranges::count(player->CanistersInBaskets, canister))
            player->CanistersInBaskets.clear();
        canister->Owner().SetActive(false);
    }
}

} // namespace brumvex
