/*
 * Subscribes to the LogBook while enabled, appends each incoming line to one list, then raises the
 * event for its type, so a listener that calls GetAllLogs already finds that line there.
 */
#include "game/devtools/overlay/LogHandler.h"

#include "engine/base/LogBook.h"
#include "engine/base/Services.h"

namespace brumvex {

std::string_view LogHandler::NameOf(LogType type)
{
    return std::array{"Error", "Assert", "Warning", "Log", "Exception"}[std::size_t(type)];
}

std::vector<LogLine> LogHandler::GetAllLogs(LogType logType) const
{
    std::vector<LogLine> lines = _allLogs;
    std::erase_if(lines, [&](const LogLine& line) { return line.type != logType; });
    return lines;
}

void LogHandler::OnEnable()
{
    Service<LogBook>().written.Add(this, &LogHandler::Receive);
}

void LogHandler::OnDisable()
{
    Service<LogBook>().written.RemoveAll(this);
}

void LogHandler::Receive(const LogLine& line)
{
    _allLogs.push_back(line);
    // The enum's value is the index, so this order must match LogType and the names in NameOf.
    std::array{&OnError, &OnAssert, &OnWarning, &OnLog, &OnException}[std::size_t(line.type)]->Raise(line);
}

} // namespace brumvex
