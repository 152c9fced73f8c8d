/*
 * Decides from two integers in the preferences store whether a daily gift is due, and moves them
 * on when one is claimed. StoredCount keeps a missing count, a readable one and an unreadable one
 * apart, and its callers choose what each case means. Decide only reads, so asking has no effect
 * on the track; RecordClaim does the writing. Nothing is cached between calls, so a claim shows in
 * the next read.
 */
#include "features/daily/DailyRewardTrack.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/Clock.h"
#include "engine/time/WallTime.h"

namespace {

// A key that holds another type reads as whatever default is asked for: two different defaults
// coming back tell it apart from a stored integer.
std::optional<int> ReadInt(const engine::Preferences& prefs, const char* key) {
    constexpr int kProbeA = -1'000'001;
    constexpr int kProbeB = -1'000'002;
    const int a = prefs.GetInt(key, kProbeA);
    if (a != kProbeA) return a;
    // A stored -1,000,001 equals the first probe but not the second, so it still counts as a
    // value; only a key that echoes both defaults is unreadable.
    if (prefs.GetInt(key, kProbeB) == kProbeB) return std::nullopt;
    return a;
}

}  // namespace

std::optional<int> DailyRewardTrack::StoredCount(const engine::Preferences& prefs) {
    // A missing key is a normal start, not a failure: -1 makes the next day index 0, while an
    // empty result is kept for a value that cannot be read.
    if (!prefs.HasKey(KEY_COUNT_DAY)) return -1;
    const std::optional<int> count = ReadInt(prefs, KEY_COUNT_DAY);
    if (!count) engine::Log::Error("DailyRewardTrack: \"KEY_COUNT_DAY\" does not hold an integer");
    return count;
}

int DailyRewardTrack::CountDay(const engine::Preferences& prefs) {
    // An unreadable count becomes -1 as well; a stored 20 reads as 13 and a stored -5 as -1.
    return std::clamp(StoredCount(prefs).value_or(-1), -1, kLastDayIndex);
}

std::optional<int64_t> DailyRewardTrack::LastClaimLocalTicks(const engine::Preferences& prefs) {
    if (!prefs.HasKey(KEY_SAVE_TIME)) return std::nullopt;
    const std::optional<int> seconds = ReadInt(prefs, KEY_SAVE_TIME);
    if (!seconds) {
        engine::Log::Error("DailyRewardTrack: \"KEY_SAVE_TIME\" does not hold an integer; read as no claim time");
        return std::nullopt;
    }
    // The seconds are widened before the multiplication so that the product is formed in 64 bits.
    return engine::kUnixEpochTicks + static_cast<int64_t>(*seconds) * engine::kTicksPerSecond;
}

bool DailyRewardTrack::CheckDay(int64_t oldLocalTicks, int64_t nowLocalTicks) {
    const engine::CivilDateTime old = engine::WallTime::ToCivil(oldLocalTicks);
    const engine::CivilDateTime now = engine::WallTime::ToCivil(nowLocalTicks);
    // Dates are compared, not elapsed time: 23:59 and 00:01 two minutes later differ, while 00:01
    // and 23:59 of one day do not.
    return old.day != now.day || old.month != now.month || old.year != now.year;
}

bool DailyRewardTrack::Decide(const engine::Preferences& prefs, const engine::Clock& clock) {
    const bool firstDay = !prefs.HasKey(KEY_SAVE_TIME);
    if (firstDay) engine::Log::Info("Ngày đầu tiên vào game, cho show luôn daily reward");
    const std::optional<int> stored = StoredCount(prefs);
    if (!stored) {
        engine::Log::Error("Don't show daily reward: the day count cannot be read");
        return false;
    }
    // Tested before the first-day shortcut, so a finished track stays closed even when the claim
    // time is missing. A count of 12 still offers index 13; a count of 13 stops here.
    if (*stored > kLastOfferedCount) {
        engine::Log::Info("Đã mở hết daily reward");
        engine::Log::Info("Don't show daily reward");
        return false;
    }
    if (firstDay) return true;
    const int64_t now = clock.LocalNowTicks();
    const int64_t old = LastClaimLocalTicks(prefs).value_or(engine::kUnixEpochTicks);
    engine::Log::Info("\nCheckDay : dateOld = " + engine::WallTime::Format(old) + "\t DateTime.Now = " + engine::WallTime::Format(now));
    if (CheckDay(old, now)) return true;
    engine::Log::Info("Đã claimed rồi nên không show nữa");
    engine::Log::Info("Số ngày đã nhận = " + std::to_string(prefs.GetInt(KEY_COUNT_DAY, 0)));
    engine::Log::Info("Don't show daily reward");
    return false;
}

// Does not test whether a claim is due: each call moves the track one day, from 4 to 5 and then to
// 6, so it must run once per grant.
int DailyRewardTrack::RecordClaim(engine::Preferences& prefs, const engine::Clock& clock) {
    prefs.SetInt(KEY_SAVE_TIME, engine::WallTime::LocalUnixSeconds32(clock));
    engine::Log::Info("\nSaveDayReward dateTime = " + engine::WallTime::Format(clock.LocalNowTicks()));
    // An unreadable or negative stored count continues from before day 1 rather than repeating days.
    const int count = std::max(StoredCount(prefs).value_or(-1), -1) + 1;
    prefs.SetInt(KEY_COUNT_DAY, count);
    // A failed flush is only logged; the new count is returned either way, so the caller cannot
    // tell the two apart.
    if (!prefs.Save()) engine::Log::Error("DailyRewardTrack: the claim could not be saved yet; it stays pending for the next save");
    return count;
}
