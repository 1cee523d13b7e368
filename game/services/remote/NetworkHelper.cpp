/*
 * Runs GETs as sequences that look for the response once a frame, and turns the answers into
 * documents and numbers. `GetJSONAsync` folds a failed request, malformed JSON and a document that
 * is no object into one null node, so its callers need to test only for that. `ToInt` reports what
 * it cannot read by throwing instead.
 */
#include "game/services/remote/NetworkHelper.h"

#include "engine/base/Strings.h"
#include "engine/storage/FormatError.h"
#include "engine/storage/JsonTree.h"
#include "game/services/ServiceSettings.h"

#include <cmath>
#include <limits>

namespace brumvex::NetworkHelper {

Sequence GetStringAsync(std::string url, HttpResponse& answer, float timeout)
{
    if (url.empty()) {
        answer = {.error = "There is no server"};
        co_return;
    }
    const HttpRequest request(std::move(url), {.timeout = timeout, .headers = {"Content-Type: text"}});
    while (!request.Response())
        co_await NextFrame();
    answer = *request.Response();
}

Sequence GetStringAsync(std::string url, HttpResponse& answer)
{
    // This is no coroutine itself: it reads the time-out when it is called and hands on the other
    // form's sequence.
    return GetStringAsync(std::move(url), answer, ServiceSettings::Instance().documentTimeout);
}

Sequence GetJSONAsync(std::string url, Node& object)
{
    HttpResponse answer;
    co_await GetStringAsync(url, answer);
    try {
        const Node document = answer.ok ? ParseJsonTree(answer.text) : Node();
        object = document.IsMap() ? document : Node();
    } catch (const FormatError&) {
        object = {};
    }
}

int ToInt(const Node& value)
{
    const std::string_view text = Trim(value.Text());
    // Only a bare boolean counts, as 1 or 0. The quoted text "true" goes on to the number check
    // and is refused there.
    if (!value.IsQuoted() && (text == "true" || text == "false"))
        return text == "true";

    // A number may have a fraction, a text may not.
    const std::optional<double> number = value.IsQuoted() && !ParseInteger(text) ? std::nullopt : ParseDouble(text);
    // The negated comparison also catches NaN, for which `<=` is false. The limit is on the
    // magnitude, so -2147483648 is refused as well.
    if (!number || !(std::abs(*number) <= std::numeric_limits<int>::max()))
        throw FormatError(fmt::format("'{}' is no whole number", text));
    // Rounds to the nearest, and by default a half to the even side: 2.6 gives 3, and 2.5 gives 2.
    return int(std::nearbyint(*number));
}

} // namespace brumvex::NetworkHelper
