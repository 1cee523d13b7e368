#pragma once

#include "engine/base/Math.h"
#include "engine/content/Checks.h"

#include <filesystem>

namespace brumvex {

/// Loads every level's scene in the running engine and checks it stage by stage against the level's design: what the
/// level needs to start, what each mission needs, and that every goal can be driven to from the start.
void CheckLevelScenes(Faults& faults, const std::filesystem::path& layouts);

/// Whether a car can drive from `start` to `goal` over the running scene's navigation mesh. The way must end on the
/// goal's own ground: with nothing solid, such as a cliff or a wall, between its end and the goal.
bool CanDriveTo(Vec3 start, Vec3 goal);

} // namespace brumvex
