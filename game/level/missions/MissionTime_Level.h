#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Text;

/// Shows the time of play as minutes, seconds and milliseconds.
class MissionTime_Level : public Component {
public:
    Ref<Text> TextMissionTime;
    Ref<Text> TextMissionTimeEndGame;

    FIELDS(MissionTime_Level, TextMissionTime, TextMissionTimeEndGame)
    METHODS(MissionTime_Level, StartTimer, PauseTimer)

    void StartTimer() { _pause = false; }
    void PauseTimer() { _pause = true; }

private:
    void OnStart() override { StartTimer(); }
    void OnFrame() override;

    float _time = 0;
    bool _pause = false;
};

} // namespace brumvex
