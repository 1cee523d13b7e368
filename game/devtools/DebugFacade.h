#pragma once

#include "engine/base/Event.h"
#include "game/core/toolkit/Singletons.h"

namespace brumvex {

/// The developers' overlay.
class DebugFacade : public DontDestroyOnLoadInstance<DebugFacade> {
public:
    static void Init() { Instance(); }
    /// What the overlay's custom button does.
    static void SetCustomAction(Action action) { Instance()._customAction = std::move(action); }

private:
    Action _customAction;
};

} // namespace brumvex
