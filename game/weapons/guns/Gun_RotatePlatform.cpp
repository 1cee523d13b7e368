/*
 * Runs a turret: it mounts guns into connectors from the equipment slots, finds them a target, and
 * turns the platform and the barrel towards it. On the player's side `SweepForActors` picks the
 * nearest fitting actor, while `StartOnEnemy` watches the player's car for an enemy's turret. Both
 * write `Target`, which `OnStep` follows, and hand it on to the guns with the distance. `_initing`
 * lets the turning begin at once, but the guns are activated after a delay. Showing the basket
 * stows the guns and halts the turning until it is hidden again.
 */
#include "game/weapons/guns/Gun_RotatePlatform.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "game/core/Game.h"
#include "game/core/config/GameConstants.h"
#include "game/garage/PlayerModel.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/Car_Player.h"
#include "game/weapons/guns/Gun_Controller.h"
#include "game/weapons/tables/Gadgets_GunsConfig.h"

namespace brumvex {

REGISTER_COMPONENT(Gun_RotatePlatform)

namespace {

constexpr float kGunsActivationDelay = 3; ///< Seconds from `Init` until the guns may fire
constexpr float kRemountStep = 1;         ///< Seconds of each half of the garage's re-mount
// Meant to lie beyond the `ShootingRadius` of a gun, so that the gun's firing loop idles.
constexpr float kNoTargetDistance = 99999;
constexpr float kPlayerAimHeight = 0.5f; ///< The player's car is aimed at this much above its origin
constexpr float kPlatformFineTurn = 0.00005f;
constexpr float kBarrelFineTurn = 0.005f;
constexpr float kStabilizeShare = 10; ///< A turn this much smaller than a full one is made as a fine correction
constexpr std::string_view kIsBasket = "is_BASKET";

Ref<Car_Player> LevelPlayer()
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    return level ? level->Player : Ref<Car_Player>();
}

} // namespace

void Gun_RotatePlatform::Init(ActorSource funcGetActors)
{
    // Kept even when no gun is fitted, because `ReInitGuns` needs it to start the turret once a
    // gun arrives.
    _funcGetActors = std::move(funcGetActors);
    if (IsGunEquiped()) {
        // A repeated `Init` keeps the running sweep; a second one beside it would aim the same
        // guns twice.
        if (!_radar.IsRunning())
            _radar = StartSequence(SweepForActors());
        Init();
        return;
    }
    // An empty mount still carries the player's canisters and card keys.
    const Ref<Car_Player> player = LevelPlayer();
    Owner().SetActive(player && (!player->CanistersInBaskets.empty() || !player->CardKeysInBaskets.empty()));
}

void Gun_RotatePlatform::Init()
{
    _initing = true;
    if (!_haveGun)
        Animate(GameConstants::AnimatorParam_IsOn, false);
    if (Owner().IsActive()) {
        // A further `Init` during the wait starts the delay anew. Once it is over each gun adds
        // its own first-shot delay of 0.25 seconds, so the earliest shot comes after about 3.25.
        _arming.Stop();
        _arming = StartSequence(ActivateGunsLater());
    }
}

Sequence Gun_RotatePlatform::ActivateGunsLater()
{
    co_await Seconds(kGunsActivationDelay);
    ActivateGuns(true);
}

void Gun_RotatePlatform::ReInit(const std::vector<const EquipmentSlot*>& turretsSlots)
{
    // A slow re-mount still under way must not finish later and put the older slots back over
    // these.
    _reInit.Stop();
    _reInit = {};
    if (Game::CurrentState() != GameState::CarsSlots || !Owner().IsActive()) {
        ReInitGuns(turretsSlots);
        return;
    }
    Animate(GameConstants::AnimatorParam_IsOn, false);
    // The re-mount happens after a wait, when the caller's pointers may no longer hold, so the
    // slots themselves are copied.
    std::vector<EquipmentSlot> copies;
    for (const EquipmentSlot* slot : turretsSlots) {
        if (slot)
            copies.push_back(*slot);
    }
    _reInit = StartSequence(RemountSlowly(std::move(copies)));
}

Sequence Gun_RotatePlatform::RemountSlowly(std::vector<EquipmentSlot> turretsSlots)
{
    co_await Seconds(kRemountStep);
    // The pointers lead into the sequence's own parameter, which lives as long as the sequence
    // does.
    std::vector<const EquipmentSlot*> slots;
    for (const EquipmentSlot& slot : turretsSlots)
        slots.push_back(&slot);
    ReInitGuns(slots);
    co_await Seconds(kRemountStep);
}

void Gun_RotatePlatform::ReInitGuns(const std::vector<const EquipmentSlot*>& turretsSlots)
{
    if (GunOnEnemy) {
        // An enemy's turret keeps the guns that it came with, whatever slots are passed.
        _haveGun = true;
        return;
    }
    _haveGun = false;
    for (ConnectorClass& connector : Guns) {
        // The first slot with the connector's id wins. A connector without one is passed null,
        // which empties it.
        const auto slot = std::ranges::find_if(
            turretsSlots, [&](const EquipmentSlot* each) { return each && each->slotID == connector.Slot_ID; });
        Mount(connector, slot != turretsSlots.end() ? *slot : nullptr);
    }
    Animate(GameConstants::AnimatorParam_IsOn, _haveGun);

    // A car armed before its turret was fitted has put away the empty mount; a fitted gun brings it back to work.
    if (_haveGun && _funcGetActors && !Owner().IsActiveSelf()) {
        Owner().SetActive(true);
        Init(_funcGetActors);
    }
}

void Gun_RotatePlatform::Mount(ConnectorClass& connector, const EquipmentSlot* slot)
{
    // Forgotten before anything can return early, so that the connector does not go on naming a
    // gun that is about to be destroyed.
    connector.Gun = {};
    if (!connector.Connector)
        return;
    ClearGunInConnector(*connector.Connector);
    if (!slot || !slot->IsBusy())
        return;

    const Ref<Gun_Controller> gun = CreateGun(*connector.Connector, slot->EquipmentData.id, slot->EquipmentData.tier);
    if (!gun)
        return;
    // The gun copies this to each bullet that it fires, and the bullet names it as the source of
    // its damage.
    gun->BulletFromCar = _thisGunOnCar;
    gun->onKill.Add(this, &Gun_RotatePlatform::OnGunKill);
    gun->onDeactive.Add(this, &Gun_RotatePlatform::OnGunDeactive);
    connector.Gun = gun;
    _haveGun = true;
}

Ref<Gun_Controller> Gun_RotatePlatform::CreateGun(Object& connector, int id, int level)
{
    const Gadgets_GunsConfig::Gun* entry = Gadgets_GunsConfig::Instance().GetGun_ID(id);
    if (!entry) {
        LogError("There is no turret {}", id);
        return {};
    }
    const Gadgets_GunsConfig::Gun::Upgrade& upgrade = entry->GetUpgradeByTier(level);

    Object& object = Instantiate(entry->Path, Ref<Object>(&connector));
    object.SetLocalPosition(kZero);
    object.SetLocalRotation(kNoRotation);
    // Inactive children are searched too, so a gun may sit on a part that is switched off in the
    // template.
    const Ref<Gun_Controller> gun = object.GetInChildren<Gun_Controller>(Inactive::Include);
    if (!gun) {
        LogError("The turret {} has no gun", entry->Path.Name());
        return {};
    }
    gun->Init(upgrade.BulletType, upgrade.ShootingRate_Sec, upgrade.Damage, upgrade.ShootingRadius, upgrade.bulletsLine,
              upgrade.bulletsNum);
    return gun;
}

void Gun_RotatePlatform::ClearGunInConnector(Object& connector)
{
    for (const Ref<Object>& child : connector.ChildRefs()) {
        // Off at once, so that the old gun fires no more in this frame.
        child->SetActive(false);
        Destroy(child);
    }
}

bool Gun_RotatePlatform::IsGunEquiped() const
{
    return std::ranges::any_of(Guns, [](const ConnectorClass& connector) { return bool(connector.Gun); });
}

std::vector<Ref<Gun_Controller>> Gun_RotatePlatform::MountedGuns() const
{
    // Callers loop over this copy and not over `Guns`, so what a gun's listeners do in the
    // meantime cannot upset the loop.
    std::vector<Ref<Gun_Controller>> guns;
    for (const ConnectorClass& connector : Guns) {
        if (connector.Gun)
            guns.push_back(connector.Gun);
    }
    return guns;
}

void Gun_RotatePlatform::AimGuns(Ref<IActor> target, float distance) const
{
    // All the guns get the distance measured from the platform, and compare it with their own
    // `ShootingRadius`.
    for (const Ref<Gun_Controller>& gun : MountedGuns())
        gun->SetTarget(target, distance);
}

void Gun_RotatePlatform::OnGunDeactive(Gun_Controller& gun) const
{
    gun.onKill.RemoveAll(this);
    gun.onDeactive.RemoveAll(this);
}

void Gun_RotatePlatform::ActivateGuns(bool activate)
{
    for (const Ref<Gun_Controller>& gun : MountedGuns())
        gun->Activate(activate);
    // The basket may have come out during the arming delay; the guns just activated are then put
    // away again at once.
    if (_isBasket)
        StowGuns();
}

void Gun_RotatePlatform::StowGuns() const
{
    for (const Ref<Gun_Controller>& gun : MountedGuns()) {
        // Each gun is left without a target as well as inactive. The sweep may name new targets
        // while the basket is out, and then it is `DeActivate` that holds the fire.
        gun->SetTarget({}, kNoTargetDistance);
        gun->DeActivate();
    }
}

void Gun_RotatePlatform::Show()
{
    Animate(GameConstants::AnimatorParam_IsOn, true);
    Animate(kIsBasket, false);
}

void Gun_RotatePlatform::ShowBasket()
{
    if (!ShowAnimator)
        return;
    _isBasket = true;
    StowGuns();
    // `OnStep` does nothing while `_isBasket` is set, so the platform stays at rest from here on.
    if (RotatePlatform)
        RotatePlatform->SetLocalRotation(kNoRotation);
    Animate(GameConstants::AnimatorParam_IsOn, false);
    Animate(kIsBasket, true);
}

void Gun_RotatePlatform::HideBasket()
{
    if (!ShowAnimator)
        return;
    _isBasket = false;
    Animate(kIsBasket, false);
    for (const Ref<Gun_Controller>& gun : MountedGuns()) {
        // Stowing let go of their kills; they count again from now on.
        OnGunDeactive(*gun);
        // Both were removed just above, so a gun mounted while the basket was out, and thus still
        // subscribed, is not added twice and its kills count once.
        gun->onKill.Add(this, &Gun_RotatePlatform::OnGunKill);
        gun->onDeactive.Add(this, &Gun_RotatePlatform::OnGunDeactive);
        gun->Activate(true);
    }
    Animate(GameConstants::AnimatorParam_IsOn, IsGunEquiped());
}

void Gun_RotatePlatform::Animate(std::string_view parameter, bool value) const
{
    if (ShowAnimator)
        ShowAnimator->SetBool(parameter, value);
}

void Gun_RotatePlatform::OnEnable()
{
    if (GunOnEnemy)
        StartSequence(StartOnEnemy());
}

Sequence Gun_RotatePlatform::StartOnEnemy()
{
    // The turret may be enabled before the level has its player, so it asks again every frame.
    while (!LevelPlayer())
        co_await NextFrame();

    // Has to be set before the guns fire, since `Shoot` passes it to `Bullet::Init`, where it
    // decides whether the bullet can hit the player's car.
    for (const Ref<Gun_Controller>& gun : MountedGuns())
        gun->GunOnEnemy = true;
    _initing = true;
    Animate(GameConstants::AnimatorParam_IsOn, true);
    _arming.Stop();
    _arming = StartSequence(ActivateGunsLater());

    while (true) {
        co_await Seconds(Radar_TimeToNextCheck);
        const Ref<Car_Player> player = LevelPlayer();
        const float distance = player ? Distance(Position(), player->Position()) : kNoTargetDistance;
        if (player && distance < Radar_Radius && !_isBasket) {
            Target = player;
            AimGuns(Target, distance);
        } else {
            Target = {};
        }
    }
}

Sequence Gun_RotatePlatform::SweepForActors()
{
    while (true) {
        co_await Seconds(Radar_TimeToNextCheck);
        const float reach = Radar_Radius * Radar_Radius;
        IActor* nearest = nullptr;
        // Starting from the squared reach makes the search for the nearest also the range check.
        // With a radius of 10, squares of 64 and 49 are both under 100, 49 wins, and the root, 7,
        // is taken once at the end. An actor exactly on the edge is not picked.
        float nearestSqr = reach;
        for (IActor* actor : _funcGetActors ? _funcGetActors() : ActorList()) {
            if (!actor || std::ranges::find(targetTypes, actor->CurrentActorType()) == targetTypes.end())
                continue;
            if (!actor->IsActive() || actor->IsDeath())
                continue;
            const float sqr = SqrDistance(actor->Position(), Position());
            // Strictly nearer, so that ties keep the source's order.
            if (sqr < nearestSqr) {
                nearest = actor;
                nearestSqr = sqr;
            }
        }
        Target = nearest;
        // Without a target the old distance stays, which does no harm: a gun with an empty target
        // waits whatever its distance.
        if (nearest)
            _distToCurrentTaget = std::sqrt(nearestSqr);
        AimGuns(Target, _distToCurrentTaget);
    }
}

void Gun_RotatePlatform::OnStep()
{
    if (!_initing || _isBasket || !Level_Controller::IsGamePlay())
        return;
    if (Target && Target->IsActive()) {
        TurnPlatformToTarget();
        TurnBarrelToTarget();
    } else {
        TurnPlatformToRest();
        TurnBarrelToRest();
    }
}

Vec3 Gun_RotatePlatform::LeadTarget()
{
    const Vec3 position = Target->Position();
    if (!Rotate_PredictionTarget)
        return position;
    // A new target has no displacement yet.
    if (_lastTarget != Target) {
        _lastTarget = Target;
        _lastTargetPossition = position;
    }
    // Leads by the movement since the last call, scaled by distance: a target that moved 0.2 in a
    // step, 10 away, with a multiplier of 0.5 is aimed at 0.2 * 10 * 0.5 = 1 ahead. It must be
    // called once a step; a second call would find no movement.
    const Vec3 aim = position + (position - _lastTargetPossition) * _distToCurrentTaget * Rotate_PredictionMultiplier;
    _lastTargetPossition = position;
    return aim;
}

void Gun_RotatePlatform::TurnPlatformToTarget()
{
    _rotateToNormal_tTime = 0;
    // Called before the platform is checked, so that the remembered position keeps up even on a
    // turret that cannot turn.
    const Vec3 aim = LeadTarget();
    if (!RotatePlatform)
        return;

    const Vec3 away = RotatePlatform->Position() - aim;
    // Tells the side, and grows with distance, so it is no angle. For a platform at the origin
    // facing +z and a target at (10, 0, 0), `away` is (-10, 0, 0) and `w` is -10, which gives a
    // turn of +`RotateSpeed_Platform`. It nears 0 as the platform lines up.
    const float w = Cross(RotatePlatform->Forward(), away).y;
    if (std::abs(w) > RotateSpeed_Platform / kStabilizeShare) {
        const float direction = w > 0 ? -1.0f : 1.0f;
        // This is a component of the quaternion, not degrees: for a plain yaw it is the sine of
        // half the angle, so a sector of 0.5 allows 60 degrees to each side. The limit blocks
        // turns outward alone, and a platform beyond it can still come back. A sector of 1 or more
        // is a full circle.
        const float yaw = RotatePlatform->LocalRotation().y;
        bool permitted = RotatePlatform_Sector >= 1;
        if (RotatePlatform_Sector > 0 && RotatePlatform_Sector < 1)
            permitted = direction > 0 ? yaw < RotatePlatform_Sector : yaw > -RotatePlatform_Sector;
        if (permitted)
            RotatePlatform->Rotate(Vec3(0, direction * RotateSpeed_Platform, 0));
    } else if (std::abs(w) > kPlatformFineTurn) {
        // A full turn would overshoot and make the platform tremble, so near the line the turn
        // shrinks with `w`. With a speed of 5 this begins at 0.5, where a `w` of 0.3 turns it by
        // -0.3 degrees.
        RotatePlatform->Rotate(Vec3(0, -w, 0));
    }
}

void Gun_RotatePlatform::TurnPlatformToRest()
{
    // A time of 0 means that the platform stays where it last pointed.
    if (RotateToNormal_TimeToRotate == 0 || !RotatePlatform)
        return;
    _rotateToNormal_tTime += Time::Step();
    if (_rotateToNormal_tTime <= RotateToNormal_TimeToRotate)
        return;

    const float yaw = RotatePlatform->LocalEulerAngles().y;
    // Within one turn of rest it settles there, rather than rocking about it.
    if (yaw <= RotateSpeed_Platform || yaw >= 360 - RotateSpeed_Platform) {
        RotatePlatform->SetLocalRotation(kNoRotation);
        _rotateToNormal_tTime = 0;
        return;
    }
    // Takes the shorter way round: from 90 the angle falls towards 0, from 270 it rises towards
    // 360.
    RotatePlatform->Rotate(Vec3(0, yaw >= 180 ? RotateSpeed_Platform : -RotateSpeed_Platform, 0));
}

void Gun_RotatePlatform::TurnBarrelToTarget()
{
    if (!RotateBarrel)
        return;
    const Object& point = RotateBarrel_Point ? *RotateBarrel_Point : *RotateBarrel;
    const Vec3 aim =
        Target->Position() + (Target->CurrentActorType() == ActorType::Player ? kUp * kPlayerAimHeight : kZero);

    // Reckoned in the frame of the barrel's mount, so that the barrel aims whichever way the platform faces.
    const Ref<Object> mount = RotateBarrel->Parent();
    const Vec3 away = mount ? mount->DirectionToLocal(point.Position() - aim) : point.Position() - aim;
    const Vec3 forward = RotateBarrel->LocalRotation() * kForward;
    // The sign alone does not tell up from down, as it depends on whether the target lies before
    // or behind the mount; hence the look at `away.z` below. A target 10 ahead and 4 up gives
    // `away` (0, -4, -10) and `w` 4, so the barrel turns by -`RotateSpeed_Barrel`, which raises
    // it.
    const float w = Cross(forward, away).x;
    if (std::abs(w) > RotateSpeed_Barrel / kStabilizeShare) {
        const bool flip = (w > 0 && away.z < 0) || (w < 0 && away.z > 0);
        const float direction = flip ? -1.0f : 1.0f;
        // Half-angle sine again, as for the platform's yaw: a sector of 0.2 is about 23 degrees up
        // or down.
        const float pitch = RotateBarrel->LocalRotation().x;
        const bool permitted = direction > 0 ? pitch < RotateBarrel_Sector : pitch > -RotateBarrel_Sector;
        if (permitted)
            RotateBarrel->Rotate(Vec3(direction * RotateSpeed_Barrel, 0, 0));
    } else if (std::abs(w) > kBarrelFineTurn) {
        RotateBarrel->Rotate(Vec3(-w, 0, 0));
    }
}

void Gun_RotatePlatform::TurnBarrelToRest()
{
    if (RotateToNormal_TimeToRotate == 0 || !RotateBarrel || RotateBarrel->LocalRotation().x == 0)
        return;
    if (_rotateToNormal_tTime <= RotateToNormal_TimeToRotate)
        return;
    const float pitch = RotateBarrel->LocalEulerAngles().x;
    // A pitch just under 360 is not caught here but steps over: with a speed of 5, 358 becomes 3,
    // and the next call settles it.
    if (pitch <= RotateSpeed_Barrel) {
        RotateBarrel->SetLocalRotation(kNoRotation);
        return;
    }
    RotateBarrel->Rotate(Vec3(pitch < 180 ? -RotateSpeed_Barrel : RotateSpeed_Barrel, 0, 0));
}

void Gun_RotatePlatform::OnDisable()
{
    _initing = false;
    // Ends the sweep, the arming and any re-mount together. The handles are emptied too, so that
    // the next `Init` finds no sweep running and starts one.
    StopSequences();
    _radar = {};
    _arming = {};
    _reInit = {};
    onDeactive.Raise(*this);
}

} // namespace brumvex
