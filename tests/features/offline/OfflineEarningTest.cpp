// Away earnings against a test wall clock: the amount for each time away (minimum, cap, the
// Scarecrow rate), the away time across clock and zone changes, and the stored leaving moment.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/time/WallTime.h"
#include "features/offline/OfflineEarning.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::kTicksPerHour;
using engine::kTicksPerSecond;

constexpr double kMinute = 60;
constexpr double kDay = 86400;

TEST(OfflineEarningAmount, TheAwayTimeFromTheMinimumUpToTwoDaysTimesTheScarecrowRate) {
    struct Case {
        const char* name;
        double awaySeconds;
        double rate;
        double earning;
    };
    const Case cases[] = {
        {"29 minutes", 29 * kMinute, 10, 0},
        {"30 minutes", 30 * kMinute, 10, 18'000},
        {"1 day", kDay, 10, 864'000},
        {"2 days", 2 * kDay, 10, 1'728'000},
        {"3 days, capped at 2", 3 * kDay, 10, 1'728'000},
        {"a year, capped at 2 days", 365 * kDay, 2.5, 432'000},
        {"fractional seconds count", 30 * kMinute + 0.5, 2, 3'601},
        {"no Scarecrow rate", kDay, 0, 0},
        {"clock set back", -5 * kDay, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(OfflineEarning::Earning(c.awaySeconds, 30, c.rate), c.earning);
    }
    EXPECT_DOUBLE_EQ(3 * OfflineEarning::Earning(3 * kDay, 30, 10), 5'184'000);  // the video's triple
}

// A zone with daylight saving: +1 h before `changeUtc`, +2 h from it on.
class SummerTimeClock final : public engine::Clock {
public:
    int64_t utc = engine::TestClock::kStartUtcTicks;
    int64_t changeUtc = engine::TestClock::kStartUtcTicks;
    int64_t UtcNowTicks() const override { return utc; }
    int64_t LocalOffsetTicks() const override { return LocalOffsetTicksAt(utc); }
    int64_t LocalOffsetTicksAt(int64_t at) const override { return at < changeUtc ? kTicksPerHour : 2 * kTicksPerHour; }
};

TEST(OfflineEarningAwayTime, ADaylightSavingChangeNeitherAddsNorTakesAnHour) {
    SummerTimeClock clock;
    const int64_t left = clock.utc;
    clock.changeUtc = left + 2 * kTicksPerHour;
    const int64_t leftLocal = clock.LocalNowTicks();
    clock.utc = left + 5 * kTicksPerHour;
    EXPECT_DOUBLE_EQ(OfflineEarning::AwaySeconds(clock, leftLocal), 5 * 3600.0);
}

class OfflineEarningTest : public ::testing::Test {
protected:
    OfflineEarning& Away() {
        if (away == nullptr) away = &test.world().CreateObject("OfflineEarning").AddComponent<OfflineEarning>();
        return *away;
    }
    double AwayNow() { return OfflineEarning::AwaySeconds(test.clock(), OfflineEarning::ReadTimestamp(test.prefs(), test.clock())); }

    testing_support::TestWorld test;
    OfflineEarning* away = nullptr;
};

TEST_F(OfflineEarningTest, TheLeavingMomentIsStoredAsLocalTicksInTheTimerFormAndReadBack) {
    test.clock().SetLocalOffsetSeconds(3 * 3600);
    Away().Save();
    const std::string stored = test.prefs().GetString(OfflineEarning::KeyOfflineEarning);
    EXPECT_EQ(stored, std::to_string(engine::WallTime::ToBinaryUtc(test.clock().LocalNowTicks())));
    test.AdvanceClock(45 * kMinute);
    EXPECT_NEAR(AwayNow(), 45 * kMinute, 1e-6);
}

TEST_F(OfflineEarningTest, AMissingUnreadableOrAbsurdMomentReadsAsNowSoNothingIsOffered) {
    EXPECT_DOUBLE_EQ(AwayNow(), 0);  // first start
    for (const std::string& text : {std::string(), std::string("soon"), std::string("12abc"), std::string("0"), std::to_string(engine::WallTime::ToBinaryUtc(5 * kTicksPerSecond))}) {
        SCOPED_TRACE(text);
        test.prefs().SetString(OfflineEarning::KeyOfflineEarning, text);
        EXPECT_DOUBLE_EQ(AwayNow(), 0);
    }
}

TEST_F(OfflineEarningTest, ClockAndZoneChangesWhileAway) {
    struct Case {
        const char* name;
        double clockSeconds;  // how the clock moved while away
        int offsetHoursAfter;
        double away;
    };
    const Case cases[] = {
        {"clock set back a day: negative, nothing offered", -kDay, 0, -kDay},
        {"clock set forward", 3 * kDay, 0, 3 * kDay},
        {"flew three zones east, one hour away", 3600, 3, 4 * 3600.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test.clock().SetLocalOffsetSeconds(0);
        Away().Save();
        test.AdvanceClock(c.clockSeconds);
        test.clock().SetLocalOffsetSeconds(c.offsetHoursAfter * 3600);
        EXPECT_NEAR(AwayNow(), c.away, 1e-6);
    }
}

TEST_F(OfflineEarningTest, TheMomentOfAPauseSurvivesAKillInTheBackground) {
    Away();
    test.Step();
    test.AdvanceClock(3600);  // an hour of play, then the game goes to the background
    test.world().SetPaused(true);
    test.prefs().SimulateCrash();  // the system kills it there
    test.AdvanceClock(40 * kMinute);
    EXPECT_NEAR(AwayNow(), 40 * kMinute, 1e-6);  // the hour of play is not counted as away
}

TEST_F(OfflineEarningTest, ACollectedAbsenceIsNotPaidAgainAfterAKill) {
    Away().Save();
    test.prefs().Save();
    test.AdvanceClock(2 * kDay);
    Away().Paid();      // the popup credits the coins: the absence is used up in the same save
    test.prefs().Save();
    test.prefs().SimulateCrash();  // killed before any pause
    test.AdvanceClock(10);
    EXPECT_NEAR(AwayNow(), 10, 1e-6);
}

}  // namespace
