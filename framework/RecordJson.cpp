/*
 * Converts between JSON text and a RecordValue tree in one pass each way, with Parser reading and
 * Printer writing. Parser moves a single byte offset forward through recursive descent, and its
 * methods return false up the call chain once Fail has recorded the first error. Printer walks the
 * tree recursively and appends to one string, stopping in the same way at a value it cannot write.
 * Both use DecodeUtf8 to check raw multi-byte characters. The two public functions at the end
 * create a fresh Parser or Printer per call, so no state is carried from one call to the next.
 */
#include "framework/RecordJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/text/NumberText.h"

namespace {

// Decodes one UTF-8 sequence at text[i] (lead byte >= 0x80); returns its length, 0 when it is not
// well formed (overlong, a surrogate, beyond U+10FFFF, cut short).
size_t DecodeUtf8(std::string_view text, size_t i, uint32_t& codePoint) {
    // The count of leading one bits in the first byte gives the sequence length, and the bits
    // below them start the code point. A stray continuation byte (0x80 to 0xBF) matches none of
    // the patterns and yields 0.
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    // This check comes before the loop so that text[i + k] stays inside the view when the text
    // ends in the middle of a sequence.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits. For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    // Indexed by sequence length: the smallest code point that needs that many bytes. C0 80
    // decodes to 0, which is below 0x80, so it is refused as overlong. Entries 0 and 1 only fill
    // the index, since length is 2 to 4 here.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// ---------------------------------------------------------------------------------------------
// Reading

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // Success is decided by error_ being empty, not by the returned bool, because the check for
    // trailing text reports only through Fail. A partly built value is dropped when there is an
    // error.
    RecordJson::ParseResult Run() {
        RecordJson::ParseResult result;
        RecordValue value;
        SkipSpace();
        if (ParseValue(value, 0)) {
            SkipSpace();
            if (pos_ != text_.size()) Fail("unexpected text after the value");
        }
        if (error_.empty()) {
            result.value = std::move(value);
        } else {
            result.error = error_ + " at offset " + std::to_string(errorPos_);
        }
        return result;
    }

private:
    // Keeps only the first error and takes its offset from pos_ at that moment, so a caller that
    // wants to point at the start of a token must move pos_ back before calling. Returning false
    // lets callers write "return Fail(...)".
    bool Fail(std::string what) {
        if (error_.empty()) {
            error_ = std::move(what);
            errorPos_ = pos_;
        }
        return false;
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    // The '\0' given at the end of the text matches none of the characters the grammar looks for,
    // so callers can compare without a separate end check.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    void SkipSpace() {
        while (!AtEnd()) {
            const char c = text_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++pos_;
        }
    }

    bool Expect(char c) {
        // At the end of the text Peek gives '\0', so a missing closing bracket is reported here as
        // well.
        if (Peek() != c) return Fail(std::string("expected '") + c + "'");
        ++pos_;
        return true;
    }

    bool ParseLiteral(std::string_view word) {
        // substr shortens itself at the end of the text, so a cut-off "tru" compares unequal
        // instead of reading too far. It would throw for a start beyond the end, which is why pos_
        // must not pass text_.size().
        if (text_.substr(pos_, word.size()) != word) return Fail("unknown token");
        pos_ += word.size();
        return true;
    }

    // Dispatches on the first character, so white space must already be skipped. `depth` is the
    // number of containers around this value, and only objects and arrays raise it. Anything not
    // recognised goes to ParseNumber, which reports "unexpected character" for a non-number.
    bool ParseValue(RecordValue& out, int depth) {
        switch (Peek()) {
            case '{': return ParseObject(out, depth + 1);
            case '[': return ParseArray(out, depth + 1);
            case '"': {
                std::string text;
                if (!ParseString(text)) return false;
                out = std::move(text);
                return true;
            }
            // `out` is set before the word is checked. That is harmless, because a failed literal
            // records an error and Run then discards the whole value.
            case 't': out = true; return ParseLiteral("true");
            case 'f': out = false; return ParseLiteral("false");
            case 'n': out = nullptr; return ParseLiteral("null");
            default: return ParseNumber(out);
        }
    }

    bool ParseObject(RecordValue& out, int depth) {
        // The lambda reads one `"name": value` pair and relies on ParseContainer having already
        // made `out` an object and skipped the space before the name.
        return ParseContainer(out, RecordValue::object(), '}', depth, [&] {
            if (Peek() != '"') return Fail("expected a member name");
            std::string name;
            if (!ParseString(name)) return false;
            SkipSpace();
            if (!Expect(':')) return false;
            SkipSpace();
            RecordValue member;
            if (!ParseValue(member, depth)) return false;
            // A repeated name overwrites the earlier value but keeps the position of its first
            // appearance, since the tree is insertion-ordered.
            out[name] = std::move(member);
            return true;
        });
    }

    bool ParseArray(RecordValue& out, int depth) {
        return ParseContainer(out, RecordValue::array(), ']', depth, [&] {
            RecordValue item;
            if (!ParseValue(item, depth)) return false;
            out.push_back(std::move(item));
            return true;
        });
    }

    // The frame shared by objects and arrays: the opening character (at pos_), then items read by
    // parseItem, separated by commas, up to `close`.
    template <class ParseItem>
    bool ParseContainer(RecordValue& out, RecordValue empty, char close, int depth, ParseItem parseItem) {
        // The outermost container has depth 1, so 64 nested levels pass and the 65th fails. The
        // limit also bounds the recursion, and with it the stack that a text can use.
        if (depth > RecordJson::kMaxDepth) return Fail("nesting too deep");
        ++pos_;  // '{' or '['
        // `out` must become the container before parseItem runs, because the callers' lambdas
        // insert into it. It also makes an empty "{}" or "[]" keep its kind instead of staying
        // null.
        out = std::move(empty);
        SkipSpace();
        if (Peek() == close) {
            ++pos_;
            return true;
        }
        while (true) {
            SkipSpace();
            if (!parseItem()) return false;
            SkipSpace();
            // After a comma the loop demands another item, so "[1,]" fails: ParseValue meets ']'
            // and reports an unexpected character.
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            return Expect(close);
        }
    }

    // Scans the JSON number grammar first and converts afterwards, so from_chars only sees text
    // already known to be well formed. The scan also decides between integer and double: 5 is an
    // integer, while 5.0 and 5e0 are doubles.
    bool ParseNumber(RecordValue& out) {
        const size_t start = pos_;
        bool isInteger = true;
        if (Peek() == '-') ++pos_;
        // A leading zero ends the integer part. In "01" the number is 0, and the '1' is then
        // refused by the caller as unexpected text or a missing separator.
        if (Peek() == '0') {
            ++pos_;
        } else if (Peek() >= '1' && Peek() <= '9') {
            SkipDigits();
        } else {
            pos_ = start;
            return Fail("unexpected character");
        }
        if (Peek() == '.') {
            isInteger = false;
            ++pos_;
            if (!SkipDigits()) return Fail("digits expected after the point");
        }
        if (Peek() == 'e' || Peek() == 'E') {
            isInteger = false;
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!SkipDigits()) return Fail("digits expected in the exponent");
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        if (isInteger) {
            int64_t value = 0;
            // from_chars reports overflow instead of wrapping: -9223372036854775808 is accepted,
            // 9223372036854775808 is not.
            const auto [end, error] = std::from_chars(first, last, value);
            if (error != std::errc() || end != last) {
                // Moves back so that the error offset names the start of the number, not its end.
                pos_ = start;
                return Fail("integer out of the 64-bit range");
            }
            out = value;
            return true;
        }
        double value = 0.0;
        const auto [end, error] = std::from_chars(first, last, value);
        // from_chars gives the same error for numbers too large and too small, so the magnitude
        // has to be worked out from the text. 1e-400 becomes 0.0, while 1e400 falls through to the
        // failure below.
        if (error == std::errc::result_out_of_range && end == last && IsBelowOne(text_.substr(start, pos_ - start))) {
            out = 0.0;  // too small for a double: becomes zero
            return true;
        }
        if (error != std::errc() || end != last || !std::isfinite(value)) {
            pos_ = start;
            return Fail("number out of the double range");
        }
        out = value;
        return true;
    }

    // Whether a well-formed number's magnitude is below 1 (from its digits and exponent alone).
    static bool IsBelowOne(std::string_view number) {
        // Finds where the first non-zero digit stands: 123 gives magnitude 3, 0.5 gives 0 and
        // 0.001 gives -2. The exponent is then added, and a result of 0 or less means the number
        // is below 1. So 0.001e5 gives -2 + 5 = 3 and is not below 1.
        size_t i = number.front() == '-' ? 1 : 0;
        long long magnitude = 0;  // position of the first significant digit relative to the point
        bool seenDigit = false;
        for (; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i) {
            if (number[i] != '0') seenDigit = true;
            if (seenDigit) ++magnitude;
        }
        if (i < number.size() && number[i] == '.') {
            for (++i; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i) {
                // Fraction digits after the first significant one do not move its position; only
                // the zeros before it lower the magnitude.
                if (seenDigit) continue;
                if (number[i] != '0') seenDigit = true;
                else --magnitude;
            }
        }
        if (!seenDigit) return true;  // zero
        if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
            long long exponent = 0;
            const std::string_view digits = number.substr(i + 1);
            // from_chars accepts a leading '-' but not a '+', so the plus sign is stepped over.
            const char* first = digits.data() + (digits.front() == '+' ? 1 : 0);
            const auto [end, error] = std::from_chars(first, digits.data() + digits.size(), exponent);
            if (error != std::errc()) return digits.front() == '-';  // an exponent beyond 64 bits
            (void)end;
            // For such huge exponents the sign alone decides, which also keeps the addition below
            // from overflowing.
            if (exponent > 1'000'000'000 || exponent < -1'000'000'000) return exponent < 0;
            magnitude += exponent;
        }
        return magnitude <= 0;
    }

    // Returns whether at least one digit was passed, which is how "1." and "1e" are refused.
    bool SkipDigits() {
        const size_t start = pos_;
        while (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        return pos_ > start;
    }

    bool ReadHex4(uint32_t& unit) {
        // All four characters must be present before the loop, which advances pos_ without
        // checking for the end.
        if (pos_ + 4 > text_.size()) return Fail("bad \\u escape");
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            uint32_t digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<uint32_t>(c - 'A' + 10);
            } else {
                return Fail("bad \\u escape");
            }
            // Builds the value from the high digit down: "00e9" goes 0, 0, 14, 233.
            unit = unit * 16 + digit;
        }
        return true;
    }

    bool ParseUnicodeEscape(std::string& out) {
        uint32_t unit = 0;
        if (!ReadHex4(unit)) return false;
        uint32_t codePoint = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (text_.substr(pos_, 2) != "\\u") return Fail("unpaired surrogate");
            pos_ += 2;
            uint32_t low = 0;
            if (!ReadHex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return Fail("unpaired surrogate");
            codePoint = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return Fail("unpaired surrogate");
        }
        AppendUtf8(out, codePoint);
        return true;
    }

    // The branches follow the UTF-8 length limits that DecodeUtf8 checks. U+00E9 becomes C3 A9.
    // The caller has already refused unpaired surrogates, so they do not get encoded here.
    static void AppendUtf8(std::string& out, uint32_t codePoint) {
        if (codePoint < 0x80) {
            out += static_cast<char>(codePoint);
        } else if (codePoint < 0x800) {
            out += static_cast<char>(0xC0 | (codePoint >> 6));
            out += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else if (codePoint < 0x10000) {
            out += static_cast<char>(0xE0 | (codePoint >> 12));
            out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (codePoint >> 18));
            out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
    }

    bool ParseEscape(std::string& out) {
        if (AtEnd()) return Fail("unterminated string");
        const char c = text_[pos_++];
        switch (c) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            // Takes just the one digit, so "\01" reads as a NUL followed by the character '1'.
            case '0': out += '\0'; return true;
            case 'a': out += '\a'; return true;
            case 'u': return ParseUnicodeEscape(out);
            // Steps back so that the error offset points at the unknown letter.
            default: --pos_; return Fail("unknown escape");
        }
    }

    // Copies one raw UTF-8 sequence starting with a byte >= 0x80, checking it is well formed.
    bool CopyUtf8(std::string& out) {
        uint32_t codePoint = 0;
        const size_t length = DecodeUtf8(text_, pos_, codePoint);
        if (length == 0) return Fail("invalid UTF-8");
        out.append(text_.substr(pos_, length));
        pos_ += length;
        return true;
    }

    // Expects pos_ on the opening quote, which both callers have checked. The decoded text is
    // appended to `out`, so callers pass an empty string.
    bool ParseString(std::string& out) {
        ++pos_;  // opening quote
        while (true) {
            if (AtEnd()) return Fail("unterminated string");
            const char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c == '\\') {
                ++pos_;
                if (!ParseEscape(out)) return false;
            } else if (static_cast<unsigned char>(c) >= 0x80) {
                // Whole sequences are consumed together, so the loop looks for a quote or
                // backslash only at character boundaries.
                if (!CopyUtf8(out)) return false;
            } else {
                out += c;
                ++pos_;
            }
        }
    }

    // A view, not a copy: the text must outlive the parser. pos_ counts bytes, not characters, and
    // so do the reported offsets.
    std::string_view text_;
    size_t pos_ = 0;
    std::string error_;
    size_t errorPos_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Writing

class Printer {
public:
    // `level` is the nesting level of the value itself and is used for its closing bracket; its
    // items are indented one level deeper. When this returns false, out_ may hold a partial text
    // that must not be used.
    bool Print(const RecordValue& value, int level) {
        switch (value.type()) {
            case RecordValue::value_t::object: return PrintObject(value, level);
            case RecordValue::value_t::array: return PrintArray(value, level);
            case RecordValue::value_t::string: return PrintString(value.get_ref<const std::string&>());
            case RecordValue::value_t::boolean: out_ += value.get<bool>() ? "true" : "false"; return true;
            case RecordValue::value_t::null: out_ += "null"; return true;
            case RecordValue::value_t::number_integer: out_ += std::to_string(value.get<int64_t>()); return true;
            case RecordValue::value_t::number_unsigned: out_ += std::to_string(value.get<uint64_t>()); return true;
            case RecordValue::value_t::number_float: return PrintDouble(value.get<double>());
            default: return Fail("a value of a kind the store cannot hold");
        }
    }

    std::string& Text() { return out_; }
    const std::string& Error() const { return error_; }

private:
    bool Fail(std::string what) {
        // path_ holds only the name of the member most recently started, not the full route to it.
        // It is empty for a failure before the first member, and then no place is given.
        if (error_.empty()) error_ = std::move(what) + (path_.empty() ? "" : " at member \"" + path_ + "\"");
        return false;
    }

    void Indent(int level) { out_.append(static_cast<size_t>(level) * 4, ' '); }

    bool PrintObject(const RecordValue& value, int level) {
        if (value.empty()) {
            out_ += "{\n\n";
            Indent(level);
            out_ += '}';
            return true;
        }
        return PrintItems(value.items(), "{\n", '}', level, [&](const auto& member) {
            if (!PrintString(member.key())) return false;
            out_ += ": ";
            // Set before the value is printed, so that a failure inside the value names this
            // member.
            path_ = member.key();
            return Print(member.value(), level + 1);
        });
    }

    bool PrintArray(const RecordValue& value, int level) {
        if (value.empty()) {
            out_ += "[]";
            return true;
        }
        // Array items do not change path_, so a bad item is reported under the member that holds
        // the array.
        return PrintItems(value, "[\n", ']', level, [&](const RecordValue& item) { return Print(item, level + 1); });
    }

    // The layout shared by non-empty objects and arrays: the opening, one item per line at the
    // next indent, separated by commas, then the closing at the container's own indent.
    template <class Items, class PrintItem>
    bool PrintItems(const Items& items, const char* open, char close, int level, PrintItem printItem) {
        out_ += open;
        bool first = true;
        for (const auto& item : items) {
            // The separator goes in front of every item but the first, so none trails the last
            // one. At level 0 the list 1, 2 becomes "[", "    1,", "    2" and "]" on four lines.
            if (!first) out_ += ",\n";
            first = false;
            Indent(level + 1);
            if (!printItem(item)) return false;
        }
        out_ += '\n';
        Indent(level);
        out_ += close;
        return true;
    }

    bool PrintDouble(double value) {
        if (!std::isfinite(value)) return Fail("a NaN or infinite number");
        out_ += engine::NumberText::FormatJsonNumber(value);
        return true;
    }

    void AppendUnit(uint32_t unit) {
        static constexpr char kHex[] = "0123456789abcdef";
        out_ += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) out_ += kHex[(unit >> shift) & 0xF];
    }

    void AppendCodePoint(uint32_t codePoint) {
        if (codePoint >= 0x10000) {
            // The inverse of the pair arithmetic in ParseUnicodeEscape. For U+1F600 the offset is
            // 0xF600, whose upper ten bits 0x3D give d83d and lower ten bits 0x200 give de00.
            const uint32_t offset = codePoint - 0x10000;
            AppendUnit(0xD800 + (offset >> 10));
            AppendUnit(0xDC00 + (offset & 0x3FF));
        } else {
            AppendUnit(codePoint);
        }
    }

    void AppendAscii(char c) {
        switch (c) {
            case '"': out_ += "\\\""; return;
            case '\\': out_ += "\\\\"; return;
            case '\0': out_ += "\\0"; return;
            case '\a': out_ += "\\a"; return;
            case '\b': out_ += "\\b"; return;
            case '\t': out_ += "\\t"; return;
            case '\n': out_ += "\\n"; return;
            case '\f': out_ += "\\f"; return;
            case '\r': out_ += "\\r"; return;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    AppendUnit(static_cast<unsigned char>(c));
                } else {
                    out_ += c;
                }
        }
    }

    bool PrintString(std::string_view text) {
        out_ += '"';
        for (size_t i = 0; i < text.size();) {
            const char c = text[i];
            if (static_cast<unsigned char>(c) < 0x80) {
                AppendAscii(c);
                ++i;
                continue;
            }
            uint32_t codePoint = 0;
            const size_t length = DecodeUtf8(text, i, codePoint);
            // A length of 0 must end the loop here, since `i` would otherwise not advance.
            if (length == 0) return Fail("text that is not valid UTF-8");
            AppendCodePoint(codePoint);
            i += length;
        }
        out_ += '"';
        return true;
    }

    std::string out_;
    std::string error_;
    std::string path_;
};

}  // namespace

// The temporary Parser lives until Run returns, and the result owns its value and error, so the
// caller may release `text` afterwards.
RecordJson::ParseResult RecordJson::Parse(std::string_view text) { return Parser(text).Run(); }

// Exactly one of the two outcomes is filled in: the text is moved out only after the whole tree
// has printed, so a partial text does not reach the caller.
RecordJson::PrintResult RecordJson::Print(const RecordValue& value) {
    Printer printer;
    PrintResult result;
    if (printer.Print(value, 0)) {
        result.text = std::move(printer.Text());
    } else {
        result.error = printer.Error();
    }
    return result;
}
