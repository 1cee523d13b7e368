/*
 * Counts what the player has met or owned, one list for each kind of enemy or equipment. A single
 * table ties each kind to its list, and look-ups, counting and the search for open rewards go
 * through it. Counting changes entries that already exist, so the lists have to be filled from the
 * designs first.
 */
#include "game/progress/LibrarySection.h"

#include "game/core/config/EnemiesConfig.h"
#include "game/garage/ConfigLibrary.h"

#include <algorithm>

namespace brumvex {
namespace {

using Library = Progress::LibraryProgress;

struct Shelf {
    GarageLibraryVisualizeType type;
    EquipmentType equipment;
    // A pointer to member, so one static table serves any library object through this->*.
    Library::Items Library::*items;
};

// A new kind needs a row here; without one, look-ups by its type find no list.
constexpr Shelf kShelves[] = {{GarageLibraryVisualizeType::Enemy, EquipmentType::None, &Library::itemsEnemy},
                              {GarageLibraryVisualizeType::Bomb, EquipmentType::Bomb, &Library::itemsBombs},
                              {GarageLibraryVisualizeType::Drone, EquipmentType::Drone, &Library::itemsDrons},
                              {GarageLibraryVisualizeType::Turret, EquipmentType::Turret, &Library::itemsTurrets},
                              {GarageLibraryVisualizeType::Ram, EquipmentType::Ram, &Library::itemsRams},
                              {GarageLibraryVisualizeType::Gadget, EquipmentType::Gadget, &Library::itemsGadjets}};

void CountOne(const Library::Items& items, int id)
{
    if (Progress::ItemProgress* entry = Library::FinditemForId(items, id))
        ++entry->countKillsOrHaveItem;
}

} // namespace

Progress::ItemProgress* Library::GetItemFromTypeAndId(GarageLibraryVisualizeType type, int id) const
{
    for (const Shelf& shelf : kShelves) {
        if (shelf.type == type)
            return FinditemForId(this->*shelf.items, id);
    }
    // Reached for a type without a shelf. An unknown id on a known shelf gives null without this
    // message.
    LogError("Item NULL");
    return nullptr;
}

Library::Items* Library::ItemsOf(EquipmentType type)
{
    for (const Shelf& shelf : kShelves) {
        // The enemy shelf carries None as its equipment, so without the second test an item of
        // type None would be counted among the enemies.
        if (shelf.equipment == type && type != EquipmentType::None)
            return &(this->*shelf.items);
    }
    return nullptr;
}

void Library::AddEquipment(const OwnedEquipment& item)
{
    if (const Items* items = ItemsOf(item.type))
        CountOne(*items, item.configElemID);
}

void Library::AddEnemy(int id)
{
    CountOne(itemsEnemy, id);
}

void Library::CheatsAddAll()
{
    for (const Shelf& shelf : kShelves) {
        for (ItemProgress& entry : this->*shelf.items)
            ++entry.countKillsOrHaveItem;
    }
}

bool Library::IsHaveNottakenElement() const
{
    return std::ranges::any_of(kShelves,
                               [this](const Shelf& shelf) { return CheckList(this->*shelf.items, shelf.type); });
}

bool Library::CheckList(const Items& items, GarageLibraryVisualizeType type)
{
    return std::ranges::any_of(items, [type](const ItemProgress& entry) {
        const auto* page = ConfigLibrary::Instance().GetItemFromTypeAndId(type, entry.id);
        // A page that opens at 10 counts with 10 or more, as long as its reward is not taken.
        // Entries without a page in the library table are passed over.
        return page && entry.isUnlockedAndNotGetReward(page->countForOpen);
    });
}

void Library::CheackItemsEnemy()
{
    std::vector<int> ids;
    for (const EnemiesConfig::EnemyData& enemy : EnemiesConfig::Instance().enemiesData)
        ids.push_back(enemy.id);
    itemsEnemy = CheackItemsEquipment(itemsEnemy, ids);
}

Library::Items Library::CheackItemsEquipment(const Items& items, const std::vector<int>& designIds)
{
    Items rebuilt;
    // With entries 3 and 1 and designs 1 and 2, the result is 1 with its old values, then a new 2;
    // entry 3 is dropped.
    for (const int id : designIds) {
        const ItemProgress* known = FinditemForId(items, id);
        rebuilt.push_back(known ? *known : ItemProgress{.id = id});
    }
    return rebuilt;
}

} // namespace brumvex
