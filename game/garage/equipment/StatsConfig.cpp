/*
 * Looks up how a stat is shown and checks that the table is complete.
 */
#include "game/garage/equipment/StatsConfig.h"

#include "game/core/toolkit/DefineConfig.h"
#include "game/core/toolkit/TableRules.h"

namespace brumvex {

DEFINE_CONFIG(StatsConfig)

const StatsConfig::Stat* StatsConfig::GetStatByType(Stat::Type type) const
{
    return FindBy(stats, &Stat::type, type);
}

void StatsConfig::Check(Faults& faults) const
{
    // Uniqueness and the loop below together leave exactly one entry for each stat, so after a
    // check without faults GetStatByType finds an entry for every enum value.
    RequireUnique(faults, stats, &Stat::type, "the stat");
    for (const StatType type : EnumValues<StatType>())
        faults.Require(GetStatByType(type), source, fmt::format("the stat {} has no entry", EnumName(type)));
    for (const Stat& stat : stats)
        RequireText(faults, stat.source, stat.caption);
}

} // namespace brumvex
