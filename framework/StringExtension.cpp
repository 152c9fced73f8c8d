/*
 * Turns amounts and durations into display text. ToCurrency scales by thousands and picks a suffix
 * by the number of divisions. TimeToString first fixes the duration to whole milliseconds, then
 * splits it in integers so that all fields come from one rounding.
 */
#include "framework/StringExtension.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/text/NumberText.h"

namespace {

constexpr double kBelowSuffixes = 10000;
constexpr long long kMillisPerSecond = 1000;
constexpr long long kMillisPerMinute = 60 * kMillisPerSecond;
constexpr long long kMillisPerHour = 60 * kMillisPerMinute;
constexpr long long kMillisPerDay = 24 * kMillisPerHour;
// Keeps seconds * 1000 well inside a 64-bit integer.
constexpr double kLongestSeconds = 9.0e15;

long long ToWholeMilliseconds(double seconds) {
    if (!std::isfinite(seconds)) {
        engine::Log::Error("TimeToString: a duration of " + engine::NumberText::FormatGeneral15(seconds) +
                           " seconds is shown as 0");
        return 0;
    }
    if (seconds > kLongestSeconds) seconds = kLongestSeconds;
    if (seconds < -kLongestSeconds) seconds = -kLongestSeconds;
    const double millis = seconds * 1000.0;
    // The cast drops the fraction, so half a unit is added away from zero first: 0.0625 s is 62.5
    // ms and becomes 63.
    return static_cast<long long>(millis >= 0 ? millis + 0.5 : millis - 0.5);
}

std::string Two(long long value) { return engine::NumberText::FormatPadded(value, 2); }

}  // namespace

std::string StringExtension::ToCurrency(double value) {
    if (value < kBelowSuffixes) return engine::NumberText::FormatFixed(value, 0);
    double divided = value;
    size_t divisions = 0;
    while (divided >= 1000) {
        divided /= 1000;
        ++divisions;
        // Returning here keeps divisions at 18 or less for the lookup below, and also ends the
        // loop for infinity, which division never brings under 1000.
        if (divisions == formatting.size()) return engine::NumberText::FormatExponent(value, 2);
    }
    return engine::NumberText::FormatFixed(divided, 2) + std::string(formatting[divisions]);
}

std::string StringExtension::TimeToString(double seconds) {
    const long long millis = ToWholeMilliseconds(seconds);
    // 90061 s gives 1 day, 25 % 24 = 1 hour, 1501 % 60 = 1 minute and 1 second. Left-over
    // milliseconds are dropped, so 59.9 s reads "59 seconds".
    const long long days = millis / kMillisPerDay;
    const long long hours = millis / kMillisPerHour % 24;
    const long long minutes = millis / kMillisPerMinute % 60;
    const long long wholeSeconds = millis / kMillisPerSecond % 60;
    if (days > 0) return Two(days) + ":" + Two(hours) + ":" + Two(minutes) + ":" + Two(wholeSeconds);
    if (hours > 0) return Two(hours) + ":" + Two(minutes) + ":" + Two(wholeSeconds);
    if (minutes > 0) return Two(minutes) + ":" + Two(wholeSeconds);
    return Two(wholeSeconds) + " seconds";
}
