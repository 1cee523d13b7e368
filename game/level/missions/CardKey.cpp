/*
 * Takes a card key from the ground to the car's basket and on to the heliport's panel, which then
 * closes play. Touching a key puts it into the player's `CardKeysInBaskets` and flies it to the
 * roof; touching the panel takes it out of that list and starts the slow-motion delivery. When the
 * key has arrived, the panel holds the car, sends the helicopter and at last counts the mission.
 * The hand-over needs the panel in `WaitForCard`, which it enters at its start and again at each
 * pick-up.
 */
#include "game/level/missions/CardKey.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "game/core/Layers.h"
#include "game/core/behaviours/Rotators.h"
#include "game/hud/MissionShauts.h"
#include "game/level/Level_Controller.h"
#include "game/level/Missions_Level.h"
#include "game/level/missions/Heliport.h"
#include "game/level/objects/LevelLinks.h"
#include "game/vehicles/Car_Player.h"
#include "game/weapons/guns/Gun_RotatePlatform.h"

namespace brumvex {

REGISTER_COMPONENT(FinishHeliportControlPanel)
REGISTER_COMPONENT(CardKeyObject)

namespace {

constexpr const char* kWaiting = "is_WAIT";
constexpr float kFirstCarryOff = 0.8f; ///< Game seconds from the delivery until the car is held
constexpr float kAirliftTime = 8;      ///< Game seconds from then until the mission counts

// The level's own link goes first; without one the scene is searched.
Ref<FinishHeliportControlPanel> ScenePanel()
{
    if (const Ref<Level_Controller> level = LevelLinks::Level(); level && level->finishHeliportControlPanel)
        return level->finishHeliportControlPanel;
    return World::Find<FinishHeliportControlPanel>();
}

// Empty if a link on the way is missing. The car is then held without a helicopter, and the
// mission still counts.
Ref<CopterForFinish> Helicopter()
{
    const Ref<Level_Controller> level = LevelLinks::Level();
    if (!level || !level->FinishSystem_ || !level->FinishSystem_->levelFinishAfterMission)
        return {};
    return level->FinishSystem_->levelFinishAfterMission->copterForFinish;
}

} // namespace

// The state's effects run on each call, even if the state is the same as before. A pick-up relies
// on this to renew the hint over the car.
void FinishHeliportControlPanel::SetControlPanelState(ControlPanelState state)
{
    _controlPanelState = state;
    if (state == ControlPanelState::WaitForCard) {
        if (animator)
            animator->SetBool(kWaiting, true);
        if (const Ref<Car_Player> player = LevelLinks::Player(); player && player->missionShauts)
            player->missionShauts->ReInit();
    } else if (state == ControlPanelState::Active && _onActivate) {
        _onActivate();
    }
}

void FinishHeliportControlPanel::OnTriggerEnter(Collider& other)
{
    // The car may enter with more than one collider; while one approach runs, further ones are
    // ignored.
    if (!other.HasTag(Tags::kPlayer) || _approach.IsRunning())
        return;
    _approach = StartSequence(PlayerNearControlPanel());
}

Sequence FinishHeliportControlPanel::PlayerNearControlPanel()
{
    co_await NextFrame();
    // Read after the wait, because the car or the panel's state may have changed during that
    // frame.
    const Ref<Car_Player> player = LevelLinks::Player();
    if (_controlPanelState != ControlPanelState::WaitForCard || !player)
        co_return;
    // A key destroyed in the basket leaves an empty reference, which would pass for a key below.
    std::erase_if(player->CardKeysInBaskets, [](const Ref<CardKeyObject>& key) { return !key; });
    if (player->CardKeysInBaskets.empty()) {
        RefreshGuidance();
        co_return;
    }
    const Ref<CardKeyObject> key = player->CardKeysInBaskets.front();
    // Leaves the list before its flight begins, so that another touch of the panel can't hand over
    // the same key again.
    player->CardKeysInBaskets.erase(player->CardKeysInBaskets.begin());
    key->MoveToControlPanel(*this);
}

void FinishHeliportControlPanel::TakeCardKeyToControlPanel()
{
    StartSequence(Airlift());
}

// The mission counts 0.8 + 8 = 8.8 game seconds after the delivery, even if there is no car by
// then. The delivery has already brought time back to its normal scale, so these waits aren't
// stretched.
Sequence FinishHeliportControlPanel::Airlift()
{
    Level_Controller::SetIsGamePlay(false);
    Ref<Car_Player> player = LevelLinks::Player();
    if (player)
        player->SetEndGame();
    co_await Seconds(kFirstCarryOff);

    // Looked up again, since the car may be gone after the wait.
    player = LevelLinks::Player();
    if (player) {
        player->SetEndGame();
        player->CanGo = false;
        player->CanTurn = false;
        player->TurnOn = false;
        // A kinematic body no longer answers to forces, so physics can't push the car away from
        // the helicopter's target.
        if (player->Body_RB)
            player->Body_RB->SetKinematic(true);
        if (const Ref<CopterForFinish> copter = Helicopter())
            copter->StartFlyDownToTarget(player->Owner(), true);
    }
    co_await Seconds(kAirliftTime);
    if (const Ref<Missions_Level> missions = LevelLinks::Missions())
        missions->AddMissionCounter(MissionType::FindKey, 1);
}

void CardKeyObject::Drop()
{
    if (_drop.IsRunning())
        return;
    _drop = StartSequence(Fall());
}

Sequence CardKeyObject::Fall()
{
    // On this layer the key refuses the car in `OnTriggerEnter`. It changes to the pickup layer
    // only after the throw and `timeToCanCollect`, so a car right beside the carrier doesn't take
    // it at once.
    Owner().SetLayer(Layers::kDebris);
    co_await Frames(2);
    if (const Ref<FinishHeliportControlPanel> panel = ScenePanel();
        panel && panel->GetControlPanelState() == FinishHeliportControlPanel::ControlPanelState::WaitForCard)
        RefreshGuidance();
    // The upward part is the full `force`, 5 by default; each sideways part is the same force
    // times a random draw of its own.
    if (rb)
        rb->AddForce(Vec3(Random::Value() * force, force, Random::Value() * force), ForceMode::Impulse);
    co_await Seconds(timeToCanCollect);
    Owner().SetLayer(Layers::kPickup);
}

void CardKeyObject::OnTriggerEnter(Collider& other)
{
    if (!other.HasTag(Tags::kPlayer) || Owner().Layer() == Layers::kDebris)
        return;
    const Ref<Car_Player> player = LevelLinks::Player();
    if (!player)
        return;
    // Without this, the empty reference of a destroyed key would keep the car from taking another.
    std::erase_if(player->CardKeysInBaskets, [](const Ref<CardKeyObject>& key) { return !key; });
    if (!player->CardKeysInBaskets.empty()) {
        Log("Can not take cardKey because exist cardKey in basket");
        return;
    }
    player->CardKeysInBaskets.emplace_back(this);
    if (colliderTrigger)
        colliderTrigger->SetEnabled(false);
    MoveCardKeyToBasket();
    RefreshGuidance();
    // Whatever state the panel was in, it must wait for a card now, or `PlayerNearControlPanel`
    // would turn the key away.
    if (const Ref<FinishHeliportControlPanel> panel = ScenePanel())
        panel->SetControlPanelState(FinishHeliportControlPanel::ControlPanelState::WaitForCard);
}

void CardKeyObject::MoveCardKeyToBasket()
{
    if (particleSystem)
        particleSystem->Stop();
    // A fall that went on would still change the layer of a key that already rides on the car.
    _drop.Stop();
    const Ref<Car_Player> player = LevelLinks::Player();
    const Ref<Gun_RotatePlatform> platform = player ? player->TopGunPlatform : Ref<Gun_RotatePlatform>();
    // Without a slot the key flies to the car's own object. Without a car the target is empty, and
    // `Fly` ends at once.
    if (!platform || !platform->pointForCardKey) {
        LogWarning("{} has no slot for a card key on its roof", player ? player->Owner().Name() : "The player's car");
        StartMoveToBasket(player ? Ref<Object>(&player->Owner()) : Ref<Object>());
        return;
    }
    StartMoveToBasket(platform->pointForCardKey);
}

void CardKeyObject::MoveToControlPanel(FinishHeliportControlPanel& panel)
{
    if (_delivery.IsRunning())
        return;
    _delivery = StartSequence(DeliverTo(Ref<FinishHeliportControlPanel>(&panel)));
}

Sequence CardKeyObject::DeliverTo(Ref<FinishHeliportControlPanel> panel)
{
    if (panel && panel->shauts)
        panel->shauts->SetActive(false);
    // The slot if there is one, else the panel itself, so the key still has somewhere to land.
    const Ref<Object> slot =
        panel ? (panel->pointCardKey ? panel->pointCardKey : Ref<Object>(&panel->Owner())) : Ref<Object>();
    co_await Deliver(slot);
    // Tested again, because the panel may have been destroyed during the delivery.
    if (panel)
        panel->TakeCardKeyToControlPanel();
    // What stays in the slot is only the key's look.
    DestroyComponent(Ref<Component>(this));
}

} // namespace brumvex
