/*
 * Finds one icon for a reward whose kind is known only at run time. The enumeration's type picks
 * the config table, and its value, `id` or both pick the entry there. The tables answer with a
 * pointer, which `IconOf` turns into a sprite.
 */
#include "game/core/config/ProxyEnumData.h"

#include "game/core/config/GameConstants.h"
#include "game/core/config/ResourcesConfig.h"
#include "game/garage/equipment/EquipmentsManager.h"
#include "game/level/LevelsConfig.h"
#include "game/rewards/GiftBoxesConfig.h"
#include "game/rewards/KeysConfig.h"
#include "game/vehicles/CarsData.h"

namespace brumvex {
namespace {

// The member pointer lets one null check serve entries whose icon fields are named differently,
// such as `Ico`, `ico` and `CardUpgIco`.
template <class Entry>
Sprite IconOf(const Entry* entry, Sprite Entry::*icon)
{
    return entry ? entry->*icon : Sprite();
}

} // namespace

Sprite ProxyEnumData::GetSpriteBy(AnyEnum enumType, int id)
{
    if (enumType.Is<GiftBox_Type>()) {
        return IconOf(GiftBoxesConfig::Instance().GetGiftBoxByType(enumType.As<GiftBox_Type>()),
                      &GiftBoxesConfig::GiftBox::Ico);
    }
    if (enumType.Is<ResourcesType>()) {
        return IconOf(ResourcesConfig::Instance().GetResourceByType(enumType.As<ResourcesType>()),
                      &ResourcesConfig::Resource::ico);
    }
    if (enumType.Is<GameConstants::StarEnum>())
        return GameConstants::Instance().starSprite;
    if (enumType.Is<Keys>())
        return IconOf(KeysConfig::Instance().GetByType(enumType.As<Keys>()), &KeysConfig::Key::ico);
    if (enumType.Is<EquipmentType>())
        return IconOf(EquipmentsManager::GetAbstractEquipmentBy(enumType.As<EquipmentType>(), id),
                      &AbstractEquipment::Ico);
    // Only `id` selects the car here; the value of the `Cards` enumeration plays no part.
    if (enumType.Is<Cards>())
        return IconOf(CarsData::Instance().GetCarData(id), &CarsData::Car::CardUpgIco);
    throw Error("Undefine enum type");
}

} // namespace brumvex
