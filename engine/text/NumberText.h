#pragma once
// Numbers as text, the way the game's design data expects them: fixed, exponent, general
// (15 digits), zero-padded integers and JSON numbers, plus tolerant reading back.
//
// Rules:
// - Digits are always ASCII; the culture supplies the decimal separator and the negative
//   sign (also the sign of a negative exponent). No format writes group separators.
// - Rounding is done on the exact binary value of the double, halves away from zero: 2.5 F0
//   is "3", 0.125 F2 is "0.13" (0.125 is exact), but 1.005 F2 is "1.00" because the double
//   nearest 1.005 is 1.00499999999999989...
// - A negative value keeps its sign even when it rounds to zero, and negative zero prints
//   its sign too: -0.1 F0 is "-0", -0.0 G15 is "-0".
// - NaN prints "NaN", infinities "Infinity" and "-Infinity" (with the culture's sign), except
//   in FormatJsonNumber.
// - Decimal and digit counts are clamped to [0, kMaxDecimals].
// - Nothing here throws; a failed parse is nullopt.

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"

namespace engine {

class NumberText {
public:
    static constexpr int kMaxDecimals = 99;

    // "F<decimals>": 1234.5 F2 is "1234.50"; no exponent, however large the value.
    static std::string FormatFixed(double value, int decimals,
                                   const Culture& culture = Culture::Current());

    // "e<decimals>": one digit, the separator, `decimals` digits, 'e', '+' or the negative
    // sign, at least three exponent digits: 1.234e57 e2 is "1.23e+057", 0 e2 is "0.00e+000".
    static std::string FormatExponent(double value, int decimals,
                                      const Culture& culture = Culture::Current());

    // "G15": at most 15 significant digits, trailing zeros dropped. Fixed notation while the
    // rounded value's decimal exponent (of d.ddd x 10^exp) is in [-4, 14] — from 0.0001 up to
    // 999999999999999 — else "d.dddE+XX" (upper-case E, at least two exponent digits):
    // 1234.5, 1.5E+16, 1E+15, 0.0001, 1E-05, 1.23456789012346E+17.
    static std::string FormatGeneral15(double value, const Culture& culture = Culture::Current());
    // The same text written into `out` (its old text replaced), reusing its capacity: no heap work
    // once `out` has grown to the length, for callers that format the same value again and again.
    static void FormatGeneral15Into(double value, std::string& out, const Culture& culture = Culture::Current());

    // "D<digits>": at least `digits` digits, zero padded after the sign: -5 D2 is "-05".
    static std::string FormatPadded(long long value, int digits,
                                    const Culture& culture = Culture::Current());

    // A JSON number in the invariant culture: the G15 text, with ".0" appended when it has
    // neither a point nor an exponent (5 is "5.0", -3 is "-3.0", 1e20 is "1E+20"). A NaN or
    // infinity (which callers refuse beforehand) gives "null", so the document stays valid.
    static std::string FormatJsonNumber(double value);

    // "True" / "False", for log lines.
    static std::string FormatBool(bool value);

    // Reads a decimal number written in any culture: spaces around it are allowed, the
    // decimal point may be '.', ',' or the culture's separator (at most one of them), a sign
    // ('+', '-' or the culture's negative sign) and an exponent ("1.5E+16", "1e-5") are
    // allowed, group separators are not ("1,234.5" fails). "NaN", "Infinity", empty text,
    // garbage and values too large for a double give nullopt; values too small become 0.
    static std::optional<double> ParseDoubleTolerant(std::string_view text,
                                                     const Culture& culture = Culture::Current());

    // Strict decimal integers: an optional '+' or '-', then ASCII digits only — no spaces,
    // no separators. Out-of-range values give nullopt.
    static std::optional<long long> ParseInt64(std::string_view text);
    static std::optional<int> ParseInt32(std::string_view text);
};

}  // namespace engine
