#pragma once

#include "game/level/LevelsConfig.h"
#include "game/progress/LevelsSection.h"

/// Moves what older saves keep elsewhere to its present place. It needs no version number, because it changes nothing
/// in a save that is up to date. Runs at every start, after `Progress::Game::ModifyProgressByConfigs`.
namespace brumvex::AdaptProgressToNewVersion {

inline constexpr int MIN_COUNT_WIN_MAIN_MISSION_TO_GET_STAR = 1;

/// The three passes below, in their order.
void Do();

void ConvertFromOldGiftBoxesToNew();
void ConvertFromOldInventoryToNew();
/// Works out each level's stars, won main missions and lock from the stages played.
void AdaptLevels();
void AdaptLevel(int pack, Progress::Levels::LevelClass& progressLevel,
                const LevelsConfig::LevelsPack::LevelClass& levelInfoCnf);

} // namespace brumvex::AdaptProgressToNewVersion
