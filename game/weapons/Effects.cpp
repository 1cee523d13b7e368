/*
 * Takes explosions and impact splashes from the pool, poses them and switches them on; it also
 * destroys objects whose time has run out. Either lookup may come back empty, and then nothing is
 * shown and the caller of the explosion gets an empty reference.
 */
#include "game/weapons/Effects.h"

#include "engine/scene/Register.h"
#include "game/core/toolkit/PoolV2.h"

namespace brumvex {

REGISTER_COMPONENT(Explotion)
REGISTER_COMPONENT(Projectile)
REGISTER_COMPONENT(DestroyOnTime)

Ref<Explotion> Explotion::Show(Pool::Exp kind, Vec3 position)
{
    if (kind == Pool::Exp::none)
        return {};
    Ref<Explotion> explosion = PoolV2::Instance().Explotions.Get(kind);
    if (!explosion)
        return {};
    // Placed before it is switched on, so that its particles start where it shows.
    explosion->Owner().SetPose(position, kNoRotation);
    explosion->Owner().SetActive(true);
    return explosion;
}

void Projectile::Show(Pool::ProjectilesImpacts kind, Vec3 position, Vec3 facing)
{
    if (kind == Pool::ProjectilesImpacts::none)
        return;
    const Ref<Projectile> impact = PoolV2::Instance().Projectiles.Get(kind);
    if (!impact)
        return;
    impact->Owner().SetPose(position, LookRotation(facing));
    impact->Owner().SetActive(true);
}

void DestroyOnTime::OnEnable()
{
    StartSequence(CountDown());
}

Sequence DestroyOnTime::CountDown()
{
    co_await Seconds(Time);
    // The whole object goes, not just this component.
    Destroy(Ref<Object>(&Owner()));
}

} // namespace brumvex
