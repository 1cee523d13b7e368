// Changes to the level table that keep it well-formed. They are for tools; the game only reads the table.

#include "game/core/toolkit/TableRules.h"
#include "game/level/LevelsConfig.h"

namespace brumvex {

void StageDesign::AddMission()
{
    Missions.emplace_back();
}

void StageDesign::RemoveMission()
{
    RemoveLastIfAny(Missions);
}

// The missions behind it move down a place, but mainMissionIndex is left alone. With an index of
// 0, removing mission 0 makes the next one the main mission.
void StageDesign::RemoveMissionByIndex(int index)
{
    RemoveAtIfAny(Missions, index);
}

void WaveDesign::AddEnemy()
{
    Enemies.emplace_back();
}

void WaveDesign::RemoveEnemy()
{
    RemoveLastIfAny(Enemies);
}

void WaveDesign::RemoveByIndex(int index)
{
    RemoveAtIfAny(Enemies, index);
}

void LevelDesign::AddStage()
{
    Stages.emplace_back();
}

void LevelDesign::RemoveStages()
{
    RemoveLastIfAny(Stages);
}

void LevelDesign::RemoveStagesByIndex(int index)
{
    RemoveAtIfAny(Stages, index);
}

void LevelDesign::AddResource()
{
    ResourcesList.emplace_back();
}

void LevelDesign::RemoveResource()
{
    RemoveLastIfAny(ResourcesList);
}

void LevelDesign::AddWave()
{
    Waves.emplace_back();
}

void LevelDesign::RemoveWave()
{
    RemoveLastIfAny(Waves);
}

// The level gets a stage at once, because a level without one breaks the rules of Check.
void LevelsConfig::LevelsPack::AddLevel()
{
    LevelClass& level = Levels.emplace_back();
    // Read after the new level is in the list, so numbers start from 1: a pack with three levels
    // gets number 4.
    level.Level = int(Levels.size());
    level.AddStage();
}

void LevelsConfig::LevelsPack::RemoveLevel()
{
    RemoveLastIfAny(Levels);
}

void LevelsConfig::LevelsPack::AddLocationSprite()
{
    LocationSprites.emplace_back();
}

void LevelsConfig::LevelsPack::RemoveLocationSprite()
{
    // Taking the last element of an empty list is undefined, so the test has to come first.
    if (!LocationSprites.empty())
        RemoveAtIfAny(LocationSprites, IndexOf(LocationSprites, LocationSprites.back()));
}

void LevelsConfig::AddPack()
{
    // Read before the pack is added, which gives its index, as Check demands: the first pack gets
    // 0.
    const int number = int(Packs.size());
    Packs.emplace_back().Pack = number;
}

// Only the last pack can go, so the numbers of the others still match their places.
void LevelsConfig::RemovePack()
{
    RemoveLastIfAny(Packs);
}

} // namespace brumvex
