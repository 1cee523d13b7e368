#pragma once

#include "engine/content/Fields.h"
#include "engine/content/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace brumvex {

/// Collects what is wrong with the content, each fault once, as "file:line: message".
class Faults {
public:
    void Add(const Where& where, std::string_view message);
    /// Adds the fault unless the rule holds, and returns whether it does.
    bool Require(bool rule, const Where& where, std::string_view message);
    /// Runs `check`; what it throws or logs as an error becomes a fault.
    void Try(const std::function<void()>& check);

    const std::vector<std::string>& Lines() const { return _lines; }

private:
    void AddLine(const std::string& line);

    std::vector<std::string> _lines;
};

using ContentCheck = void (*)(Faults&);
bool RegisterContentCheck(ContentCheck check);

/// Runs every registered check in the running engine. `brumvex-content check` prints the result.
Faults CheckContent();

} // namespace brumvex

/// Makes a `void(Faults&)` function part of `CheckContent`.
#define REGISTER_CHECK(...) BRUMVEX_AT_START(::brumvex::RegisterContentCheck(__VA_ARGS__))
