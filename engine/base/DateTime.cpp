/*
 * Converts moments between ticks, calendar dates, Unix seconds and text, and reads the system
 * clock. Calendar work is left to std::chrono, with a fixed number of days shifting between year 1
 * and 1970. The parsing helpers each take their part off the front of one shared view, so they
 * have to run in order: date and time, fraction, zone. `Clock` calls a replaceable function for
 * UTC and adds an offset measured once, when it is constructed.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Services.h"
#include "engine/base/Strings.h"

#include <chrono>
#include <ctime>

namespace brumvex {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerDay = 86400 * TimeSpan::kTicksPerSecond;
constexpr std::int64_t kDaysBeforeUnixEpoch = 719162;
constexpr DateTime kUnixEpoch{kDaysBeforeUnixEpoch * kTicksPerDay};

// The division truncates towards zero, so this holds for moments from year 1 on.
chrono::year_month_day Calendar(DateTime moment)
{
    return chrono::sys_days(chrono::days(moment.ticks / kTicksPerDay - kDaysBeforeUnixEpoch));
}

/// Takes text of a shape such as "##:##" off the front, and gives its numbers.
std::optional<std::vector<int>> TakeShape(std::string_view& text, std::string_view shape)
{
    if (text.size() < shape.size())
        return std::nullopt;
    // Each separator opens the next number: "09:30" in the shape "##:##" gives 9 and 30.
    std::vector<int> numbers{0};
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == '#' && text[i] >= '0' && text[i] <= '9')
            numbers.back() = numbers.back() * 10 + (text[i] - '0');
        else if (shape[i] != '#' && shape[i] == text[i])
            numbers.push_back(0);
        else
            return std::nullopt;
    }
    // Only a full match shortens the text; after a failure the caller still has all of it.
    text.remove_prefix(shape.size());
    return numbers;
}

TimeSpan TakeFraction(std::string_view& text)
{
    TimeSpan fraction;
    if (!text.starts_with('.'))
        return fraction;
    text.remove_prefix(1);
    // ".25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks. From the eighth digit on `worth`
    // is 0, so further digits are taken off but add nothing.
    for (std::int64_t worth = TimeSpan::kTicksPerSecond / 10; const auto digit = TakeShape(text, "#"); worth /= 10)
        fraction.ticks += digit->front() * worth;
    return fraction;
}

std::optional<TimeSpan> ParseZone(std::string_view text)
{
    if (text.empty() || text == "Z")
        return TimeSpan();
    const char sign = text.front();
    text.remove_prefix(1);
    const auto parts = TakeShape(text, "##:##");
    // The zone has to be the last thing in the text, so anything left over makes the whole date
    // invalid.
    if (!parts || !text.empty() || (sign != '+' && sign != '-'))
        return std::nullopt;
    const TimeSpan offset = TimeSpan::FromMinutes((*parts)[0] * 60 + (*parts)[1]);
    return sign == '+' ? offset : -offset;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    // Ten thousand years: more than any date, and little enough that adding two spans cannot overflow.
    constexpr double kLongest = 3.2e11;
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -kLongest, kLongest) * kTicksPerSecond)};
}

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second)
{
    // A day past the end of its month rolls over: 30 February 2026 becomes 2 March.
    const chrono::sys_days date = chrono::year(year) / month / day;
    return kUnixEpoch + TimeSpan{date.time_since_epoch().count() * kTicksPerDay} +
           TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second);
}

DateTime DateTime::FromUnixSeconds(double seconds)
{
    return kUnixEpoch.AddSeconds(seconds);
}

std::optional<DateTime> DateTime::FromText(std::string_view text)
{
    const auto numbers = TakeShape(text, "####-##-##T##:##:##");
    if (!numbers)
        return std::nullopt;
    const std::vector<int>& n = *numbers;
    const TimeSpan fraction = TakeFraction(text);
    const std::optional<TimeSpan> zone = ParseZone(text);
    // Checked before `FromDate`, which would turn an impossible date into another one instead of
    // failing.
    if (!zone || n[0] < 1 || !(chrono::year(n[0]) / n[1] / n[2]).ok() || n[3] > 23 || n[4] > 59 || n[5] > 59)
        return std::nullopt;
    // 09:30 at +02:00 is 07:30 UTC, hence the minus. An offset can push the first hours of year 1
    // below zero, so the result is held at the default.
    return std::max(DateTime(), FromDate(n[0], n[1], n[2], n[3], n[4], n[5]) + fraction - *zone);
}

std::string DateTime::ToText() const
{
    // Keeps the year within four digits, the width that `FromText` expects.
    const DateTime moment = std::clamp(*this, DateTime(), FromDate(10000, 1, 1) - TimeSpan{1});
    const TimeSpan time = moment.TimeOfDay();
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", moment.Year(), moment.Month(), moment.Day(),
                    time.Hours(), time.Minutes(), time.Seconds(), time.ticks % TimeSpan::kTicksPerSecond);
    // ".2500000" becomes ".25". A whole second leaves just the point, which goes next; the point
    // also stops the search from eating zeros of the seconds.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

double DateTime::UnixSeconds() const
{
    return (*this - kUnixEpoch).TotalSeconds();
}

int DateTime::Year() const
{
    return int(Calendar(*this).year());
}

int DateTime::Month() const
{
    return int(unsigned(Calendar(*this).month()));
}

int DateTime::Day() const
{
    return int(unsigned(Calendar(*this).day()));
}

TimeSpan DateTime::TimeOfDay() const
{
    return {ticks % kTicksPerDay};
}

Clock::Clock()
{
    utcNow = [] {
        using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
        return kUnixEpoch +
               TimeSpan{chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch()).count()};
    };

    const std::time_t now = std::time(nullptr);
    const std::tm local = *std::localtime(&now);
    // The same second read as local and as UTC time; the difference includes daylight saving as it
    // stands now and does not follow later changes.
    zoneOffset = DateTime::FromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                    local.tm_sec) -
                 DateTime::FromUnixSeconds(double(now));
}

DateTime Clock::UtcNow()
{
    return Service<Clock>().utcNow();
}

DateTime Clock::ToLocal(DateTime utc)
{
    return utc + Service<Clock>().zoneOffset;
}

} // namespace brumvex
