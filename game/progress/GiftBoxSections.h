#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/content/Fields.h"
#include "game/core/config/Resources.h"
#include "game/progress/Progress.h"
#include "game/progress/Records.h"
#include "game/rewards/GiftBox_Type.h"

#include <string>

namespace brumvex {

struct Progress::GiftBox {
    int progressId = 0; ///< Unique, from 1
    GiftBox_Type type{};

    FIELDS(GiftBox, progressId, type)
};

/// Every unopened box that the player holds, in a slot or not.
struct Progress::IdentifiedGiftBoxesManeger {
    Event<int> onAddedBox; ///< With its progress id
    Event<> onRemovedBox;

    int maxId = 0; ///< The last id given out
    Records<GiftBox> giftBoxes;

    FIELDS(IdentifiedGiftBoxesManeger, maxId, giftBoxes)

    void Add(GiftBox_Type type);
    void RemoveById(int progressId);
    /// Null if there is none.
    GiftBox* FindById(int progressId) const { return giftBoxes.Find(&GiftBox::progressId, progressId); }
};

/// A place in the garage where one box unlocks over time, by the game clock.
struct Progress::SlotBoxUnlocking {
    NESTED_ENUM(State, LockedSlot = 0, WaitForBox = 1, UnlockingBox = 3, UnlockedBox = 4)

    static constexpr int UNDEFINE_BOX_ID = -1;
    /// A slot's reminders go out on the channel of its id plus this.
    static constexpr int kFirstChannel = 10;

    Event<> onUnlockedSlot;
    Event<int> onInsertedBox; ///< With the box's progress id
    Event<> onExtractedBox;
    Event<int> onUnlockedBox; ///< With the box's progress id

    bool isUnlocked = false; ///< The slot itself
    int progressId = 0;      ///< Its id in the table of slots
    bool isUnlockedBox = false;
    bool isBoxUnlockedWithAKey = false;
    int containsBoxId = UNDEFINE_BOX_ID;
    DateTime endTimeToUnlocked; ///< Before any videos
    DateTime startTimeToUnlocking;
    int substractSecondToUnlocked = 0; ///< Skipped by videos
    int idNotifications = 0;           ///< The box's reminder; 0 for none

    FIELDS(SlotBoxUnlocking, isUnlocked, progressId, isUnlockedBox, isBoxUnlockedWithAKey, containsBoxId,
           endTimeToUnlocked, startTimeToUnlocking, substractSecondToUnlocked, idNotifications)

    State CurrentState() const;
    bool IsExistBox() const { return containsBoxId != UNDEFINE_BOX_ID; }
    // An `Error` without a box.
    GiftBox_Type ContainsBoxType() const;
    Keys KeyTypeForUnlockBox() const;

    DateTime EndTimeToUnlockedWithSubtract() const;
    std::string TimeLeft() const;
    /// 0 when the box goes in and 1 when it unlocks, and not held within these.
    double ProgressUnlockingNormalized() const;

    /// Starts the timer and notes a reminder.
    void InsertBox(int boxId);
    /// Unlocks the box if its time is up. `needCheckNotifi` first moves the reminder to the shortened end.
    void CheckUnlocking(bool needCheckNotifi = false);
    void UnlockBox(bool withAKey = false);
    void ExtractBox();
    void UnlockSlot();

private:
    void ScheduleReminder();
    std::string ChannelName() const;
};

struct Progress::SlotsBoxUnlockingManager {
    Records<SlotBoxUnlocking> slots;

    FIELDS(SlotsBoxUnlockingManager, slots)

    void Add(int slotId) { slots.push_back({}).progressId = slotId; }
    void RemoveAt(int index) { slots.RemoveAt(std::size_t(index)); }
    bool IsExist(int slotId) const { return FindById(slotId) != nullptr; }
    // Null if there is none.
    SlotBoxUnlocking* FindById(int slotId) const { return slots.Find(&SlotBoxUnlocking::progressId, slotId); }
    /// The first that is unlocked and empty.
    SlotBoxUnlocking* FindFree() const;
};

} // namespace brumvex
