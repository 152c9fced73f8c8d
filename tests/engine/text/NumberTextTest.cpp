/*
 * Checks the conversion of numbers to text and back, mostly by running tables of values through
 * one formatter or parser and comparing exact strings or optionals. Three cultures supply the
 * signs and separators, and most calls pass one explicitly. Where the culture argument is left
 * out, the shared current culture applies, so the tests that change it set it back before they
 * end. Formatting and parsing are also joined in a round trip, in which a value written in a
 * culture has to be read back unchanged in the same one.
 */
#include "engine/text/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace engine {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

const Culture kInvariant = Culture::Invariant();
const Culture kComma = Culture::DecimalComma();
// U+2212 MINUS SIGN and U+066B ARABIC DECIMAL SEPARATOR: multi-byte sign and separator.
const Culture kWide{"\xD9\xAB", "\xD9\xAC", "\xE2\x88\x92"};

// Shared by the fixed and exponent tables; the expected text is for the invariant culture.
struct FormatCase {
    double value;
    int decimals;
    const char* expected;
};

TEST(NumberText, FixedRoundsTheExactValueHalfAwayFromZero) {
    // Rounding looks at the value the double really holds. 0.125 is exact, a true half, and goes
    // up to 0.13; 1.005 and 2.675 are stored slightly below their halves and go down, while 0.005
    // is stored slightly above. 0.49999999999999994 must give 0, although adding 0.5 to it in
    // double arithmetic yields 1. A negative count of decimals acts as 0, and digits are exact
    // however many are asked for, as the 20 decimals of 0.1 show.
    const FormatCase cases[] = {
        {2.5, 0, "3"},          {-2.5, 0, "-3"},        {0.5, 0, "1"},
        {1.5, 0, "2"},          {0.49999999999999994, 0, "0"},
        {0.125, 2, "0.13"},     {-0.125, 2, "-0.13"},   {1.25, 1, "1.3"},
        {1.005, 2, "1.00"},     {2.675, 2, "2.67"},     {0.005, 2, "0.01"},
        {999.995, 2, "1000.00"}, {9.5, 0, "10"},        {1234.5, 2, "1234.50"},
        {123456789.125, 2, "123456789.13"},             {0.1, 20, "0.10000000000000000555"},
        {1e21, 0, "1000000000000000000000"},            {1e-7, 2, "0.00"},
        {5e-324, 3, "0.000"},   {0.0, 2, "0.00"},       {42.0, -1, "42"},
        // The sign stays when a negative value rounds to zero, and on negative zero.
        {-0.1, 0, "-0"},        {-0.0, 2, "-0.00"},     {-0.004, 2, "-0.00"},
        {kNaN, 2, "NaN"},       {kInf, 2, "Infinity"},  {-kInf, 0, "-Infinity"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(NumberText::FormatFixed(c.value, c.decimals, kInvariant), c.expected)
            << c.value << " F" << c.decimals;
    }
    EXPECT_EQ(NumberText::FormatFixed(1234.5, 1, kComma), "1234,5");
    EXPECT_EQ(NumberText::FormatFixed(-1234.5, 1, kWide), "\xE2\x88\x92" "1234\xD9\xAB" "5");
    // 1e308 has 309 digits before the point, so the output cannot rely on a small fixed buffer.
    EXPECT_EQ(NumberText::FormatFixed(1e308, 0, kInvariant).size(), 309u);
}

TEST(NumberText, ExponentHasOneLeadingDigitAndThreeExponentDigits) {
    // Rounding can carry into the exponent: 9.9951 at two decimals becomes 10.00, which is
    // rewritten as 1.00e+001. 9.995 is stored just below the half and stays 9.99. The smallest
    // double, written 5e-324, is really about 4.94e-324, and its digits come from that value.
    const FormatCase cases[] = {
        {1.234e57, 2, "1.23e+057"}, {0.000123, 2, "1.23e-004"}, {0.0, 2, "0.00e+000"},
        {-0.0, 1, "-0.0e+000"},     {1.5, 0, "2e+000"},         {-1.25, 1, "-1.3e+000"},
        {123456.0, 3, "1.235e+005"}, {9.995, 2, "9.99e+000"},   {9.9951, 2, "1.00e+001"},
        {1e300, 1, "1.0e+300"},     {5e-324, 2, "4.94e-324"},   {1.7976931348623157e308, 3, "1.798e+308"},
        {kNaN, 2, "NaN"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(NumberText::FormatExponent(c.value, c.decimals, kInvariant), c.expected)
            << c.value << " e" << c.decimals;
    }
    EXPECT_EQ(NumberText::FormatExponent(1234.5, 2, kComma), "1,23e+003");
    // The culture's minus sign is used for the exponent as well as for the number.
    EXPECT_EQ(NumberText::FormatExponent(0.00125, 1, kWide), "1\xD9\xAB" "3e\xE2\x88\x92" "003");
}

TEST(NumberText, General15SwitchesToScientificOutsideItsRange) {
    // Keeps 15 significant digits and drops trailing zeros. The power of ten after rounding picks
    // the form: from -5 down and from 15 up it is scientific, so 0.0001 stays plain and 0.00001
    // becomes 1E-05. 999999999999999.9 rounds up to 1E+15 and so changes form. The exponent has at
    // least two digits here, not three as in the exponent format.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {1234.5, "1234.5"},
        {1.5e16, "1.5E+16"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.9, "1E+15"},  // rounding to 15 digits carries into the next power
        {123456789012345678.0, "1.23456789012346E+17"},
        {123456789012345.5, "123456789012346"},  // an exact half, away from zero
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-05"},
        {0.000015, "1.5E-05"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {100.0, "100"},
        {-1234.5, "-1234.5"},
        {0.0, "0"},
        {-0.0, "-0"},
        {1e100, "1E+100"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {5e-324, "4.94065645841247E-324"},
        {-kInf, "-Infinity"},
    };
    // The same string goes through the whole table, so each result has to replace what was there,
    // whether that was longer or shorter.
    std::string reused = "an older, longer text left in the buffer";
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::FormatGeneral15(c.value, kInvariant), c.expected) << c.value;
        NumberText::FormatGeneral15Into(c.value, reused, kInvariant);
        EXPECT_EQ(reused, c.expected) << "into a reused buffer: " << c.value;
    }
    EXPECT_EQ(NumberText::FormatGeneral15(1234.5, kComma), "1234,5");
    EXPECT_EQ(NumberText::FormatGeneral15(-1.5e-7, kComma), "-1,5E-07");
}

TEST(NumberText, PaddedPutsTheSignBeforeTheZeros) {
    // The digit count is a minimum that leaves out the sign: -5 with 2 digits is -05, and 123 is
    // not cut to 2. Zero and negative counts add no padding, but 0 still prints one digit.
    // LLONG_MIN has no positive counterpart in long long, so its digits cannot be found by simply
    // negating it.
    const struct {
        long long value;
        int digits;
        const char* expected;
    } cases[] = {
        {5, 2, "05"},   {-5, 2, "-05"}, {123, 2, "123"}, {0, 0, "0"}, {0, 3, "000"},
        {7, -3, "7"},   {LLONG_MIN, 2, "-9223372036854775808"},
        {LLONG_MAX, 0, "9223372036854775807"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::FormatPadded(c.value, c.digits, kInvariant), c.expected)
            << c.value << " D" << c.digits;
    }
    EXPECT_EQ(NumberText::FormatPadded(-5, 3, kWide), "\xE2\x88\x92" "005");
}

TEST(NumberText, JsonNumbersAreInvariantAndAlwaysLookLikeDoubles) {
    // A whole number in plain form gets .0 added, while one in scientific form is left alone. JSON
    // has no way to write NaN or infinity, so those become null.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {5.0, "5.0"},    {-3.0, "-3.0"}, {0.5, "0.5"},   {1e20, "1E+20"}, {1e15, "1E+15"},
        {0.0, "0.0"},    {-0.0, "-0.0"}, {1e-5, "1E-05"}, {123456789012345.0, "123456789012345.0"},
        {kNaN, "null"},  {kInf, "null"}, {-kInf, "null"},
    };
    const Culture saved = Culture::Current();
    // With a decimal comma current, a formatter that followed the current culture would write 0,5,
    // which is not a JSON number.
    Culture::SetCurrent(kComma);
    for (const auto& c : cases) EXPECT_EQ(NumberText::FormatJsonNumber(c.value), c.expected) << c.value;
    // Later tests share the current culture, so it has to be put back.
    Culture::SetCurrent(saved);
    EXPECT_EQ(NumberText::FormatBool(true), "True");
    EXPECT_EQ(NumberText::FormatBool(false), "False");
}

TEST(Culture, CurrentCultureIsInvariantUntilSetAndDrivesTheDefaults) {
    EXPECT_EQ(Culture::Current(), Culture::Invariant());
    Culture::SetCurrent(kComma);
    // No culture is passed here or to the parser below, so both have to pick up the comma just
    // set.
    EXPECT_EQ(NumberText::FormatFixed(-2.5, 1), "-2,5");
    EXPECT_EQ(NumberText::ParseDoubleTolerant("-2,5"), -2.5);
    Culture::SetCurrent(Culture::Invariant());
    EXPECT_EQ(NumberText::FormatFixed(-2.5, 1), "-2.5");
}

TEST(NumberText, ParseDoubleToleratesCulturesButNotGarbage) {
    // Either a point or a comma works as the decimal mark even in the invariant culture, but not
    // both in one number, so 1,234.5 is refused rather than read as thousands. Spaces are allowed
    // only round the number. A value too small for a double becomes 0, while one too large gives
    // no result.
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"1.5", 1.5},          {"1,5", 1.5},         {"  1.5 ", 1.5},   {"\t42\n", 42.0},
        {"-2.25", -2.25},      {"+3", 3.0},          {"1.5E+16", 1.5e16}, {"1e-5", 1e-5},
        {"-1,25e2", -125.0},   {".5", 0.5},          {"5.", 5.0},       {"007", 7.0},
        {"0.1", 0.1},          {"1e-400", 0.0},      {"4.9e-324", 5e-324},
        {"1e400", std::nullopt}, {"NaN", std::nullopt}, {"Infinity", std::nullopt},
        {"-Infinity", std::nullopt}, {"inf", std::nullopt}, {"", std::nullopt},
        {"   ", std::nullopt}, {"abc", std::nullopt}, {"1.2.3", std::nullopt},
        {"1,234.5", std::nullopt}, {"1 000", std::nullopt}, {"--1", std::nullopt},
        {"+-1", std::nullopt}, {"1e", std::nullopt}, {"e5", std::nullopt},
        {".", std::nullopt},   {"-", std::nullopt},  {"0x10", std::nullopt}, {"1.5f", std::nullopt},
        {"1e+", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::ParseDoubleTolerant(c.text, kInvariant), c.expected) << '"' << c.text << '"';
    }
    const auto tiny = NumberText::ParseDoubleTolerant("-1e-400", kInvariant);
    ASSERT_TRUE(tiny.has_value());
    // Negative zero equals zero, so the comparison alone would miss a lost sign; signbit checks
    // it.
    EXPECT_TRUE(*tiny == 0.0 && std::signbit(*tiny));
}

TEST(NumberText, FormattedTextReadsBackInItsCulture) {
    for (const Culture& culture : {kInvariant, kComma, kWide}) {
        for (const double value : {-1234.5, 0.001, 1.5e16, -7.25e-9, 99.0}) {
            // General format keeps 15 digits, so the round trip is exact only because the chosen
            // values need no more than that.
            const std::string general = NumberText::FormatGeneral15(value, culture);
            EXPECT_EQ(NumberText::ParseDoubleTolerant(general, culture), value) << general;
            // Sixteen decimals and the leading digit make 17 significant digits, enough to
            // identify any double exactly.
            const std::string exponent = NumberText::FormatExponent(value, 16, culture);
            EXPECT_EQ(NumberText::ParseDoubleTolerant(exponent, culture), value) << exponent;
        }
    }
}

TEST(NumberText, ParseIntegersIsStrict) {
    // Unlike the tolerant double parser, this takes one optional sign and then digits to the end
    // of the text, with no spaces, separators or exponent. Both limits are accepted and one step
    // past either gives no result, so overflow must be noticed while reading and not wrap round.
    const struct {
        const char* text;
        std::optional<long long> expected;
    } cases64[] = {
        {"0", 0}, {"42", 42}, {"-42", -42}, {"+42", 42}, {"007", 7},
        {"9223372036854775807", LLONG_MAX}, {"-9223372036854775808", LLONG_MIN},
        {"9223372036854775808", std::nullopt}, {"-9223372036854775809", std::nullopt},
        {"", std::nullopt}, {"-", std::nullopt}, {"+", std::nullopt}, {" 1", std::nullopt},
        {"1 ", std::nullopt}, {"1.0", std::nullopt}, {"1e3", std::nullopt}, {"1,000", std::nullopt},
        {"+-1", std::nullopt}, {"-+1", std::nullopt}, {"--1", std::nullopt}, {"0x1", std::nullopt},
    };
    for (const auto& c : cases64) EXPECT_EQ(NumberText::ParseInt64(c.text), c.expected) << '"' << c.text << '"';

    // 2147483648 fits in 64 bits but not in int, so it has to be refused rather than narrowed to a
    // negative number.
    const struct {
        const char* text;
        std::optional<int> expected;
    } cases32[] = {
        {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt}, {"+12", 12}, {"12a", std::nullopt},
    };
    for (const auto& c : cases32) EXPECT_EQ(NumberText::ParseInt32(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace engine
