// The window backend's letterboxing and pointer mapping, and (when a display is there, as under
// Xvfb in CI) a real window drawn, read back and saved through a screenshot request.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// The larger rectangle is limited by whichever side runs out first. 1000 x 960 is limited by its
// height: 960 * 9 / 16 = 540 wide, leaving (1000 - 540) / 2 = 230 on the left. 540 x 1200 is
// limited by its width: 960 high, with (1200 - 960) / 2 = 120 above.
TEST(WindowedRendererTest, TheDrawnAreaIsTheLargestCentred9By16RectangleAndPointersMapIntoIt) {
    struct Case {
        int width, height;
        Letterbox expected;
    };
    for (const Case& c : {Case{540, 960, {0, 0, 540, 960}}, Case{1000, 960, {230, 0, 540, 960}},
                          Case{540, 1200, {0, 120, 540, 960}}}) {
        const Letterbox box = Letterbox::For(c.width, c.height);
        EXPECT_EQ(box.x, c.expected.x) << c.width << "x" << c.height;
        EXPECT_EQ(box.y, c.expected.y) << c.width << "x" << c.height;
        EXPECT_EQ(box.width, c.expected.width) << c.width << "x" << c.height;
        EXPECT_EQ(box.height, c.expected.height) << c.width << "x" << c.height;
    }
    const Letterbox wide = Letterbox::For(1000, 960);
    // Window y counts down and screen y counts up: (230, 960) loses the 230 bar and flips to (0,
    // 0).
    EXPECT_EQ(wide.WindowToScreen(230, 960), Vector2(0, 0));      // bottom-left of the drawn area
    EXPECT_EQ(wide.WindowToScreen(500, 0), Vector2(270, 960));    // top edge, middle
    // x becomes 100 - 230 = -130, left of the drawn area.
    EXPECT_FALSE(wide.Contains(wide.WindowToScreen(100, 400)));   // over a black bar
}

TEST(WindowedRendererTest, AWindowDrawsLetterboxedAndSavesAScreenshot) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display";
    }
    testing_support::TestWorld test;
    World& world = test.world();
    std::unique_ptr<Renderer> window = Renderer::CreateWindowed("Grove test", 800, 960);
    if (window == nullptr) GTEST_SKIP() << "no window could be made";
    DrawSystem& drawing = world.GetSystem<DrawSystem>();
    // The DrawSystem takes ownership, so the renderer is reached through drawing.renderer() from
    // here on.
    drawing.SetRenderer(std::move(window));
    std::vector<WindowEvent> events;
    drawing.renderer().PollEvents(events);
    // Multiplying crosswise compares the 9:16 ratio in whole numbers, without rounding: 540 * 16 =
    // 960 * 9 = 8640.
    EXPECT_EQ(drawing.camera().screenWidth() * 16, drawing.camera().screenHeight() * 9);

    GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
    Image& background = UiFactory::MakeImage(canvas, "Background", {0, 0}, Color::Bytes(250, 250, 250));
    UiFactory::Stretch(*background.rectTransform());
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "grove-window-test.png";
    drawing.RequestScreenshot(path.string());
    // The request is carried out by a step, so the file can be read only after this.
    test.Step();

    const std::optional<Bitmap> shot = Renderer::LoadPng(path.string());
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width, drawing.camera().screenWidth());
    // The centre and the corner must both show the stretched background. A shot of the whole
    // 800-wide window would have a black bar at (0, 0).
    EXPECT_EQ(shot->Get(shot->width / 2, shot->height / 2).ToRgba32(), Color::Bytes(250, 250, 250).ToRgba32());
    EXPECT_EQ(shot->Get(0, 0).ToRgba32(), Color::Bytes(250, 250, 250).ToRgba32());
    std::filesystem::remove(path);
}

TEST(WindowedRendererTest, AScreenshotWithoutARendererIsRefusedWithALogLine) {
    testing_support::TestWorld test;
    // Made before the request and kept through the step, so the line is caught whichever of the
    // two logs it.
    LogCapture capture;
    test.world().GetSystem<DrawSystem>().RequestScreenshot("/tmp/never.png");
    test.Step();
    EXPECT_TRUE(capture.Contains("not taken"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/never.png"));
}

}  // namespace
