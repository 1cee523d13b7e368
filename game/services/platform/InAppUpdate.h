#pragma once

/// The platform's way of replacing the game with a newer one.
namespace brumvex::InAppUpdate {

void StartUpdate();
void CompleteUpdate();

} // namespace brumvex::InAppUpdate
