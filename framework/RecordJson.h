#pragma once
// RecordJson: the text form of the record stores (tree, board, box and power-up stores), read from
// and written to the preferences store.
//
// Writing (Print) gives exactly the layout older versions of the game wrote, which they still load:
// - An object is "{", a line feed, its members separated by ",\n", a line feed, then "}" at the
//   object's own indent. A member is its indent (four spaces per nesting level; the top object's
//   members have one level), the quoted name, ": " and the value. An empty object is "{", two line
//   feeds, the object's own indent and "}".
// - An array is laid out the same way without names; an empty array is "[]".
// - Strings: a backslash before '"' and '\'; NUL, bell, backspace, tab, line feed, form feed and
//   carriage return as \0 \a \b \t \n \f \r; any other character below 32 as \u00xx; every
//   character above 127 as \uxxxx (lower-case hex, UTF-16 code units, so a pair for characters
//   beyond U+FFFF). Strings must be valid UTF-8.
// - Integers as plain decimal; doubles in the invariant culture with up to 15 significant digits,
//   ".0" appended when there is neither a point nor an exponent (5.0, 1E+20). A NaN or infinite
//   double is refused (the print fails) so that no store ever holds text it cannot read back.
// - No line feed after the last closing brace.
//
// Reading (Parse) takes any JSON white space and member order, and refuses what could only come
// from a broken or hostile file: nesting deeper than kMaxDepth, integers beyond 64 bits, doubles
// beyond the double range, bad escapes (unknown letters, bad hex, unpaired surrogates), invalid
// UTF-8 and trailing text. It also accepts the \0 and \a escapes its own writer produces. Numbers
// without a point or an exponent become integers, the others doubles. A name given twice keeps the
// last value.
//
// Nothing here throws; failures come back as an error text for the log.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The value tree of a record text. Objects keep their members in insertion order, which is the
// order the writer prints them in.
using RecordValue = nlohmann::ordered_json;

class RecordJson {
public:
    static constexpr int kMaxDepth = 64;

    struct ParseResult {
        std::optional<RecordValue> value;  // set on success
        std::string error;                 // set on failure: what and where (byte offset)
    };
    static ParseResult Parse(std::string_view text);

    struct PrintResult {
        std::optional<std::string> text;  // set on success
        std::string error;                // set on failure
    };
    static PrintResult Print(const RecordValue& value);
};
