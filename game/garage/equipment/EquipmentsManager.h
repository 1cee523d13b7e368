#pragma once

#include "game/garage/equipment/AbstractEquipment.h"

/// Reaches the five equipment tables by kind. Asking for the kind `None` is an `Error`.
namespace brumvex::EquipmentsManager {

/// Bombs, drones, gadgets, rams, then turrets.
EquipmentList AllTypesAbstractEquipments();
const IEquipmentsConfig& GetEquipmentsConfigByType(EquipmentType type);
EquipmentList GetAbstractEquipmentsByType(EquipmentType type);
/// Null if the kind has no such design.
const AbstractEquipment* GetAbstractEquipmentBy(EquipmentType type, int id);

/// The design of an item of the player's inventory.
template <class OwnedItem>
const AbstractEquipment* GetAbstractEquipmentBy(const OwnedItem& item)
{
    return GetAbstractEquipmentBy(item.type, item.configElemID);
}

/// Whether the tables have that design, and it has that tier.
bool HasDesign(const EquipmentData& item);
const Sprite& GetEquipmentIco(EquipmentType type);
int GetCountEquipmetsByType(EquipmentType type);
const AbstractEquipmentUpgrade& GetUpgradeBy(EquipmentType type, int id, int tier);
Object& CreateEquipmentOnlyArtGO(EquipmentType type, int id);
/// The designs of that rarity that need no more stars.
EquipmentList GetDroppable(Rarity rarity, int countStar);
/// Any of those. Null, with a logged error, if there is none.
const AbstractEquipment* GetRandomEquipmentBy(Rarity rarity, int countStar);

EquipmentList FilterByRarity(EquipmentList designs, Rarity rarity);
EquipmentList FilterByNeedStarsToUnlock(EquipmentList designs, int maxStars);
EquipmentList FilterByType(EquipmentList designs, EquipmentType type);
EquipmentList FilterByExludeType(EquipmentList designs, EquipmentType type);
EquipmentList FilterByUnlockType(EquipmentList designs, GadgetUnlockType unlockType);

/// The best that any design of the kind reaches at its last tier: the full width of a stat bar.
float GetMaxStatFromAllByType(EquipmentType type, StatType stat);
float GetLastUpgradeStatValue(const AbstractEquipment& design, StatType stat);

} // namespace brumvex::EquipmentsManager
