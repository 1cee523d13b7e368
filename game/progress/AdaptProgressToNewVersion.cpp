/*
 * Hands the contents of the lists that older saves filled to the gift box manager and the
 * equipment section, then works out level state again from the stages played. Each old list is
 * swapped for an empty one before its loop, so a second run finds nothing left to convert. The
 * level pass never lowers a win count and never locks a level.
 */
#include "game/progress/AdaptProgressToNewVersion.h"

#include "game/progress/EquipmentsSection.h"
#include "game/progress/GameSection.h"
#include "game/progress/GiftBoxSections.h"
#include "game/progress/LegacySections.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brumvex::AdaptProgressToNewVersion {
namespace {

// Indexed by an old gadget's `Section`, so 1 gives `Turret`.
constexpr std::array kTypeOfOldSection{EquipmentType::Ram, EquipmentType::Turret, EquipmentType::Gadget};

void ConvertIfBought(const Progress::AbstractGadget& old, EquipmentType type)
{
    if (old.Buyed)
        Progress::equipments().TryAddUnique(type, old.ID);
}

} // namespace

void Do()
{
    ConvertFromOldGiftBoxesToNew();
    ConvertFromOldInventoryToNew();
    AdaptLevels();
}

void ConvertFromOldGiftBoxesToNew()
{
    for (const GiftBox_Type kind : std::exchange(Progress::game().GiftBoxes, {}))
        Progress::identifiedGiftBoxesManager().Add(kind);
}

void ConvertFromOldInventoryToNew()
{
    for (const auto& gadget : std::exchange(Progress::gadgets().List, {})) {
        // A section outside 0 to 2 matches no type, so that gadget is dropped with the old list.
        if (gadget.Section >= 0 && gadget.Section < std::ssize(kTypeOfOldSection))
            ConvertIfBought(gadget, kTypeOfOldSection[gadget.Section]);
    }
    for (const auto& bomb : std::exchange(Progress::bombs().List, {}))
        ConvertIfBought(bomb, EquipmentType::Bomb);
    for (const auto& drone : std::exchange(Progress::drones().List, {}))
        ConvertIfBought(drone, EquipmentType::Drone);
}

void AdaptLevels()
{
    Progress::Levels::LevelClass* tutorial = Progress::levels().GetLevel(0, 0);
    // Done before the loop, so that `AdaptLevel` already counts the tutorial as complete.
    if (tutorial && Progress::game().Tutorial_StartLevel_Compleate) {
        tutorial->Complate = true;
        tutorial->StageCurrent = 1;
    }
    for (const auto [pack, level] : Progress::levels().PackLevelPairsEnurable()) {
        if (const LevelDesign* design = Progress::Levels::DesignOf(pack->Pack, *level))
            AdaptLevel(pack->Pack, *level, *design);
    }
}

void AdaptLevel(int pack, Progress::Levels::LevelClass& progressLevel, const LevelDesign& levelInfoCnf)
{
    const int stageCount = int(levelInfoCnf.Stages.size());
    // With 5 stages, a `StageCurrent` of 5 means all are won: the level becomes complete,
    // `StageCurrent` returns to 0 and `StageMax` is 4, the last index.
    if (progressLevel.StageCurrent >= stageCount) {
        progressLevel.Complate = true;
        progressLevel.StageCurrent = 0;
        progressLevel.StageMax = stageCount - 1;
    }

    // A complete level counts in full, because its `StageCurrent` may be back at 0.
    const int stagesWon = progressLevel.Complate ? stageCount : progressLevel.StageCurrent;
    progressLevel.StarsCurrent = Progress::Levels::IsTutorialLevel(pack, progressLevel.Level) ? 0 : stagesWon;

    // The record may hold fewer stages than the design, so the smaller count ends the loop.
    for (int stage = 0; stage < std::min(stagesWon, int(progressLevel.stages.size())); ++stage) {
        if (auto* main = progressLevel.stages[stage].missions.Seek(levelInfoCnf.Stages[stage].mainMissionIndex))
            main->countWin = std::max(main->countWin, MIN_COUNT_WIN_MAIN_MISSION_TO_GET_STAR);
    }

    if (Progress::levels().IsOpenedByNeighbour(pack, levelInfoCnf.Level))
        progressLevel.Locked = false;
}

} // namespace brumvex::AdaptProgressToNewVersion
