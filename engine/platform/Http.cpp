/*
 * Performs an HTTP GET with libcurl on a thread that belongs to the request object. Get sets up
 * the transfer and turns its outcome into a response, Perform drives it so that a stop request can
 * break the wait, and Append gathers the body. The thread writes the response first and sets the
 * done flag after, and Response gives out the pointer only once it sees that flag, so the caller
 * never reads a half-written answer.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <thread>

namespace brumvex {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

struct Body {
    std::size_t maxBytes;
    std::string text;
};

// A return value below count makes curl fail with CURLE_WRITE_ERROR, which Get reports as too long
// an answer. With a limit of 10 bytes and 8 held, a piece of 2 still fits and one of 3 is refused
// whole.
std::size_t Append(char* bytes, std::size_t, std::size_t count, void* target)
{
    Body& body = *static_cast<Body*>(target);
    if (body.text.size() + count > body.maxBytes)
        return 0;
    body.text.append(bytes, count);
    return count;
}

CURLcode Perform(CURL* easy, const std::stop_token& stop)
{
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK)
        return CURLE_FAILED_INIT;

    // curl_multi_wakeup may be called from another thread and ends the poll early. The callback is
    // declared after the handle, so it is unregistered before the handle is freed.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    constexpr int kLongestPollMs = 200;
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi.get(), nullptr, 0, kLongestPollMs, nullptr);

    int queued = 0;
    const CURLMsg* done = curl_multi_info_read(multi.get(), &queued);
    // No message means that the loop was left before the transfer finished, by a stop or a failure
    // of the multi handle.
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

HttpResponse Get(const std::string& url, const HttpOptions& options, const std::stop_token& stop)
{
    Owned<curl_slist, curl_slist_free_all> headers;
    // Appending returns the head of the same list, so ownership is released first; otherwise reset
    // would free the list it is about to hold.
    for (const std::string& header : options.headers)
        headers.reset(curl_slist_append(headers.release(), header.c_str()));

    Body body{options.maxBytes, {}};
    const Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_TIMEOUT_MS, long(options.timeout * 1000));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // Otherwise giving up waits for a name lookup that hangs.
    set(CURLOPT_WRITEFUNCTION, &Append);
    set(CURLOPT_WRITEDATA, &body);

    const CURLcode result = Perform(easy.get(), stop);
    if (result != CURLE_OK)
        return {.error = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result)};

    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // Whole division keeps the hundreds: 204 gives 2 and passes, 404 gives 4 and fails.
    if (status / 100 != 2)
        return {.error = fmt::format("The server answered {}", status)};
    return {.ok = true, .text = std::move(body.text)};
}

} // namespace

struct HttpRequest::Transfer {
    HttpResponse response;
    std::atomic<bool> done = false;
    std::jthread thread; ///< Last, so that it has ended before the rest goes
};

HttpRequest::HttpRequest(std::string url, HttpOptions options) : _transfer(std::make_unique<Transfer>())
{
    // A static local is initialized once even if several threads come here, and before this
    // request's thread starts.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    // The thread refers to the Transfer on the heap, which stays put, and owns its copies of the
    // address and settings.
    _transfer->thread = std::jthread(
        [&transfer = *_transfer, address = std::move(url), settings = std::move(options)](std::stop_token stop) {
            transfer.response = Get(address, settings, stop);
            transfer.done = true;
        });
}

// Transfer is complete here, as unique_ptr needs. Its jthread requests a stop and then joins, so
// this returns once Perform has given up.
HttpRequest::~HttpRequest() = default;

const HttpResponse* HttpRequest::Response() const
{
    return _transfer->done ? &_transfer->response : nullptr;
}

} // namespace brumvex
