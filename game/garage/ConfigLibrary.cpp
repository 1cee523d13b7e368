/*
 * Finds library entries by kind and id, and checks that each list matches the game's data. The
 * enemy list is held against EnemiesConfig and each equipment list against the designs of its
 * kind, with the same comparison for both.
 */
#include "game/garage/ConfigLibrary.h"

#include "game/core/config/EnemiesConfig.h"
#include "game/core/toolkit/DefineConfig.h"
#include "game/garage/equipment/EquipmentsManager.h"

namespace brumvex {

DEFINE_CONFIG(ConfigLibrary)

namespace {

/// The list must have exactly these entries.
void CheckList(Faults& faults, const ConfigLibrary::ListItems& list, const std::set<int>& ids)
{
    // Three rules together make the match exact. For the ids 1, 2, 3 and entries 1, 2, 2, 4, this
    // line reports the second 2, the first loop the missing 3, and the last loop the surplus 4.
    RequireUnique(faults, list.items, &ConfigLibrary::LibrariItem::id, "the id");
    for (const int id : ids) {
        faults.Require(FindBy(list.items, &ConfigLibrary::LibrariItem::id, id), list.source,
                       fmt::format("the id {} has no library entry", id));
    }
    for (const ConfigLibrary::LibrariItem& item : list.items)
        faults.Require(ids.contains(item.id), item.source, fmt::format("nothing has the id {}", item.id));
}

} // namespace

const ConfigLibrary::LibrariItem* ConfigLibrary::GetItemFromTypeAndId(GarageLibraryVisualizeType type, int id) const
{
    const auto in = [id](const ListItems& list) { return FindBy(list.items, &LibrariItem::id, id); };
    switch (type) {
    case GarageLibraryVisualizeType::Gadget: return in(GadgetsCFG);
    case GarageLibraryVisualizeType::Ram: return in(RamsCFG);
    case GarageLibraryVisualizeType::Turret: return in(TurretsCFG);
    case GarageLibraryVisualizeType::Drone: return in(DronesCFG);
    case GarageLibraryVisualizeType::Bomb: return in(BombsCFG);
    case GarageLibraryVisualizeType::Enemy: return in(EnemyCFG);
    // Only a kind without a list is logged here. An id that is missing from a known list gives
    // null with no message from this function, so callers must test the result.
    default: LogError("Item NULL"); return nullptr;
    }
}

const ConfigLibrary::ListItems& ConfigLibrary::GetListItemsByType(EquipmentType equipmentType) const
{
    switch (equipmentType) {
    case EquipmentType::Bomb: return BombsCFG;
    case EquipmentType::Drone: return DronesCFG;
    case EquipmentType::Gadget: return GadgetsCFG;
    case EquipmentType::Turret: return TurretsCFG;
    case EquipmentType::Ram: return RamsCFG;
    default: throw Error("Ubdefined type: " + EnumName(equipmentType));
    }
}

void ConfigLibrary::Check(Faults& faults) const
{
    std::set<int> enemies;
    for (const EnemiesConfig::EnemyData& enemy : EnemiesConfig::Instance().enemiesData)
        enemies.insert(enemy.id);
    CheckList(faults, EnemyCFG, enemies);

    for (const EquipmentType type : kEquipmentTypes) {
        // A fresh set for each kind, so designs of different kinds may share an id.
        std::set<int> designs;
        for (const AbstractEquipment* design : EquipmentsManager::GetAbstractEquipmentsByType(type))
            designs.insert(design->ID);
        // GetListItemsByType throws for a kind that it has no case for, so a kind added to
        // kEquipmentTypes needs a list and a case there first.
        CheckList(faults, GetListItemsByType(type), designs);
    }
}

} // namespace brumvex
