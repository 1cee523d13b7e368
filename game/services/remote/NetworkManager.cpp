/*
 * Asks two independent servers for the time in Unix seconds and parses both answers alike.
 * `NetworkManager` begins with the address from the settings, which a sequence started at its
 * creation may replace; a time request uses the one in place as it starts. `ServerTime` needs one
 * good answer and then counts on by itself, and `ProgressRangeTime` measures against that count.
 */
#include "game/services/remote/NetworkManager.h"

#include "engine/base/Strings.h"
#include "engine/platform/Screen.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/services/ServiceSettings.h"
#include "game/services/remote/NetworkHelper.h"

namespace brumvex {
namespace {

// Takes only a whole number, with white space around it allowed. Empty text, an HTML page, a
// fraction or a negative number gives nothing, which both clocks treat as a failed request.
std::optional<DateTime> ParseUnixSeconds(std::string_view text)
{
    constexpr std::int64_t kEndOfYear9999 = 253'402'300'799;
    const std::optional<std::int64_t> seconds = ParseInteger(Trim(text));
    if (!seconds || *seconds < 0 || *seconds > kEndOfYear9999)
        return std::nullopt;
    return DateTime::FromUnixSeconds(double(*seconds));
}

} // namespace

void NetworkManager::LoadTime(std::function<void(DateTime)> onComplete, Action errorTime)
{
    // Comes before the address test, so that an earlier request is ended even when this call can
    // only report an error.
    _request.Stop();
    if (_address.empty())
        CallIfSet(errorTime);
    else
        _request = StartSequence(LoadJsonTime(std::move(onComplete), std::move(errorTime)));
}

void NetworkManager::OnCreate()
{
    // Set before the check starts, so `LoadTime` has an address to use while the check is still
    // waiting.
    _address = ServiceSettings::Instance().TimeServer;
    _addressCheck = StartSequence(NewServerAddress());
}

Sequence NetworkManager::NewServerAddress()
{
    const std::string document = ServiceSettings::Instance().DocumentAddress("8/77/settings.json");
    HttpResponse answer;
    co_await NetworkHelper::GetStringAsync(document, answer);

    const std::string_view address = Trim(answer.text);
    // Anything but a web address leaves the present one in force. A time request under way is not
    // affected, as it was given a copy.
    if (IsWebAddress(address) && address != _address) {
        Log("new time server {}", address);
        _address = address;
    }
}

Sequence NetworkManager::LoadJsonTime(std::function<void(DateTime)> onComplete, Action errorTime)
{
    HttpResponse answer;
    co_await NetworkHelper::GetStringAsync(_address, answer, ServiceSettings::Instance().timeTimeout);

    if (const std::optional<DateTime> time = ParseUnixSeconds(answer.text)) {
        if (onComplete)
            onComplete(*time);
        // Leaves before the failure path, so that only one of the two callbacks is called.
        co_return;
    }
    if (answer.ok)
        LogWarning("exception parser {:.80}", answer.text);
    LogWarning("error {}", answer.error);
    CallIfSet(errorTime);
}

void ServerTime::InitAsync()
{
    if (IsConneted)
        throw Error("Can not Init while IsConneted == true");
    // The flag rises only after a good answer, so `InitAsync` may be repeated until then. Ending
    // the older run keeps two of them from both advancing `Now`.
    StopSequences();
    StartSequence(Run());
}

Sequence ServerTime::Run()
{
    const ServiceSettings& settings = ServiceSettings::Instance();
    // An empty address makes the GET fail without a request, and the run then ends unconnected.
    const std::string address =
        settings.secondClockHost.empty() ? "" : settings.secondClockHost + "/dlc/timer/time.php";
    HttpResponse answer;
    co_await NetworkHelper::GetStringAsync(address, answer, settings.timeTimeout);

    const std::optional<DateTime> time = ParseUnixSeconds(answer.text);
    if (!time)
        co_return;
    // Nothing is awaited between raising the flag and setting `Now`, so no other sequence gets to
    // run between the two.
    IsConneted = true;
    for (Now = *time;; Now = Now.AddSeconds(1))
        co_await RealSeconds(1);
}

double ProgressRangeTime::ProgressNormalized() const
{
    // Needs a connected `ServerTime`, since `Now` has no server time before that, and two
    // different ends, as the length is the divisor. In a stretch of 200 seconds, 50 seconds in
    // gives 0.25 and 300 seconds in gives 1.5.
    return (ServerTime::Instance().Now - fromTime).TotalSeconds() / (toTime - fromTime).TotalSeconds();
}

std::string ProgressRangeTime::StrTimeLeft() const
{
    return GameFuncs::GetStrTimeLeft(ServerTime::Instance().Now, toTime);
}

} // namespace brumvex
