#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace brumvex {

struct HttpOptions {
    float timeout = 3;              ///< Seconds on the wall clock for all of it
    std::size_t maxBytes = 1 << 20; ///< A longer answer fails
    std::vector<std::string> headers;
};

struct HttpResponse {
    bool ok = false;   ///< A whole answer with a status from 200 to 299
    std::string text;  ///< Empty unless ok
    std::string error; ///< Why it is not
};

/// A GET that runs on a thread of its own. It speaks http and https only, and checks certificates. Destroying it gives
/// it up at once.
class HttpRequest {
public:
    explicit HttpRequest(std::string url, HttpOptions options = {});
    ~HttpRequest();

    /// Null while it runs.
    const HttpResponse* Response() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> _transfer;
};

} // namespace brumvex
