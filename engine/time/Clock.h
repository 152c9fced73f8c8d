#pragma once
// Wall time for the whole game. Every piece of game code that needs "now" reads it through a
// Clock it was given, never from the system directly, so tests and debug tools can move time
// forward, backward or across a time-zone change without touching the machine.
//
// Time is counted in ticks: 100 ns units since 0001-01-01 00:00:00 on the proleptic
// Gregorian calendar, the same count the design data and stored timers use.
//
// Rules:
// - "Now" is read live on every call; a Clock never caches it.
// - UTC and the local offset are independent: either may jump forward or back at any moment
//   (the player changes the device clock or flies to another zone), and callers must cope.

#include <cstdint>
#include <limits>

namespace engine {

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

// Ticks at 1970-01-01 00:00:00: ticks = Unix nanoseconds / 100 + kUnixEpochTicks.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// The last representable instant, 9999-12-31 23:59:59.9999999.
inline constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

class Clock {
public:
    virtual ~Clock() = default;

    // The current instant in UTC ticks.
    virtual int64_t UtcNowTicks() const = 0;
    // The local zone's offset from UTC right now, in ticks (east of Greenwich is positive).
    virtual int64_t LocalOffsetTicks() const = 0;
    // The offset the zone has at another UTC instant (daylight saving differs across the year).
    // A clock that knows no zone rules answers with its offset of right now.
    virtual int64_t LocalOffsetTicksAt(int64_t /*utcTicks*/) const { return LocalOffsetTicks(); }

    // The local wall-clock reading: UTC now plus the current offset (saturating at the int64
    // limits, so an absurd test clock cannot overflow).
    int64_t LocalNowTicks() const {
        const int64_t utc = UtcNowTicks();
        const int64_t offset = LocalOffsetTicks();
        if (offset > 0 && utc > std::numeric_limits<int64_t>::max() - offset) {
            return std::numeric_limits<int64_t>::max();
        }
        if (offset < 0 && utc < std::numeric_limits<int64_t>::min() - offset) {
            return std::numeric_limits<int64_t>::min();
        }
        return utc + offset;
    }
};

}  // namespace engine
