#pragma once

#include "engine/scene/Component.h"
#include "game/core/toolkit/AbstractConfig.h"

namespace brumvex {

struct DebugSettings : AbstractConfig<DebugSettings> {
    int touchesToSwipe = 3; ///< Fingers of the gesture that opens the overlay

    FIELDS(DebugSettings, touchesToSwipe)
};

/// Recognises a long vertical swipe with several fingers. Its events repeat while the fingers stay there.
class SwipeHandler : public Component {
public:
    Event<> onShow; ///< Downwards
    Event<> onHide; ///< Upwards

    void SetTouchCount(int touchCount) { _minTouchCount = touchCount; }

private:
    void OnFrame() override;

    int _minTouchCount = 3;
};

} // namespace brumvex
