/*
 * Gadgets carried by a car draw pickups in, absorb damage, give health, turbo or bombs at
 * intervals, raise the speed and multiply resources. Each `Init` reads its numbers from the
 * matching kind of upgrade and shows the gadget. After that the magnet is driven by steps, the
 * shield by the damage it is handed, the periodic gadgets by a sequence and the multiplier by a
 * handler it registers with the level. The periodic gadgets and the speed booster find their
 * player through `Level_Controller`, or else among their parents.
 */
#include "game/weapons/gadgets/Gadgets.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Register.h"
#include "game/core/Game.h"
#include "game/core/Layers.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/hud/HUD_Controller.h"
#include "game/hud/HUD_Facade.h"
#include "game/hud/HUD_PickingBoosters.h"
#include "game/level/Level_Controller.h"
#include "game/level/pickups/CollectibleObjects_Level.h"
#include "game/level/pickups/Collectibles.h"
#include "game/level/pickups/ResourcesCollectibles_Controller.h"
#include "game/vehicles/Car_Player.h"
#include "game/weapons/tables/Gadgets_Config.h"

namespace brumvex {

REGISTER_COMPONENT(Car_Magnet)
REGISTER_COMPONENT(Car_Powershield)
REGISTER_COMPONENT(Car_Medikit)
REGISTER_COMPONENT(Car_TurboEnforcer)
REGISTER_COMPONENT(Car_Bombreplicator)
REGISTER_COMPONENT(Car_Speedbooster)
REGISTER_COMPONENT(MultyplierResourcesGadget)
REGISTER_COMPONENT(MultyplierResourcesGadget_ChangerResourceVisualByAnimation)

namespace {

// The cast is unchecked: a gadget must be handed its own kind of upgrade, since another type is
// undefined behaviour.
template <class Upgrade>
const Upgrade& As(const AbstractEquipmentUpgrade& upgrade)
{
    return static_cast<const Upgrade&>(upgrade);
}

/// Gadgets work in real levels only, not in the tutorial and not in the test room.
bool InLevelScene()
{
    return Game::Instance().currentGameScene == Game::Scenes::Level;
}

constexpr float kMagnetMinDistance = 0.01f; ///< Nearer than this the car has it
const Template kHealEffect("GFXs/GFX_gadgetHill");
constexpr int kReplicatorTicks = 10; ///< The gauge moves in tenths

} // namespace

// The magnet.

void Car_Magnet::Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade)
{
    const auto& upgrade = As<Gadgets_Config::Upgrade_Magnet>(objectAbstractUpgrade);
    _distance = upgrade.Distance;
    _speed = upgrade.Speed;
    _active = true;
    Show(true);
}

void Car_Magnet::OnStep()
{
    if (!_active || Game::CurrentState() != GameState::Level || !Level_Controller::Instance() ||
        !Level_Controller::IsGamePlay())
        return;
    // With `MaxFrameToCheck` at 10 the counter runs from 0 to 10, which gives eleven steps of
    // pulling, and the twelfth searches without pulling. The list starts empty, so the first
    // search comes after eleven idle steps.
    if (_currentFrame > MaxFrameToCheck) {
        Search();
        return;
    }
    ++_currentFrame;
    // `Pull` moves the object as well as judging it. `std::erase_if` calls it once per object, so
    // nothing moves twice in a step.
    std::erase_if(_transformsToMagnetMove, [this](const Ref<Object>& object) { return !Pull(object); });
}

void Car_Magnet::Search()
{
    _transformsToMagnetMove.clear();
    _currentFrame = 0;
    // `OnStep` has already made sure that the level exists.
    const Ref<Level_Controller> level = Level_Controller::Instance();
    const Vec3 position = Position();
    const auto inReach = [&](const Component& pickup) {
        return pickup.IsEnabled() && pickup.Owner().IsActive() && Distance(pickup.Position(), position) < _distance;
    };
    if (level->ResourcesCollectibles) {
        for (const Ref<BaseCollectible>& drop : level->ResourcesCollectibles->GetResourceCollectible()) {
            // Resource drops must also lie on the pickup layer; the collectibles below are taken
            // on any layer.
            if (drop && inReach(*drop) && drop->Owner().Layer() == Layers::kPickup)
                _transformsToMagnetMove.emplace_back(drop->Owner());
        }
    }
    if (level->CollectibleObjects) {
        for (const Ref<CollectibleObject>& pickup : level->CollectibleObjects->GetCollectiblesForCarMagnet()) {
            if (pickup && inReach(*pickup))
                _transformsToMagnetMove.emplace_back(pickup->Owner());
        }
    }
}

bool Car_Magnet::Pull(Ref<Object> object) const
{
    if (!object)
        return false;
    const Ref<Level_Controller> level = Level_Controller::Instance();
    const bool toPlayer = Game::CurrentState() == GameState::Level && level && level->Player;
    // Objects go to the player, and to the magnet itself just when there is no player. `Search`
    // measures from the magnet, so an object at the edge may be let go in the next step.
    const Vec3 target = toPlayer ? level->Player->Position() : Position();
    const float distance = Distance(object->Position(), target);
    if (distance > _distance || distance < kMagnetMinDistance)
        return false;
    // With `_distance` 10, `_speed` 2 and a step of 0.02 s, an object 9 away moves 0.04 and one 1
    // away moves 0.36.
    object->SetPosition(MoveTowards(object->Position(), target, (_distance - distance) * Time::Step() * _speed));
    return true;
}

// The shield.

void Car_Powershield::Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade)
{
    _maxShieldHP = As<Gadgets_Config::Upgrade_Powershield>(objectAbstractUpgrade).ShieldPoints;
    _currentShieldHP = _maxShieldHP;
    _active = true;
    Show(true);
    ShowShield();
}

void Car_Powershield::Activate(bool activate)
{
    // Nothing switches a shield off in a level but its own wear.
    _active = activate || InLevelScene();
}

void Car_Powershield::SetConnector(Ref<Object> connector)
{
    _connector = std::move(connector);
    if (!_shieldGFX_GO || !_connector)
        return;
    // The bubble hangs on the connector for a moment at local scale one, so that its size is
    // reckoned from there before it is set free.
    _shieldGFX_GO->SetParent(_connector, Keep::LocalPose);
    _shieldGFX_GO->SetLocalScale(kOne);
    // Free of the car, it stays upright however the car tumbles.
    _shieldGFX_GO->SetParent({}, Keep::WorldPose);
    _shieldGFX_GO->SetPosition(_connector->Position());
}

void Car_Powershield::SetDamageToShield(float& damage)
{
    if (_currentShieldHP <= 0)
        return;
    // With 30 points left, damage of 50 empties the shield and 20 stays in `damage` for the
    // caller. With 100 of 100 points, damage of 30 is absorbed whole and the wear becomes 0.3.
    const float left = std::clamp(_currentShieldHP - damage, 0.0f, _maxShieldHP);
    damage -= _currentShieldHP - left;
    _currentShieldHP = left;
    if (left > 0) {
        if (ShieldRenderer)
            ShieldRenderer->damageRate = 1 - left / _maxShieldHP;
        return;
    }
    // Just `Init` fills the points again, so the bubble of a worn-out shield stays hidden even
    // when the gadget is enabled anew.
    Show(false);
    if (_shieldGFX_GO)
        _shieldGFX_GO->SetActive(false);
}

void Car_Powershield::OnEnable()
{
    Car_Gadget::OnEnable();
    ShowShield();
}

void Car_Powershield::OnLateFrame()
{
    if (_active && _connector && _shieldGFX_GO)
        _shieldGFX_GO->SetPosition(_connector->Position());
}

void Car_Powershield::OnDisable()
{
    // The bubble hangs in the world, so it has to be hidden with the car.
    if (_shieldGFX_GO)
        _shieldGFX_GO->SetActive(false);
}

void Car_Powershield::ShowShield()
{
    if (_active && _currentShieldHP > 0 && _shieldGFX_GO)
        _shieldGFX_GO->SetActive(true);
}

// The gadgets that work on a rhythm.

void PeriodicGadget::Begin()
{
    // Until this is set, `OnEnable` starts no work, because the numbers may still be missing.
    _hasBegun = true;
    OnEnable();
}

void PeriodicGadget::OnEnable()
{
    Car_Gadget::OnEnable();
    // A second `Init` finds the work running and starts no second loop. The running one picks up
    // the new numbers, since it reads the fields in each round.
    if (!_hasBegun || !InLevelScene() || _work.IsRunning())
        return;
    const Ref<Level_Controller> level = Level_Controller::Instance();
    Ref<Car_Player> player = level ? level->Player : Ref<Car_Player>();
    // If the car above the gadget is no player either, nothing starts until the next enabling or
    // `Init`.
    if (!player)
        player = Owner().GetInParent<Car_Player>();
    if (player)
        _work = StartSequence(Work(player));
}

void Car_Medikit::Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade)
{
    const auto& upgrade = As<Gadgets_Config::Upgrade_Medikit>(objectAbstractUpgrade);
    pointsHpHealing = upgrade.pointsHpHealing;
    timeToCheckPlayerHP = upgrade.timeToCheckPlayerHP;
    Show(true);
    Begin();
}

Sequence Car_Medikit::Work(Ref<Car_Player> player)
{
    // `Work` starts afresh after each pause, but the effect is made once and kept.
    if (!_gfxGO && kHealEffect.Exists()) {
        _gfxGO = Instantiate(kHealEffect, player->Owner());
        _gfxGO->SetLocalPosition(kZero);
        _gfxGO->SetLocalRotation(kNoRotation);
        _gfxGO->SetActive(false);
    }
    while (player) {
        co_await Seconds(timeToCheckPlayerHP);
        // The player may have gone during the wait. A skipped round costs a whole interval before
        // the next look.
        if (!_active || !player || player->HP_StartPoints <= player->HP_CurrentPoints)
            continue;
        player->AddMedkitHp(pointsHpHealing);
        if (_gfxGO) {
            _gfxGO->SetActive(true);
            // The effect is captured by value, so hiding it does not depend on the gadget, and it
            // is tested in case it has been destroyed by then.
            GameFuncs::DoActionAfterTime(timeToCheckPlayerHP, [gfx = _gfxGO] {
                if (gfx)
                    gfx->SetActive(false);
            });
        }
        // Puts the next heal a frame later than the hiding of this effect, which is due after the
        // same interval.
        co_await NextFrame();
    }
}

void Car_TurboEnforcer::Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade)
{
    const auto& upgrade = As<Gadgets_Config::Upgrade_TurboEnforcer>(objectAbstractUpgrade);
    _timeToAdd = upgrade.timeToAdd;
    _percentAdd = upgrade.percentAdd;
    Show(true);
    Begin();
}

Sequence Car_TurboEnforcer::Work(Ref<Car_Player> player)
{
    while (player) {
        co_await Seconds(_timeToAdd);
        // The clock runs on while the gadget is inactive; just the refill is left out.
        if (_active && player)
            player->TurboAdd(_percentAdd);
    }
}

void Car_Bombreplicator::Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade)
{
    _timeToNext = As<Gadgets_Config::Upgrade_Bombreplicator>(objectAbstractUpgrade).TimeToNext;
    Show(true);
    Begin();
}

Sequence Car_Bombreplicator::Work(Ref<Car_Player> player)
{
    const auto showProgress = [this](float progress) {
        if (TimeRenderer)
            TimeRenderer->offsetX = progress;
    };
    while (player) {
        // Looked at before a bomb is begun: clearing `_active` midway does not hold back the one
        // under way.
        while (!_active)
            co_await NextFrame();
        // With `_timeToNext` at 20 each tick lasts 2 s, and the offset goes from 0 in tenths to
        // 0.9. It does not reach 1: the bomb comes when the last tick ends.
        for (int tick = 0; tick < kReplicatorTicks; ++tick) {
            showProgress(float(tick) / kReplicatorTicks);
            co_await Seconds(_timeToNext / kReplicatorTicks);
        }
        const Ref<Level_Controller> level = Level_Controller::Instance();
        // The display may be absent; the player gets the bombs all the same.
        if (level && level->HUD && level->HUD->HUD && level->HUD->HUD->PickingBoosters)
            level->HUD->HUD->PickingBoosters->AddPickingCollectibleToShowList(CollectibleType::Bomb, _countAddBombs);
        if (player)
            player->AddBomb(_countAddBombs);
        co_await NextFrame();
    }
}

// The one-off and passive gadgets.

void Car_Speedbooster::Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade)
{
    const float percentAdd = As<Gadgets_Config::Upgrade_Speedbooster>(objectAbstractUpgrade).PercentAdd;
    Show(true);
    if (_setedSpeed || !InLevelScene())
        return;
    const Ref<Level_Controller> level = Level_Controller::Instance();
    Ref<Car_Player> player = level ? level->Player : Ref<Car_Player>();
    if (!player)
        player = Owner().GetInParent<Car_Player>();
    if (!player)
        return;
    player->SetSpeedGadget(percentAdd);
    // Keeps a repeated `Init` from adding the bonus twice. It is set after success, so an `Init`
    // that found no player can be tried again.
    _setedSpeed = true;
}

void MultyplierResourcesGadget::Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade)
{
    _multiplier = As<Gadgets_Config::Upgrade_Multiplier>(objectAbstractUpgrade).multiplier;
    Show(true);
}

int MultyplierResourcesGadget::FuncMultiply(ResourcesType /*resourceType*/, int quantity) const
{
    if (!_active)
        return quantity;
    if (ShowAnimator)
        ShowAnimator->SetTrigger("trigger_MULTIPLY");
    // The fraction is cut off: a multiplier of 1.5 turns 3 into 4 and leaves 1 at 1.
    return int(_multiplier * float(quantity));
}

void MultyplierResourcesGadget::OnCreate()
{
    // The component is the key by which `OnDestroy` removes the handler. If the gadget is gone,
    // the quantity passes unchanged.
    Level_Controller::AddResourceHandler(Ref<Component>(this), [gadget = Ref<MultyplierResourcesGadget>(this)](
                                                                   ResourcesType type, int quantity) {
        return gadget ? gadget->FuncMultiply(type, quantity) : quantity;
    });
}

void MultyplierResourcesGadget::OnDestroy()
{
    Level_Controller::RemoveResourceHandler(Ref<Component>(this));
}

void MultyplierResourcesGadget_ChangerResourceVisualByAnimation::AnimEvent_StartAnim()
{
    // Also keeps the modulo below from dividing by zero.
    if (_resources.empty())
        return;
    // Moves on before showing: with three icons the calls show 1, 2, 0 and so on.
    _indexActive = (_indexActive + 1) % _resources.size();
    for (std::size_t index = 0; index < _resources.size(); ++index) {
        const bool shown = index == _indexActive;
        if (_resources[index])
            _resources[index]->SetActive(shown);
        // The second row may be shorter than the first.
        if (index < _resources2.size() && _resources2[index])
            _resources2[index]->SetActive(shown);
    }
}

} // namespace brumvex
