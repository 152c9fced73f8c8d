// Draws a small canvas with the offscreen software renderer, saves it as a PNG, reads the file back
// and checks colours at known points.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/DrawSystem.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

constexpr int kWidth = 540;
// Half of the 1080 × 1920 canvas in both directions, so one canvas unit is half a pixel.
constexpr int kHeight = 960;

// Canvas units (origin at the centre) to pixels of the 540 × 960 frame (origin top-left).
int PixelX(float canvasX) { return static_cast<int>(kWidth / 2 + canvasX * kWidth / 1080.0f); }
// Canvas y grows upwards and pixel rows grow downwards, hence the minus: y 500 becomes 480 - 250 =
// row 230.
int PixelY(float canvasY) { return static_cast<int>(kHeight / 2 - canvasY * kHeight / 1920.0f); }

struct Rgb {
    int r, g, b;
};

// Channels come back as fractions of 1. Adding 0.5 before the cast rounds to the nearest byte
// value instead of cutting down.
Rgb At(const Bitmap& bitmap, float canvasX, float canvasY) {
    const Color c = bitmap.Get(PixelX(canvasX), PixelY(canvasY));
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
}

// Each channel may be off by up to 8 of 255, and the label tells which sample failed.
void ExpectNear(Rgb actual, Rgb expected, const char* where) {
    EXPECT_NEAR(actual.r, expected.r, 8) << where;
    EXPECT_NEAR(actual.g, expected.g, 8) << where;
    EXPECT_NEAR(actual.b, expected.b, 8) << where;
}

TEST(ScreenshotTest, OffscreenFrameSavesAndReadsBackWithTheDrawnColours) {
    testing_support::TestWorld test;
    World& world = test.world();
    std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(kWidth, kHeight);
    ASSERT_NE(renderer, nullptr);
    DrawSystem& drawing = world.GetSystem<DrawSystem>();
    // The draw system takes ownership, so the local pointer is empty afterwards and the renderer
    // is reached through drawing. The camera then reports the renderer's width.
    drawing.SetRenderer(std::move(renderer));
    EXPECT_EQ(drawing.camera().screenWidth(), kWidth);

    GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
    // The zero size does not matter, because Stretch makes the image fill its canvas.
    Image& background = UiFactory::MakeImage(canvas, "Background", {0, 0}, Color::Bytes(20, 30, 90));
    UiFactory::Stretch(*background.rectTransform());
    UiFactory::MakeImage(canvas, "Red", {200, 200}, Color::Bytes(255, 0, 0), nullptr, {-200, 500});
    Image& pie = UiFactory::MakeImage(canvas, "Pie", {300, 300}, Color::Bytes(0, 255, 0), nullptr, {200, 0});
    pie.SetType(ImageType::Filled);
    pie.SetFillMethod(FillMethod::Radial360);
    pie.SetFillOrigin(FillOrigin::Top);
    pie.SetFillClockwise(true);
    pie.SetFillAmount(0.25f);
    UiFactory::MakeText(canvas, "Hello", "Hello", 120, {800, 200}, Color::White(), TextAnchor::MiddleCenter, {0, -500});
    // A nine-slice panel on fractional pixel edges: its parts must meet without seams.
    Sprites::Register("ScreenshotTest.Panel", 48, 48, [](Bitmap& b) {
        // A black rim 4 pixels wide round a white middle. The 12 pixel border set below is wider
        // than the rim, so each edge slice also holds white, and a gap between slices would show
        // against it.
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) b.Set(x, y, x < 4 || y < 4 || x >= 44 || y >= 44 ? Color::Black() : Color::White());
        }
    });
    Sprites::SetBorder("ScreenshotTest.Panel", 12, 12, 12, 12);
    // The odd size and half-unit centre put the left edge at -250.5 - 200.5 = -451, which is pixel
    // 44.5, and the top edge at -51, which is pixel row 505.5.
    Image& panel = UiFactory::MakeImage(canvas, "Panel", {401, 301}, Color::White(), Sprites::Find("ScreenshotTest.Panel"),
                                        {-250.5f, -201.5f});
    panel.SetType(ImageType::Sliced);

    // The step has to come before the read, as it carries the objects made above into the frame.
    test.Step();
    const Bitmap frame = drawing.renderer().ReadPixels();
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "grove-screenshot-test";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "frame.png").string();
    ASSERT_TRUE(Renderer::SavePng(frame, path));
    const std::optional<Bitmap> loaded = Renderer::LoadPng(path);
    ASSERT_TRUE(loaded.has_value());
    ASSERT_EQ(loaded->width, kWidth);
    // PNG is lossless, so the bytes must match exactly. The colour checks below read the loaded
    // copy and so cover the drawing and the file together.
    EXPECT_EQ(loaded->rgba, frame.rgba);

    const Rgb background_rgb{20, 30, 90};
    ExpectNear(At(*loaded, 0, 0), background_rgb, "between the shapes");
    ExpectNear(At(*loaded, -200, 500), {255, 0, 0}, "red square centre");
    // The square reaches 100 units from its centre: 95 is still inside and 110 is outside.
    ExpectNear(At(*loaded, -200 + 95, 500 + 95), {255, 0, 0}, "red square near its corner");
    ExpectNear(At(*loaded, -200 + 110, 500), background_rgb, "just right of the red square");
    // A quarter pie from the top, clockwise: the top-right quadrant only.
    ExpectNear(At(*loaded, 200 + 70, 70), {0, 255, 0}, "pie, top-right quadrant");
    ExpectNear(At(*loaded, 200 - 70, 70), background_rgb, "pie, top-left quadrant");
    ExpectNear(At(*loaded, 200 + 70, -70), background_rgb, "pie, bottom-right quadrant");

    // The text: bright pixels inside its box, none just outside it.
    int bright = 0;
    // The text box spans y -600 to -400, and this scans its middle part. A step of 2 units is one
    // pixel.
    for (float x = -400; x < 400; x += 2) {
        for (float y = -560; y < -440; y += 2) {
            // The background's green is 30, so a value above 200 can only come from the white
            // letters.
            if (At(*loaded, x, y).g > 200) ++bright;
        }
    }
    EXPECT_GT(bright, 100) << (Fonts::HasTrueType() ? "DejaVu" : "box glyphs");
    ExpectNear(At(*loaded, 0, -700), background_rgb, "below the text");

    int seams = 0;
    // The scan stops 10.5 units short of the panel's ends to stay off the black rim. Steps of 0.5
    // units are a quarter of a pixel, so no pixel in between is skipped.
    for (float x = -250.5f - 190; x < -250.5f + 190; x += 0.5f) {
        if (At(*loaded, x, -201.5f).b < 200) ++seams;  // the panel's inside is white; blue-less pixels are gaps
    }
    for (float y = -201.5f - 140; y < -201.5f + 140; y += 0.5f) {
        if (At(*loaded, -250.5f, y).b < 200) ++seams;
    }
    EXPECT_EQ(seams, 0);
    // Setting the variable keeps the PNG for a look at the picture; its value is not read.
    if (std::getenv("GROVE_KEEP_SCREENSHOT") == nullptr) std::filesystem::remove_all(folder);
}

}  // namespace
