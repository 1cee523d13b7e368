#pragma once

namespace brumvex {

/// The saved game that the platform's games service keeps.
namespace GameCloudSaveWrapper {

void Init();
/// Uploads the whole progress if the player is signed in.
void SaveGameSave();

} // namespace GameCloudSaveWrapper

namespace CloudSaveManager {

/// Fetches the saved game and offers it if it differs; false if that cannot begin.
bool TryLoad();

} // namespace CloudSaveManager

} // namespace brumvex
