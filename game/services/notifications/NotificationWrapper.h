#pragma once

#include "engine/base/DateTime.h"

#include <string_view>

/// Reminders that the system shows while the game is closed.
namespace brumvex::NotificationWrapper {

/// Registers the channels and cancels what is pending.
void InitAndroid();

// Both give the new notification's id. `text` is a text key.
int ScheduleLocalNotification(std::string_view channelId, std::string_view title, std::string_view text,
                              DateTime localFireTime);
int ScheduleLocalNotification(int channel, std::string_view title, std::string_view text, float delaySeconds);

/// Cancels it, and removes its record from the progress.
void Clear(int id);
/// Cancels it, but keeps the record.
void ClearNotProgress(int id);
/// Cancels all, but keeps the records.
void ClearAll();

} // namespace brumvex::NotificationWrapper
