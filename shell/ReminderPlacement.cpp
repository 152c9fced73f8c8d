/*
 * Works out how many seconds from now a reminder should come so that it lands in an allowed local
 * time of day. The constructor fixes the present moment once, and all later answers are measured
 * from it. Requested delays are turned into local time, compared with the windows, and turned back
 * into a UTC delay.
 */
#include "shell/ReminderPlacement.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/time/Clock.h"

namespace {

// Rounds down where plain division rounds towards zero: -1 / 86400 gives -1, not 0, so moments
// before the epoch fall in the right day.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

int RandomSecond(const ValidTime& window) {
    return engine::Random::Range(window.startTime.GetTotalSeconds(), window.endTime.GetTotalSeconds());
}

}  // namespace

ReminderPlacement::ReminderPlacement(const engine::Clock& clock) : clock_(clock) {
    nowUtc_ = FloorDiv(clock.UtcNowTicks(), engine::kTicksPerSecond);
    nowLocal_ = LocalOf(nowUtc_);
    todayStart_ = DayStart(nowLocal_);
}

int64_t ReminderPlacement::LocalOf(int64_t utcSeconds) const {
    const int64_t maxSeconds = std::numeric_limits<int64_t>::max() / engine::kTicksPerSecond;
    // Keeps the multiplication to ticks below from overflowing for very distant moments.
    const int64_t clamped = utcSeconds > maxSeconds ? maxSeconds : utcSeconds;
    return clamped + FloorDiv(clock_.LocalOffsetTicksAt(clamped * engine::kTicksPerSecond), engine::kTicksPerSecond);
}

int64_t ReminderPlacement::DayStart(int64_t localSeconds) {
    return FloorDiv(localSeconds, kSecondsPerDay) * kSecondsPerDay;
}

int64_t ReminderPlacement::DelayToWindow(int64_t dayStart, const ValidTime& window) const {
    const int64_t local = dayStart + RandomSecond(window);
    // The UTC moment whose local reading is `local`: start from today's offset, then take the offset
    // of the moment found (once more, so a change between the two settles).
    int64_t utc = local - (nowLocal_ - nowUtc_);
    // If today's offset is 7200 and the target's is 3600, the first pass corrects utc from local -
    // 7200 to local - 3600, and the second confirms it.
    for (int pass = 0; pass < 2; ++pass) utc = local - (LocalOf(utc) - utc);
    return utc - nowUtc_;
}

// For a window of 9:00 to 21:00, a target at 8:00 moves to a random second in that day's window,
// 12:00 stays as asked, and 22:00 gives 0 or the next day's window.
int64_t ReminderPlacement::Delay(int64_t seconds, bool ignoreWhenAfterEnd, const ValidTime& window) const {
    const int64_t target = LocalOf(nowUtc_ + seconds);
    const int64_t dayStart = DayStart(target);
    const int64_t d = target - dayStart;
    if (d < window.startTime.GetTotalSeconds()) return DelayToWindow(dayStart, window);
    if (d <= window.endTime.GetTotalSeconds()) return seconds;
    if (ignoreWhenAfterEnd) return 0;
    return DelayToWindow(dayStart + kSecondsPerDay, window);
}

// Takes the first window starting strictly later than the target, so windows must be sorted by
// start. With starts at 9:00 and 18:00, 10:00 goes to the second and 19:00 to the next day's
// first.
int64_t ReminderPlacement::DelayBeforeNextStart(int64_t seconds, const std::vector<ValidTime>& windows) const {
    if (windows.empty()) return 0;
    const int64_t target = LocalOf(nowUtc_ + seconds);
    const int64_t dayStart = DayStart(target);
    const int64_t d = target - dayStart;
    for (const ValidTime& window : windows) {
        if (d < window.startTime.GetTotalSeconds()) return DelayToWindow(dayStart, window);
    }
    return DelayToWindow(dayStart + kSecondsPerDay, windows.front());
}

bool ReminderPlacement::IsAfterToday(int64_t seconds) const {
    return DayStart(LocalOf(nowUtc_ + seconds)) > todayStart_;
}
