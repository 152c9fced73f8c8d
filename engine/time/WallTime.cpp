/*
 * Converts between tick counts and calendar fields, and derives local readings from a clock.
 * ToCivil clamps its input, splits it into whole days and ticks of the day, and lets CivilFromDays
 * find the date. TicksFromCivil goes the other way through DaysFromCivil, but rejects bad fields
 * instead of clamping them. The local readings clamp the clock's local ticks first, so the epoch
 * subtractions that follow work on a bounded value. Nothing here holds state.
 */
#include "engine/time/WallTime.h"

#include <cstdio>
#include <limits>

#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr int64_t kDaysFrom0001To1970 = kUnixEpochTicks / kTicksPerDay;  // 719162
constexpr int64_t kTicksMask = (int64_t{1} << 62) - 1;
constexpr int64_t kUtcKindBit = int64_t{1} << 62;

bool IsLeapYear(int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be 1 to 12, since it indexes the table unchecked.
int DaysInMonth(int year, int month) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 0001-01-01 of a valid date. Counts from 1 March so the leap day ends a year.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    // January and February count as the last months of the previous year, so 0001-01-01 is handled
    // as year 0.
    if (month <= 2) --year;
    const int64_t era = year / 400;  // year >= 0 here
    const int64_t yearOfEra = year - era * 400;
    // (153 * m + 2) / 5 is the number of days before month m counted from March: 0 for March, 31
    // for April, 61 for May.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 0001-01-01, dayOfEra is 306, and 306 - 719468 + 719162 gives 0.
    return era * 146097 + dayOfEra - 719468 + kDaysFrom0001To1970;
}

// Inverse of DaysFromCivil, using the same March-based years and 400-year eras; a change to one
// needs the matching change in the other.
CivilDate CivilFromDays(int64_t daysSince0001) {
    const int64_t shifted = daysSince0001 - kDaysFrom0001To1970 + 719468;  // >= 0 for year >= 1
    const int64_t era = shifted / 146097;
    const int64_t dayOfEra = shifted - era * 146097;
    // Takes the leap days out so that dividing by 365 yields the year. On the era's last day,
    // 146096, this is (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would reach
    // 400.
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula: day 306 gives (1530 + 2) / 153 = 10, which is January, and the
    // next line then gives day 1.
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

int64_t ClampToCalendar(int64_t ticks) {
    if (ticks >= 0 && ticks <= kMaxTicks) return ticks;
    Log::Warning("WallTime: ticks " + std::to_string(ticks) +
                 " lie outside years 1-9999; clamped to the nearest end");
    return ticks < 0 ? 0 : kMaxTicks;
}

}  // namespace

CivilDateTime WallTime::ToCivil(int64_t ticks) {
    ticks = ClampToCalendar(ticks);
    const int64_t days = ticks / kTicksPerDay;
    const int64_t ticksOfDay = ticks % kTicksPerDay;
    const CivilDate date = CivilFromDays(days);
    CivilDateTime civil;
    civil.year = date.year;
    civil.month = date.month;
    civil.day = date.day;
    civil.hour = static_cast<int>(ticksOfDay / kTicksPerHour);
    // The operators run left to right: first the ticks left over from whole hours, then the whole
    // minutes in them.
    civil.minute = static_cast<int>(ticksOfDay % kTicksPerHour / kTicksPerMinute);
    civil.second = static_cast<int>(ticksOfDay % kTicksPerMinute / kTicksPerSecond);
    civil.fractionTicks = ticksOfDay % kTicksPerSecond;
    // Day 0 is a Monday and the enum starts at Sunday = 0, hence the added 1.
    civil.dayOfWeek = static_cast<DayOfWeek>((days + 1) % 7);
    return civil;
}

std::optional<int64_t> WallTime::TicksFromCivil(const CivilDateTime& c) {
    // The order matters: the month is checked before DaysInMonth runs, and && stops at the first
    // failure, so the table is not read out of bounds.
    const bool valid = c.year >= 1 && c.year <= 9999 && c.month >= 1 && c.month <= 12 &&
                       c.day >= 1 && c.day <= DaysInMonth(c.year, c.month) && c.hour >= 0 &&
                       c.hour < 24 && c.minute >= 0 && c.minute < 60 && c.second >= 0 &&
                       c.second < 60 && c.fractionTicks >= 0 && c.fractionTicks < kTicksPerSecond;
    if (!valid) return std::nullopt;
    return DaysFromCivil(c.year, c.month, c.day) * kTicksPerDay + c.hour * kTicksPerHour +
           c.minute * kTicksPerMinute + c.second * kTicksPerSecond + c.fractionTicks;
}

DayOfWeek WallTime::DayOfWeekOf(int64_t ticks) {
    return ToCivil(ticks).dayOfWeek;
}

std::string WallTime::Format(int64_t ticks) {
    const CivilDateTime c = ToCivil(ticks);
    char text[32];
    // ToCivil keeps the year within four digits, so the text takes 19 characters plus the
    // terminator and fits the buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day,
                  c.hour, c.minute, c.second);
    return text;
}

CivilDate WallTime::LocalDate(const Clock& clock) {
    const CivilDateTime c = ToCivil(clock.LocalNowTicks());
    return {c.year, c.month, c.day};
}

int WallTime::LocalHour(const Clock& clock) {
    return ToCivil(clock.LocalNowTicks()).hour;
}

double WallTime::LocalSecondsSinceMidnight(const Clock& clock) {
    // The remainder is taken in integers before the conversion to double, so the size of the full
    // tick count costs no precision.
    const int64_t ticksOfDay = ClampToCalendar(clock.LocalNowTicks()) % kTicksPerDay;
    return static_cast<double>(ticksOfDay) / static_cast<double>(kTicksPerSecond);
}

int32_t WallTime::LocalUnixSeconds32(const Clock& clock) {
    const int64_t seconds = (ClampToCalendar(clock.LocalNowTicks()) - kUnixEpochTicks) / kTicksPerSecond;
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    if (seconds < kMin || seconds > kMax) {
        Log::Warning("WallTime: local time " + std::to_string(seconds) +
                     " s since 1970 does not fit 32 bits; clamped");
        return static_cast<int32_t>(seconds < kMin ? kMin : kMax);
    }
    return static_cast<int32_t>(seconds);
}

double WallTime::LocalUnixMilliseconds(const Clock& clock) {
    const int64_t ticks = ClampToCalendar(clock.LocalNowTicks()) - kUnixEpochTicks;
    return static_cast<double>(ticks) / static_cast<double>(kTicksPerMillisecond);
}

int64_t WallTime::LocalFileTimeTicks(const Clock& clock) {
    // Local times before 1601 give a negative count.
    return ClampToCalendar(clock.LocalNowTicks()) - kFileTimeEpochTicks;
}

int64_t WallTime::ToBinaryUtc(int64_t ticks) {
    // Clamping comes first: it makes the value non-negative and keeps it below bit 62, so the OR
    // adds the mark without altering the ticks.
    return ClampToCalendar(ticks) | kUtcKindBit;
}

int64_t WallTime::FromBinary(int64_t binary) {
    // The result is never negative but can be as large as 2^62 - 1, past the end of the calendar.
    // It is not clamped here; ToCivil does that when converting.
    return binary & kTicksMask;
}

}  // namespace engine
