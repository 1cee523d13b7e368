/*
 * Checks HttpRequest against a small server on the same machine. Get starts a request and polls
 * until its response is there, so a test reads like a blocking call. A response either is ok and
 * has a text, or has an error and no text.
 */
#include "engine/platform/Http.h"

#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

namespace brumvex {
namespace {

// The loop ends only when a response appears, so it relies on the request's own timeout to bound
// it. The response is returned as a copy because the request dies with this function.
HttpResponse Get(const std::string& address, HttpOptions options = {.timeout = 30})
{
    const HttpRequest request(address, std::move(options));
    while (!request.Response())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return *request.Response();
}

TEST(Http, GivesTheTextOfASuccessfulAnswerAlsoAfterARedirection)
{
    LoopbackServer server;
    server.Answer("/here", "hello");
    server.Answer("/moved", "", 302, "Location: /here");

    for (const char* path : {"/here", "/moved"}) {
        const HttpResponse answer = Get(server.Address() + path);
        EXPECT_TRUE(answer.ok) << path << ": " << answer.error;
        EXPECT_EQ(answer.text, "hello");
    }
}

TEST(Http, AnythingElseFailsWithAReasonAndNoText)
{
    LoopbackServer server;
    server.Answer("/broken", "an error page", 500);
    server.Answer("/rubbish", "\x01\x02 no HTTP at all", LoopbackServer::kRaw);
    // Promises 9 bytes and sends 4, so the status alone must not make it a success.
    server.Answer("/cut", "HTTP/1.0 200 OK\r\nContent-Length: 9\r\n\r\nhalf", LoopbackServer::kRaw);
    server.Answer("/long", std::string(101, 'x'));
    server.Answer("/hangs", "", LoopbackServer::kHang);
    // A redirection may not lead to a scheme that is refused when asked for directly.
    server.Answer("/sneaky", "", 302, "Location: file:///proc/version");

    std::vector<std::string> addresses{LoopbackServer::DeadAddress(), "file:///proc/version", "not an address"};
    for (const char* path : {"/broken", "/rubbish", "/cut", "/long", "/hangs", "/sneaky", "/missing"})
        addresses.push_back(server.Address() + path);

    for (const std::string& address : addresses) {
        // The long answer has 101 bytes against a limit of 100, one too many. The short timeout is
        // what ends the request that hangs.
        const HttpResponse answer =
            Get(address, {.timeout = 0.5f, .maxBytes = address.ends_with("/long") ? 100u : 4096u});
        EXPECT_FALSE(answer.ok) << address;
        EXPECT_EQ(answer.text, "") << address;
        EXPECT_NE(answer.error, "") << address;
    }
}

TEST(Http, ARequestThatWouldWaitForADayCanBeGivenUp)
{
    LoopbackServer server;
    server.Answer("/hangs", "", LoopbackServer::kHang);
    const HttpRequest request(server.Address() + "/hangs", {.timeout = 86400});

    // Finishing this one shows that a hanging request does not hold up others. At the end of the
    // test the first request is destroyed before the server, and must not sit out its day.
    Get(server.Address() + "/other");
    EXPECT_EQ(request.Response(), nullptr);
}

} // namespace

} // namespace brumvex
