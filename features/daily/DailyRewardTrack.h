#pragma once
// DailyRewardTrack: the stored state of the 14-day track and the rules on it, over a preferences
// store and a wall clock (plain functions, so tests drive them with a test clock).
//
// Stored:
//   "KEY_SAVE_TIME"  int   the last claim: whole seconds from 1970-01-01 00:00 to the claim's local
//                          wall-clock date and time (no zone conversion); computed in 64 bits and
//                          held at the int32 limits instead of wrapping (2038-01-19 03:14:07 at most)
//   "KEY_COUNT_DAY"  int   index of the last claimed day: -1 before the first claim, 13 after the
//                          fourteenth
//
// Rules:
// - The gift offered is always day CountDay() + 1, however many days went by since the last claim: a
//   missed day skips nothing and resets nothing.
// - Decide (once per run): offered when no claim was ever recorded, or when the local calendar date
//   of the last claim differs from today's, in either direction (a clock set back to an earlier
//   date, a stored claim in the future, a time-zone change across midnight all count as a new
//   date; the track still moves one day per claim, so no day is paid twice); never once the count
//   is above 12; not when the count cannot be read (logged; the stored value is kept, nothing is
//   paid twice). A "KEY_SAVE_TIME" that cannot be read counts as no claim time (a new date).
// - CountDay reads the count clamped to -1..13, so no stored value indexes outside the fourteen
//   gifts; the stored value itself is left as it is. Offerable(count) says whether day count + 1
//   exists.
// - RecordClaim (SaveDayReward): "KEY_SAVE_TIME" = now, "KEY_COUNT_DAY" = max(stored, -1) + 1, and
//   the store is flushed at once, so a claim survives a kill; returns the new count.

#include <cstdint>
#include <optional>

namespace engine {
class Clock;
class Preferences;
}  // namespace engine

class DailyRewardTrack {
public:
    static constexpr const char* KEY_SAVE_TIME = "KEY_SAVE_TIME";
    static constexpr const char* KEY_COUNT_DAY = "KEY_COUNT_DAY";
    static constexpr int kLastDayIndex = 13;
    static constexpr int kLastOfferedCount = 12;

    // The stored count as it is, or none when the key holds something that is not an integer.
    static std::optional<int> StoredCount(const engine::Preferences& prefs);
    static int CountDay(const engine::Preferences& prefs);
    static bool Offerable(int count) { return count + 1 >= 0 && count + 1 <= kLastDayIndex; }

    // The local wall-clock ticks of the last claim, or none when none was recorded or readable.
    static std::optional<int64_t> LastClaimLocalTicks(const engine::Preferences& prefs);
    // Whether two local wall-clock readings fall on different calendar dates.
    static bool CheckDay(int64_t oldLocalTicks, int64_t nowLocalTicks);
    static bool Decide(const engine::Preferences& prefs, const engine::Clock& clock);

    static int RecordClaim(engine::Preferences& prefs, const engine::Clock& clock);
};
