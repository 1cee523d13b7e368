/*
 * Follows the links between levels to one the player can play next, and takes the map to it.
 * TryGoToNextLevel searches and moves at once, while ReInit searches and shows the panel, leaving
 * the move to a press of the next button. Both store the result in _nextActiveLevel, which
 * NextLevel reads, so a search has to come before the move.
 */
#include "game/map/briefing/Map_UI_Brieffing_ButsNextLevel.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/Localize.h"
#include "game/map/Map_Controller.h"
#include "game/map/planet/MapCameraRotator.h"
#include "game/map/planet/Map_Planet.h"
#include "game/progress/LevelsSection.h"

#include <algorithm>

namespace brumvex {

REGISTER_COMPONENT(Map_UI_Brieffing_ButsNextLevel)

void Map_UI_Brieffing_ButsNextLevel::OnEnable()
{
    if (btnStartLevel)
        btnStartLevel->clicked.Add(this, &Map_UI_Brieffing_ButsNextLevel::PressStartLevel);
    if (btnNextLevel)
        btnNextLevel->clicked.Add(this, &Map_UI_Brieffing_ButsNextLevel::PressNextLevel);
}

void Map_UI_Brieffing_ButsNextLevel::OnDisable()
{
    for (const Ref<Button>& button : {btnStartLevel, btnNextLevel}) {
        if (button)
            button->clicked.RemoveAll(this);
    }
}

// Tries the level's direct links first and goes deeper only when none of them can be played. The
// skip list is shared by the whole search and takes in each level on entry, so links that form a
// loop cannot recurse without end. Callers start with an empty list.
std::optional<LevelDesign::LevelToOpen>
Map_UI_Brieffing_ButsNextLevel::GetActiveNextLevel(int pack, int level, std::vector<LevelsConfig::PackAndLevel>& skip)
{
    skip.push_back({pack, level, false});
    const LevelDesign* design = LevelsConfig::Instance().FindLevel(pack, level);
    if (!design)
        return std::nullopt;
    const Progress::Levels& levels = Progress::levels();
    const auto record = [&](const LevelDesign::LevelToOpen& next) { return levels.GetLevel(next.Pack, next.Level); };

    std::vector<LevelDesign::LevelToOpen> candidates;
    for (const LevelDesign::LevelToOpen& next : design->LevelsToOpen) {
        const Progress::Levels::LevelClass* progress = record(next);
        if (progress && !progress->Complate && !progress->Locked)
            candidates.push_back(next);
    }
    if (candidates.empty()) {
        for (const LevelDesign::LevelToOpen& next : design->LevelsToOpen) {
            const LevelDesign* nextDesign = LevelsConfig::Instance().FindLevel(next.Pack, next.Level);
            const Progress::Levels::LevelClass* progress = record(next);
            const bool skipped = std::ranges::any_of(skip, [&](const LevelsConfig::PackAndLevel& seen) {
                return seen.Pack == next.Pack && seen.Level == next.Level;
            });
            // A link that passes this check is a completed level, since an open, unfinished one
            // would already be a candidate. From level 1, a finished level 2 is passed through to
            // reach an unfinished level 3.
            if (!nextDesign || nextDesign->IsLocked_ComingSoon || skipped || !progress || progress->Locked)
                continue;
            if (const auto found = GetActiveNextLevel(next.Pack, next.Level, skip))
                return found;
        }
        return std::nullopt;
    }
    // The least advanced candidate wins, and the stable sort keeps the config's order on a tie:
    // with StageCurrent at 2, 0 and 0, the second link is returned.
    std::ranges::stable_sort(candidates, {},
                             [&](const LevelDesign::LevelToOpen& next) { return record(next)->StageCurrent; });
    return candidates.front();
}

bool Map_UI_Brieffing_ButsNextLevel::TryGoToNextLevel(int pack, int level)
{
    std::vector<LevelsConfig::PackAndLevel> skip;
    _nextActiveLevel = GetActiveNextLevel(pack, level, skip);
    if (!_nextActiveLevel)
        return false;
    NextLevel();
    return true;
}

void Map_UI_Brieffing_ButsNextLevel::NextLevel()
{
    const Ref<Map_Controller> map = Map_Controller::Instance();
    if (!map || !_nextActiveLevel)
        return;
    const auto [pack, level] = *_nextActiveLevel;
    map->OnLevelPress(pack, level);
    // The press is passed on for a locked level too, but the car moves only to an unlocked one.
    if (!Progress::levels().IsUnlockedLevel(pack, level))
        return;
    const Ref<Map_Planet> planet = map->GetCurrentPlanet();
    const Ref<Map_Level_Item> item = planet ? planet->GetLevel_ItemByPackAndLevel(pack, level) : Ref<Map_Level_Item>();
    if (const Ref<Map_CarOnMap> car = map->GetCarOnMap(); car && item)
        car->SetOnLevel(item->CarConnector, true);
}

void Map_UI_Brieffing_ButsNextLevel::ReInit(int pack, int level, Action onPressStartLvl)
{
    _onPressStartLvl = std::move(onPressStartLvl);
    Progress::Levels::LevelClass* record = Progress::levels().GetLevel(pack, level);
    if (!record || !record->Complate || record->isShowedPanelNextLevel)
        return;
    // Marked before the search, so a level that leads nowhere is not searched again by the next
    // call. The start action above is replaced even when the panel stays closed.
    record->isShowedPanelNextLevel = true;
    std::vector<LevelsConfig::PackAndLevel> skip;
    _nextActiveLevel = GetActiveNextLevel(pack, level, skip);
    if (!_nextActiveLevel)
        return;
    if (txt_onBtnNextLevel)
        txt_onBtnNextLevel->SetText(Localize("NEXT"));
    Show();
}

void Map_UI_Brieffing_ButsNextLevel::Show()
{
    if (animator)
        animator->SetBool(GameConstants::AnimatorParam_IsOn, true);
}

void Map_UI_Brieffing_ButsNextLevel::Hide()
{
    if (animator)
        animator->SetBool(GameConstants::AnimatorParam_IsOn, false);
}

} // namespace brumvex
