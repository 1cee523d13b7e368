/*
 * Gathers faults from registered checks into one list of lines without duplicates. Registration
 * only stores a function pointer; `CheckContent` later runs each one inside `Faults::Try`, so a
 * check that throws a standard exception does not stop those after it.
 */
#include "engine/content/Checks.h"

#include "engine/base/LogBook.h"
#include "engine/base/Services.h"

namespace brumvex {
namespace {

// A local static, because registrations run before `main` from several source files and the list
// must exist by the first one.
std::vector<ContentCheck>& RegisteredChecks()
{
    static std::vector<ContentCheck> checks;
    return checks;
}

} // namespace

void Faults::Add(const Where& where, std::string_view message)
{
    AddLine(fmt::format("{}: {}", where.ToText(), message));
}

bool Faults::Require(bool rule, const Where& where, std::string_view message)
{
    if (!rule)
        Add(where, message);
    return rule;
}

void Faults::Try(const std::function<void()>& check)
{
    LogBook& log = Service<LogBook>();
    // Errors logged during the check become faults below, so printing is switched off meanwhile
    // and put back afterwards.
    const bool printedErrors = std::exchange(log.printErrors, false);
    const Tracked listening;
    log.written.Add(&listening, [this](const LogLine& line) {
        if (line.IsError())
            AddLine(line.text);
    });
    try {
        check();
    } catch (const std::exception& fault) {
        AddLine(fault.what());
    }
    log.printErrors = printedErrors;
}

void Faults::AddLine(const std::string& line)
{
    if (std::ranges::find(_lines, line) == _lines.end())
        _lines.push_back(line);
}

bool RegisterContentCheck(ContentCheck check)
{
    RegisteredChecks().push_back(check);
    return true;
}

Faults CheckContent()
{
    Faults faults;
    for (const ContentCheck check : RegisteredChecks())
        faults.Try([&] { check(faults); });
    return faults;
}

} // namespace brumvex
