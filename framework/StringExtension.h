#pragma once
// StringExtension: the two formatters through which every amount and every duration reaches the
// screen. Both use the current culture's decimal separator and negative sign.
//
// ToCurrency(value):
// - below 10000: no decimals, halves away from zero (9999.4 "9999", 9999.5 "10000");
// - else the value is divided by 1000 while it is at least 1000, and shown with two decimals and
//   the suffix of the number of divisions (`formatting`): 10000 "10.00k", 1234567 "1.23m". The
//   rounding comes after the division, so 999999 reads "1000.00k";
// - 19 divisions or more (from 1e57 on): the undivided value in exponent form, "1.23e+057".
//
// TimeToString(seconds): the duration rounded to whole milliseconds (halves away from zero), then
// split into whole days, hours, minutes and seconds, each at least two digits:
//   days > 0      "DD:HH:MM:SS"        (100 days: "100:00:00:00")
//   hours > 0     "HH:MM:SS"
//   minutes > 0   "MM:SS"
//   otherwise     "SS seconds"         (0: "00 seconds")
// A duration that is not finite is shown as 0 (logged); one beyond about 290 million years is
// clamped to that length.

#include <array>
#include <string>
#include <string_view>

class StringExtension {
public:
    // Suffixes by number of divisions by 1000.
    static constexpr std::array<std::string_view, 19> formatting = {
        "", "k", "m", "b", "t", "q", "Q", "u", "U", "p", "P", "s", "S", "r", "R", "c", "C", "x", "X"};

    static std::string ToCurrency(double value);
    static std::string TimeToString(double seconds);
};
