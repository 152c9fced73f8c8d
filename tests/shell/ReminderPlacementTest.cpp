// Send windows: parsing the tuning's window lists, and moving a reminder's moment into the window,
// across midnight and across a daylight-saving change.

#include "shell/ReminderPlacement.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/time/WallTime.h"
#include "shell/ValidTime.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int64_t kHour = 3600;
const ValidTime kWindow{{11, 0, 0}, {23, 0, 0}};

TEST(ValidTime, ParsesWindowsAndSkipsBadOnesWithALogLine) {
    struct Case {
        const char* text;
        std::vector<std::pair<int, int>> windows;
        bool logged;
    };
    const Case cases[] = {
        {"11:00:00-23:00:00", {{39600, 82800}}, false},
        {"09:00:00-12:00:00, 18:30:15-21:00:00", {{32400, 43200}, {66615, 75600}}, false},
        {"22:00:00-02:00:00", {}, true},                     // across midnight
        {"12:00:00-12:00:00,13:00:00-14:00:00", {{46800, 50400}}, true},  // an empty window
        {"25:00:00-26:00:00", {}, true},
        {"11:00-23:00:00", {}, true},
        {"11:00:00-23:00:00-24", {}, true},
        {"1a:00:00-23:00:00,", {}, true},
        {"", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LogCapture log;
        std::vector<std::pair<int, int>> parsed;
        for (const ValidTime& w : ValidTime::Parse(c.text, "Window")) {
            parsed.emplace_back(w.startTime.GetTotalSeconds(), w.endTime.GetTotalSeconds());
        }
        EXPECT_EQ(parsed, c.windows);
        EXPECT_EQ(log.Contains("Window"), c.logged);
    }
}

// A zone one hour east of UTC that moves to two hours at a given UTC instant (or back).
class ChangingZone : public engine::Clock {
public:
    ChangingZone(int64_t utc, int64_t change, int64_t before, int64_t after)
        : utc_(utc), change_(change), before_(before), after_(after) {}
    int64_t UtcNowTicks() const override { return utc_; }
    int64_t LocalOffsetTicks() const override { return LocalOffsetTicksAt(utc_); }
    int64_t LocalOffsetTicksAt(int64_t utc) const override {
        return (utc < change_ ? before_ : after_) * engine::kTicksPerSecond;
    }

private:
    int64_t utc_, change_, before_, after_;
};

int64_t LocalTicks(int day, int hour, int minute) {
    return *engine::WallTime::TicksFromCivil({2026, 3, day, hour, minute, 0});
}

// Local seconds since midnight and the day of the month of the moment `delay` seconds from now.
std::pair<int, int> LocalMomentOf(const engine::Clock& clock, int64_t delay) {
    const int64_t utc = clock.UtcNowTicks() + delay * engine::kTicksPerSecond;
    const auto civil = engine::WallTime::ToCivil(utc + clock.LocalOffsetTicksAt(utc));
    return {civil.hour * 3600 + civil.minute * 60 + civil.second, civil.day};
}

TEST(ReminderPlacement, MovesTheMomentIntoTheWindowOfTheRightDay) {
    struct Case {
        int hour, minute;
        int64_t seconds;
        bool ignoreAfterEnd;
        int64_t min, max;  // the delay lies in [min, max]
    };
    const Case cases[] = {
        {10, 0, 2 * kHour, false, 2 * kHour, 2 * kHour},                // 12:00, inside
        {22, 30, 2 * kHour, false, 45000, 88199},                        // 00:30: tomorrow's window
        {21, 30, 2 * kHour, false, 48600, 91799},                        // 23:30: after the end, tomorrow
        {16, 0, 7 * kHour, true, 7 * kHour, 7 * kHour},                  // exactly 23:00 is inside
        {16, 30, 7 * kHour, true, 0, 0},                                 // 23:30: dropped
        {15, 0, 2 * 86400, false, 2 * 86400, 2 * 86400},                 // the daily reminder at 15:00
        {8, 0, 2 * 86400, false, 2 * 86400 + 3 * kHour, 2 * 86400 + 15 * kHour - 1},
        {23, 30, 2 * 86400, false, 3 * 86400 - 45000, 3 * 86400 - 2 * kHour - 1800 - 1},
        {12, 0, 3 * 86400, false, 3 * 86400, 3 * 86400},                 // beyond tomorrow, inside
        {10, 0, 40 * kHour, false, 49 * kHour, 61 * kHour - 1},         // 02:00 in two days: that day's window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << " +" << c.seconds);
        testing_support::TestWorld test;
        test.clock().SetUtcTicks(LocalTicks(10, c.hour, c.minute));
        const int64_t delay = ReminderPlacement(test.clock()).Delay(c.seconds, c.ignoreAfterEnd, kWindow);
        EXPECT_GE(delay, c.min);
        EXPECT_LE(delay, c.max);
    }
}

TEST(ReminderPlacement, AfterTheEndOfALaterDayGoesToTheFollowingDayNotTomorrow) {
    testing_support::TestWorld test;
    test.clock().SetUtcTicks(LocalTicks(10, 12, 0));
    const int64_t delay = ReminderPlacement(test.clock()).Delay(35 * kHour + 1800, false, kWindow);  // 23:30 tomorrow
    EXPECT_EQ(LocalMomentOf(test.clock(), delay).second, 12);
    EXPECT_GT(delay, 35 * kHour + 1800);
}

TEST(ReminderPlacement, TheWindowHoldsAcrossADaylightSavingChange) {
    struct Case {
        int hour, minute;
        int64_t before, after;  // offsets in seconds
    };
    const Case cases[] = {
        {22, 30, 3600, 7200},  // clocks go forward: 22:30 two days on would read 23:30
        {11, 30, 7200, 3600},  // clocks go back: 11:30 would read 10:30
        {15, 0, 3600, 7200},   // stays inside either way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        const int64_t now = LocalTicks(10, c.hour, c.minute) - c.before * engine::kTicksPerSecond;
        const ChangingZone clock(now, now + 86400 * engine::kTicksPerSecond, c.before, c.after);
        testing_support::TestWorld test;  // the random source
        const int64_t delay = ReminderPlacement(clock).Delay(2 * 86400, false, kWindow);
        const auto [local, day] = LocalMomentOf(clock, delay);
        EXPECT_GE(local, 11 * kHour);
        EXPECT_LE(local, 23 * kHour);
        EXPECT_GE(delay, 2 * 86400 - kHour);
    }
}

TEST(ReminderPlacement, BugRemindersGoToTheNextWindowStartingAfterTheMoment) {
    const std::vector<ValidTime> windows{{{9, 0, 0}, {10, 0, 0}}, {{18, 0, 0}, {19, 0, 0}}};
    struct Case {
        int hour;
        int64_t antiBugLeft;
        int day, fromHour;  // the reminder's local day and window start
    };
    const Case cases[] = {
        {8, 0, 10, 9},           // before the first window
        {9, 0, 10, 18},          // inside the first: the next one that starts later
        {12, 7 * kHour, 11, 9},  // Anti Bug runs until 19:00: tomorrow's first window
        {20, 0, 11, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << " +" << c.antiBugLeft);
        testing_support::TestWorld test;
        test.clock().SetUtcTicks(LocalTicks(10, c.hour, 30) - 30 * 60 * engine::kTicksPerSecond);
        const int64_t delay = ReminderPlacement(test.clock()).DelayBeforeNextStart(c.antiBugLeft, windows);
        const auto [local, day] = LocalMomentOf(test.clock(), delay);
        EXPECT_EQ(day, c.day);
        EXPECT_GE(local, c.fromHour * kHour);
        EXPECT_LT(local, (c.fromHour + 1) * kHour);
    }
    testing_support::TestWorld test;
    EXPECT_EQ(ReminderPlacement(test.clock()).DelayBeforeNextStart(0, {}), 0);
}

}  // namespace
