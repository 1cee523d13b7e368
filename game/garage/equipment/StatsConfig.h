#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/content/Checks.h"
#include "engine/render/Sprite.h"
#include "game/core/toolkit/AbstractConfig.h"

namespace brumvex {

/// How each stat of an equipment design is shown.
struct StatsConfig : AbstractConfig<StatsConfig> {
    struct Stat {
        NESTED_ENUM(Type, Damage, HP, ExplotionForce, ExplotionRadius, ScrapsCount, ReloadSpeed, RadiusShooting,
                    Distance, Power, ShokedTime, ForcePush, ScrapDamage, TurboEnforcer, SpeedBooseter, Bombreplicator,
                    Shild, Multiplier, Effectivity = 100)

        std::string caption; ///< Text key
        Type type = Type::Damage;
        Sprite ico;
        Color color1, color2, color3; ///< For its row, from light to dark
        Where source;

        FIELDS(Stat, caption, type, ico, color1, color2, color3)
    };

    std::vector<Stat> stats;
    Where source;

    FIELDS(StatsConfig, stats)

    const Stat* GetStatByType(Stat::Type type) const;
    void Check(Faults& faults) const;
};

using StatType = StatsConfig::Stat::Type;

} // namespace brumvex
