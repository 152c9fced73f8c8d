#pragma once
// A clock that stands still until told to move, for tests and debug tools.
//
// It starts at 2026-06-15 12:00:00 UTC (a Monday) with a local offset of 0. UTC and the local
// offset are set independently and may jump forward or back by any amount. Arithmetic
// saturates at the int64 limits instead of overflowing; values outside the calendar range are
// kept as given (the calendar helpers clamp them when converting).
//
// Safe to read from one thread while another moves it.

#include <atomic>

#include "engine/time/Clock.h"

namespace engine {

class TestClock final : public Clock {
public:
    // 2026-06-15 12:00:00 UTC.
    static constexpr int64_t kStartUtcTicks = 639'171'216'000'000'000;

    TestClock() = default;
    explicit TestClock(int64_t utcTicks, int localOffsetSeconds = 0);

    int64_t UtcNowTicks() const override { return utcTicks_.load(); }
    int64_t LocalOffsetTicks() const override { return offsetTicks_.load(); }

    void SetUtcTicks(int64_t utcTicks) { utcTicks_.store(utcTicks); }
    // Moves UTC by a (possibly negative or fractional) number of seconds, rounded to the
    // nearest tick. A NaN or infinite amount is refused with an error log line.
    void AdvanceSeconds(double seconds);
    void AdvanceTicks(int64_t ticks);
    void SetLocalOffsetSeconds(int offsetSeconds);

private:
    std::atomic<int64_t> utcTicks_{kStartUtcTicks};
    std::atomic<int64_t> offsetTicks_{0};
};

}  // namespace engine
