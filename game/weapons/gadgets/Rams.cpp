/*
 * Puts contact gadgets to work: a trigger callback narrows the touched collider down to a car or
 * another actor, hurts it, and starts whatever must pass before the next effect. `Init` copies the
 * numbers of one upgrade tier and sets `_active`. The bomber, pusher and shocker hold `_reloading`
 * through a sequence and ask `IsReady()` before they act, while the flamer limits just its
 * ignition and keeps scorching. The saw and the shovel have no reload and run frame timers for
 * their sound.
 */
#include "game/weapons/gadgets/Rams.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "engine/sound/Sound.h"
#include "game/audio/StudioEventEmitterController.h"
#include "game/core/Layers.h"
#include "game/core/config/GameConstants.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/Car.h"
#include "game/weapons/Effects.h"
#include "game/weapons/tables/Gadgets_RamsConfig.h"

namespace brumvex {

REGISTER_COMPONENT(Car_Bomber)
REGISTER_COMPONENT(Car_Pusher)
REGISTER_COMPONENT(Car_Flamer)
REGISTER_COMPONENT(Car_Shocker)
REGISTER_COMPONENT(Car_Saw)
REGISTER_COMPONENT(Ram_Drill)
REGISTER_COMPONENT(Ram_SnowShowel)

namespace {

using RamUpgrade = Gadgets_RamsConfig::Ram::Upgrade;

// The cast is unchecked, so each `Init` here must be given an upgrade from the rams' table;
// another kind would be read as if it had these fields.
const RamUpgrade& AsRamUpgrade(const AbstractEquipmentUpgrade& upgrade)
{
    return static_cast<const RamUpgrade&>(upgrade);
}

/// Cars, props and whatever else a blast may throw about.
constexpr LayerMask kBlastLayers{Layers::kEnemy,     Layers::kPassable,  Layers::kWall,        Layers::kBlastOnly,
                                 Layers::kBreakable, Layers::kLooseProp, Layers::kDestructible};

constexpr float kPushShowTime = 0.5f; ///< Seconds that the glove stays out
constexpr float kMinReload = 0.001f;
constexpr float kMinBlastDistance = 0.01f;

bool IsAlive(const Ref<Car>& car)
{
    return car && !car->IsDeath();
}

} // namespace

// The bomber.

void Car_Bomber::Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade)
{
    const RamUpgrade& upgrade = AsRamUpgrade(objectAbstractUpgrade);
    _dmgStart = upgrade.Damage;
    _timeReload = upgrade.TimeReload;
    ExplosionForce = upgrade.ForcePush;
    _active = true;
    Show(true);
}

void Car_Bomber::OnTriggerEnter(Collider& other)
{
    if (!IsReady())
        return;
    // In the test room the collider's own car is enough. In a level the car must also be known to
    // the level controller under the id of the collider's owner, so `FindCar` serves there as a
    // first filter.
    Ref<Car> target;
    if (InTestRoom())
        target = FindCar(other);
    else if (FindCar(other))
        target = Level_Controller::Instance()->TryGetCarByInstanceID(other.Owner().Id(), true, true, false);
    if (!target)
        return;
    Explode();
}

void Car_Bomber::Explode()
{
    StartSequence(Reload());

    const Vec3 center = ExpPoint ? ExpPoint->Position() : Position();
    Explotion::Show(ExplosionEffect, center);
    const bool inTestRoom = InTestRoom();
    for (const Ref<Collider>& hit : Physics::OverlapSphere(center, ExplosionRadius, kBlastLayers, kMaxHits)) {
        if (hit)
            Blast(*hit, center, inTestRoom);
    }
}

// Sorts one collider into three cases: a body without a known car is just pushed, a dead car in a
// level is left alone, and any other car is hurt and then pushed.
void Car_Bomber::Blast(Collider& hit, Vec3 center, bool inTestRoom)
{
    Ref<Car> car;
    if (inTestRoom) {
        if (hit.HasTag(Tags::kEnemy) || hit.HasTag(Tags::kCivil))
            car = hit.Owner().Get<Car>();
    } else if (const Ref<Level_Controller> level = Level_Controller::Instance()) {
        car = level->TryGetCarByInstanceID(hit.Owner().Id(), true, true, false);
    }

    if (!car) {
        if (const Ref<Body> body = hit.AttachedBody())
            body->AddExplosionForce(ExplosionForce, center, ExplosionRadius);
        return;
    }
    if (!inTestRoom && car->IsDeath())
        return;

    const float distance = std::clamp(Distance(Position(), car->Position()), kMinBlastDistance, ExplosionRadius);
    // Falls in a straight line with distance: with 100 damage and a radius of 2, a car 0.5 away
    // takes 100 - 0.5 * 100 / 2 = 75. The blast can touch a car whose origin lies beyond the
    // radius; the clamp makes that 0 instead of a negative damage.
    const float damage = _dmgStart - distance * _dmgStart / ExplosionRadius;
    if (inTestRoom)
        car->GetDmgByType(Ref<Object>(Owner()), DamageType::Ram, damage, {});
    else
        car->TakeDamage({}, DamageType::Ram, damage, KillReporter());
    if (car->Body_RB)
        car->Body_RB->AddExplosionForce(ExplosionForce, center, ExplosionRadius);
}

Sequence Car_Bomber::Reload()
{
    _reloading = true;
    Animate(GameConstants::AnimatorParam_IsReload, true);
    co_await Seconds(_timeReload);
    _reloading = false;
    Animate(GameConstants::AnimatorParam_IsReload, false);
}

// The pusher.

void Car_Pusher::Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade)
{
    const RamUpgrade& upgrade = AsRamUpgrade(objectAbstractUpgrade);
    _dmg = upgrade.Damage;
    _timeReload = upgrade.TimeReload;
    _forcePush = upgrade.ForcePush;
    _active = true;
    Show(true);
}

// Listens to the lasting touch, so a car that is still in contact when the reload ends is struck
// again without having to back off first.
void Car_Pusher::OnTriggerStay(Collider& other)
{
    if (!IsReady())
        return;
    const Ref<Car> car = FindCar(other);
    if (!IsAlive(car))
        return;
    if (car->Body_RB)
        car->Body_RB->AddForce(Owner().Forward() * _forcePush, ForceMode::Force);
    Animate(GameConstants::AnimatorParam_IsAttack, true);
    car->TakeDamage({}, DamageType::Ram, _dmg, KillReporter());
    StartSequence(Reload());
}

Sequence Car_Pusher::Reload()
{
    _reloading = true;
    co_await Seconds(kPushShowTime);
    Animate(GameConstants::AnimatorParam_IsAttack, false);
    if (_timeReload - kPushShowTime >= kMinReload)
        co_await Seconds(_timeReload);
    _reloading = false;
}

// The flamer.

void Car_Flamer::Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade)
{
    const RamUpgrade& upgrade = AsRamUpgrade(objectAbstractUpgrade);
    _dmgPerFrame = upgrade.Damage;
    _timeFlame = upgrade.Time;
    _timeReload = upgrade.TimeReload;
    _active = true;
    Show(true);
}

void Car_Flamer::OnEnable()
{
    // A `RekindleAfter` cut off before its last line would leave this set, and the flamer would
    // scorch but not ignite.
    _flamering = false;
    AbstractRam::OnEnable();
}

void Car_Flamer::OnTriggerStay(Collider& other)
{
    if (!_active)
        return;
    const Ref<Car> car = FindCar(other);
    if (!IsAlive(car))
        return;
    car->TakeDamage({}, DamageType::Flame, _dmgPerFrame, KillReporter());
    // The damage above falls on every call, while ignition waits for `_timeReload`. The flag
    // belongs to the gadget, not to the car, so a second car that comes in meanwhile is scorched
    // but not lit.
    if (_flamering)
        return;
    car->Flame(_timeFlame, _dmgPerFrame, flameType);
    StartSequence(RekindleAfter(_timeReload));
}

Sequence Car_Flamer::RekindleAfter(float seconds)
{
    _flamering = true;
    co_await Seconds(seconds);
    _flamering = false;
}

// The shocker.

void Car_Shocker::Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade)
{
    const RamUpgrade& upgrade = AsRamUpgrade(objectAbstractUpgrade);
    _dmgPerFrame = upgrade.Damage;
    _timeShock = upgrade.Time;
    _timeReload = upgrade.TimeReload;
    _active = true;
    Show(true);
}

void Car_Shocker::OnTriggerEnter(Collider& other)
{
    if (!IsReady())
        return;
    const Ref<Car> car = FindCar(other);
    if (!car)
        return;
    car->Shock(_timeShock, _dmgPerFrame);
    onShocked.Raise(*car);
    StartSequence(Recharge());
}

Sequence Car_Shocker::Recharge()
{
    _reloading = true;
    Animate("is_RECHARGE", true);
    co_await Seconds(_timeReload);
    _reloading = false;
    Animate("is_RECHARGE", false);
}

// The saw and the drill.

void Car_Saw::Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade)
{
    _dmgPerFrame = AsRamUpgrade(objectAbstractUpgrade).Damage;
    _active = true;
    Show(true);
}

void Car_Saw::OnTriggerStay(Collider& other)
{
    if (!_active || !StrikeActor(other, _dmgPerFrame))
        return;
    _isCollising = true;
    // Each strike starts the count over, so the sound drops `timeToOFF` after the last one: with
    // 0.5 and strikes up to second 2, just after 2.5.
    _curTime = 0;
    SetSound(1);
}

void Car_Saw::OnFrame()
{
    if (!_isCollising)
        return;
    _curTime += Time::Delta();
    if (_curTime <= timeToOFF)
        return;
    _isCollising = false;
    SetSound(0);
}

void Car_Saw::SetSound(float value) const
{
    if (studioEventEmitterController)
        studioEventEmitterController->StartChangingParamToVal(value);
}

// The shovel.

void Ram_SnowShowel::Init(const AbstractEquipmentUpgrade& objectAbstractUpgrade)
{
    _dmgPerFrame = AsRamUpgrade(objectAbstractUpgrade).Damage;
    _active = true;
    Show(true);
}

void Ram_SnowShowel::OnTriggerEnter(Collider& other)
{
    // The order counts: `StrikeActor` must run before the sound's flag is looked at, or a touch
    // during the pause would do no harm.
    if (!_active || !StrikeActor(other, _dmgPerFrame) || !_isCanPlayOneShot)
        return;
    Sound::PlayOneShot(refSound_Hit, Position());
    _isCanPlayOneShot = false;
    _curTime = 0;
}

void Ram_SnowShowel::OnFrame()
{
    if (_isCanPlayOneShot)
        return;
    // Runs between clangs alone: with a pause of 0.5, touches at 0, 0.3 and 0.6 seconds all
    // strike, but the one at 0.3 is silent.
    _curTime += Time::Delta();
    if (_curTime > timeToNextPlayOneShot)
        _isCanPlayOneShot = true;
}

} // namespace brumvex
