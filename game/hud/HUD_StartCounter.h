#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class HUD_MissionReminder;

/// Introduces the stage's first mission, counts down, and opens play.
class HUD_StartCounter : public Component {
public:
    Ref<Object> Panel; ///< Counts by itself from the moment it is switched on
    Ref<HUD_MissionReminder> MissionReminder;

    FIELDS(HUD_StartCounter, Panel, MissionReminder)

    /// Calls `startLevel` 4.5 s later. A second call only replaces that action.
    void Show(Action startLevel);

private:
    void OnCreate() override;
    Sequence CountDown();

    Action _onStartLevel;
    std::optional<SequenceHandle> Timer_Cor; ///< Set once: the countdown runs once a scene
};

} // namespace brumvex
