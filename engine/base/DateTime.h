#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brumvex {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    // The parts, as a clock shows them; negative for a negative span.
    int Days() const { return int(ticks / kTicksPerSecond / 86400); }
    int Hours() const { return int(ticks / kTicksPerSecond / 3600 % 24); }
    int Minutes() const { return int(ticks / kTicksPerSecond / 60 % 60); }
    int Seconds() const { return int(ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return int(ticks / 10'000 % 1000); }

    double TotalDays() const { return TotalSeconds() / 86400; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalSeconds() const { return double(ticks) / kTicksPerSecond; }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment in ticks of 100 ns from the start of year 1, which is also the default. It carries no time zone.
struct DateTime {
    std::int64_t ticks = 0;

    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(double seconds);
    /// Reads what `ToText` writes; a zone offset at the end is taken off.
    static std::optional<DateTime> FromText(std::string_view text);

    /// "2026-03-01T09:30:00", with a fraction of a second if there is one.
    std::string ToText() const;
    double UnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    TimeSpan TimeOfDay() const;
    /// The same day at midnight.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

/// The device's clock: `Service<Clock>()`. Tests and the driver replace its two parts.
class Clock {
public:
    Clock();

    std::function<DateTime()> utcNow;
    TimeSpan zoneOffset; ///< Local time minus UTC

    static DateTime UtcNow();
    static DateTime LocalNow() { return ToLocal(UtcNow()); }
    static DateTime ToLocal(DateTime utc);
};

} // namespace brumvex
