/*
 * Builds log lines with stack traces and decides where they go. `WriteLog` and `LogException` both
 * end in `Deliver`, which uses the `LogBook` on the engine's own thread and prints directly
 * otherwise. The book counts and keeps errors, limits repeated printing and then tells its
 * listeners.
 */
#include "engine/base/Log.h"

#include "engine/base/LogBook.h"
#include "engine/base/Services.h"
#include "engine/base/Strings.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <cstdio>

namespace brumvex {
namespace {

constexpr int kMaxTraceDepth = 12;
constexpr std::size_t kMaxKeptErrors = 100;
constexpr int kMaxRepeatsPrinted = 3;

std::string CaptureStackTrace()
{
    // Leaves out this function and its caller; the skipped frames count towards the maximum depth.
    constexpr int kOwnFrames = 2;
    std::array<void*, kMaxTraceDepth> frames{};
    const int depth = backtrace(frames.data(), kMaxTraceDepth);
    std::string trace;
    for (int i = kOwnFrames; i < depth; ++i) {
        Dl_info place{};
        if (!dladdr(frames[i], &place))
            continue;
        // Relative to where the module was loaded, so the number stays the same from run to run.
        const auto offset = static_cast<char*>(frames[i]) - static_cast<char*>(place.dli_fbase);
        trace += fmt::format("    {:#x} {:.140}\n", offset, place.dli_sname ? ReadableSymbol(place.dli_sname) : "");
    }
    return trace;
}

void Print(const LogLine& line)
{
    const char* prefix = line.IsError() ? "error: " : line.type == LogType::Warning ? "warning: " : "";
    const bool withTrace = line.type == LogType::Exception;
    std::fputs(fmt::format("{}{}\n{}", prefix, line.text, withTrace ? line.stackTrace : "").c_str(), stderr);
}

void Deliver(const LogLine& line)
{
    // `LogBook` takes no lock, so other threads must not write to it.
    if (Services::Current() && Services::Current()->IsOwnThread())
        Service<LogBook>().Write(line);
    else
        Print(line);
}

} // namespace

void WriteLog(LogType type, std::string text)
{
    LogLine line{type, std::move(text)};
    if (line.IsError())
        line.stackTrace = CaptureStackTrace();
    Deliver(line);
}

Error::Error(const std::string& message) : Error(message, CaptureStackTrace()) {}

Error::Error(const std::string& message, std::string stackTrace)
    : std::runtime_error(message), _stackTrace(std::move(stackTrace))
{}

void LogException(const std::exception& exception)
{
    // An `Error` recorded its trace when it was made. For other exceptions the stack is already
    // unwound, and the trace only shows where they were caught.
    const auto* ours = dynamic_cast<const Error*>(&exception);
    Deliver({LogType::Exception, exception.what(), ours ? ours->StackTrace() : CaptureStackTrace()});
}

void LogBook::Write(const LogLine& line)
{
    if (line.IsError()) {
        ++_errorCount;
        // The count goes on after the kept texts are full.
        if (_errors.size() < kMaxKeptErrors)
            _errors.push_back(line.text);
        // An error that recurs every frame would bury the first, which is the one that matters.
        if (printErrors && _timesPrinted.size() < kMaxKeptErrors && ++_timesPrinted[line.text] <= kMaxRepeatsPrinted)
            Print(line);
    } else if (printInfo) {
        Print(line);
    }

    // A handler that logs ends up here again. Its line is counted and printed above but not
    // raised, which would recurse without end.
    if (std::exchange(_raising, true))
        return;
    written.Raise(line);
    _raising = false;
}

std::vector<std::string> LogBook::TakeErrors()
{
    return std::exchange(_errors, {});
}

} // namespace brumvex
