#pragma once
// ReminderPlacement: turns "in so many seconds" into a delay whose moment falls inside a daily send
// window of local time, so that the phone does not ring at night. Everything is in whole seconds;
// "now" is read once, when the placement is made. Random seconds are drawn from the World's random
// source in [start, end) of a window, and only when a moment has to be moved into a window.
//
// Rules (S, E: the window's start and end as seconds since local midnight):
// - Delay(seconds, ignoreWhenAfterEnd): the target is now + seconds, and d its local time of day.
//   d < S: a random second of that day's window. S <= d <= E: the seconds as given. d > E: 0 when
//   ignoreWhenAfterEnd (do not send), otherwise a random second of the next day's window.
//   Example with 11:00-23:00: at 10:00, 7200 s stays 7200 s (12:00); at 21:30 it goes to tomorrow's
//   window; at 22:30 the target 00:30 is before tomorrow's window, so tomorrow's window again.
// - DelayBeforeNextStart(seconds, windows): the target is now + seconds; the first window (in list
//   order) that starts after d gives a random second of that day's window; when none does, the first
//   window of the next day. No windows: 0.
// - IsAfterToday(seconds): the moment now + seconds falls on a later local day than today.
// - Local time of day is that of the moment itself: when the zone's offset changes between now and
//   the target (daylight saving), the target's own offset decides whether it is in the window, and a
//   window second is turned back into a delay with the offset of that day. Without a change this is
//   plain arithmetic on seconds since midnight.

#include <cstdint>
#include <vector>

#include "shell/ValidTime.h"

namespace engine {
class Clock;
}

class ReminderPlacement {
public:
    static constexpr int64_t kSecondsPerDay = 86400;

    explicit ReminderPlacement(const engine::Clock& clock);

    // Seconds since local midnight now.
    int64_t NowSeconds() const { return nowLocal_ - todayStart_; }

    int64_t Delay(int64_t seconds, bool ignoreWhenAfterEnd, const ValidTime& window) const;
    int64_t DelayBeforeNextStart(int64_t seconds, const std::vector<ValidTime>& windows) const;
    bool IsAfterToday(int64_t seconds) const;

private:
    int64_t LocalOf(int64_t utcSeconds) const;
    static int64_t DayStart(int64_t localSeconds);
    // The delay to a random second of `window` on the local day starting at dayStart.
    int64_t DelayToWindow(int64_t dayStart, const ValidTime& window) const;

    const engine::Clock& clock_;
    int64_t nowUtc_ = 0;    // whole seconds since 0001-01-01
    int64_t nowLocal_ = 0;
    int64_t todayStart_ = 0;
};
