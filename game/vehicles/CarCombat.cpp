/*
 * Hits on a car pass through TakeDamage into GetDmgByType, which filters them, lowers
 * HP_CurrentPoints and, when that reaches zero, runs DeathFunctional and CreditKill. Shocks and
 * fires are sequences that feed the same path frame by frame without an attacker. DeathFunctional
 * sets _isDeath, which TakeDamage and the running sequences check, then disarms the car, ends its
 * effects and starts BreakApart. Subclasses override GetDmgByType and DeathFunctional, so the
 * order inside these two matters to them as well.
 */
#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/render/Particles.h"
#include "game/core/Game.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/hud/HUD_Controller.h"
#include "game/hud/HUD_Facade.h"
#include "game/hud/HUD_Shauts.h"
#include "game/level/Level_Controller.h"
#include "game/rewards/WeeklyMissions_Manager.h"
#include "game/vehicles/Actor.h"
#include "game/vehicles/Car.h"
#include "game/vehicles/parts/Car_OnCar_Effect.h"
#include "game/vehicles/parts/Scraps.h"
#include "game/vehicles/parts/Sensors.h"
#include "game/vehicles/player/Car_Player_Gadgets.h"
#include "game/vehicles/player/Car_Player_TurboBite.h"
#include "game/weapons/Car_Gadget.h"
#include "game/weapons/Effects.h"
#include "game/weapons/gadgets/Gadgets.h"
#include "game/weapons/guns/Gun_RotatePlatform.h"

namespace brumvex {

namespace {

constexpr float kBiteScrapsSeconds = 0.5f;
/// The centre of the push that blows a dead car apart lies this far below it.
constexpr float kScrapsCentreDepth = 3;

using Mission = WeeklyMissions_Manager::Type;

void AddMission(Mission mission)
{
    WeeklyMissions_Manager::Instance().AddMissionAction(mission, 1);
}

/// Who may not hurt whom: bosses and their minions spare each other, and enemies spare both.
bool IsAlly(ActorType attacker, ActorType victim)
{
    using enum ActorType;
    // The rule is one-way for enemies: an Enemy cannot hurt a Boss, yet a Boss can hurt an Enemy.
    // An attacker of None matches nothing here, so damage without an attacker gets through.
    return (attacker == Minion && victim == Boss) || (attacker == Boss && victim == Minion) ||
           (attacker == Enemy && (victim == Boss || victim == Minion));
}

// Decides whether BreakApart throws the scraps with force. Ram and Flame are not listed, so a car
// killed by either falls apart without the push.
bool BlowsApart(DamageType damageType)
{
    using enum DamageType;
    return damageType == Eat || damageType == Bomb || damageType == Bullet || damageType == EatTuboBite;
}

} // namespace

void Car::TakeDamage(Ref<IActor> attacker, DamageType damageType, float damage, KillCallback onKill)
{
    // A dead car takes no more damage, so its onKill cannot run for a later hit.
    if (_isDeath) {
        LogHitOnDeadActor(Owner());
        return;
    }
    // An attacker that is not a Car becomes null here and is then treated like no attacker.
    const Ref<Car> attackerCar = dynamic_cast<Car*>(attacker.Get());
    GetDmgByType({}, damageType, damage, attackerCar);
    // _isDeath was false on entry, so true here means that this hit killed the car.
    if (onKill && _isDeath)
        onKill(*this);
}

void Car::GetDmgByType(Ref<Object> /*attakerGO*/, DamageType damageType, float dmg, Ref<Car> attackerCar)
{
    // Out of play, or for a damage type listed in immunityDamageType, the hit has no effect: no
    // sparks, no HP loss and no shield call.
    if (!Level_Controller::IsGamePlay() ||
        std::ranges::find(immunityDamageType, damageType) != immunityDamageType.end())
        return;

    const ActorType attacker = attackerCar ? attackerCar->CurrentActorType() : ActorType::None;
    const ActorType victim = _currentActorType;
    if (IsAlly(attacker, victim))
        return;
    // The attacking enemy's own figure for this kind of victim replaces the incoming one. This
    // comes before the shield call, so the shield is given the replaced figure.
    if (attacker == ActorType::Enemy && (victim == ActorType::Civil || victim == ActorType::Enemy))
        dmg = attackerCar->DamageAgainst(victim, dmg);
    if (CarGadgetsSystem && CarGadgetsSystem->car_Powershield)
        CarGadgetsSystem->car_Powershield->SetDamageToShield(dmg);

    // Clamped at zero: 10 points hit for 25 leave 0, not -15, so the HP bars never get a negative
    // share from this.
    HP_CurrentPoints = std::max(0.0f, HP_CurrentPoints - dmg);
    StartPlayingBiteScraps();
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (victim == ActorType::Player && dmg > 0 && level)
        level->Action_SetDamageToPlayer();

    // The _isDeath test also covers callers that skip TakeDamage; without it a second hit would
    // run the death again.
    if (_isDeath || HP_CurrentPoints > 0)
        return;
    // Recorded before DeathFunctional because the BreakApart it starts chooses between a push and
    // a plain fall from this value.
    _lastDamageTypeToDeath = damageType;
    // A player at zero HP is not put through DeathFunctional here, so this step leaves its
    // _isDeath unchanged.
    if (victim != ActorType::Player)
        DeathFunctional();
    const GameState state = Game::CurrentState();
    if (state != GameState::Garage && state != GameState::TestRoom)
        CreditKill(damageType, attacker);
}

// Reports a kill to the level and the weekly missions by damage type, attacker and victim. Pairs
// that match no branch count for nothing, which includes a Player, Boss or Minion victim and a
// death by Flame.
void Car::CreditKill(DamageType damageType, ActorType attacker)
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level)
        return;
    using enum ActorType;
    const ActorType victim = _currentActorType;
    switch (damageType) {
    // Shock ticks arrive as Eat with no attacker, so the attacker is None and a car killed by a
    // shock earns no credit.
    case DamageType::Eat:
        if (attacker == Enemy && victim == Civil) {
            level->Action_CivilKilledByEnemy(Owner());
        } else if (attacker == Player && victim == Enemy) {
            level->Action_EnemyKilledByPlayer();
            AddMission(Mission::EatsKills);
        } else if (attacker == Player && victim == Civil) {
            level->Action_CivilKilledByPlayer();
            AddMission(Mission::EatsKills);
        }
        break;
    case DamageType::Bomb:
        // A bomb kill counts whoever the attacker was. When it was the Player, the level gets two
        // calls for one enemy: the general one and the one for bombs.
        if (victim == Enemy) {
            level->Action_EnemyKilledByPlayer();
            AddMission(Mission::BombKills);
            if (attacker == Player)
                level->Action_EnemyKilled_ByPlayer_ByBombs();
        } else if (victim == Civil) {
            level->Action_CivilKilledByPlayer();
            AddMission(Mission::BombKills);
        }
        break;
    case DamageType::Ram:
        if (attacker == Player && victim == Enemy)
            level->Action_EnemyKilledByPlayer();
        else if (attacker == Player && victim == Civil)
            level->Action_CivilKilledByPlayer();
        break;
    case DamageType::Bullet:
        if (attacker == Player && victim == Enemy)
            level->Action_EnemyKilled_ByPlayer_ByGun();
        break;
    case DamageType::EatTuboBite:
        if (victim == Enemy) {
            level->Action_EnemyKilled_ByPlayer_ByMegaBite();
            AddMission(Mission::EatsKills);
        }
        break;
    default: break;
    }
}

// A turbo bite comes on top of the ordinary bite. The victim's death is checked after BiteEnemy,
// so a victim already dead by then gets no further hit.
void Car::EatAction(IActor& actor)
{
    if (TurboBite && TurboBite->IsBiting()) {
        TurboBite->BiteEnemy();
        const Ref<Level_Controller> level = Level_Controller::Instance();
        if (level && level->HUD && level->HUD->HUD && level->HUD->HUD->Shauts)
            level->HUD->HUD->Shauts->ShowTurboBite();
    }
    if (!actor.IsDeath())
        actor.TakeDamage(this, DamageType::Eat, EatDmgPerFrame);
}

// Shocks and fires.

void Car::Shock(float seconds, float damagePerFrame, KillCallback onKill)
{
    // A shock during a shock is dropped; it neither extends nor strengthens the first.
    if (shocked)
        return;
    // ShokerPercent scales both time and damage: at 50, a shock of 4 seconds and 2 per frame
    // becomes 2 seconds and 1 per frame.
    StartSequence(BeShocked(seconds / 100 * ShokerPercent, damagePerFrame / 100 * ShokerPercent, std::move(onKill)));
}

void Car::ShockEnemy(float seconds, float damagePerFrame, KillCallback onKill)
{
    // While this car is in a turbo bite it cannot be shocked through this method.
    if (TurboBite && TurboBite->IsBiting())
        return;
    Shock(seconds, damagePerFrame, std::move(onKill));
}

Sequence Car::BeShocked(float seconds, float damagePerFrame, KillCallback onKill)
{
    // Marked at once, so that a second shock in the same frame finds the car stunned.
    shocked = true;
    SetArmed(false);
    if (const Ref<GFX> gfx = PoolV2::Instance().GFXs.Get(Pool::GFXs::GFX_shockCharges_blue)) {
        if (const Ref<Car_OnCar_Effect> effect = gfx->Get<Car_OnCar_Effect>()) {
            // Kept in a field so that EndEffects can end it if the car dies in the middle of the
            // shock.
            _shockerEffect = effect;
            gfx->Owner().SetActive(true);
            effect->Init(Owner());
            co_await NextFrame();
            if (effect)
                effect->SetOn(true);
        }
    }

    if (damagePerFrame <= 0) {
        co_await Seconds(seconds);
    } else {
        // Damage is per frame, not per second: 2 seconds at 60 frames a second make about 120
        // hits. Time runs down even out of play, unlike in Burn.
        while (seconds > 0 && !_isDeath) {
            seconds -= Time::Delta();
            TakeDamage({}, DamageType::Eat, damagePerFrame, onKill);
            co_await NextFrame();
        }
    }

    // Death inside the loop has already ended the effect through EndEffects and cleared the field,
    // hence the check.
    if (_shockerEffect)
        _shockerEffect->End();
    _shockerEffect = {};
    shocked = false;
    // A car that died while stunned must keep the jaws and rams that Disarm switched off.
    if (!_isDeath)
        SetArmed(true);
}

void Car::Flame(float time, float damagePerFrame, Pool::GFXs flame, KillCallback onKill)
{
    // Both tests are needed: a fire runs without an effect when the pool supplies none, and the
    // effect alone may still be held.
    if (_flameEffect || _flameDelayerCor.IsRunning())
        return;
    _flameDelayerCor = StartSequence(Burn(time, damagePerFrame, flame, std::move(onKill)));
}

Sequence Car::Burn(float seconds, float damagePerFrame, Pool::GFXs flame, KillCallback onKill)
{
    // The flame hangs on FlameConnector; a car without one does not burn and takes no fire damage.
    if (!FlameConnector)
        co_return;
    if (const Ref<GFX> gfx = PoolV2::Instance().GFXs.Get(flame)) {
        if (const Ref<Car_OnCar_Effect> effect = gfx->Get<Car_OnCar_Effect>()) {
            _flameEffect = effect;
            gfx->Owner().SetActive(true);
            effect->Init(FlameConnector);
            co_await NextFrame();
            if (effect)
                effect->SetOn(true);
        }
    }
    while (true) {
        // Tested before the damage, so a fire of 0 seconds never hurts. With 0.05 seconds and
        // frames of 0.02, the car is hit three times (0.03, 0.01, -0.01 left) and the fourth pass
        // ends the fire.
        if (seconds <= 0 || _isDeath) {
            StopFlame();
            co_return;
        }
        // Out of play the fire neither hurts nor burns down.
        if (Level_Controller::IsGamePlay()) {
            TakeDamage({}, DamageType::Flame, damagePerFrame, onKill);
            seconds -= Time::Delta();
        }
        co_await NextFrame();
    }
}

void Car::StopFlame()
{
    _flameDelayerCor.Stop();
    TryDisableFlameEffect();
}

void Car::TryDisableFlameEffect()
{
    if (_flameEffect)
        _flameEffect->End();
    _flameEffect = {};
}

// Ends what is visible but leaves the sequences running; their damage loops stop by themselves
// once they see _isDeath.
void Car::EndEffects()
{
    if (_shockerEffect)
        _shockerEffect->End();
    _shockerEffect = {};
    TryDisableFlameEffect();
}

// Arms.

void Car::SetJawsActive(bool active)
{
    if (EatTrigger)
        EatTrigger->Activate(active);
}

// Switches jaws and rams together and leaves the guns alone, so a shocked car's gun platforms are
// not touched by it.
void Car::SetArmed(bool armed)
{
    SetJawsActive(armed);
    for (const Ref<AbstractRam>& ram : {ramLeft, ramRight}) {
        if (ram)
            ram->Owner().SetActive(armed);
    }
}

// Goes further than SetArmed by stopping the guns too; a later SetArmed(true) does not start them
// again.
void Car::Disarm()
{
    SetArmed(false);
    for (const Ref<Gun_RotatePlatform>& platform : {TopGunPlatform, ConstructGunPlatform}) {
        if (platform)
            platform->ActivateGuns(false);
    }
}

// Sparks and death.

void Car::StartPlayingBiteScraps()
{
    // While time is left from an earlier hit the sparks are not restarted, so damage on every
    // frame does not replay them each time. The first particle system is required, the second
    // optional.
    if (_biteScrapsTimeLeft > 0 || !BiteScrapsParticleSystem)
        return;
    if (Game::CurrentState() != GameState::Level || !Level_Controller::IsGamePlay())
        return;
    _biteScrapsTimeLeft = kBiteScrapsSeconds;
    for (const Ref<Particles>& sparks : {BiteScrapsParticleSystem, BiteScrapsParticleSystem2}) {
        if (!sparks)
            continue;
        sparks->Owner().SetActive(true);
        sparks->Play();
    }
}

void Car::StopPlayingBiteScraps()
{
    if (!BiteScrapsParticleSystem)
        return;
    // Cleared so that the next hit can start sparks at once.
    _biteScrapsTimeLeft = 0;
    for (const Ref<Particles>& sparks : {BiteScrapsParticleSystem, BiteScrapsParticleSystem2}) {
        if (sparks)
            sparks->Stop();
    }
}

void Car::SetExplotionEffect(Vec3 point) const
{
    if (Explosion_effect != Pool::Exp::none)
        Explotion::Show(Explosion_effect, point);
}

void Car::DeathFunctional()
{
    // Raised while _isDeath is still false, so listeners see the car as not yet dead.
    onDead.Raise();
    _isDeath = true;
    Disarm();
    StopPlayingBiteScraps();
    // Moved out of the field before the call, so it runs once and the callback may set a new
    // OnDeath without it being overwritten.
    if (DeathCallback onDeath = std::exchange(OnDeath, {}))
        onDeath(*this);
    EndEffects();
    if (Scraps_Container)
        StartSequence(BreakApart());
}

Sequence Car::BreakApart()
{
    const float force = Scraps_Force;
    // Taken before the wait, so the push starts from where the car died. A car at height 1 gets a
    // centre at height -2, which drives the scraps upwards.
    const Vec3 centre = Position() - kUp * kScrapsCentreDepth;
    const float radius = Scraps_Radius;

    for (const Ref<Object>& part : Scraps_ListOff) {
        if (part)
            part->SetActive(false);
    }
    Scraps_Container->SetActive(true);
    SetExplotionEffect(Position());
    co_await NextFrame();

    const bool isPlayer = _currentActorType == ActorType::Player;
    // The player's car is blown apart whatever killed it; others depend on BlowsApart.
    const bool blown = isPlayer || BlowsApart(_lastDamageTypeToDeath);
    for (const Ref<Car_Scrap>& scrap : Scraps) {
        if (!scrap)
            continue;
        if (blown)
            scrap->Init(force, centre, radius, isPlayer);
        else
            scrap->Init();
    }
}

} // namespace brumvex
