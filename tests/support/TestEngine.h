#pragma once

#include "engine/platform/Paths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brumvex {

/// The test content, and behind it the game's.
std::vector<std::filesystem::path> TestContentFolders();

/// A headless engine with a fresh data folder, on the test content and the game's. A logged error fails the test,
/// unless the test takes it with `TakeErrors`.
class TestEngine {
public:
    explicit TestEngine(std::uint64_t seed = 1);
    ~TestEngine();

    Engine* operator->() { return &*_engine; }

    /// Builds an object from YAML in the form of a template.
    Object& Spawn(const std::string& yaml);
    /// Adds a content file, "tables/Cars.yaml", that hides the real one. Write it before it is first read.
    void WriteContent(const std::string& path, const std::string& text);
    void LoadScene(const std::string& name);

    void RunFrames(int count = 1);
    /// Real seconds, which are game seconds at time scale 1.
    void Run(float seconds);
    /// False if the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 30);

    /// Quits, and starts a new engine on the same data folder.
    void Restart();
    std::vector<std::string> TakeErrors();

private:
    void Start();
    void Stop();

    std::uint64_t _seed;
    TemporaryFolder _folder;
    std::vector<std::string> _errors;
    std::optional<Engine> _engine;
};

} // namespace brumvex
