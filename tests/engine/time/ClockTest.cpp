/*
 * Checks three clocks that count time in ticks of a ten-millionth of a second: one moved by hand,
 * one that reads the operating system, and one that shifts a clock it owns. Offsets of the system
 * clock depend on TZ, which belongs to the whole process, so the tests that check them set it
 * through a scoped object before they ask. Readings of the running system clock are compared with
 * a tolerance, while those of the hand-moved clock can be compared to the tick.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/time/WallTime.h"
#include "engine/time/ShiftedClock.h"
#include "engine/time/SystemClock.h"
#include "engine/time/TestClock.h"

namespace engine {
namespace {

TEST(TestClock, StartsAtItsDocumentedInstantInUtc) {
    const TestClock clock;
    EXPECT_EQ(clock.UtcNowTicks(), TestClock::kStartUtcTicks);
    EXPECT_EQ(clock.LocalOffsetTicks(), 0);
    EXPECT_EQ(clock.LocalNowTicks(), TestClock::kStartUtcTicks);
}

TEST(TestClock, UtcAndOffsetJumpIndependently) {
    TestClock clock;
    const int64_t start = clock.UtcNowTicks();

    // 90.5 s is 905,000,000 ticks; the expected value is built in integers so that no
    // floating-point rounding enters it.
    clock.AdvanceSeconds(90.5);
    EXPECT_EQ(clock.UtcNowTicks(), start + 905 * kTicksPerSecond / 10);
    clock.AdvanceSeconds(-3600.0);  // the player turns the device clock back
    EXPECT_EQ(clock.UtcNowTicks(), start + 905 * kTicksPerSecond / 10 - 3600 * kTicksPerSecond);
    // 1.23456789 s is 12,345,678.9 ticks and becomes 12,345,679, which the next call takes off
    // exactly. Truncation would leave the clock one tick behind.
    clock.AdvanceSeconds(1.23456789);  // rounds to the nearest tick
    clock.AdvanceTicks(-12'345'679);
    EXPECT_EQ(clock.UtcNowTicks(), start + 905 * kTicksPerSecond / 10 - 3600 * kTicksPerSecond);

    clock.SetUtcTicks(start);
    clock.SetLocalOffsetSeconds(-5 * 3600);
    EXPECT_EQ(clock.UtcNowTicks(), start);
    EXPECT_EQ(clock.LocalNowTicks(), start - 5 * 3600 * kTicksPerSecond);
    // Moving UTC must leave the offset alone, so local time follows by the same day and stays five
    // hours behind.
    clock.SetUtcTicks(start - kTicksPerDay);
    EXPECT_EQ(clock.LocalOffsetTicks(), -5 * 3600 * kTicksPerSecond);
    EXPECT_EQ(clock.LocalNowTicks(), start - kTicksPerDay - 5 * 3600 * kTicksPerSecond);
}

TEST(TestClock, SaturatesInsteadOfOverflowingAndRefusesNonFiniteSteps) {
    // Ten ticks below the maximum with an offset of one hour, so both the step of 100 and the sum
    // for local time would overflow.
    TestClock clock(INT64_MAX - 10, 3600);
    clock.AdvanceTicks(100);
    EXPECT_EQ(clock.UtcNowTicks(), INT64_MAX);
    EXPECT_EQ(clock.LocalNowTicks(), INT64_MAX);
    // The step is itself limited to INT64_MIN before it is added, and INT64_MAX + INT64_MIN is -1.
    // The second such step then runs into the lower bound.
    clock.AdvanceSeconds(-1e300);
    EXPECT_EQ(clock.UtcNowTicks(), -1);
    clock.AdvanceSeconds(-1e300);
    EXPECT_EQ(clock.UtcNowTicks(), INT64_MIN);
    EXPECT_EQ(clock.LocalNowTicks(), INT64_MIN + 3600 * kTicksPerSecond);

    LogCapture log;
    const int64_t before = clock.UtcNowTicks();
    clock.AdvanceSeconds(std::numeric_limits<double>::quiet_NaN());
    // Infinity is refused like NaN and leaves the time alone, unlike the huge but finite 1e300
    // above, which saturates.
    clock.AdvanceSeconds(std::numeric_limits<double>::infinity());
    EXPECT_EQ(clock.UtcNowTicks(), before);
    EXPECT_TRUE(log.Contains("non-finite"));
}

// Sets TZ for one test and puts the previous value back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The value is copied because the pointer from getenv may become invalid once setenv
        // changes the variable.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        // The C library keeps its own parsed copy of the zone; tzset makes it read TZ again, here
        // and after the restore.
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) setenv("TZ", previous_->c_str(), 1); else unsetenv("TZ");
        tzset();
    }

private:
    // Empty means TZ was not set at all, in which case the destructor removes it. That differs
    // from a TZ set to an empty string.
    std::optional<std::string> previous_;
};

TEST(SystemClock, ReadsUtcOnTheTickScale) {
    const SystemClock clock;
    const int64_t fromTime = static_cast<int64_t>(std::time(nullptr)) * kTicksPerSecond + kUnixEpochTicks;
    // The five seconds cover the fraction that std::time drops and the delay between the two
    // readings. They also dwarf the rounding to double, whose neighbours lie 128 ticks apart at
    // this size.
    EXPECT_NEAR(static_cast<double>(clock.UtcNowTicks()), static_cast<double>(fromTime),
                5.0 * kTicksPerSecond);
}

TEST(SystemClock, OffsetIsPositiveEastOfGreenwich) {
    const SystemClock clock;
    {
        const ScopedTimeZone zone("JST-9");  // POSIX spelling: UTC+9
        EXPECT_EQ(clock.LocalOffsetTicks(), 9 * 3600 * kTicksPerSecond);
    }
    {
        // POSIX counts hours west of Greenwich as positive, so EST5 must come out as minus five
        // hours. The inner blocks restore TZ before the next zone is set.
        const ScopedTimeZone zone("EST5");
        EXPECT_EQ(clock.LocalOffsetTicks(), -5 * 3600 * kTicksPerSecond);
    }
    const ScopedTimeZone zone("UTC0");
    EXPECT_EQ(clock.LocalOffsetTicks(), 0);
    EXPECT_NEAR(static_cast<double>(clock.LocalNowTicks()), static_cast<double>(clock.UtcNowTicks()),
                5.0 * kTicksPerSecond);
}

// The optional is dereferenced unchecked, so callers must pass a date that exists.
int64_t UtcTicksOf(int year, int month, int day, int hour) {
    return *WallTime::TicksFromCivil({.year = year, .month = month, .day = day, .hour = hour});
}

// Central European time: UTC+1 in winter, UTC+2 from the last Sunday of March to the last of October.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST(SystemClock, OffsetAtAnInstantFollowsThatSeasonsDaylightSaving) {
    const ScopedTimeZone zone(kCentralEurope);
    const SystemClock clock;
    EXPECT_EQ(clock.LocalOffsetTicksAt(UtcTicksOf(2030, 1, 15, 12)), kTicksPerHour);
    EXPECT_EQ(clock.LocalOffsetTicksAt(UtcTicksOf(2030, 7, 15, 12)), 2 * kTicksPerHour);
    // 2030-03-31 01:00 UTC is the change: 00:59:59.9 is still winter time.
    EXPECT_EQ(clock.LocalOffsetTicksAt(UtcTicksOf(2030, 3, 31, 1) - 1), kTicksPerHour);
    // The rule gives no time for the March change, so POSIX takes 02:00 local time, which is 01:00
    // UTC. This tick is the first of summer time, and the one before it the last of winter.
    EXPECT_EQ(clock.LocalOffsetTicksAt(UtcTicksOf(2030, 3, 31, 1)), 2 * kTicksPerHour);
}

TEST(ShiftedClock, LocalTimeUsesTheOffsetAtTheShiftedInstant) {
    const ScopedTimeZone zone(kCentralEurope);
    ShiftedClock clock(std::make_unique<SystemClock>());
    const struct {
        int64_t utc;
        int64_t offset;
    } seasons[] = {{UtcTicksOf(2030, 1, 15, 12), kTicksPerHour}, {UtcTicksOf(2030, 7, 15, 12), 2 * kTicksPerHour}};
    for (const auto& season : seasons) {
        // Shifts add up: the second pass measures its step from the time already shifted to
        // January. Whatever the season on the day of the run, one of the two passes would fail if
        // the offset were taken at the real present.
        ASSERT_TRUE(clock.ShiftSeconds(static_cast<double>(season.utc - clock.UtcNowTicks()) / kTicksPerSecond));
        EXPECT_NEAR(static_cast<double>(clock.UtcNowTicks()), static_cast<double>(season.utc), 5.0 * kTicksPerSecond);
        EXPECT_EQ(clock.LocalOffsetTicks(), season.offset);
    }
}

TEST(ShiftedClock, RefusesShiftsThatLeaveTheCalendarAndKeepsTheTimeItHad) {
    ShiftedClock clock(std::make_unique<TestClock>());  // 2026-06-15 12:00 UTC
    ASSERT_TRUE(clock.ShiftSeconds(2e11));              // about year 8364
    const int64_t shifted = clock.UtcNowTicks();
    // All of these start from the year 8364, not from 2026. The -2e11 in the third value undoes
    // the first shift, and the remaining -7e10 s reaches about 2,218 years back from 2026.
    const double refused[] = {2e11,  // past 9999-12-31
                              5e11, -7e10 - 2e11,  // before 0001-01-01
                              1e300, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};
    for (const double seconds : refused) {
        EXPECT_FALSE(clock.ShiftSeconds(seconds)) << seconds;
        EXPECT_EQ(clock.UtcNowTicks(), shifted) << seconds;
    }
    // Landing exactly on the start shows that no refused shift was kept or partly added.
    EXPECT_TRUE(clock.ShiftSeconds(-2e11));
    EXPECT_EQ(clock.UtcNowTicks(), TestClock::kStartUtcTicks);
    const int64_t lastDay = UtcTicksOf(9999, 12, 31, 0);
    EXPECT_TRUE(clock.ShiftSeconds(static_cast<double>(lastDay - TestClock::kStartUtcTicks) / kTicksPerSecond));
    // 1e4 ticks are one millisecond, enough for the rounding of values this large to double.
    EXPECT_NEAR(static_cast<double>(clock.UtcNowTicks()), static_cast<double>(lastDay), 1e4);
}

}  // namespace
}  // namespace engine
