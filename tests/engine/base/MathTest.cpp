/*
 * Pins down the conventions of the math and time types by worked values: the sense and order of
 * rotations, how curves behave between and beyond their keys, which ends a random range includes,
 * and how dates turn into ticks and text. The inputs lean towards the edges, such as opposite
 * directions, an empty range and the last representable moment.
 */
#include "engine/base/Curve.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"

namespace brumvex {
namespace {

TEST(Rotations, PositiveYawTurnsRightAndPositivePitchLooksDown)
{
    // Angles are in degrees, in the order pitch, yaw, roll.
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    // The roll comes first, so it leaves the direction alone.
    EXPECT_LT(Distance(Euler(0, 90, 45) * kForward, kRight), 1e-5f);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3f);
}

TEST(Rotations, AnglesReadBackWithinTheirRanges)
{
    struct Case {
        Vec3 written;
        Vec3 read;
    };
    // Angles read back from 0 up to 360, so -10 becomes 350. A pitch of 120 lies past the vertical
    // and reads as 180 - 120 = 60 with yaw and roll turned by 180. At a pitch of 90, yaw and roll
    // turn about the same axis, and the whole turn is read as yaw.
    for (auto [written, read] :
         {Case{{10, 20, 30}, {10, 20, 30}}, Case{{-10, -20, -30}, {350, 340, 330}}, Case{{120, 0, 0}, {60, 180, 180}},
          Case{{90, 40, 0}, {90, 40, 0}}, Case{{0, 200, 0}, {0, 200, 0}}}) {
        EXPECT_LT(Distance(EulerAngles(Euler(written)), read), 0.01f) << written.x << ' ' << written.y;
        // A quaternion and its negative are the same rotation, and the one with w at or above zero
        // is expected. A yaw of 200 needs this, since cos(100°) is negative.
        EXPECT_GE(Euler(written).w, 0);
    }
}

TEST(Rotations, SurviveDirectionsThatHaveNoAnswer)
{
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
    // Looking straight up leaves the roll open, so just the direction is compared.
    EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
    // Between opposite directions the axis is not determined; any half turn that lands on the
    // target passes.
    for (const Vec3 direction : {kUp, kRight, kForward})
        EXPECT_LT(Distance(FromToRotation(direction, -direction) * direction, -direction), 1e-5f);
    // The short way from 350 to 30 is +40, and half of it gives 370, which is not wrapped to 10.
    EXPECT_FLOAT_EQ(LerpAngle(350, 30, 0.5f), 370);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting)
{
    const Curve curve{{{0, 0}, {0.1f, 1}, {0.9f, 1.05f}, {1, 0}}};
    // Starts before the first key and ends after the last, so the values held outside the keys are
    // checked too. The steep rise to 1 followed by a nearly flat stretch is where a smooth curve
    // would tend to swing above 1.05.
    for (float time = -0.5f; time < 1.5f; time += 0.01f)
        EXPECT_THAT(curve.Evaluate(time), testing::AllOf(testing::Ge(-1e-5f), testing::Le(1.0501f))) << time;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
    EXPECT_FLOAT_EQ(Curve::Line(2, 4).Evaluate(0.25f), 2.5f);
}

TEST(RandomStream, IntegerRangesLeaveOutTheUpperEnd)
{
    RandomStream random(7);
    std::set<int> seen;
    // With four possible values, 200 draws leave practically no chance of missing one, and the
    // fixed seed makes the outcome repeatable.
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(random.Range(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(DateTime, CountsFromYearOneAndSurvivesItsText)
{
    // 719162 days lie between the two dates, at 864000000000 ticks of 100 ns each.
    EXPECT_EQ(DateTime::FromDate(1970, 1, 1).ticks, 621355968000000000);
    for (const char* text : {"0001-01-01T00:00:00", "2028-02-29T23:59:50.25", "9999-12-31T23:59:59.9999999"})
        EXPECT_EQ(DateTime::FromText(text).value().ToText(), text);
    // The offset is taken off, which here crosses into the previous year, and the text written has
    // no offset.
    EXPECT_EQ(DateTime::FromText("2027-01-01T01:00:00+02:00").value().ToText(), "2026-12-31T23:00:00");
    // 2027 is no leap year; a date without a time, an hour of 25 and trailing characters are
    // refused as well.
    for (const char* text : {"", "2027-02-29T00:00:00", "2027-01-01", "2027-01-01T25:00:00", "2027-01-01T00:00:00x"})
        EXPECT_FALSE(DateTime::FromText(text)) << text;

    const TimeSpan span = TimeSpan::FromHours(25.5);
    // These are the parts of the span, not totals: 25.5 hours are 1 day, 1 hour and 30 minutes.
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes()), std::tuple(1, 1, 30));
}

} // namespace
} // namespace brumvex
