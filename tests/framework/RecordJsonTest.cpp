// The record text: the writer's exact layout, escapes and number forms, and the reader's refusals.

#include "framework/RecordJson.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

// Uses EXPECT because an ASSERT needs a function that returns void. After a failure the empty text
// is returned, so the caller's comparison fails as well instead of reading an absent value.
std::string PrintOrFail(const RecordValue& value) {
    RecordJson::PrintResult printed = RecordJson::Print(value);
    EXPECT_TRUE(printed.text.has_value()) << printed.error;
    return printed.text.value_or("");
}

TEST(RecordJson, LayoutIndentsFourSpacesPerLevelWithEmptyContainersInTheirOwnForms) {
    RecordValue root = RecordValue::object();
    // The names are deliberately not in alphabetical order: "list" comes before "empty", so the
    // check also shows that members stay in the order they were added.
    root["key"] = RecordValue::object();
    root["key"]["list"] = RecordValue::array({1, 2});
    root["key"]["empty"] = RecordValue::object();
    root["key"]["none"] = RecordValue::array();
    root["key"]["$type"] = "Leaf+PersistentData";
    EXPECT_EQ(PrintOrFail(root),
              "{\n"
              "    \"key\": {\n"
              "        \"list\": [\n"
              "            1,\n"
              "            2\n"
              "        ],\n"
              "        \"empty\": {\n"
              "\n"
              "        },\n"
              "        \"none\": [],\n"
              "        \"$type\": \"Leaf+PersistentData\"\n"
              "    }\n"
              "}");
    EXPECT_EQ(PrintOrFail(RecordValue::object()), "{\n\n}");
}

TEST(RecordJson, NumbersAreWrittenInTheStoreForms) {
    struct Case {
        RecordValue value;
        const char* text;
    };
    // A double keeps a sign of being one, so 5.0 is not written as 5. The float 0.1 widened to
    // double is cut to 15 significant digits. 9007199254740993 is 2 to the power of 53 plus 1,
    // which a double cannot hold, so integers must not pass through one.
    const Case cases[] = {
        {5.0, "5.0"},
        {-3.0, "-3.0"},
        {1e20, "1E+20"},
        {0.5, "0.5"},
        {static_cast<double>(0.1f), "0.100000001490116"},
        {int64_t{9007199254740993}, "9007199254740993"},
        {-42, "-42"},
        {true, "true"},
        {nullptr, "null"},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintOrFail(c.value), c.text) << c.text;
}

TEST(RecordJson, StringsEscapeQuotesControlsAndEverythingAbove127) {
    // The zero byte is added as a char because a literal would end there. The euro sign takes one
    // escape, but the last character, U+1F600, lies beyond 16 bits and becomes the pair d83d and
    // de00. The byte 7f stays unescaped.
    const std::string text = std::string("q\"b\\") + '\0' + "\a\b\t\n\f\r" + '\x01' + "\x7f" + "\xC3\xA9" +
                             "\xE2\x82\xAC" + "\xF0\x9F\x98\x80";
    const std::string expected = "\"q\\\"b\\\\\\0\\a\\b\\t\\n\\f\\r\\u0001\x7f\\u00e9\\u20ac\\ud83d\\ude00\"";
    EXPECT_EQ(PrintOrFail(RecordValue(text)), expected);

    // The reader has to understand each escape the writer uses, including \0 and \a, which
    // standard JSON does not have.
    RecordJson::ParseResult back = RecordJson::Parse(expected);
    ASSERT_TRUE(back.value) << back.error;
    EXPECT_EQ(back.value->get<std::string>(), text);
}

TEST(RecordJson, PrintRefusesWhatCouldNotBeReadBack) {
    // NaN and infinity have no JSON form, and one such value inside an object refuses the whole
    // print. The last text is a lead byte without the byte that must follow it.
    const RecordValue refused[] = {
        RecordValue(std::numeric_limits<double>::quiet_NaN()),
        RecordValue({{"amount", std::numeric_limits<double>::infinity()}}),
        RecordValue(std::string("\xC3")),  // cut-off UTF-8
    };
    for (const RecordValue& value : refused) {
        RecordJson::PrintResult printed = RecordJson::Print(value);
        EXPECT_FALSE(printed.text.has_value());
        EXPECT_FALSE(printed.error.empty());
    }
}

TEST(RecordJson, IntegersAndDoublesAreToldApartByTheirText) {
    // A decimal point or an exponent makes a number a double, whatever its value: -1e2 is one
    // although it is whole. -0 has neither and is read as an integer.
    const RecordJson::ParseResult parsed = RecordJson::Parse(" { \"a\" : 3 , \"b\":3.0,\"c\":-1e2,\"d\":-0 }\n");
    ASSERT_TRUE(parsed.value) << parsed.error;
    const RecordValue& v = *parsed.value;
    EXPECT_TRUE(v["a"].is_number_integer());
    EXPECT_TRUE(v["b"].is_number_float());
    EXPECT_TRUE(v["c"].is_number_float());
    EXPECT_EQ(v["c"].get<double>(), -100.0);
    EXPECT_TRUE(v["d"].is_number_integer());
}

TEST(RecordJson, ParseRefusesBrokenAndHostileText) {
    // One level more than allowed is refused, while exactly kMaxDepth levels still parse, which
    // fixes the limit on both sides.
    const std::string deep = std::string(RecordJson::kMaxDepth + 1, '[') + std::string(RecordJson::kMaxDepth + 1, ']');
    const std::string justDeepEnough = std::string(RecordJson::kMaxDepth, '[') + std::string(RecordJson::kMaxDepth, ']');
    ASSERT_TRUE(RecordJson::Parse(justDeepEnough).value);

    // The first integer is one above the largest int64, 9223372036854775807, and the second one
    // below the smallest. They are refused and not turned into doubles, which would lose digits.
    const std::string refused[] = {
        deep,
        "9223372036854775808",     // beyond int64
        "-9223372036854775809",
        "1e400",                   // beyond double
        "\"\\u12G4\"",             // bad hex
        "\"\\ud800\"",             // unpaired high surrogate
        "\"\\udc00\"",             // unpaired low surrogate
        "\"\\ud800\\u0041\"",      // high surrogate with a non-low partner
        "\"\\x41\"",               // unknown escape
        "\"\xC3(\"",               // invalid UTF-8
        "\"\xC0\xAF\"",            // overlong UTF-8
        "{\"a\":1} x",             // trailing text
        "{\"a\":1,}",              // trailing comma
        "{\"a\" 1}",
        "[1 2]",
        "{\"a\":",
        "\"open",
        "NaN",
        "01",
        "tru",
    };
    for (const std::string& text : refused) {
        const RecordJson::ParseResult parsed = RecordJson::Parse(text);
        EXPECT_FALSE(parsed.value.has_value()) << text;
        EXPECT_FALSE(parsed.error.empty()) << text;
    }
}

// Too small is treated differently from too large: 1e-400 is below the smallest positive double,
// about 4.9e-324, and becomes 0, whereas 1e400 is refused.
TEST(RecordJson, ParseKeepsTheLastOfADuplicatedNameAndTinyDoublesBecomeZero) {
    const RecordJson::ParseResult parsed = RecordJson::Parse("{\"a\":1,\"a\":2,\"t\":1e-400}");
    ASSERT_TRUE(parsed.value) << parsed.error;
    EXPECT_EQ((*parsed.value)["a"].get<int>(), 2);
    EXPECT_EQ((*parsed.value)["t"].get<double>(), 0.0);
}

}  // namespace
