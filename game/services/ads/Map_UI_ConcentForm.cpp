/*
 * Runs the consent form from opening to stored answer. `Show` keeps the caller's callback and
 * marks the game state; a button leads through `Answer`, which saves and reports the choice and
 * then calls `Hide`. `Hide` runs the callback and takes the state away again. The answered flag
 * lives both in the save and in the device's store.
 */
#include "game/services/ads/Map_UI_ConcentForm.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/progress/SettingsSection.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace brumvex {

REGISTER_COMPONENT(Map_UI_ConcentForm)

namespace {

constexpr const char* kAnsweredKey = "showGDPRads";

} // namespace

// The flag spreads in both directions: a save with true sets the device to 1, and a device with 1
// sets a new save to true. It stays false only if neither has it.
void Map_UI_ConcentForm::ShareAnsweredFlag()
{
    bool& answered = Progress::settings().ShowGDPRads;
    Log("{} {}", kAnsweredKey, DeviceStore().GetInt(kAnsweredKey));
    if (answered)
        DeviceStore().SetInt(kAnsweredKey, 1);
    answered = DeviceStore().GetInt(kAnsweredKey) != 0;
}

void Map_UI_ConcentForm::Show(Action onPress)
{
    if (IsShowed())
        return;
    _onPress = std::move(onPress);
    AnimPanel::Show();
    GameStates::Instance().Add(GameState::ConcentForm);
}

void Map_UI_ConcentForm::Hide()
{
    // Without this check a second call would run the callback again.
    if (!IsShowed())
        return;
    // Runs while `GameState::ConcentForm` is still set.
    CallIfSet(_onPress);
    AnimPanel::Hide();
    GameStates::Instance().Remove(GameState::ConcentForm);
}

void Map_UI_ConcentForm::Yes_Press()
{
    Log("Yes_Press!");
    Answer(true);
}

void Map_UI_ConcentForm::No_Press()
{
    Log("no_Press!");
    Answer(false);
}

void Map_UI_ConcentForm::OnEnable()
{
    if (Yes_But)
        Yes_But->clicked.Add(this, &Map_UI_ConcentForm::Yes_Press);
    if (No_But)
        No_But->clicked.Add(this, &Map_UI_ConcentForm::No_Press);
}

// Undoes `OnEnable`, so that re-enabling the form does not make one press answer twice.
void Map_UI_ConcentForm::OnDisable()
{
    if (Yes_But)
        Yes_But->clicked.Clear();
    if (No_But)
        No_But->clicked.Clear();
}

void Map_UI_ConcentForm::Answer(bool agreed)
{
    Progress::Settings& settings = Progress::settings();
    settings.GDPRads = agreed ? "1" : "0";
    Log("posle Progress.game.GDPRads ====> {}", settings.GDPRads);

    const char* label = agreed ? "yes" : "no";
    AnalyticsManager::LogEvent(EventCategoty::gdpr, EventAction::gdpr, label);
    AnalyticsManager::LogEventFA("gdpr", "gdpr", label);

    // Both flags are set before `Hide`, so the callback already finds the form answered.
    settings.ShowGDPRads = true;
    DeviceStore().SetInt(kAnsweredKey, 1);
    Hide();
}

} // namespace brumvex
