/*
 * Checks how text is broken into lines, cut to its rect, measured and fitted. The tests create a
 * text of known size on a shared canvas, change its settings or rect, and read the line count,
 * preferred size or font size straight away, without stepping a frame, so a getter has to reflect
 * the latest change. Rect sizes are derived from measured words and the font's line height, which
 * keeps the expected line counts independent of the font's exact glyph widths.
 */
#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

struct TextLayoutTest : testing::Test {
    testing_support::TestWorld test;
    World& world = test.world();
    GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
    static constexpr int kSize = 40;
    const float lineHeight = static_cast<float>(Fonts::Metrics(kSize, false).lineSkip);

    Text& Make(std::string content, Vector2 size) {
        return UiFactory::MakeText(canvas, "Text", std::move(content), kSize, size);
    }
    // Measures at the size and weight that Make gives its texts; another size or bold would make
    // the derived rect widths wrong.
    static float Width(std::string_view text) { return Fonts::Measure(text, kSize, false); }
};

TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndWrapAtSpacesToTheRectWidth) {
    struct Case {
        const char* text;
        float width;  // of the rect
        HorizontalWrapMode wrap;
        int lines;
    };
    // The two extra units keep rounding from pushing the second word to a new line, yet leave far
    // too little room for a third.
    const float twoWords = Width("one two") + 2;
    const Case cases[] = {
        {"a\nb\n\nc", 1000, HorizontalWrapMode::Wrap, 4},
        {"one two three", twoWords, HorizontalWrapMode::Wrap, 2},
        {"one two three", twoWords, HorizontalWrapMode::Overflow, 1},
        {"one   two", Width("one") + 2, HorizontalWrapMode::Wrap, 2},  // the spaces go at the break
        {"aaaaaaaaa", Width("aaa") + 2, HorizontalWrapMode::Wrap, 3},  // a long word breaks anywhere
        {"", 100, HorizontalWrapMode::Wrap, 0},
    };
    for (const Case& c : cases) {
        // The huge height keeps vertical truncation out of the line counts.
        Text& text = Make(c.text, {c.width, 10000});
        text.SetHorizontalOverflow(c.wrap);
        EXPECT_EQ(text.lineCount(), c.lines) << c.text << " in " << c.width;
    }
}

TEST_F(TextLayoutTest, TruncateKeepsTheLinesThatFitAndAtLeastOne) {
    // Two and a half lines of room hold two whole ones; the half line is dropped.
    Text& text = Make("1\n2\n3\n4", {400, lineHeight * 2.5f});
    EXPECT_EQ(text.lineCount(), 2);
    text.SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(text.lineCount(), 4);
    text.SetVerticalOverflow(VerticalWrapMode::Truncate);
    text.rectTransform()->SetSizeDelta({400, 5});
    EXPECT_EQ(text.lineCount(), 1);
}

TEST_F(TextLayoutTest, PreferredSizeIsTheLaidOutTextWithTagsLeftOut) {
    // Only the first word fits the width, so the two preferred sizes differ in kind: the width is
    // that of the unwrapped line, the height that of the two wrapped lines.
    Text& text = Make("<color=#FF0000>Hello</color> hello", {Width("Hello") + 5, 100});
    EXPECT_NEAR(text.preferredWidth(), Width("Hello hello"), 2.0f);
    EXPECT_NEAR(text.preferredHeight(), 2 * lineHeight, 0.01f);  // wrapped to the rect: two lines
    text.SetRichText(false);
    EXPECT_GT(text.preferredWidth(), Width("Hello hello") + 20);  // the tags now count as text
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFitsWithinItsBounds) {
    Text& text = Make("Hello wide world", {300, 100});
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(10);
    text.SetResizeTextMaxSize(200);
    const int fitted = text.fontSizeUsed();
    EXPECT_GT(fitted, 10);
    EXPECT_LT(fitted, 200);
    // Fits at the chosen size: no word is wider than the rect and the lines fit its height.
    EXPECT_LE(Fonts::Measure("Hello", fitted, false), 300.0f);
    EXPECT_LE(static_cast<float>(text.lineCount() * Fonts::Metrics(fitted, false).lineSkip), 100.0f);

    text.rectTransform()->SetSizeDelta({3000, 1000});
    EXPECT_EQ(text.fontSizeUsed(), 200);
    // Nothing fits five units, so the lower bound of 10 wins over fitting, just as 200 caps the
    // size in the huge rect above.
    text.rectTransform()->SetSizeDelta({5, 5});
    EXPECT_EQ(text.fontSizeUsed(), 10);
    text.SetResizeTextForBestFit(false);
    EXPECT_EQ(text.fontSizeUsed(), kSize);
}

}  // namespace
