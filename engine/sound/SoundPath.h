#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brumvex {

class Node;

/// Names a sound event: "event:/UI/click". In content it must be empty or name an event of the sound table; at run time
/// an empty or unknown path just plays nothing.
class SoundPath {
public:
    SoundPath() = default;
    SoundPath(std::string path) : _path(std::move(path)) {}
    SoundPath(const char* path) : _path(path) {}

    bool IsEmpty() const { return _path.empty(); }
    const std::string& ToText() const { return _path; }
    bool operator==(const SoundPath&) const = default;

    static std::optional<SoundPath> FromText(std::string_view text) { return SoundPath(std::string(text)); }
    void Load(const Node& node);

private:
    std::string _path;
};

/// Stands for a parameter's name, in every event that has a parameter of that name. May be empty.
struct SoundParameterId {
    int value = 0;

    explicit operator bool() const { return value != 0; }
    auto operator<=>(const SoundParameterId&) const = default;
};

} // namespace brumvex
