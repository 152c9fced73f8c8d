/*
 * Turns numbers into text in a few formats and reads them back, independent of the C locale. The
 * fixed, exponent and general formats share one path: the magnitude is expanded into its exact
 * decimal digits, these are rounded once to what the format keeps, and the layout is built around
 * them with the sign of the original value. Reading a double splits the text into sign, digits and
 * exponent under the culture, then joins them in ASCII for std::from_chars.
 */
#include "engine/text/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace engine {

namespace {

// A non-negative decimal number: 0.d1d2d3... x 10^pointPos. Its digits have no leading or
// trailing zeros; there are none for zero. They sit in the object itself (a double has at most
// 767 significant digits), so formatting a number makes no heap block for its expansion.
struct Decimal {
    static constexpr int kCapacity = 800;
    std::array<char, kCapacity> buffer{};
    int size = 0;
    int pointPos = 0;

    int Size() const { return size; }
    std::string_view digits() const { return {buffer.data(), static_cast<size_t>(size)}; }
    // Positions outside the stored digits read as '0', which is where the formatters get their
    // padding: 1200 is stored as "12" with pointPos 4, and its last two integer digits come from
    // here.
    char DigitAt(int index) const {
        return index >= 0 && index < size ? buffer[static_cast<size_t>(index)] : '0';
    }
    void DropTrailingZeros() {
        while (size > 0 && buffer[static_cast<size_t>(size - 1)] == '0') --size;
        // Zero gets a single form, so 0.0 and a value that was rounded away look the same to the
        // formatters.
        if (size == 0) pointPos = 0;
    }
};

// The exact decimal expansion of a finite, non-negative double. A double is m x 2^e, so it
// has exactly -e digits after the point when e < 0; printing that many is exact, with no
// rounding left to the library.
Decimal ExactDecimal(double magnitude) {
    Decimal result;
    if (magnitude == 0.0) return result;
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    // The fraction is in [0.5, 1) and a double has at most 53 significant bits, so scaling by 2^53
    // gives a whole number and the cast loses nothing.
    auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    int lowestBitExponent = binaryExponent - 53;
    // Strips trailing zero bits so that no needless decimals are printed. For 0.125 the mantissa
    // is 2^52 with exponent -55; 52 halvings leave 1 and -3, hence three fraction digits. Whole
    // numbers stop at exponent 0 or above and print none.
    while (lowestBitExponent < 0 && mantissa % 2 == 0) {
        mantissa /= 2;
        ++lowestBitExponent;
    }
    const int fractionDigits = std::max(0, -lowestBitExponent);

    // At most 309 integer digits, the point and 1074 fraction digits.
    std::array<char, 1500> text;
    const auto printed = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                       std::chars_format::fixed, fractionDigits);
    const std::string_view printedText(text.data(), static_cast<size_t>(printed.ptr - text.data()));

    const size_t point = printedText.find('.');
    const size_t integerDigits = point == std::string_view::npos ? printedText.size() : point;
    result.pointPos = static_cast<int>(integerDigits);
    bool leading = true;
    for (size_t i = 0; i < printedText.size(); ++i) {
        const char digit = printedText[i];
        if (i == point) continue;
        if (leading && digit == '0') {
            // Each leading zero, before or after the point, moves the point one place left:
            // "0.03125" starts at pointPos 1 and ends at -1 with digits 3125, that is 0.3125 x
            // 10^-1.
            --result.pointPos;
            continue;
        }
        leading = false;
        if (result.size < Decimal::kCapacity) result.buffer[static_cast<size_t>(result.size++)] = digit;
    }
    result.DropTrailingZeros();
    return result;
}

// Keeps the first `keep` significant digits, rounding half away from zero: the dropped part
// is at least a half exactly when its first digit is 5 or more.
void RoundToDigits(Decimal& number, int keep) {
    if (number.Size() <= keep) return;
    // The first significant digit lies beyond the place that decides the rounding, so the result
    // is zero: 0.004 with one decimal has pointPos -2 and keep -1.
    if (keep < 0) {
        number = Decimal{};
        return;
    }
    const bool roundUp = number.buffer[static_cast<size_t>(keep)] >= '5';
    number.size = keep;
    if (roundUp) {
        // The carry turns nines into zeros until it meets a smaller digit. With keep 0 there is no
        // digit to raise, so i starts at -1 and the branch for all nines writes the 1: 0.0625 with
        // one decimal has pointPos -1 and becomes 0.1.
        int i = keep - 1;
        while (i >= 0 && number.buffer[static_cast<size_t>(i)] == '9') {
            number.buffer[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {  // all nines: 0.999 becomes 1 x 10 (the zeros after it are dropped below)
            number.buffer[0] = '1';
            number.size = 1;
            ++number.pointPos;
        } else {
            ++number.buffer[static_cast<size_t>(i)];
        }
    }
    number.DropTrailingZeros();
}

std::string NonFiniteText(double value, const Culture& culture) {
    // NaN has to be tested first: it compares false with zero and would otherwise print as
    // Infinity.
    if (std::isnan(value)) return "NaN";
    return value < 0 ? culture.negativeSign + "Infinity" : "Infinity";
}

std::string SignPrefix(double value, const Culture& culture) {
    // The sign bit is tested because value < 0 is false for -0.0, which would lose its sign.
    return std::signbit(value) ? culture.negativeSign : std::string();
}

std::string PaddedUnsigned(uint64_t value, int minDigits) {
    // The largest 64-bit value has 20 digits, so the conversion fits. Padding only adds zeros; a
    // longer number is not cut to minDigits.
    char buffer[24];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string digits(buffer, printed.ptr);
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    }
    return digits;
}

std::string ExponentText(int exponent, int minDigits, const Culture& culture) {
    const std::string sign = exponent < 0 ? culture.negativeSign : "+";
    return sign + PaddedUnsigned(static_cast<uint64_t>(std::abs(exponent)), minDigits);
}

int ClampCount(int count) {
    return std::clamp(count, 0, NumberText::kMaxDecimals);
}

}  // namespace

std::string NumberText::FormatFixed(double value, int decimals, const Culture& culture) {
    if (!std::isfinite(value)) return NonFiniteText(value, culture);
    decimals = ClampCount(decimals);
    Decimal number = ExactDecimal(std::fabs(value));
    // Converts a count of decimals into a count of significant digits: 1234.5 has pointPos 4, so
    // two decimals keep six digits, while 0.125 has pointPos 0 and keeps two, giving 0.13.
    RoundToDigits(number, number.pointPos + decimals);

    std::string text = SignPrefix(value, culture);
    // pointPos is read after rounding because a carry can create an integer digit: 0.96 with one
    // decimal becomes digit 1 with pointPos 1 and prints "1.0".
    if (number.pointPos <= 0) text += '0';
    for (int i = 0; i < number.pointPos; ++i) text += number.DigitAt(i);
    if (decimals > 0) {
        text += culture.decimalSeparator;
        // The index may be negative for small values, which yields the zeros after the point:
        // 0.0625 with three decimals has pointPos -1 and digits 63, and prints "0.063".
        for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.pointPos + i);
    }
    return text;
}

std::string NumberText::FormatExponent(double value, int decimals, const Culture& culture) {
    if (!std::isfinite(value)) return NonFiniteText(value, culture);
    decimals = ClampCount(decimals);
    Decimal number = ExactDecimal(std::fabs(value));
    RoundToDigits(number, decimals + 1);
    // The stored form is 0.ddd and the printed one d.ddd, so the exponent is one less than
    // pointPos: 3 for 1234.5. Zero has no first digit and would get -1 without the special case.
    const int exponent = number.Size() == 0 ? 0 : number.pointPos - 1;

    std::string text = SignPrefix(value, culture);
    text += number.DigitAt(0);
    if (decimals > 0) {
        text += culture.decimalSeparator;
        for (int i = 1; i <= decimals; ++i) text += number.DigitAt(i);
    }
    return text + 'e' + ExponentText(exponent, 3, culture);
}

std::string NumberText::FormatGeneral15(double value, const Culture& culture) {
    std::string text;
    FormatGeneral15Into(value, text, culture);
    return text;
}

void NumberText::FormatGeneral15Into(double value, std::string& out, const Culture& culture) {
    out.clear();
    if (!std::isfinite(value)) {
        out += NonFiniteText(value, culture);
        return;
    }
    Decimal number = ExactDecimal(std::fabs(value));
    RoundToDigits(number, 15);

    if (std::signbit(value)) out += culture.negativeSign;
    if (number.Size() == 0) {
        out += '0';
        return;
    }
    // The notation is chosen from the rounded number: 999999999999999.9 rounds up to a single 1
    // with pointPos 16, so its exponent is 15 and it prints "1E+15".
    const int exponent = number.pointPos - 1;
    if (exponent < -4 || exponent > 14) {
        out += number.DigitAt(0);
        if (number.Size() > 1) {
            out += culture.decimalSeparator;
            out += number.digits().substr(1);
        }
        out += 'E';
        out += ExponentText(exponent, 2, culture);
        return;
    }
    if (number.pointPos <= 0) {
        out += '0';
        out += culture.decimalSeparator;
        // Restores the zeros between the point and the first stored digit: 0.00125 has pointPos
        // -2, so "00" goes before "125".
        out.append(static_cast<size_t>(-number.pointPos), '0');
        out += number.digits();
        return;
    }
    for (int i = 0; i < number.pointPos; ++i) out += number.DigitAt(i);
    // A whole number has no digits past the point and gets no separator; this test also keeps the
    // substr start inside the digits.
    if (number.Size() > number.pointPos) {
        out += culture.decimalSeparator;
        out += number.digits().substr(static_cast<size_t>(number.pointPos));
    }
}

std::string NumberText::FormatPadded(long long value, int digits, const Culture& culture) {
    // Negating in unsigned arithmetic keeps LLONG_MIN well defined.
    const uint64_t magnitude =
        value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const std::string sign = value < 0 ? culture.negativeSign : std::string();
    return sign + PaddedUnsigned(magnitude, ClampCount(digits));
}

std::string NumberText::FormatJsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    std::string text = FormatGeneral15(value, Culture::Invariant());
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

std::string NumberText::FormatBool(bool value) {
    return value ? "True" : "False";
}

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Removes a leading token if present.
bool Consume(std::string_view& text, std::string_view token) {
    // Every text starts with an empty token, so without this test a culture with an empty negative
    // sign would make each unsigned number negative.
    if (token.empty() || !text.starts_with(token)) return false;
    text.remove_prefix(token.size());
    return true;
}

// Returns the sign read: +1, -1, or 0 when there is none.
int ConsumeSign(std::string_view& text, const Culture& culture) {
    if (Consume(text, "+")) return 1;
    if (Consume(text, "-") || Consume(text, culture.negativeSign)) return -1;
    return 0;
}

std::string_view ConsumeDigits(std::string_view& text) {
    size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) ++count;
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

// The pieces of "[sign] int [point frac] [e [sign] exp]" in ASCII, or nullopt if the text is
// not exactly that.
struct NumberParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool negativeExponent = false;
    std::string_view exponentDigits;
};

// The returned parts are views into the given text and are valid only as long as it lives.
std::optional<NumberParts> SplitNumber(std::string_view text, const Culture& culture) {
    NumberParts parts;
    parts.negative = ConsumeSign(text, culture) < 0;
    parts.integerDigits = ConsumeDigits(text);
    // Just one point is taken, whichever mark it is. "1,234.5" reads the comma as the point and
    // fails below on the leftover ".5", while "1,234" is read as 1.234.
    if (Consume(text, ".") || Consume(text, ",") || Consume(text, culture.decimalSeparator)) {
        parts.fractionDigits = ConsumeDigits(text);
    }
    // One side of the point may be missing, so "5." and ".5" pass, but "." alone does not.
    if (parts.integerDigits.empty() && parts.fractionDigits.empty()) return std::nullopt;
    if (Consume(text, "e") || Consume(text, "E")) {
        parts.negativeExponent = ConsumeSign(text, culture) < 0;
        parts.exponentDigits = ConsumeDigits(text);
        if (parts.exponentDigits.empty()) return std::nullopt;
    }
    if (!text.empty()) return std::nullopt;
    return parts;
}

// Whether a number that overflowed or underflowed a double is on the small side: its
// decimal magnitude (position of the first significant digit) is below 1.
bool IsTinyMagnitude(const NumberParts& parts) {
    constexpr long long kCap = 1'000'000'000;
    long long exponent = 0;
    // Capping at each digit keeps an exponent of any length from overflowing; the cap is far
    // beyond the range of a double.
    for (const char c : parts.exponentDigits) exponent = std::min(kCap, exponent * 10 + (c - '0'));
    if (parts.negativeExponent) exponent = -exponent;
    const size_t firstInteger = parts.integerDigits.find_first_not_of('0');
    if (firstInteger != std::string_view::npos) {
        // Adds the integer digits left after leading zeros to the exponent: 12e-400 gives -398, so
        // it is tiny, and 12e400 gives 402, so it is not.
        return exponent + static_cast<long long>(parts.integerDigits.size() - firstInteger) <= 0;
    }
    const size_t firstFraction = parts.fractionDigits.find_first_not_of('0');
    if (firstFraction == std::string_view::npos) return true;
    // Zeros after the point count against the exponent: 0.001e400 has two before its first digit,
    // giving 398, which is on the large side.
    return exponent - static_cast<long long>(firstFraction) <= 0;
}

template <typename Integer>
std::optional<Integer> ParseStrictInteger(std::string_view text) {
    // std::from_chars accepts a leading '-' but not '+', so the plus is removed here. Remembering
    // it makes "+-5" fail, since the '-' is then checked as if it were a digit.
    const bool plus = text.starts_with('+');
    if (plus) text.remove_prefix(1);
    const std::string_view digits = !plus && text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || !IsDigit(digits.front())) return std::nullopt;
    Integer value{};
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value outside the Integer type sets the error code, and trailing characters such as the
    // "a" in "12a" leave the end pointer short.
    if (parsed.ec != std::errc{} || parsed.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> NumberText::ParseDoubleTolerant(std::string_view text,
                                                      const Culture& culture) {
    const std::optional<NumberParts> parts = SplitNumber(Trim(text), culture);
    if (!parts) return std::nullopt;

    // The parts joined into the form from_chars reads ("-123.45e-6"), on the stack when it fits.
    const std::string_view integer = parts->integerDigits.empty() ? "0" : parts->integerDigits;
    // An absent part is written as 0, so "5" is joined as "5.0" and ".5" as "0.5".
    const std::string_view fraction = parts->fractionDigits.empty() ? "0" : parts->fractionDigits;
    const std::string_view exponentMark = parts->exponentDigits.empty() ? "" : (parts->negativeExponent ? "e-" : "e");
    // This sum must match the pieces put below, because put does not check bounds: "-5e3" needs 6
    // characters for "-5.0e3".
    const size_t length = (parts->negative ? 1 : 0) + integer.size() + 1 + fraction.size() + exponentMark.size() +
                          parts->exponentDigits.size();
    std::array<char, 128> onStack;
    std::string onHeap;
    if (length > onStack.size()) onHeap.resize(length);
    char* const begin = onHeap.empty() ? onStack.data() : onHeap.data();
    char* end = begin;
    const auto put = [&end](std::string_view piece) { end = std::copy(piece.begin(), piece.end(), end); };
    if (parts->negative) put("-");
    put(integer);
    put(".");
    put(fraction);
    put(exponentMark);
    put(parts->exponentDigits);

    double value = 0.0;
    const auto parsed = std::from_chars(begin, end, value);
    // The same error code covers too large and too small and leaves value unset, so the digits
    // decide: 1e400 fails, 1e-400 gives 0 and -1e-400 gives -0.0.
    if (parsed.ec == std::errc::result_out_of_range) {
        if (!IsTinyMagnitude(*parts)) return std::nullopt;
        return parts->negative ? -0.0 : 0.0;
    }
    if (parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<long long> NumberText::ParseInt64(std::string_view text) {
    return ParseStrictInteger<long long>(text);
}

std::optional<int> NumberText::ParseInt32(std::string_view text) {
    return ParseStrictInteger<int>(text);
}

}  // namespace engine
