/*
 * Keeps an engine on a temporary folder, collects the errors it logs and turns those left at the
 * end into test failures. Time passes in whole frames: Run and RunUntil turn seconds into a frame
 * count and step through RunFrames.
 */
#include "tests/support/TestEngine.h"

#include "engine/base/LogBook.h"
#include "engine/content/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <fstream>

namespace brumvex {

namespace fs = std::filesystem;

std::vector<fs::path> TestContentFolders()
{
    std::vector<fs::path> folders{ProgramFolder() / "test-content", ProgramFolder() / "test-baked"};
    std::ranges::copy(GameContentFolders(), std::back_inserter(folders));
    return folders;
}

TestEngine::TestEngine(std::uint64_t seed) : _seed(seed)
{
    fs::create_directories(_folder.Path() / "data");
    Start();
}

TestEngine::~TestEngine()
{
    Stop();
    // An error logged on every frame is reported once.
    const std::set<std::string> distinct(_errors.begin(), _errors.end());
    for (const std::string& error : distinct)
        ADD_FAILURE() << "Logged error: " << error;
}

void TestEngine::Start()
{
    std::vector<fs::path> folders = TestContentFolders();
    // Goes first, so that a file from WriteContent hides the one with the same path further back.
    folders.insert(folders.begin(), _folder.Path() / "content");
    _engine.emplace(EngineOptions{folders, _folder.Path() / "data", _seed, true, false});
    Service<LogBook>().written.Add(nullptr, [this](const LogLine& line) {
        if (line.IsError())
            _errors.push_back(line.text);
    });
}

void TestEngine::Stop()
{
    _engine.reset();
}

void TestEngine::Restart()
{
    // Errors collected so far stay in the list and still fail the test unless taken.
    Stop();
    Start();
}

Object& TestEngine::Spawn(const std::string& yaml)
{
    return Instantiate(Node::Parse(yaml));
}

void TestEngine::WriteContent(const std::string& path, const std::string& text)
{
    const fs::path file = _folder.Path() / "content" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void TestEngine::LoadScene(const std::string& name)
{
    World::LoadScene(name);
    RunFrames();
}

void TestEngine::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        _engine->RunFrame();
}

void TestEngine::Run(float seconds)
{
    RunFrames(RoundToInt(seconds * Time::kFramesPerSecond));
}

bool TestEngine::RunUntil(const std::function<bool()>& condition, float maxSeconds)
{
    // The condition is tested before the first frame and again after the last, so a limit of 0
    // tests it once and runs no frame.
    for (int left = RoundToInt(maxSeconds * Time::kFramesPerSecond); !condition(); --left) {
        if (left <= 0)
            return false;
        RunFrames();
    }
    return true;
}

std::vector<std::string> TestEngine::TakeErrors()
{
    // Leaves the list empty, so the destructor has nothing to report for these.
    return std::exchange(_errors, {});
}

} // namespace brumvex
