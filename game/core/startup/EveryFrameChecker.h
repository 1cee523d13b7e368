#pragma once

#include "game/core/toolkit/Singletons.h"

namespace brumvex {

/// Lets the boxes in their slots unlock, whichever scene is loaded.
class EveryFrameChecker : public DontDestroyOnLoadInstance<EveryFrameChecker> {
public:
    bool IsRunned = false;

    void Run() { IsRunned = true; }
    void Stop() { IsRunned = false; }

private:
    void OnStep() override;
};

} // namespace brumvex
