#pragma once

#include "engine/content/Fields.h"
#include "game/core/config/GarageKinds.h"
#include "game/progress/OwnedEquipment.h"
#include "game/progress/Progress.h"
#include "game/progress/Records.h"

#include <vector>

namespace brumvex {

/// One page of the library.
struct Progress::ItemProgress {
    int id = 0; ///< Of the enemy or the equipment design
    bool isRewardTaked = false;
    int countKillsOrHaveItem = 0; ///< Enemies met, or items owned

    FIELDS(ItemProgress, id, isRewardTaked, countKillsOrHaveItem)

    bool isUnlocked(int countToOpen) const { return countKillsOrHaveItem >= countToOpen; }
    bool isUnlockedAndNotGetReward(int countToOpen) const { return isUnlocked(countToOpen) && !isRewardTaked; }
};

/// How much the player has seen of each enemy and each design. Look-ups give null if they find nothing.
struct Progress::LibraryProgress {
    using Items = Records<ItemProgress>;

    Items itemsEnemy;
    Items itemsGadjets;
    Items itemsDrons;
    Items itemsBombs;
    Items itemsTurrets;
    Items itemsRams;

    FIELDS(LibraryProgress, itemsEnemy, itemsGadjets, itemsDrons, itemsBombs, itemsTurrets, itemsRams)

    ItemProgress* GetItemFromTypeAndId(GarageLibraryVisualizeType type, int id) const;
    static ItemProgress* FinditemForId(const Items& items, int id) { return items.Find(&ItemProgress::id, id); }
    /// The list of one kind of equipment.
    Items* ItemsOf(EquipmentType type);

    void AddEquipment(const OwnedEquipment& item);
    void AddEnemy(int id);
    void CheatsAddAll();

    /// Some open page still holds its reward.
    bool IsHaveNottakenElement() const;
    static bool CheckList(const Items& items, GarageLibraryVisualizeType type);

    // These two give one entry for each that is designed, in the table's order, and keep what is known of them.
    void CheackItemsEnemy();
    static Items CheackItemsEquipment(const Items& items, const std::vector<int>& designIds);
};

} // namespace brumvex
