#include <gtest/gtest.h>

#include "engine/app/ReplayScript.h"

using namespace engine;

namespace {

TEST(ReplayScriptTest, ParsesEveryStepAndSkipsCommentsAndBlankLines) {
    ReplayParseError error;
    const auto steps = ReplayScript::Parse(
        "# a comment\n"
        "tap Canvas/Menu/SettingButton\n"
        "\n"
        "tap-at 540 960   # the middle\n"
        "drag Canvas/Board 0 -400 0.5\n"
        "back\nwait 1.5\nclock +3600\nclock -60\npause\nresume\nscreenshot out.png\nquit\n",
        error);
    ASSERT_TRUE(steps) << error.message;
    ASSERT_EQ(steps->size(), 11u);
    EXPECT_EQ((*steps)[0].action, ReplayAction::Tap);
    EXPECT_EQ((*steps)[0].text, "Canvas/Menu/SettingButton");
    EXPECT_EQ((*steps)[0].line, 2);
    EXPECT_EQ((*steps)[1].x, 540);
    EXPECT_EQ((*steps)[2].y, -400);
    EXPECT_EQ((*steps)[2].seconds, 0.5);
    EXPECT_EQ((*steps)[5].seconds, 3600);
    EXPECT_EQ((*steps)[6].seconds, -60);
    EXPECT_EQ((*steps)[10].action, ReplayAction::Quit);
}

TEST(ReplayScriptTest, TheFirstMalformedLineIsReportedWithItsNumber) {
    const struct {
        const char* source;
        int line;
    } cases[] = {
        {"tap\n", 1},
        {"wait 1\nwait soon\n", 2},
        {"wait -1\n", 1},
        {"clock 60\n", 1},
        {"jump 3\n", 1},
        {"back now\n", 1},
        {"tap-at 1\n", 1},
        {"drag A 1 2\n", 1},
    };
    for (const auto& c : cases) {
        ReplayParseError error;
        EXPECT_FALSE(ReplayScript::Parse(c.source, error)) << c.source;
        EXPECT_EQ(error.line, c.line) << c.source;
        EXPECT_FALSE(error.message.empty()) << c.source;
    }
}

}  // namespace
