/*
 * Checks the conversion between civil dates and ticks counted from 0001-01-01 00:00, then what is
 * built on it: text, local readings of a clock, 32-bit Unix seconds and a binary form with kind
 * bits. The helper that makes ticks from dates uses the conversion under test, so literal tick
 * counts in the first tests anchor the rest. Bad input is met in two ways: impossible civil fields
 * give no value, while ticks or Unix seconds out of range are clamped and logged.
 */
#include "engine/time/WallTime.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "engine/log/Log.h"
#include "engine/time/TestClock.h"

namespace engine {
namespace {

// A date that does not convert records a failure and yields 0, so the calling test goes on without
// touching an empty optional. ASSERT macros cannot be used here because the function returns a
// value.
int64_t Ticks(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
              int64_t fraction = 0) {
    const auto ticks = WallTime::TicksFromCivil({year, month, day, hour, minute, second, fraction});
    EXPECT_TRUE(ticks.has_value()) << year << "-" << month << "-" << day;
    return ticks.value_or(0);
}

TEST(WallTime, EpochConstantsMatchTheCalendar) {
    EXPECT_EQ(kTicksPerSecond, 10'000'000);
    EXPECT_EQ(kTicksPerMillisecond * 1000, kTicksPerSecond);
    EXPECT_EQ(kTicksPerDay, 864'000'000'000);
    // 719,162 days lie between 0001-01-01 and 1970-01-01; times 864,000,000,000 ticks that is
    // 621,355,968,000,000,000.
    EXPECT_EQ(Ticks(1970, 1, 1), kUnixEpochTicks);
    EXPECT_EQ(Ticks(1601, 1, 1), WallTime::kFileTimeEpochTicks);
    // The last tick of the calendar is one short of the year 10000, hence a fraction of one second
    // minus one tick.
    EXPECT_EQ(Ticks(9999, 12, 31, 23, 59, 59, kTicksPerSecond - 1), kMaxTicks);
    EXPECT_EQ(Ticks(2026, 6, 15, 12), TestClock::kStartUtcTicks);
}

struct CivilCase {
    int64_t ticks;
    CivilDateTime civil;
};

TEST(WallTime, ConvertsBothWaysAcrossTheCalendar) {
    const CivilCase cases[] = {
        {0, {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday}},
        {621'355'968'000'000'000, {1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday}},
        {638'447'616'000'000'000, {2024, 2, 29, 0, 0, 0, 0, DayOfWeek::Thursday}},
        {638'448'480'000'000'000, {2024, 3, 1, 0, 0, 0, 0, DayOfWeek::Friday}},
        {3'155'378'112'000'000'000, {9999, 12, 31, 0, 0, 0, 0, DayOfWeek::Friday}},
        {kMaxTicks, {9999, 12, 31, 23, 59, 59, 9'999'999, DayOfWeek::Friday}},
        {TestClock::kStartUtcTicks + 1234567, {2026, 6, 15, 12, 0, 0, 1234567, DayOfWeek::Monday}},
    };
    for (const CivilCase& c : cases) {
        EXPECT_EQ(WallTime::ToCivil(c.ticks), c.civil) << c.ticks;
        // The way back must give the very same tick, so the fraction has to survive both
        // conversions.
        EXPECT_EQ(WallTime::TicksFromCivil(c.civil), c.ticks) << c.ticks;
        // Day 0 is a Monday, so the weekday is the day count modulo 7: 719,162 leaves 3, which
        // makes 1970-01-01 a Thursday.
        EXPECT_EQ(WallTime::DayOfWeekOf(c.ticks), c.civil.dayOfWeek) << c.ticks;
    }
    // Century rules: 1900 is a common year, 2000 a leap year.
    EXPECT_EQ(Ticks(1900, 3, 1) - Ticks(1900, 2, 28), kTicksPerDay);
    // In 2000 the 29th of February lies between the two dates, so the difference is two days.
    EXPECT_EQ(Ticks(2000, 3, 1) - Ticks(2000, 2, 28), 2 * kTicksPerDay);
}

TEST(WallTime, RejectsImpossibleCivilFields) {
    // Each entry has one field at fault, mostly just past its limit. Nothing is carried over: hour
    // 24 does not become the next day, and second 60 is no leap second.
    const CivilDateTime invalid[] = {
        {2023, 2, 29}, {1900, 2, 29}, {2024, 4, 31}, {2024, 13, 1}, {2024, 0, 1},
        {2024, 1, 0},  {0, 12, 31},   {10000, 1, 1}, {2024, 1, 1, 24}, {2024, 1, 1, 0, 60},
        {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, 0, 0, 0, kTicksPerSecond}, {2024, 1, 1, 0, 0, 0, -1},
    };
    for (const CivilDateTime& civil : invalid) {
        EXPECT_FALSE(WallTime::TicksFromCivil(civil).has_value())
            << civil.year << "-" << civil.month << "-" << civil.day << " " << civil.hour << ":"
            << civil.minute << ":" << civil.second << "." << civil.fractionTicks;
    }
}

TEST(WallTime, ClampsTicksOutsideTheCalendarWithAWarning) {
    LogCapture log;
    EXPECT_EQ(WallTime::Format(-1), "0001-01-01 00:00:00");
    EXPECT_EQ(WallTime::Format(INT64_MAX), "9999-12-31 23:59:59");
    EXPECT_TRUE(log.Contains("outside years 1-9999"));
    // The warnings from the clamped values must go, or the check for an empty log below could not
    // pass.
    log.Clear();
    // The last tick before 13:05:10 still prints as :09, since the fraction is cut off and not
    // rounded.
    EXPECT_EQ(WallTime::Format(Ticks(2024, 2, 29, 13, 5, 9, 9'999'999)), "2024-02-29 13:05:09");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(WallTime, LocalReadingsFollowTheOffset) {
    // 2026-06-15 23:30:15.5 UTC; one hour east it is already the 16th.
    TestClock clock(Ticks(2026, 6, 15, 23, 30, 15, 5'000'000), 3600);
    EXPECT_EQ(WallTime::LocalDate(clock), (CivilDate{2026, 6, 16}));
    EXPECT_EQ(WallTime::LocalHour(clock), 0);
    EXPECT_DOUBLE_EQ(WallTime::LocalSecondsSinceMidnight(clock), 30 * 60 + 15.5);

    const int64_t localTicks = Ticks(2026, 6, 16, 0, 30, 15, 5'000'000);
    EXPECT_EQ(clock.LocalNowTicks(), localTicks);
    // The integer division drops the half second; the milliseconds below keep it as 500.
    EXPECT_EQ(WallTime::LocalUnixSeconds32(clock), (localTicks - kUnixEpochTicks) / kTicksPerSecond);
    EXPECT_DOUBLE_EQ(WallTime::LocalUnixMilliseconds(clock),
                     static_cast<double>(localTicks - kUnixEpochTicks) / 10'000.0);
    // The literal is the tick count of 1601-01-01, 584,388 days after year 1, so local time is
    // measured from that epoch.
    EXPECT_EQ(WallTime::LocalFileTimeTicks(clock), localTicks - 504'911'232'000'000'000);

    // Thirteen hours west, the same instant is still the 15th in the morning.
    clock.SetLocalOffsetSeconds(-13 * 3600);
    EXPECT_EQ(WallTime::LocalDate(clock), (CivilDate{2026, 6, 15}));
    // 23:30 less thirteen hours is 10:30, and the date needs no change.
    EXPECT_EQ(WallTime::LocalHour(clock), 10);
}

TEST(WallTime, UnixSeconds32ClampsOutsideTheInt32Range) {
    struct Case {
        int64_t localTicks;
        int32_t expected;
        // Needed because the result alone cannot tell: 03:14:07 is exactly 2,147,483,647 and fits,
        // while one second later gives the same number by clamping.
        bool warns;
    };
    const Case cases[] = {
        {Ticks(2038, 1, 19, 3, 14, 7), INT32_MAX, false},
        {Ticks(2038, 1, 19, 3, 14, 8), INT32_MAX, true},
        {Ticks(1901, 12, 13, 20, 45, 52), INT32_MIN, false},
        {Ticks(1901, 12, 13, 20, 45, 51), INT32_MIN, true},
        // Before 1970 the fraction is truncated toward zero.
        {Ticks(1969, 12, 31, 23, 59, 59, 5'000'000), 0, false},
        {Ticks(1969, 12, 31, 23, 59, 58, 5'000'000), -1, false},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the warning of one from counting for the next.
        LogCapture log;
        // Without an offset argument local time equals UTC, so the case's ticks are what the
        // conversion sees.
        const TestClock clock(c.localTicks);
        EXPECT_EQ(WallTime::LocalUnixSeconds32(clock), c.expected) << WallTime::Format(c.localTicks);
        EXPECT_EQ(log.Contains("does not fit 32 bits"), c.warns) << WallTime::Format(c.localTicks);
    }
}

TEST(WallTime, BinaryFormMarksUtcAndRoundTrips) {
    // The top two bits hold the kind. Even kMaxTicks, about 3.16e18, is below 2^62, about 4.61e18,
    // so ticks and kind never overlap.
    constexpr int64_t kUtcBit = int64_t{1} << 62;
    for (const int64_t ticks : {int64_t{0}, kUnixEpochTicks, TestClock::kStartUtcTicks, kMaxTicks}) {
        const int64_t binary = WallTime::ToBinaryUtc(ticks);
        EXPECT_EQ(binary & kUtcBit, kUtcBit);
        EXPECT_GE(binary, 0) << "bit 63 must be clear";
        EXPECT_EQ(WallTime::FromBinary(binary), ticks);
    }
    // The leading hex digit 4 is bit 62 alone; the other digits are the plain tick count.
    EXPECT_EQ(WallTime::ToBinaryUtc(TestClock::kStartUtcTicks), 0x48DE'CAD5'A055'A000);
    // No kind bits (unspecified) and both kind bits (.NET local) only lose the kind.
    EXPECT_EQ(WallTime::FromBinary(TestClock::kStartUtcTicks), TestClock::kStartUtcTicks);
    // INT64_MIN supplies bit 63, so both kind bits are set and both must be masked off to get the
    // ticks back.
    EXPECT_EQ(WallTime::FromBinary(TestClock::kStartUtcTicks | INT64_MIN | kUtcBit),
              TestClock::kStartUtcTicks);
}

}  // namespace
}  // namespace engine
