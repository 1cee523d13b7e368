/*
 * Finds the icon for a kind of bonus, with shop resources first translated to a bonus kind of the
 * same name. A kind without an entry is logged and gets the first icon.
 */
#include "game/core/config/IconsResources.h"

#include "game/core/toolkit/CustomExtensions.h"
#include "game/core/toolkit/DefineConfig.h"

namespace brumvex {

DEFINE_CONFIG(IconsResources)
DEFINE_CONFIG(RanksData)

const Sprite& IconsResources::GetIco(DailyBonusType type) const
{
    if (const Ico* entry = FindBy(Icons, &Ico::Type, type))
        return entry->Icon;
    LogError("!!! Error IconsResources !!!  type {}", EnumName(type));
    // With no icons at all, at() throws, as there is nothing to refer to.
    return Icons.at(0).Icon;
}

const Sprite& IconsResources::GetIco(PremiumShopConfig::ResourcesTypes type) const
{
    // A name that no bonus kind shares becomes Ruby, so this step itself logs nothing.
    return GetIco(EnumFromName<DailyBonusType>(EnumName(type)).value_or(DailyBonusType::Ruby));
}

void IconsResources::Check(Faults& faults) const
{
    // Goes through the kinds, not the list, so that a missing entry shows up as well as an empty
    // sprite.
    for (const DailyBonusType type : EnumValues<DailyBonusType>()) {
        const Ico* entry = FindBy(Icons, &Ico::Type, type);
        faults.Require(entry && entry->Icon, source, EnumName(type) + " has no icon");
    }
}

} // namespace brumvex
