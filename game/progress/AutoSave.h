#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

/// Saves the progress after every scene load, on pausing and resuming, and on quitting.
class AutoSave : public Component {
public:
    /// Puts one on an object that outlasts all scenes.
    static void Start();

    /// After everyone who still has something to note in the progress.
    int RunOrder() const override { return 1000; }

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
};

} // namespace brumvex
