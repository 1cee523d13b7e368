#pragma once

/// The saved reminders are with the system only while the game is in the background.
namespace brumvex::Reminders {

/// Schedules those that are still to come, under new ids, and drops the others.
void HandOver();
/// Cancels them all; their records stay.
void TakeBack();

} // namespace brumvex::Reminders
