#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Object.h"

namespace brumvex {

/// The scene loads and unloads that wait for the end of the frame. For this folder only.
class SceneQueue {
public:
    enum class Change { Replace, Add, Unload };

    Event<const std::string&> loaded;

    void Ask(Change change, std::string scene) { _requests.push_back({change, std::move(scene)}); }
    bool IsEmpty() const { return _requests.empty(); }
    void Run();

private:
    struct Request {
        Change change;
        std::string scene;
    };

    std::vector<Request> _requests;
};

} // namespace brumvex
