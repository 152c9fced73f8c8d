#pragma once
// Calendar arithmetic on ticks (see Clock.h) and the local readings the game takes from a
// Clock: today's date, the hour, seconds since midnight, the 1970-based counts the save data
// and analytics use, and the 64-bit binary form stored timers keep an instant in.
//
// Rules:
// - The calendar is the proleptic Gregorian one, years 1 to 9999. Tick values outside
//   [0, kMaxTicks] are clamped into that range (with a warning log line) before converting.
// - The calendar does not know about zones: ToCivil of UTC ticks gives the UTC date-time,
//   ToCivil of local ticks the local one. The Local* helpers read the clock once per call and
//   work on its local wall-clock ticks (UTC now + current offset).

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/Clock.h"

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct CivilDate {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    bool operator==(const CivilDate&) const = default;
};

struct CivilDateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;                // 0..23
    int minute = 0;              // 0..59
    int second = 0;              // 0..59
    int64_t fractionTicks = 0;   // 0..kTicksPerSecond-1
    DayOfWeek dayOfWeek = DayOfWeek::Monday;  // filled by ToCivil; ignored by TicksFromCivil
    bool operator==(const CivilDateTime&) const = default;
};

class WallTime {
public:
    // Ticks at 1601-01-01 00:00:00, the origin of "file time".
    static constexpr int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;

    static CivilDateTime ToCivil(int64_t ticks);
    // nullopt when any field is out of its range (including day 31 of a 30-day month, or
    // 29 February of a common year).
    static std::optional<int64_t> TicksFromCivil(const CivilDateTime& civil);
    // 0001-01-01 was a Monday.
    static DayOfWeek DayOfWeekOf(int64_t ticks);
    // "yyyy-MM-dd HH:mm:ss" (for log lines); the fraction of a second is dropped.
    static std::string Format(int64_t ticks);

    static CivilDate LocalDate(const Clock& clock);
    static int LocalHour(const Clock& clock);
    // Seconds since local midnight, with the fraction: [0, 86400).
    static double LocalSecondsSinceMidnight(const Clock& clock);
    // Whole local wall-clock seconds since 1970-01-01 00:00:00, truncated toward zero,
    // computed in 64 bits and then clamped to the int32 range (with a warning log line) —
    // that range ends on 2038-01-19 03:14:07.
    static int32_t LocalUnixSeconds32(const Clock& clock);
    // Local wall-clock milliseconds since 1970-01-01 00:00:00, with the fraction.
    static double LocalUnixMilliseconds(const Clock& clock);
    // Local wall-clock ticks since 1601-01-01 00:00:00.
    static int64_t LocalFileTimeTicks(const Clock& clock);

    // The binary form of a UTC instant: bits 0-61 hold the ticks (clamped to the calendar
    // range), bit 62 is set to mark UTC, bit 63 is clear.
    static int64_t ToBinaryUtc(int64_t ticks);
    // The ticks of a binary form: bits 62 and 63 (the kind) are masked off and the rest is
    // returned as it stands. Values written with both kind bits set (a local time in .NET's
    // encoding) are not converted from local to UTC; their low 62 bits are taken as-is.
    static int64_t FromBinary(int64_t binary);
};

}  // namespace engine
