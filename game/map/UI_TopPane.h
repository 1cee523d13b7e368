#pragma once

#include "game/core/toolkit/Singletons.h"

namespace brumvex {

/// The bar along the top of the map and the garage.
class UI_TopPane : public Component {
public:
    static Ref<UI_TopPane> Instance() { return SceneInstance<UI_TopPane>(); }

    /// Closes whatever the current state stands for.
    void ExitPress() {}
};

} // namespace brumvex
