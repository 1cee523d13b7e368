/*
 * Compares each touch's vertical travel since its start with 30% of the screen height every frame,
 * and raises an event when all touches pass it in one direction.
 */
#include "game/devtools/overlay/SwipeHandler.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "game/core/toolkit/DefineConfig.h"

namespace brumvex {

DEFINE_CONFIG(DebugSettings)

void SwipeHandler::OnFrame()
{
    constexpr float kShareOfScreen = 0.3f;
    const std::span<const Touch> touches = Input::Touches();
    // The check for no touches matters when the minimum is 0: all_of is true for an empty range,
    // so onShow would be raised.
    if (int(touches.size()) < _minTouchCount || touches.empty())
        return;

    const auto allTravelled = [&](float direction) {
        return std::ranges::all_of(touches, [&](const Touch& touch) {
            const float travelled = (touch.position.y - touch.start.y) * direction;
            return !touch.IsOver() && travelled >= kShareOfScreen * float(Screen::Height());
        });
    };
    if (allTravelled(-1))
        onShow.Raise();
    else if (allTravelled(1))
        onHide.Raise();
}

} // namespace brumvex
