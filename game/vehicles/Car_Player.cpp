/*
 * Turns the player's input into driving, turbo and bombs, and carries the car through damage,
 * revival, death and the fitting of its equipment. OnFrame takes bomb presses and starts the
 * straightening after a turn; OnStep reads the turn controls, lets the base car take its step, and
 * then adds reversing, straightening, turbo and levelling in a fixed order. The two loops share
 * the pressed flags and the drift counter, so a change in one has to be checked against the other.
 * Damage enters through GetDmgByType, which passes a car without health to TryRevive; that either
 * freezes it until Revive or kills it. Code that changes health, turbo or bombs has to call the
 * matching Show method, or ReInitGUI, for the bars and listeners to follow.
 */
#include "game/vehicles/Car_Player.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Register.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundListener.h"
#include "engine/ui/Text.h"
#include "game/audio/CarSound.h"
#include "game/core/Game.h"
#include "game/core/Layers.h"
#include "game/core/config/GameConstants.h"
#include "game/garage/PlayerModel.h"
#include "game/garage/equipment/EquipmentsManager.h"
#include "game/hud/ArrowToTarget.h"
#include "game/hud/HUD_Controller.h"
#include "game/hud/HUD_Facade.h"
#include "game/hud/HUD_PickingBoosters.h"
#include "game/hud/MissionShauts.h"
#include "game/hud/Revive_Level.h"
#include "game/level/EnemyGenerator.h"
#include "game/level/Level_Controller.h"
#include "game/rewards/WeeklyMissions_Manager.h"
#include "game/vehicles/CarParts.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/parts/Scraps.h"
#include "game/vehicles/parts/Sensors.h"
#include "game/vehicles/parts/WheelTrails.h"
#include "game/vehicles/parts/Wheels.h"
#include "game/vehicles/player/Car_Player_Gadgets.h"
#include "game/vehicles/player/Car_Player_TurboBite.h"
#include "game/vehicles/player/PlayerHpBar.h"
#include "game/weapons/Car_Gadget.h"
#include "game/weapons/bombs/Bomb.h"
#include "game/weapons/drones/Dron.h"
#include "game/weapons/guns/Gun_Controller.h"
#include "game/weapons/guns/Gun_RotatePlatform.h"
#include "game/weapons/tables/Gadgets_RamsConfig.h"

namespace brumvex {

REGISTER_COMPONENT(Car_Player)

namespace {

constexpr char kBombDeploy[] = "event:/Actors/Player/Mechanics/bomb_deploy_01";
constexpr char kBombDenied[] = "event:/Actors/Player/Mechanics/bomb_deploy_01_denided";
constexpr char kHitSound[] = "event:/Objects/ActorHits/player_hit_01";
/// Frames between two crash sounds.
constexpr int kFramesBetweenHitSounds = 15;
/// Frames in the air before the flight counts for the weekly missions.
constexpr int kFramesBeforeFlightCounts = 30;
/// The enemies ahead are looked at in every this many physics steps.
constexpr int kStepsBetweenSlowingEnemies = 6;
/// On the ground turbo pushes less on top of another car.
constexpr float kSecondsToDestroyRams = 1.5f;
constexpr int kBombsAfterRevive = 10;
constexpr float kFullTurbo = 100;

using Mission = WeeklyMissions_Manager::Type;

void AddMission(Mission mission, float value = 1)
{
    WeeklyMissions_Manager::Instance().AddMissionAction(mission, value);
}

// Null when there is no level, or when the level has no HUD set up yet, so callers test the result
// before using it.
Ref<HUD_Controller> LevelHud()
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !level->HUD)
        return {};
    return level->HUD->HUD;
}

bool HeldLeft()
{
    return Input::Held(Key::Left) || Input::Held(Key::A);
}

bool HeldRight()
{
    return Input::Held(Key::Right) || Input::Held(Key::D);
}

bool HeldTurbo()
{
    return Input::Held(Key::X) || Input::Held(Key::M);
}

} // namespace

// Its life.

void Car_Player::OnStart()
{
    Car::OnStart();
    CarGadgetsSystem = Get<Car_Player_Gadgets>();
    // A reference set beforehand wins; otherwise the component on the car itself is used.
    if (!Gadgets)
        Gadgets = CarGadgetsSystem;
    if (Game::Instance().currentGameScene == Game::Scenes::Garage)
        return;
    if (Arrow)
        Arrow->SetActive(false);
    if (!carSound)
        carSound = Get<CarSound>();
}

void Car_Player::Init(DeathCallback onDeath, ActorSource funcGetActors)
{
    Car::Init(std::move(onDeath), std::move(funcGetActors));
    ReInitGUI();
    if (CarGadgetsSystem)
        CarGadgetsSystem->Activate();
    if (TurboBite)
        TurboBite->Init(this);
}

void Car_Player::TryInitsGuns()
{
    // The top platform stays unarmed while the car carries canisters. The constructed platform
    // below does not depend on them.
    if (TopGunPlatform && CanistersInBaskets.empty())
        InitGun(*TopGunPlatform);
    if (ConstructGunPlatform)
        InitGun(*ConstructGunPlatform);
}

void Car_Player::SetEndGame()
{
    Car::SetEndGame();
    if (hpBar && hpBar->HPbarParant)
        hpBar->HPbarParant->SetActive(false);
    if (WheelsArt)
        WheelsArt->StopTracks();
}

void Car_Player::SetSoundListener(Ref<SoundListener> listener)
{
    if (!SoundListener_Connector || !listener)
        return;
    listener->Owner().SetParent(SoundListener_Connector, Keep::LocalPose);
    listener->Owner().SetLocalPosition(kZero);
    listener->Owner().SetLocalRotation(kNoRotation);
    // Moved from last, because the lines above still use the listener.
    studioListener = std::move(listener);
}

// The HUD.

void Car_Player::GUI_SetListeners(std::function<void(float, float)> /*hp*/, std::function<void(float)> turbo,
                                  std::function<void(int)> bomb)
{
    OnGetDmg = [this](float maxHP, float curHP) { GetDmgForBar(maxHP, curHP); };
    OnTurboCheng = std::move(turbo);
    OnBombCheng = std::move(bomb);
}

// Clears both the HUD flags and the turn state already derived from them, so that no turn lasts
// until the next reading. A key still held down is picked up again by the next ReadTurnControls.
// StopTurbo raises OnTurboStop even if no turbo was running.
void Car_Player::SetUnPressAllControlls()
{
    _pressedLeft = false;
    _pressedRight = false;
    _guiLeftPress = false;
    _guiRightPress = false;
    _guiBombPress = false;
    turnLeft = false;
    turnRight = false;
    StopTurbo();
}

void Car_Player::SetHP_TutboBars_Enabled(bool enabled)
{
    if (hpBar && hpBar->HPbarParant)
        hpBar->HPbarParant->SetActive(enabled);
    if (TurboBar && TurboBar->Parent())
        TurboBar->Parent()->SetActive(enabled);
}

void Car_Player::SetBombsCounter_Enabled(bool enabled)
{
    if (BobmIco)
        BobmIco->Owner().SetActive(enabled);
}

void Car_Player::ReInitGUI()
{
    ShowHealth();
    ShowTurbo();
    ShowBombs();
}

void Car_Player::ShowHealth()
{
    if (OnGetDmg)
        OnGetDmg(HP_StartPoints, HP_CurrentPoints);
}

void Car_Player::GetDmgForBar(float maxHP, float curHP) const
{
    if (hpBar)
        hpBar->GetDmgForBar(maxHP, curHP);
}

void Car_Player::ShowTurbo()
{
    if (OnTurboCheng)
        OnTurboCheng(Turbo_CurrentPercent);
    // The charge is a percentage and the bar takes a share, so 40 gives a length of 0.4.
    if (TurboBar)
        SetBarLength(*TurboBar, Turbo_CurrentPercent / 100);
}

void Car_Player::ShowBombs()
{
    if (OnBombCheng)
        OnBombCheng(Bomb_Count);
    if (BombCounter)
        BombCounter->SetText(std::to_string(Bomb_Count));
}

// Every frame.

void Car_Player::OnFrame()
{
    if (!IsActive())
        return;
    if (_counterCollisionSound > 0)
        --_counterCollisionSound;
    Car::OnFrame();
    ReadBombControl();
    WatchDrift();
}

// The HUD's press is a latch that is cleared once it has been used. One made during the reload
// stays set, and drops a bomb as soon as _canBomb is true again unless the HUD releases it first;
// a key press made then is lost.
void Car_Player::ReadBombControl()
{
    // A car waiting to be revived drops nothing, and a press made then is not kept for afterwards.
    if (_revavingProcess)
        _guiBombPress = false;
    if (!_canBomb || _revavingProcess || !(Input::Pressed(Key::Space) || _guiBombPress))
        return;
    // Without a bomb fitted there is nothing to drop, as with none left. The press is spent on the warning, so
    // that a held button does not repeat it every frame.
    if (Bomb_Count <= 0 || !_isEquippedBomb) {
        _guiBombPress = false;
        Sound::PlayOneShot(kBombDenied, BombGeneratePoint ? BombGeneratePoint->Position() : Position());
        if (const Ref<HUD_Controller> hud = LevelHud())
            hud->Show_NoBombs();
        return;
    }
    _guiBombPress = false;
    GenerateBomb();
}

// Checks neither the reload nor the number of bombs left: ReadBombControl does that, and any other
// caller has to do it first. An unknown bomb id returns before anything is spent.
void Car_Player::GenerateBomb()
{
    const Bombs_Config::Bomb* design = Bombs_Config::Instance().GetBomb_ID(_currentBombID);
    if (!design)
        return;
    if (const Ref<Level_Controller> level = Level_Controller::Instance())
        level->Action_UseBomb();
    if (!_isTutorial) {
        --Bomb_Count;
        ShowBombs();
    }
    // With a pause of zero no reload is started and _canBomb stays true, so the next press can
    // drop another bomb.
    if (Bomb_TimeToNext > 0) {
        _canBomb = false;
        StartSequence(ReloadBomb());
    }

    const Vec3 point = BombGeneratePoint ? BombGeneratePoint->Position() : Position();
    if (const Ref<Bomb> bomb = Bomb::Place(design->type, point)) {
        bomb->setDmgBoss = true;
        bomb->SetEnemyDmg = true;
        bomb->SetCivilDmg = true;
        bomb->SetDmgPlayer = false;
        bomb->BombDropFromCar = this;
        // The targets, the owner and the figures of the fitted tier are all in place before the
        // delay and the collision check start, so neither can act on a half-prepared bomb.
        bomb->Init(design->GetUpgradeByTier(_currentBombTier));
        bomb->StartDelayToBoom();
        bomb->SetBombPlace_Effect();
        bomb->EnableCheckCollision();
    }
    Sound::PlayOneShot(kBombDeploy, point);
}

Sequence Car_Player::ReloadBomb()
{
    co_await Seconds(Bomb_TimeToNext);
    _canBomb = true;
}

// Moves the drift counter between its states. ReadTurnControls holds it at -1 during a turn; once
// both controls are released on the ground it is set to the number of steps to straighten, and
// StraightenDrift counts that down to 0. Leaving the ground resets it to 0, so a turn cut short by
// a jump is not straightened after landing.
void Car_Player::WatchDrift()
{
    if (OnGround()) {
        if (StabilizeOutDrift && !_pressedLeft && !_pressedRight && _stabilizeOutDrift_Counter < 0)
            _stabilizeOutDrift_Counter = StabilizeOutDrift_TimeInFrames;
    } else if (_stabilizeOutDrift_Counter >= -1) {
        _stabilizeOutDrift_Counter = 0;
    }
}

// Every physics step.

void Car_Player::OnStep()
{
    if (!IsActive() || !Level_Controller::IsGamePlay())
        return;
    if (!Level_Controller::IsPlayerCanTakeDmg() || IsShocked())
        return;

    // Read before the base step, so that the base step works with this step's turn requests and
    // not with those of the step before.
    ReadTurnControls();
    Car::OnStep();
    if (++_stepsSinceSlowingEnemies >= kStepsBetweenSlowingEnemies) {
        _stepsSinceSlowingEnemies = 0;
        SlowEnemiesAhead();
    }
    // The limit is compared with the squared speed, so the default of 50 stops the push at about
    // 7.1 units per second. SwitchReverse runs further down, so the push begins in the step after
    // reversing is switched on.
    if (goBack && OnGround() && SquaredSpeed() < GoBack_MaxSpeed && Body_RB)
        Body_RB->AddForce(-Forward() * GoBack_SpeedAcseleration, ForceMode::Acceleration);
    StraightenDrift();
    RunTurbo();
    if (PoliceBack_ON)
        TurnAbout();
    if (GoBack_ON)
        SwitchReverse();
    StabilizePitch();
}

// In the air or with the turns locked, the last values read stay in force, so a spin or a reverse
// under way is carried through a jump.
void Car_Player::ReadTurnControls()
{
    if (!OnGround() || _lockTurns)
        return;
    const bool busy = _policeBack || goBack;
    _pressedLeft = HeldLeft() || _guiLeftPress;
    _pressedRight = HeldRight() || _guiRightPress;
    // During a spin or a reverse the turn requests belong to TurnAbout and SwitchReverse. Copying
    // the controls here would ask for left and right at once, as both are held.
    if (!busy) {
        turnLeft = _pressedLeft;
        turnRight = _pressedRight;
    }
    if (_pressedLeft || _pressedRight)
        _stabilizeOutDrift_Counter = -1;
}

void Car_Player::TurnsLogicMAC()
{
    if (!OnGround() || _lockTurns)
        return;
    _pressedLeft = HeldLeft() || _guiLeftPress;
    _pressedRight = HeldRight() || _guiRightPress;
    turnLeft = _pressedLeft;
    turnRight = _pressedRight;
    if (_pressedLeft || _pressedRight)
        _stabilizeOutDrift_Counter = -1;
}

// Starts a spin when both controls are held and keeps it until one is let go. The direction is
// chosen only at the start: with left held first and right added, the last step recorded left, so
// the car turns left. If both go down in the same step nothing was held before, and it turns
// right.
void Car_Player::TurnAbout()
{
    const bool both = _pressedLeft && _pressedRight;
    if (!goBack && both) {
        if (!_policeBack) {
            // It spins towards the side that was held alone just before.
            _policeBack = true;
            turnLeft = _policeBack_lastPressedLeft;
            turnRight = !_policeBack_lastPressedLeft;
            turn_SmoothCounter = 1;
            currentMaxSpeed = PoliceBack_Speed;
        }
    } else if (!goBack) {
        // Runs in each step without a spin or a reverse, so a speed limit set elsewhere lasts only
        // until the next step here.
        _policeBack = false;
        currentMaxSpeed = MaxSpeed;
    }
    // Has to come after the start of the spin above, which needs the value from the step before.
    _policeBack_lastPressedLeft = (both && !goBack) || _pressedLeft;
}

// Runs after TurnAbout, so that a spin that has slowed the car enough can pass into reversing
// while both controls stay held. Letting go of either one ends the reverse and restores the normal
// speed limit.
void Car_Player::SwitchReverse()
{
    if (!(_pressedLeft && _pressedRight)) {
        goBack = false;
        currentMaxSpeed = MaxSpeed;
        return;
    }
    // This too compares the squared speed: the default of 1.5 means about 1.2 units per second.
    // Clearing the turn requests ends the spin's steering, so that the car backs up straight.
    if (!goBack && SquaredSpeed() < GoBack_SpeedToOn) {
        goBack = true;
        turnLeft = false;
        turnRight = false;
        currentMaxSpeed = GoBack_MaxSpeed;
    }
}

void Car_Player::StraightenDrift()
{
    if (!OnGround() || _stabilizeOutDrift_Counter <= 0 || !Body_RB)
        return;
    --_stabilizeOutDrift_Counter;
    const Vec3 velocity = Body_RB->Velocity();
    // A car at rest has no direction of travel, and normalizing a zero vector would divide by
    // zero.
    if (glm::dot(velocity, velocity) == 0)
        return;
    // With a level heading of unit length this is the sideways part of the speed, so the threshold
    // it is compared with is a speed and not an angle.
    const float drift = Cross(Forward(), velocity).y;
    const Vec3 offHeading = Normalized(velocity) - Forward();
    // Takes away part of the difference between the direction of travel and the heading. Heading
    // (0, 0, 1) and velocity (3, 0, 4) give a drift of 3 and a difference of (0.6, 0, -0.2); at
    // the default 0.5 the velocity becomes (2.7, 0, 4.1), which points closer to the heading.
    if (offHeading.x != 0 && offHeading.z != 0 && std::abs(drift) > StabilizeOutDrift_MinAngle)
        Body_RB->SetVelocity(velocity - offHeading * StabilizeOutDrift_Multiplier);
}

void Car_Player::StabilizePitch()
{
    if (OnGround() || !StabilizeON_FB)
        return;
    const Vec3 angles = Owner().EulerAngles();
    const float pitch = angles.x;
    // Steeply nose up or down it is left to fall as it will.
    if ((65 < pitch && pitch <= 90) || (270 < pitch && pitch <= 300))
        return;
    const float levelled =
        StabilizedAngle(pitch, StartAngelToStabilize_FB, MaxAngelToStabilize_FB, StabilizeMultiplier_FB);
    // Written back only if the pitch has changed, with yaw and roll kept as they were.
    if (levelled != pitch)
        Owner().SetEulerAngles({levelled, angles.y, angles.z});
}

// Falls back on the level's generator when none was set by SetEnemyGenerator. The fallback is
// looked up anew each time and not stored.
void Car_Player::SlowEnemiesAhead()
{
    Ref<EnemyGenerator> generator = _enemyGenerator;
    if (!generator) {
        if (const Ref<Level_Controller> level = Level_Controller::Instance())
            generator = level->Enemy_Generator;
    }
    if (!generator)
        return;
    const Vec3 position = Position();
    for (const Ref<Car_Enemy>& enemy : generator->GetAllEnemies()) {
        if (!enemy)
            continue;
        const Vec3 toEnemy = enemy->Position() - position;
        // The angle is measured to either side of the heading. With the defaults, an enemy 10
        // ahead and 5 to the side is about 11.2 away at about 27 degrees, within 14 and 50, and is
        // slowed.
        if (glm::length(toEnemy) < minDistToDecelerationEnemies &&
            Angle(Forward(), toEnemy) < angleToDecelerationEnemies)
            enemy->DoDeceleration(timeDeceleratingEnemies, substractSpeedDeceleratingEnemies);
    }
}

// Turbo.

void Car_Player::RunTurbo()
{
    // A held control chains the sections: the next one starts in the very step that finds the last
    // one over, before the test below, so the turbo does not drop out in between. Letting go or
    // running out of charge only prevents the next section; the current one still runs its full
    // time.
    if (!_turboSection.IsRunning() && Turbo_CurrentPercent > 0 && (HeldTurbo() || _guiTurboPress))
        _turboSection = StartSequence(RunTurboSection());

    // Leaving the ground ends a turbo in work together with its section. A section begun in the
    // air is left to run, and takes hold if the car lands before it is over.
    if (!OnGround() || !_turboSection.IsRunning()) {
        if (_turboInWork)
            StopTurbo();
        return;
    }
    OnTurboStart.Raise();
    if (Turbo_CurrentPercent > 0) {
        // At the default expense of 1 per step, a full charge of 100 lasts for 100 steps of turbo.
        if (!_isTutorial)
            Turbo_CurrentPercent -= Turbo_ExpensePercentPerFrame;
        ShowTurbo();
    }
    // Compared with the squared speed: the default of 500 stops the push at about 22.4 units per
    // second.
    if (SquaredSpeed() < Turbo_MaxSpeed)
        PushForward(Turbo_SpeedAcseleration);
    if (_turboInWork)
        return;
    // What follows is done once per run, not in each step. While the flag is set GetDmgByType
    // ignores hits, and the rotation stays locked until StopTurbo.
    _turboInWork = true;
    if (Body_RB)
        Body_RB->LockRotation(Axes::All);
    if (Turbo_Animator)
        Turbo_Animator->SetBool(GameConstants::AnimatorParam_IsOn, true);
    if (TurboBite)
        TurboBite->Show();
}

Sequence Car_Player::RunTurboSection()
{
    co_await Seconds(TurboSection_Time);
}

// Undoes all that RunTurbo set up, and may be called with no turbo running. Dropping the section
// matters: if it were still running, the next step on the ground would switch the turbo on again.
void Car_Player::StopTurbo()
{
    _turboSection.Stop();
    _turboSection = {};
    _turboInWork = false;
    if (Body_RB)
        Body_RB->LockRotation(Axes::None);
    if (Turbo_Animator)
        Turbo_Animator->SetBool(GameConstants::AnimatorParam_IsOn, false);
    OnTurboStop.Raise();
    if (TurboBite) {
        TurboBite->SetStartLightIntensity();
        TurboBite->Hide();
    }
}

// Supplies.

void Car_Player::CollectObject(CollectibleType type, float count)
{
    const Ref<HUD_Controller> hud = LevelHud();
    const auto showPickup = [&] {
        if (hud && hud->PickingBoosters)
            hud->PickingBoosters->AddPickingCollectibleToShowList(type, int(count));
    };
    switch (type) {
    case CollectibleType::Bomb:
        if (_isEquippedBomb) {
            Bomb_Count += int(count);
            showPickup();
            ReInitGUI();
        }
        break;
    case CollectibleType::Turbo:
        showPickup();
        TurboAdd(count);
        break;
    case CollectibleType::HP:
        // Never heals above full health: 90 of 100 with a pickup of 25 gives 100.
        HP_CurrentPoints = std::min(HP_CurrentPoints + count, HP_StartPoints);
        showPickup();
        ReInitGUI();
        break;
    default: return;
    }
    AddMission(Mission::BoostersCollect);
}

void Car_Player::TurboAdd(float percent)
{
    Turbo_CurrentPercent = std::min(Turbo_CurrentPercent + percent, kFullTurbo);
    ShowTurbo();
}

void Car_Player::AddMedkitHp(float points)
{
    HP_CurrentPoints += points;
    // Raised before the health is capped, so listeners get the full points of the medkit even if
    // only part of them fits.
    OnAddMedkitHp.Raise(points);
    HP_CurrentPoints = std::min(HP_CurrentPoints, HP_StartPoints);
    ReInitGUI();
}

void Car_Player::AddBomb(int count)
{
    Bomb_Count += count;
    ReInitGUI();
}

// Death.

void Car_Player::GetDmgByType(Ref<Object> attakerGO, DamageType damageType, float dmg, Ref<Car> attackerCar)
{
    // Each of these cases drops the hit before the base car sees it. The check for a pending
    // revive also keeps further hits from reaching TryRevive a second time.
    if (_unDeath || _revavingProcess || !Level_Controller::IsGamePlay() || _turboInWork ||
        !Level_Controller::IsPlayerCanTakeDmg())
        return;
    Car::GetDmgByType(std::move(attakerGO), damageType, dmg, std::move(attackerCar));
    ShowHealth();
    // The base car may already have declared the death while handling the hit; such a car is not
    // offered a revive.
    if (!IsDeath() && HP_CurrentPoints <= 0)
        TryRevive();
}

bool Car_Player::TryRevive(Action onRevive)
{
    Log("CarPlayer => TryRevive => #1");
    if (!ReviveCan) {
        Log("CarPlayer => TryRevive => DeathFunctional");
        DeathFunctional();
        return false;
    }
    Log("CarPlayer => TryRevive => #2");
    _revavingProcess = true;
    // Used up when the revive is offered, not when it is accepted. Revive does not give it back,
    // so the next loss of all health leads to DeathFunctional.
    ReviveCan = false;
    if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && level->Revive)
        level->Revive->Revive(std::move(onRevive));
    CanGo = false;
    SetArmed(false);
    if (Body_RB)
        Body_RB->SetKinematic(true);
    StopFlame();
    // Cancels a reload under way. No bomb can fall meanwhile, since ReadBombControl also checks
    // _revavingProcess, and a reload that ends later only sets the same flag again.
    _canBomb = true;
    return true;
}

// Reverses the freeze made by TryRevive and refills the car. The supplies are set before ReInitGUI
// so that the bars show the new values.
void Car_Player::Revive()
{
    _revavingProcess = false;
    CanGo = true;
    SetArmed(true);
    if (Body_RB)
        Body_RB->SetKinematic(false);
    Owner().SetActive(true);
    // Set, not added: a car that still had 25 bombs goes on with 10.
    Bomb_Count = kBombsAfterRevive;
    HP_CurrentPoints = HP_StartPoints;
    Turbo_CurrentPercent = kFullTurbo;
    if (CarGadgetsSystem)
        CarGadgetsSystem->Activate();
    ReInitGUI();
    // Keeps the heading but puts the car upright: angles of (20, 135, 170) become (0, 135, 0).
    Owner().SetEulerAngles({0, Owner().EulerAngles().y, 0});
    turnLeft = false;
    turnRight = false;
}

void Car_Player::DeathFunctional()
{
    Log("CarPlayer => DeathFunctional");
    Car::DeathFunctional();
    // Set to exactly zero, as the last hit may have taken the health below it, or the death may
    // have come without a hit.
    HP_CurrentPoints = 0;
    if (OnGetDmg)
        OnGetDmg(HP_StartPoints, 0);
    CanGo = false;
    if (TurboBite && TurboBite->IsBiting())
        TurboBite->BiteEnemy();
    if (Body_RB)
        Body_RB->SetKinematic(true);
    const Game::Scenes scene = Game::Instance().currentGameScene;
    if (scene == Game::Scenes::Level || scene == Game::Scenes::LevelTutorial) {
        if (const Ref<ArrowToTarget> arrow = ArrowToTarget::Instance())
            arrow->DisableArrow();
    }
}

// Sensing.

void Car_Player::OnGroundCollison(bool ground)
{
    Car::OnGroundCollison(ground);
    if (ground || IsDeath()) {
        _framesInAir = 0;
        return;
    }
    // Each call past the threshold adds one step's worth of time. A flight of 50 calls adds 20 of
    // them, and one of 30 or fewer adds nothing.
    if (++_framesInAir > kFramesBeforeFlightCounts)
        AddMission(Mission::FlyOnCar, Time::kDefaultStep);
}

void Car_Player::OnCollisionEnter(const Collision& collision)
{
    if (!Level_Controller::IsGamePlay() || _counterCollisionSound > 0)
        return;
    const Object& other = collision.other.Owner();
    if (!other.HasTag(Tags::kEnemy) && !other.HasTag(Tags::kCivil) && !other.HasTag(Tags::kWall))
        return;
    // Set only when a sound is played, so touching something without one of these tags does not
    // delay the next crash. OnFrame counts it down.
    _counterCollisionSound = kFramesBetweenHitSounds;
    Sound::PlayOneShotAttached(kHitSound, Owner());
}

// Equipment.

void Car_Player::ReinitEquipments(const BasePlayerModel& model)
{
    ReInitRams(model.GetSlotsBy(EquipmentType::Ram));
    ReInitBombs(model.GetSlotsBy(EquipmentType::Bomb));
    ReInitDrons(model.GetSlotsBy(EquipmentType::Drone));
    if (CarGadgetsSystem)
        CarGadgetsSystem->ReInit(model.GetSlotsBy(EquipmentType::Gadget));
    else if (const Ref<Car_Player_Gadgets> gadgets = Gadgets ? Gadgets : Get<Car_Player_Gadgets>())
        gadgets->ReInit(model.GetSlotsBy(EquipmentType::Gadget));
    ReInitTurrets(model.GetSlotsBy(EquipmentType::Turret));
}

void Car_Player::DestroyRams()
{
    // Goes through pointers to the members so that the references themselves are cleared, after
    // which IsExistRams answers false.
    for (Ref<AbstractRam>* ram : {&ramLeft, &ramRight}) {
        if (*ram)
            Destroy(&(*ram)->Owner());
        *ram = {};
    }
}

Sequence Car_Player::DestroyRamsLater()
{
    co_await Seconds(kSecondsToDestroyRams);
    DestroyRams();
}

void Car_Player::ReInitRams(const EquipmentSlots& slots)
{
    // Has to come first: a removal still waiting would otherwise destroy the rams that are mounted
    // below.
    _destroyRamAfterTimeCor.Stop();
    if (!Ram_Connector_L || slots.empty())
        return;
    const EquipmentSlot& slot = *slots.front();
    if (!slot.IsBusy()) {
        // Forgetting the id lets the same ram be fitted again during the delay: it no longer
        // matches, so the hidden pair is destroyed and a new one made.
        _createdRamId = kNoRam;
        if (ramLeft || ramRight) {
            for (const Ref<AbstractRam>& ram : {ramLeft, ramRight}) {
                if (ram)
                    ram->Show(false);
            }
            _destroyRamAfterTimeCor = StartSequence(DestroyRamsLater());
        }
        return;
    }
    const int id = slot.EquipmentData.id;
    if (id == _createdRamId)
        return;
    DestroyRams();
    _createdRamId = id;
    ramLeft = CreateRam(*Ram_Connector_L, id, slot.EquipmentData.tier, false);
    if (Ram_Connector_R)
        ramRight = CreateRam(*Ram_Connector_R, id, slot.EquipmentData.tier, true);
    for (const Ref<AbstractRam>& ram : {ramLeft, ramRight}) {
        if (!ram)
            continue;
        // One kill by a ram counts towards two missions, while those of drones and turrets count
        // only towards the general one.
        ram->onKill.Add(this, [](IActor&) {
            AddMission(Mission::EatsKills);
            AddMission(Mission::KillEnemies);
        });
    }
}

// Null for an unknown id, or if the template has no ram component, so callers check the result. In
// the test room the left template is used on both sides.
Ref<AbstractRam> Car::CreateRam(Object& connector, int id, int tier, bool isRight)
{
    const Gadgets_RamsConfig::Ram* design = Gadgets_RamsConfig::Instance().GetRam_ID(id);
    if (!design)
        return {};
    const bool right = isRight && Game::CurrentState() != GameState::TestRoom;
    const Template& path = right ? design->PathRight : design->PathLeft;
    Object& copy = Instantiate(path, connector.Position(), connector.Rotation(), connector);
    const Ref<AbstractRam> ram = copy.Get<AbstractRam>();
    if (ram)
        ram->Init(design->GetUpgradeByTier(tier));
    return ram;
}

// Only the first slot counts. Its id and tier are kept for GenerateBomb, and _isEquippedBomb
// decides whether ReadBombControl lets a bomb fall and whether the icon and the counter are shown.
void Car_Player::ReInitBombs(const EquipmentSlots& slots)
{
    _isEquippedBomb = !slots.empty() && slots.front()->IsBusy();
    if (_isEquippedBomb) {
        const EquipmentSlot& slot = *slots.front();
        _currentBombTier = slot.EquipmentData.tier;
        _currentBombID = slot.EquipmentData.id;
        const AbstractEquipment* design =
            EquipmentsManager::GetAbstractEquipmentBy(EquipmentType::Bomb, _currentBombID);
        if (BobmIco && design)
            BobmIco->sprite = design->Ico;
        if (BombCounter)
            BombCounter->SetText(std::to_string(Bomb_Count));
    }
    if (BobmIco)
        BobmIco->Owner().SetActive(_isEquippedBomb);
    if (BombCounter)
        BombCounter->Owner().SetActive(_isEquippedBomb);
}

// The pointer leads into DronPoints and is valid only until that vector changes. The point is not
// reserved here.
Car_Player::DronPoint* Car_Player::GetFreeDronePoint()
{
    const auto free = std::ranges::find_if(DronPoints, [](const DronPoint& point) { return !point.isConnectedDrone; });
    return free == DronPoints.end() ? nullptr : &*free;
}

void Car_Player::ReInitDrons(const EquipmentSlots& slots)
{
    const DronPoint* free = GetFreeDronePoint();
    if (!free || !free->point)
        return;
    // The point is looked up once, so all the drones made in this call start from the same place.
    const Vec3 spawn = free->point->Position();
    for (const EquipmentSlot* slot : slots) {
        if (!slot->IsBusy())
            continue;
        const Ref<Dron> dron =
            Level_Controller::CreateDron(spawn, Owner().Parent(), slot->EquipmentData.id, slot->EquipmentData.tier);
        if (!dron)
            continue;
        dron->onKill.Add(this, [](IActor&) { AddMission(Mission::KillEnemies); });
        // Both handlers go when the drone is deactivated, so that one put to use again later does
        // not report its kills here a second time.
        dron->onDeactive.Add(this, [this](Dron& gone) {
            gone.onKill.RemoveAll(this);
            gone.onDeactive.RemoveAll(this);
        });
    }
}

void Car_Player::ReInitTurrets(const EquipmentSlots& slots)
{
    if (!TopGunPlatform)
        return;
    TopGunPlatform->ReInit(slots);
    // Gone through only after ReInit, so that the handlers go to the guns of the new fitting.
    // Connectors without a gun are skipped.
    for (const Gun_RotatePlatform::ConnectorClass& connector : TopGunPlatform->Guns) {
        if (!connector.Gun)
            continue;
        connector.Gun->onKill.Add(this, [](IActor&) { AddMission(Mission::KillEnemies); });
        connector.Gun->onDeactive.Add(this, [this](Gun_Controller& gone) {
            gone.onKill.RemoveAll(this);
            gone.onDeactive.RemoveAll(this);
        });
    }
}

} // namespace brumvex
