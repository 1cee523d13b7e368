#pragma once

#include "engine/scene/Component.h"
#include "game/level/LevelsConfig.h"

#include <optional>
#include <vector>

namespace brumvex {

class Animator;
class Button;
class Text;

/// After a won level, finds the next level to play and opens its briefing.
class Map_UI_Brieffing_ButsNextLevel : public Component {
public:
    Ref<Animator> animator;
    Ref<Button> btnStartLevel;
    Ref<Button> btnNextLevel;
    Ref<Text> txt_onBtnNextLevel;

    FIELDS(Map_UI_Brieffing_ButsNextLevel, animator, btnStartLevel, btnNextLevel, txt_onBtnNextLevel)

    /// False if there is no level to go on to.
    bool TryGoToNextLevel(int pack, int level);
    static std::optional<LevelDesign::LevelToOpen> GetActiveNextLevel(int pack, int level,
                                                                      std::vector<LevelsConfig::PackAndLevel>& skip);
    void NextLevel();
    void ReInit(int pack, int level, Action onPressStartLvl);
    void Show();
    void Hide();
    void PressStartLevel() { CallIfSet(_onPressStartLvl); }
    void PressNextLevel() { NextLevel(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Action _onPressStartLvl;
    std::optional<LevelDesign::LevelToOpen> _nextActiveLevel;
};

} // namespace brumvex
