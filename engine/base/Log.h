#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace brumvex {

/// An error is what should never happen; a line that ordinary play can cause is a warning at most.
enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogLine {
    LogType type = LogType::Log;
    std::string text;
    std::string stackTrace; ///< Only for the three kinds of error

    bool IsError() const { return type != LogType::Log && type != LogType::Warning; }
};

/// Hands a line to the running engine's `LogBook`, or to standard error when none runs.
void WriteLog(LogType type, std::string text);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogType::Log, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Thrown to give up the running callback or sequence. The engine logs it and goes on with the next.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    const std::string& StackTrace() const { return _stackTrace; }

protected:
    /// For errors whose cause does not lie in the code.
    Error(const std::string& message, std::string stackTrace);

private:
    std::string _stackTrace;
};

void LogException(const std::exception& exception);

/// Calls `action`; whatever it throws is logged and ends only the action. False if it threw.
template <class Callback>
bool Guarded(Callback&& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        LogException(exception);
        return false;
    }
}

} // namespace brumvex
