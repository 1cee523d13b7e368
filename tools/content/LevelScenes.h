#pragma once

#include "engine/content/Checks.h"

#include <filesystem>

namespace brumvex {

/// Loads every level's scene in the running engine and checks it stage by stage against the level's design: what the
/// level needs to start, what each mission needs, and that every goal can be driven to from the start.
void CheckLevelScenes(Faults& faults, const std::filesystem::path& layouts);

} // namespace brumvex
