#pragma once

#include "game/core/toolkit/Pool.h"
#include "game/core/toolkit/PoolElement.h"

// The pooled sights of a fight. Their templates switch them off again.
namespace brumvex {

class Explotion : public GFX {
public:
    bool magnetizeToPointGround = false; ///< A bullet shows it on the ground, if that is near

    FIELDS(Explotion, magnetizeToPointGround)

    /// Empty for `none`.
    static Ref<Explotion> Show(Pool::Exp kind, Vec3 position);
};

/// The splash where a shot has struck.
class Projectile : public GFX {
public:
    /// Shows nothing for `none`.
    static void Show(Pool::ProjectilesImpacts kind, Vec3 position, Vec3 facing);
};

/// Destroys its object some time after it was switched on.
class DestroyOnTime : public Component {
public:
    float Time = 1; ///< Seconds

    FIELDS(DestroyOnTime, Time)

private:
    void OnEnable() override;
    Sequence CountDown();
};

} // namespace brumvex
