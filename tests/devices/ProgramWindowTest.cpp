// The real program in a window (a virtual display in CI): a replay script taps the test scene's
// button, and the screenshots before and after show a drawn frame that the tap changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "tests/support/ProgramRun.h"

namespace {

using testing_support::GameProgram;
using testing_support::RunProgram;
using testing_support::TempFolder;

// Looks at every 16th pixel both ways, so a 540 x 960 frame gives 34 x 60 = 2040 samples. Details
// that fall between the samples are missed, which makes the result a lower bound on the image's
// real number of colours.
int DistinctColours(const engine::Bitmap& image) {
    std::vector<uint32_t> seen;
    for (int y = 0; y < image.height; y += 16) {
        for (int x = 0; x < image.width; x += 16) {
            const uint32_t colour = image.Get(x, y).ToRgba32();
            if (std::find(seen.begin(), seen.end(), colour) == seen.end()) seen.push_back(colour);
        }
    }
    return static_cast<int>(seen.size());
}

// Walks a's size and reads b at the same coordinates, so b must be at least as large as a. Both
// images come from one run of one window here.
int DifferingPixels(const engine::Bitmap& a, const engine::Bitmap& b) {
    int differing = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) differing += a.Get(x, y) == b.Get(x, y) ? 0 : 1;
    }
    return differing;
}

TEST(ProgramWindowTest, AScriptedTapChangesWhatTheWindowDraws) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    ASSERT_FALSE(GameProgram().empty());
    // A fresh folder: screenshots left by an earlier run must not pass for this run's.
    const TempFolder folder;
    const auto before = folder / "before.png";
    const auto after = folder / "after.png";
    const auto script = folder / "tap.replay";
    // The stream is a temporary: it is destroyed at the end of this statement, which flushes and
    // closes the script before the program is started to read it.
    std::ofstream(script) << "wait 0.5\n"
                          << "screenshot " << before.string() << "\n"
                          << "tap Canvas/Button\n"
                          << "wait 0.3\n"
                          << "screenshot " << after.string() << "\n"
                          << "quit\n";

    const auto run = RunProgram({GameProgram(), "--scene", "UiTest", "--script", script.string(), "--data-dir",
                                 (folder / "data").string(), "--seed", "1"});
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto first = engine::Renderer::LoadPng(before.string());
    const auto second = engine::Renderer::LoadPng(after.string());
    // Both loads must have succeeded before the lines below dereference them.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->width, 540);
    EXPECT_EQ(first->height, 960);
    EXPECT_GE(DistinctColours(*first), 5) << "the frame looks blank";
    // The frame has 540 x 960 = 518400 pixels, so the tap must change about 2% of them; a few
    // stray pixels are not enough.
    EXPECT_GT(DifferingPixels(*first, *second), 10000) << "the tap changed nothing on screen";
}

TEST(ProgramWindowTest, TheSampleDialogDrawsOverItsDimPanel) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    ASSERT_FALSE(GameProgram().empty());
    const TempFolder folder;
    const auto shot = folder / "popup.png";
    const auto script = folder / "popup.replay";
    std::ofstream(script) << "wait 1\nscreenshot " << shot.string() << "\nquit\n";

    const auto run = RunProgram(
        {GameProgram(), "--scene", "PopupTest", "--script", script.string(), "--data-dir", (folder / "data").string()});
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto frame = engine::Renderer::LoadPng(shot.string());
    ASSERT_TRUE(frame);
    // Canvas point (origin at the centre, 1920 units high) to a pixel of the 540 × 960 window.
    auto at = [&](float x, float y) { return frame->Get(static_cast<int>(270 + x / 2), static_cast<int>(480 - y / 2)); };
    // Canvas (-300, 150) becomes pixel (270 - 150, 480 - 75) = (120, 405); y is subtracted because
    // image rows count downwards.
    const engine::Color card = at(-300, 150);
    EXPECT_GT(card.r, 0.9f) << "the dialog's cream card";
    // Canvas (-500, 650) becomes pixel (20, 155), near the left edge. The three channels together
    // stay under 0.6 of a possible 3, an average below 0.2.
    const engine::Color sky = at(-500, 650);
    EXPECT_LT(sky.r + sky.g + sky.b, 0.6f) << "the sky behind the dialog, dimmed by the panel";
}

}  // namespace
