/*
 * Strikes the first car found in a box, then falls idle until it has reloaded. `OnStep` counts
 * steps while the weapon is ready, looks for targets when the count is full, calls the subclass's
 * `Use` and starts `Reload`, which ends in `ReloadNow`. `_isReloaded` starts false, so nothing
 * happens until the first `ReloadNow`.
 */
#include "game/weapons/AreaWeapons.h"

#include "engine/scene/Register.h"
#include "game/core/behaviours/BoxBounds.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/vehicles/Car.h"
#include "game/vehicles/EntitiesEnurableHandler.h"

namespace brumvex {

REGISTER_COMPONENT(Flamer)
REGISTER_COMPONENT(Shocker)

void AbstractWeaponActionByBounds::ReloadNow()
{
    // Cuts short a reload under way, which would otherwise raise `onActive` a second time.
    _reloadCor.Stop();
    _isReloaded = true;
    onActive.Raise();
}

std::vector<Ref<IActor>> AbstractWeaponActionByBounds::CheckBaseValid() const
{
    using namespace EntitiesEnurableHandler;
    if (!IsInited()) {
        LogError("AbstractWeaponActionByBounds[{}] - CheckBaseValid can not be used because system not Inited!",
                 Owner().Name());
        return {};
    }
    if (!_boxBounds)
        return {};
    const Bounds zone = _boxBounds->GlobalWorldBounds();
    std::vector<Ref<IActor>> actors;
    for (IActor* actor : _funcGetActors() | FilterIsNull(false) | FilterByActorTypes(targetsTypes) | FilterByActive() |
                             FilterByDead(false) | FilterByIntersectsPhysicts(zone))
        actors.emplace_back(actor);
    return actors;
}

std::vector<Ref<Car>> AbstractWeaponActionByBounds::CheckValidTargets() const
{
    std::vector<Ref<Car>> cars;
    for (const Ref<IActor>& actor : CheckBaseValid()) {
        if (Car* car = dynamic_cast<Car*>(actor.Get()))
            cars.emplace_back(car);
    }
    return cars;
}

KillCallback AbstractWeaponActionByBounds::KillReporter()
{
    // Fire or shock can kill long after the strike, so the callback holds a `Ref` and tests it,
    // where a bare `this` could dangle.
    return [weapon = Ref<AbstractWeaponActionByBounds>(this)](IActor& victim) {
        if (Car* car = dynamic_cast<Car*>(&victim); car && weapon)
            weapon->onKill.Raise(*car);
    };
}

void AbstractWeaponActionByBounds::OnStep()
{
    if (!_isReloaded || !IsInited())
        return;
    // With 10 frames it looks on the 10th ready step, then the 20th. Steps during a reload do not
    // count, so a full 10 follow each reload too.
    if (++_steps != _framesToCheckTargets)
        return;
    _steps = 0;
    const std::vector<Ref<Car>> targets = CheckValidTargets();
    if (targets.empty() || !targets.front())
        return;
    Use(*targets.front());
    _reloadCor.Stop();
    _reloadCor = StartSequence(Reload());
}

Sequence AbstractWeaponActionByBounds::Reload()
{
    onDeActive.Raise();
    _isReloaded = false;
    // The time is asked for at each reload, so a model set in between takes effect at the next
    // one.
    co_await Seconds(TimeReload());
    ReloadNow();
}

void Flamer::Use(Car& target)
{
    target.Flame(_model.timeAction, _model.damagePerFrame, Pool::GFXs::burning_blazingFire_medium, KillReporter());
    onUse.Raise(target);
}

void Shocker::Use(Car& target)
{
    target.ShockEnemy(_model.timeShock, _model.damagePerFrame, KillReporter());
    onUse.Raise(target);
    const Ref<GFX> effect = PoolV2::Instance().GFXs.Get(_explotionType);
    // Without an effect the stun and `onUse` have still happened; only the show is lost.
    if (!effect)
        return;
    Object& object = effect->Owner();
    object.SetActive(true);
    if (_pointExplotion)
        object.SetPosition(_pointExplotion->Position());
}

} // namespace brumvex
