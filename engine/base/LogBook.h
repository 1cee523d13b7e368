#pragma once

#include "engine/base/Event.h"
#include "engine/base/Log.h"

#include <map>
#include <string>
#include <vector>

namespace brumvex {

/// Where the running engine's log goes: `Service<LogBook>()`.
class LogBook {
public:
    bool printInfo = true;         ///< Plain lines and warnings go to standard error
    bool printErrors = true;       ///< Errors go to standard error
    Event<const LogLine&> written; ///< Not raised again for lines that its own handlers log

    void Write(const LogLine& line);

    int ErrorCount() const { return _errorCount; }
    /// The texts of the first errors since the last call.
    std::vector<std::string> TakeErrors();

private:
    int _errorCount = 0;
    std::vector<std::string> _errors;
    std::map<std::string, int> _timesPrinted;
    bool _raising = false;
};

} // namespace brumvex
