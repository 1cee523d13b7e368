/*
 * Runs the player's gift boxes and the garage slots that unlock them. The box manager owns the
 * boxes, and a slot refers to its box only by progress id, looking up kind and design when needed.
 * A box passes through InsertBox, which starts the timer, CheckUnlocking, which must be called for
 * the time to take effect, UnlockBox and ExtractBox. The slot's state is worked out from its flags
 * and box id and is not stored.
 */
#include "game/progress/GiftBoxSections.h"

#include "game/core/Game.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/progress/GameSection.h"
#include "game/rewards/GiftBoxesConfig.h"
#include "game/services/notifications/NotificationWrapper.h"

namespace brumvex {
namespace {

using Slot = Progress::SlotBoxUnlocking;

constexpr const char* kReminderTitle = "Brumvex 3D";

// Throws both for an id the player doesn't hold and for a kind without a design, so callers can
// use the reference unchecked.
const GiftBoxesConfig::GiftBox& DesignOfBox(int boxId)
{
    const Progress::GiftBox* box = Progress::identifiedGiftBoxesManager().FindById(boxId);
    const auto* design = box ? GiftBoxesConfig::Instance().GetGiftBoxByType(box->type) : nullptr;
    if (!design)
        throw Error(fmt::format("The player holds no gift box {} of a known kind", boxId));
    return *design;
}

/// The player's first boxes take short times from a list, whatever their kind.
double TakeUnlockingSeconds(const GiftBoxesConfig::GiftBox& design)
{
    const std::vector<float>& firstTimes = GameConstants::Instance().LevelsTimePickLocking;
    int& lastUsed = Progress::game().LevelTimePickLockingGiftBox;
    // The counter starts at -1, so a list of three times serves three boxes with entries 0, 1 and
    // 2, and the fourth takes its design's time. std::ssize is signed, which lets an empty list
    // give -1 and go straight to the design.
    if (lastUsed >= std::ssize(firstTimes) - 1)
        return design.TimeToTakeGiftBox;
    // Each call uses up an entry, so call this once per inserted box.
    return firstTimes.at(++lastUsed);
}

} // namespace

Selection<Progress::GiftBox> Progress::GetNotUnlockingBoxes()
{
    return FilterNotUnlockingBoxes(identifiedGiftBoxesManager().giftBoxes);
}

Selection<Progress::GiftBox> Progress::FilterNotUnlockingBoxes(const Selection<GiftBox>& giftBoxes)
{
    return giftBoxes.Where([](const GiftBox& box) {
        // A box that is already unlocked but still in its slot is left out too, until ExtractBox
        // clears the id.
        return !slotsBoxUnlockingManager().slots.Find(&Slot::containsBoxId, box.progressId);
    });
}

void Progress::IdentifiedGiftBoxesManeger::Add(GiftBox_Type type)
{
    giftBoxes.push_back({++maxId, type});
    onAddedBox.Raise(maxId);
}

void Progress::IdentifiedGiftBoxesManeger::RemoveById(int progressId)
{
    if (const GiftBox* box = FindById(progressId)) {
        giftBoxes.Remove(*box);
        // Raised after the removal, so listeners find the list without the box. An unknown id
        // raises nothing.
        onRemovedBox.Raise();
    }
}

Slot* Progress::SlotsBoxUnlockingManager::FindFree() const
{
    return slots.FindIf([](const Slot& slot) { return slot.CurrentState() == Slot::State::WaitForBox; });
}

Slot::State Slot::CurrentState() const
{
    // The order matters: a locked slot reports itself locked whatever else it holds, and
    // isUnlockedBox counts only while there is a box.
    if (!isUnlocked)
        return State::LockedSlot;
    if (!IsExistBox())
        return State::WaitForBox;
    return isUnlockedBox ? State::UnlockedBox : State::UnlockingBox;
}

GiftBox_Type Slot::ContainsBoxType() const
{
    return DesignOfBox(containsBoxId).GiftBoxType;
}

Keys Slot::KeyTypeForUnlockBox() const
{
    return DesignOfBox(containsBoxId).KeyUnlock;
}

DateTime Slot::EndTimeToUnlockedWithSubtract() const
{
    // The stored end stays fixed and only the skipped seconds grow. An end of 12:00 with 600
    // seconds skipped gives 11:50.
    return endTimeToUnlocked.AddSeconds(-substractSecondToUnlocked);
}

std::string Slot::TimeLeft() const
{
    return GameFuncs::GetStrTimeLeft(brumvex::Game::timeNow(), EndTimeToUnlockedWithSubtract());
}

double Slot::ProgressUnlockingNormalized() const
{
    const TimeSpan whole = endTimeToUnlocked - startTimeToUnlocking;
    const TimeSpan done = brumvex::Game::timeNow().AddSeconds(substractSecondToUnlocked) - startTimeToUnlocking;
    // Skipped seconds count as time passed: 400 seconds gone and 100 skipped out of 1000 give 0.5.
    // A box without unlocking time counts as done, which avoids dividing by 0.
    return whole.ticks == 0 ? 1 : double(done.ticks) / double(whole.ticks);
}

void Slot::InsertBox(int boxId)
{
    // Comes first because an unknown box throws here, before the slot or the counter of short
    // times has changed.
    const double seconds = TakeUnlockingSeconds(DesignOfBox(boxId));
    containsBoxId = boxId;
    isUnlockedBox = false;
    isBoxUnlockedWithAKey = false;
    startTimeToUnlocking = brumvex::Game::timeNow();
    endTimeToUnlocked = startTimeToUnlocking.AddSeconds(seconds);
    substractSecondToUnlocked = 0;
    // Needs the box id and the start time set above, since it reads both.
    ScheduleReminder();
    onInsertedBox.Raise(boxId);
}

void Slot::ScheduleReminder()
{
    // Cleared before the early return below. Otherwise a box without a reminder would keep the
    // previous box's id, and UnlockBox would clear that notification.
    idNotifications = 0;
    const GiftBoxesConfig::GiftBox& design = DesignOfBox(containsBoxId);
    const int delay = game().VIP_Active ? design.TimeToTakeGiftBoxByVIP : design.TimeToTakeGiftBox;
    if (delay <= 0 || design.notificationKey.empty())
        return;

    // It is scheduled only to get an id. The record is what goes to the device when the game leaves the screen.
    idNotifications = NotificationWrapper::ScheduleLocalNotification(progressId + kFirstChannel, kReminderTitle,
                                                                     design.notificationKey, float(delay));
    const Game::Notifi& record =
        game().LocalNotifications.push_back({.id = idNotifications,
                                             .idChanel = ChannelName(),
                                             .Title = kReminderTitle,
                                             .Text = design.notificationKey,
                                             .FireTime = startTimeToUnlocking.AddSeconds(delay)});
    Log("{}   {}   {}   {}   {}", record.id, record.idChanel, record.Text, record.Title, record.FireTime.ToText());
    NotificationWrapper::ClearNotProgress(idNotifications);
}

std::string Slot::ChannelName() const
{
    return fmt::format("channel{}", progressId + kFirstChannel);
}

void Slot::CheckUnlocking(bool needCheckNotifi)
{
    if (needCheckNotifi) {
        for (Game::Notifi& reminder : game().LocalNotifications) {
            // The record must match in both id and channel, so the reminders of other slots keep
            // their times.
            if (reminder.id == idNotifications && reminder.idChanel == ChannelName())
                reminder.FireTime = EndTimeToUnlockedWithSubtract();
        }
    }
    // An empty slot still has the end time of its last box, hence the check for a box. Skipping
    // unlocked boxes keeps repeated calls from raising onUnlockedBox again.
    if (IsExistBox() && !isUnlockedBox &&
        GameFuncs::IsTimeUp(EndTimeToUnlockedWithSubtract() - brumvex::Game::timeNow()))
        UnlockBox();
}

void Slot::UnlockBox(bool withAKey)
{
    isUnlockedBox = true;
    // A key once used stays noted if a later call comes without one. InsertBox resets it for the
    // next box.
    isBoxUnlockedWithAKey |= withAKey;
    if (idNotifications != 0)
        NotificationWrapper::Clear(idNotifications);
    onUnlockedBox.Raise(containsBoxId);
}

void Slot::ExtractBox()
{
    isUnlockedBox = false;
    // Only empties the slot. The box stays in the manager until RemoveById, and listeners can no
    // longer read its id from here.
    containsBoxId = UNDEFINE_BOX_ID;
    onExtractedBox.Raise();
}

void Slot::UnlockSlot()
{
    isUnlocked = true;
    onUnlockedSlot.Raise();
}

} // namespace brumvex
