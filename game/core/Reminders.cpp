/*
 * Moves the saved reminders from the game's progress to the system's notifications and back.
 * Handing over first drops the records whose time has passed, then schedules the rest and stores
 * each new id wherever the old one was kept. Taking back cancels by those stored ids, so it
 * depends on what the last hand-over wrote.
 */
#include "game/core/Reminders.h"

#include "game/progress/GameSection.h"
#include "game/progress/GiftBoxSections.h"
#include "game/services/notifications/NotificationWrapper.h"

namespace brumvex::Reminders {
namespace {

using Notifi = Progress::Game::Notifi;

void LogRecord(const Notifi& record)
{
    Log("{}   {}   {}   {}   {}", record.id, record.idChanel, record.Text, record.Title, record.FireTime.ToText());
}

/// The box slot that a reminder is about, going by its channel.
std::optional<int> SlotIdOf(const Notifi& record)
{
    constexpr int kBoxChannels = 4;
    for (int slotId = 0; slotId < kBoxChannels; ++slotId) {
        if (record.idChanel == fmt::format("channel{}", Progress::SlotBoxUnlocking::kFirstChannel + slotId))
            return slotId;
    }
    return std::nullopt;
}

/// A box's time is on the game clock, and any other on the device's.
DateTime LocalFireTime(const Notifi& record)
{
    return SlotIdOf(record) ? Clock::ToLocal(record.FireTime) : record.FireTime;
}

} // namespace

void HandOver()
{
    Progress::Game& game = Progress::game();
    game.LocalNotifications.RemoveIf([](const Notifi& record) {
        LogRecord(record);
        // A reminder due at this very moment counts as over.
        const bool isOver = LocalFireTime(record) <= Clock::LocalNow();
        if (isOver)
            Log("Timer notifi End");
        return isOver;
    });

    // Compared by its old value throughout. If the box reminder went from 5 to 7, a later record
    // whose old id is 7 would otherwise be taken for it.
    const int boxReminder = game.IdNotifiBox;
    for (Notifi& record : game.LocalNotifications) {
        const int id = NotificationWrapper::ScheduleLocalNotification(record.idChanel, record.Title, record.Text,
                                                                      LocalFireTime(record));
        if (record.id == boxReminder)
            game.IdNotifiBox = id;
        const std::optional<int> slotId = SlotIdOf(record);
        Progress::SlotBoxUnlocking* slot = slotId ? Progress::slotsBoxUnlockingManager().FindById(*slotId) : nullptr;
        // Has to come before `record.id` is overwritten, since the slot still holds the old id.
        if (slot && slot->idNotifications == record.id)
            slot->idNotifications = id;
        record.id = id;
        LogRecord(record);
    }
}

void TakeBack()
{
    for (const Notifi& record : Progress::game().LocalNotifications) {
        LogRecord(record);
        NotificationWrapper::ClearNotProgress(record.id);
    }
}

} // namespace brumvex::Reminders
