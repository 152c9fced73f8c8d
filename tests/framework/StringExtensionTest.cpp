/*
 * Checks the text that numbers and durations turn into, by running tables of input and expected
 * string through ToCurrency and TimeToString. The decimal separator comes from the current
 * culture, which is shared beyond a single test, so the fixture records it on construction and
 * puts it back in TearDown. A NaN duration is tested apart from the tables, because it must also
 * leave a line in the log.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/text/Culture.h"
#include "framework/StringExtension.h"

namespace {

struct Case {
    double value;
    std::string text;
};

struct StringExtensionTest : testing::Test {
    // GoogleTest builds a new fixture for each test, so this reads the culture before the test
    // body can change it.
    engine::Culture saved = engine::Culture::Current();
    void TearDown() override { engine::Culture::SetCurrent(saved); }
};

TEST_F(StringExtensionTest, ToCurrencyBoundaries) {
    const std::vector<Case> cases = {
        {0, "0"},
        {2.5, "3"},                // halves away from zero
        {9999.4, "9999"},
        {9999.5, "10000"},         // still below the suffix threshold
        {10000, "10.00k"},
        {1234567, "1.23m"},
        {999999, "1000.00k"},      // rounded after the division
        {1e33, "1000.00P"},        // the division in floating point falls just short
        {1e54, "1.00X"},
        {1e57, "1.00e+057"},       // past the table: exponent form of the whole value
        {1.234e60, "1.23e+060"},
        {-5, "-5"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {std::nan(""), "NaN"},
    };
    // EXPECT carries on after a mismatch, and the streamed value tells which row failed.
    for (const Case& c : cases) EXPECT_EQ(StringExtension::ToCurrency(c.value), c.text) << c.value;
}

TEST_F(StringExtensionTest, ToCurrencyUsesTheCurrentDecimalSeparator) {
    engine::Culture::SetCurrent(engine::Culture::DecimalComma());
    EXPECT_EQ(StringExtension::ToCurrency(1234567), "1,23m");
    EXPECT_EQ(StringExtension::ToCurrency(1e57), "1,00e+057");
    // Below the suffix threshold the text is a whole number, so no separator of either kind
    // appears.
    EXPECT_EQ(StringExtension::ToCurrency(9999), "9999");
}

TEST_F(StringExtensionTest, TimeToStringForms) {
    // The last row has one of each unit: 90061 = 86400 + 3600 + 60 + 1.
    const std::vector<Case> cases = {
        {0, "00 seconds"},
        {59, "59 seconds"},
        {59.9994, "59 seconds"},     // 59.999 s: whole seconds are truncated
        {59.9996, "01:00"},          // rounds to 60.000 s first
        {60, "01:00"},
        {3599, "59:59"},
        {3600, "01:00:00"},
        {86399, "23:59:59"},
        {86400, "01:00:00:00"},
        {100 * 86400.0, "100:00:00:00"},
        {90061, "01:01:01:01"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringExtension::TimeToString(c.value), c.text) << c.value;
}

TEST_F(StringExtensionTest, TimeToStringShowsANonFiniteDurationAsZero) {
    engine::LogCapture log;
    EXPECT_EQ(StringExtension::TimeToString(std::nan("")), "00 seconds");
    // Exactly one line: the odd input is reported, and reported once.
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
