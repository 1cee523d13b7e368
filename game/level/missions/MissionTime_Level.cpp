/*
 * Adds up frame time only during play and outside a pause, but rewrites the label every frame.
 */
#include "game/level/missions/MissionTime_Level.h"

#include "engine//ui/Text.h"
#include "engine/scene/Register.h"
#include "game/level/Level_Controller.h"

#include <fmt/format.h>

namespace brumvex {

REGISTER_COMPONENT(MissionTime_Level)

void MissionTime_Level::OnFrame()
{
    if (Level_Controller::IsGamePlay() && !_pause)
        _time += Time::Delta();
    if (!TextMissionTime)
        return;
    // Fractions are cut off: 83.5 s gives 83500 ms, shown as 01:23:500.
    const int milliseconds = int(_time * 1000);
    TextMissionTime->SetText(
        fmt::format("{:02}:{:02}:{:03}", milliseconds / 60000, milliseconds / 1000 % 60, milliseconds % 1000));
}

} // namespace brumvex
