#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

/// Keeps every line that is logged while it is enabled, and passes each on by its type.
class LogHandler : public Component {
public:
    using OnLogReceive = Event<const LogLine&>;

    OnLogReceive OnError;
    OnLogReceive OnAssert;
    OnLogReceive OnWarning;
    OnLogReceive OnLog;
    OnLogReceive OnException;

    static std::string_view NameOf(LogType type);

    std::vector<LogLine> GetAllLogs() const { return _allLogs; }
    std::vector<LogLine> GetAllLogs(LogType logType) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Receive(const LogLine& line);

    std::vector<LogLine> _allLogs;
};

} // namespace brumvex
