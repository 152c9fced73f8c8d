/*
 * Checks how markup in a string is split into plain text and styled spans. A helper parses the
 * source and turns each span into a small comparable value holding its text, colour and weight,
 * which a table of cases then compares as whole lists. A second test looks at the plain string and
 * the colour flag directly.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using namespace engine;

namespace {

struct Piece {
    std::string text;
    std::string color;  // "#RRGGBBAA", or "" for the text's own colour
    bool bold = false;
    bool operator==(const Piece&) const = default;
};

// Lets a failed comparison print readable pieces; a dash stands for the text's own colour.
std::ostream& operator<<(std::ostream& out, const Piece& piece) {
    return out << "{\"" << piece.text << "\" " << (piece.color.empty() ? "-" : piece.color) << (piece.bold ? " b" : "") << "}";
}

std::string Hex(const Color& color) {
    // Room for the hash sign, eight hex digits and the closing zero.
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%08X", color.ToRgba32());
    return buffer;
}

std::vector<Piece> Pieces(std::string_view source, bool markup = true) {
    RichTextRuns runs;
    RichText::Parse(source, markup, runs);
    std::vector<Piece> pieces;
    for (const TextSpan& span : runs.spans) {
        // Spans are begin and end offsets into the plain string, not the source, so the text is
        // cut from there. Copying it lets the pieces outlive the local runs.
        pieces.push_back({runs.plain.substr(span.begin, span.end - span.begin), span.color ? Hex(*span.color) : "", span.bold});
    }
    return pieces;
}

TEST(TextRichTextTest, TagsBecomeStyledSpansAndAnythingElseStaysText) {
    struct Case {
        const char* source;
        std::vector<Piece> expected;
        bool markup = true;
    };
    const Case cases[] = {
        {"plain", {{"plain", ""}}},
        {"<color=#FF0000>12</color> left", {{"12", "#FF0000FF"}, {" left", ""}}},
        {"<color=#00FF00>a<color=#0000FF>b</color>c</color>d",
         {{"a", "#00FF00FF"}, {"b", "#0000FFFF"}, {"c", "#00FF00FF"}, {"d", ""}}},
        {"<color=#FF000080>half</color>", {{"half", "#FF000080"}}},
        {"<color=\"#112233\">q</color>", {{"q", "#112233FF"}}},
        {"<color=red>r</color>", {{"r", "#FF0000FF"}}},
        {"<b>B</b>n", {{"B", "", true}, {"n", ""}}},
        {"<color=#FF0000>open", {{"open", "#FF0000FF"}}},                  // unclosed: to the end
        {"<i>hi</i>", {{"<i>hi</i>", ""}}},                                 // unknown tag
        {"a</color>b</b>", {{"a</color>b</b>", ""}}},                        // nothing open
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", ""}}},   // bad colour
        {"a < b > c", {{"a < b > c", ""}}},
        {"tail <", {{"tail <", ""}}},
        {"<b>x</b>", {{"<b>x</b>", ""}}, false},                             // markup off
        {"<color=#FF0000></color>", {}},
    };
    // Lists must match piece for piece, so text of one style has to arrive as a single span: "a <
    // b > c" split at the bracket would fail.
    for (const Case& c : cases) EXPECT_EQ(Pieces(c.source, c.markup), c.expected) << c.source;
}

TEST(TextRichTextTest, PlainStringDropsOnlyTheTagsAndFlagsColour) {
    RichTextRuns runs;
    RichText::Parse("Get <color=#FFD700>+5</color>\nnow", true, runs);
    EXPECT_EQ(runs.plain, "Get +5\nnow");
    EXPECT_TRUE(runs.hasColor);
    // Parses into the same runs on purpose: text or a colour flag left from the first string would
    // show up here.
    RichText::Parse("<b>bold</b>", true, runs);  // buffers reused, flag reset
    EXPECT_EQ(runs.plain, "bold");
    EXPECT_FALSE(runs.hasColor);
}

}  // namespace
