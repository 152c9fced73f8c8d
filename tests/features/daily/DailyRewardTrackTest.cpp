// The daily reward's track against a test wall clock: when the 14-day panel is offered (across
// midnight, with the clock moved, the zone changed, stored values in the future or unreadable), the
// day count and what a claim stores.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/time/WallTime.h"
#include "features/daily/DailyRewardTrack.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::kTicksPerHour;
using engine::kTicksPerMinute;
using engine::kTicksPerSecond;

// 2026-06-15 00:00:00 UTC: the test clock's day, at midnight.
constexpr int64_t kMidnight = engine::TestClock::kStartUtcTicks - 12 * kTicksPerHour;

class DailyRewardTrackTest : public ::testing::Test {
protected:
    // A claim recorded with the clock at `utc` and the given zone offset (hours).
    void ClaimAt(int64_t utc, int offsetHours = 0) {
        test.clock().SetUtcTicks(utc);
        test.clock().SetLocalOffsetSeconds(offsetHours * 3600);
        DailyRewardTrack::RecordClaim(test.prefs(), test.clock());
    }
    bool OfferedAt(int64_t utc, int offsetHours = 0) {
        test.clock().SetUtcTicks(utc);
        test.clock().SetLocalOffsetSeconds(offsetHours * 3600);
        return DailyRewardTrack::Decide(test.prefs(), test.clock());
    }
    int Count() { return DailyRewardTrack::CountDay(test.prefs()); }

    testing_support::TestWorld test;
};

TEST_F(DailyRewardTrackTest, AFreshInstallOffersDayOne) {
    EXPECT_TRUE(OfferedAt(kMidnight + 9 * kTicksPerHour));
    EXPECT_EQ(Count() + 1, 0);
}

struct ClockCase {
    const char* name;
    int64_t claimUtc;
    int claimOffsetHours;
    int64_t runUtc;
    int runOffsetHours;
    bool offered;
};

// Each case: a claim, then a run later with the clock (and zone) as given.
TEST_F(DailyRewardTrackTest, ThePanelIsOfferedWheneverTheLocalDateDiffersFromTheLastClaim) {
    const ClockCase cases[] = {
        {"23:59 then 00:01 the same night", kMidnight - kTicksPerMinute, 0, kMidnight + kTicksPerMinute, 0, true},
        {"morning then late evening of the same day", kMidnight + 8 * kTicksPerHour, 0, kMidnight + 23 * kTicksPerHour, 0, false},
        {"a week later", kMidnight + 8 * kTicksPerHour, 0, kMidnight + 7 * 24 * kTicksPerHour, 0, true},
        {"clock set back to the day before", kMidnight + 8 * kTicksPerHour, 0, kMidnight - 4 * kTicksPerHour, 0, true},
        {"clock set back within the same day", kMidnight + 20 * kTicksPerHour, 0, kMidnight + 2 * kTicksPerHour, 0, false},
        {"claim stored a year ahead", kMidnight + 365 * 24 * kTicksPerHour, 0, kMidnight, 0, true},
        {"zone moved east past midnight", kMidnight + 22 * kTicksPerHour, 0, kMidnight + 23 * kTicksPerHour, 3, true},
        {"zone moved west back into yesterday", kMidnight + kTicksPerHour, 0, kMidnight + 2 * kTicksPerHour, -5, true},
        {"zone moved east within the day", kMidnight + 8 * kTicksPerHour, 0, kMidnight + 9 * kTicksPerHour, 2, false},
        {"daylight saving moves the clock an hour at noon", kMidnight + 10 * kTicksPerHour, 1, kMidnight + 12 * kTicksPerHour, 2, false},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        test.prefs().DeleteAll();
        ClaimAt(c.claimUtc, c.claimOffsetHours);
        EXPECT_EQ(OfferedAt(c.runUtc, c.runOffsetHours), c.offered);
        EXPECT_EQ(Count(), 0);  // deciding never moves the track
    }
}

TEST_F(DailyRewardTrackTest, TheTrackMovesOneDayPerClaimWhateverTimePassed) {
    ClaimAt(kMidnight);
    ClaimAt(kMidnight + 30 * 24 * kTicksPerHour);  // a month later: still the next day, nothing reset
    EXPECT_EQ(Count(), 1);
    ClaimAt(kMidnight - 5 * 24 * kTicksPerHour);  // clock set back: one more day, never the same day again
    EXPECT_EQ(Count(), 2);
}

TEST_F(DailyRewardTrackTest, DaysSevenAndFourteenAndTheEndOfTheTrack) {
    test.prefs().SetInt(DailyRewardTrack::KEY_SAVE_TIME, 0);
    for (const auto& [count, offered] : {std::pair{12, true}, {13, false}, {14, false}, {500, false}}) {
        SCOPED_TRACE(count);
        test.prefs().SetInt(DailyRewardTrack::KEY_COUNT_DAY, count);
        EXPECT_EQ(OfferedAt(kMidnight), offered);
        EXPECT_EQ(DailyRewardTrack::Offerable(Count()), offered);
    }
}

TEST_F(DailyRewardTrackTest, AClaimIsStoredAsLocalWallClockSecondsAndFlushedAtOnce) {
    ClaimAt(kMidnight + 90 * kTicksPerMinute, 7);  // 01:30 UTC, 08:30 local
    test.prefs().SimulateCrash();                  // killed right after the claim
    const int64_t localSeconds = (kMidnight + 90 * kTicksPerMinute + 7 * kTicksPerHour - engine::kUnixEpochTicks) / kTicksPerSecond;
    EXPECT_EQ(test.prefs().GetInt(DailyRewardTrack::KEY_SAVE_TIME), localSeconds);
    EXPECT_EQ(test.prefs().GetInt(DailyRewardTrack::KEY_COUNT_DAY), 0);
    EXPECT_FALSE(OfferedAt(kMidnight + 10 * kTicksPerHour, 7));
}

TEST_F(DailyRewardTrackTest, AClaimAfter2038IsHeldAtTheLastStorableSecondRatherThanWrapped) {
    const int64_t year2040 = *engine::WallTime::TicksFromCivil({2040, 3, 1, 12, 0, 0});
    ClaimAt(year2040);
    EXPECT_EQ(test.prefs().GetInt(DailyRewardTrack::KEY_SAVE_TIME), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Count(), 0);
}

TEST_F(DailyRewardTrackTest, UnreadableOrOutOfRangeStoredValuesNeitherRepeatDaysNorIndexOutsideTheTrack) {
    // A count below -1 reads as -1, and a claim continues from there rather than from the bad value.
    test.prefs().SetInt(DailyRewardTrack::KEY_COUNT_DAY, -7);
    EXPECT_EQ(Count(), -1);
    ClaimAt(kMidnight);
    EXPECT_EQ(test.prefs().GetInt(DailyRewardTrack::KEY_COUNT_DAY), 0);

    // A claim time that is not a number counts as no claim time: the day is offered.
    test.prefs().SetString(DailyRewardTrack::KEY_SAVE_TIME, "yesterday");
    EXPECT_TRUE(OfferedAt(kMidnight + kTicksPerHour));

    // A count that is not a number offers nothing (no day can be told apart) and is kept as it is.
    test.prefs().SetString(DailyRewardTrack::KEY_COUNT_DAY, "three");
    EXPECT_FALSE(OfferedAt(kMidnight + 48 * kTicksPerHour));
    EXPECT_EQ(test.prefs().GetString(DailyRewardTrack::KEY_COUNT_DAY), "three");
}

}  // namespace
