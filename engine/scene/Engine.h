#pragma once

#include "engine/base/Event.h"
#include "engine/base/Services.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace brumvex {

/// Where the engine's other parts hook into a frame, in the order in which they come.
enum class Phase {
    Input,       ///< Queued events become this frame's input
    Pointer,     ///< The interface reacts to it
    BeforeSteps, ///< Once, if this frame has any physics step
    Simulate,    ///< In each step, after the step callbacks
    Interpolate, ///< Once, after the steps if any; then come frame callbacks and sequences
    Animate,     ///< Then come the late callbacks
    Effects,     ///< Particles, trails and sound follow the final poses; then come destruction and scene loads
    Settle,      ///< What has only just appeared takes its first pose
    Layout,      ///< The interface settles
    DrawWorld,   ///< These three run only in `Engine::Draw`
    DrawInterface,
    DrawOverlay,
    Count
};

struct EngineOptions {
    std::vector<std::filesystem::path> contentFolders; ///< Sources and baked files, searched in this order
    std::filesystem::path dataFolder;                  ///< The player's saves and logs
    std::uint64_t seed = 0;
    /// For tests and the driver: dates advance with the frames, from a fixed day, and no sound device is opened.
    bool headless = false;
    bool verbose = true; ///< Print plain log lines and warnings too
};

/// One running game: its objects, time and services. Only one exists at a time. It knows no window; whoever has one, or
/// none, calls `RunFrame` 60 times for each real second and `Draw` when there is time.
class Engine {
public:
    explicit Engine(EngineOptions options);
    /// Sends the quit notice if it has not been sent, then destroys all objects, then all services.
    ~Engine();

    static Engine& Current();
    const EngineOptions& Options() const { return _options; }

    void RunFrame();
    void Draw();
    /// A service subscribes when it is made: `Engine::Current().On(Phase::Animate).Add(this, &Animators::Advance)`.
    Event<>& On(Phase phase) { return _phases[std::size_t(phase)]; }

    /// Each tells the components if it is a change.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    bool IsFocused() const { return _focused; }

    /// The quit notice reaches the components at the end of the frame; after it no frame runs.
    void Quit() { _quitRequested = true; }
    bool HasQuit() const { return _hasQuit; }
    /// Objects are being destroyed because their scene unloads or the engine ends.
    bool IsTearingDown() const;

private:
    void RunSteps();
    void SendQuitNotice();

    EngineOptions _options;
    std::array<Event<>, std::size_t(Phase::Count)> _phases;
    bool _focused = true;
    bool _paused = false;
    bool _quitRequested = false;
    bool _hasQuit = false;
    std::unique_ptr<Services> _services;
};

} // namespace brumvex
