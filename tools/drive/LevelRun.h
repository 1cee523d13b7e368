#pragma once

#include <string>
#include <vector>

namespace brumvex {

class Driver;

/// What the driver knows of levels. Each throws if it cannot do its job.
namespace LevelRun {

/// Gives the player what the earlier levels pay for, and loads a stage of the level of that scene name. An unimproved
/// starter car gets none of the upgrades and equipment that they pay for.
void Start(Driver& driver, const std::string& scene, int stage, bool unimproved = false);
/// Until the run ends, or for at most that long.
void PlayByBot(Driver& driver, float maxSeconds);

/// "win", "loss" or "none".
std::string Result();
std::vector<float> ActorHealths();

} // namespace LevelRun
} // namespace brumvex
