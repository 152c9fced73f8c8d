// The offscreen backend drawing draw lists: the clear, upright quads as rects and other triangles as
// they are, rasterised text copied texel for pixel, clips, and textures following their revisions.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"

using namespace engine;

namespace {

struct SoftwareRendererTest : testing::Test {
    static constexpr int kWidth = 18;
    static constexpr int kHeight = 32;
    std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(kWidth, kHeight);
    Camera camera;
    DrawList list;

    SoftwareRendererTest() {
        camera.SetScreenSize(kWidth, kHeight);
        renderer->SetClearColor(Color::Bytes(0, 0, 255));
    }

    // A pixel position (from the top-left) in world units.
    Vector2 World(float x, float y) const {
        return camera.ViewportToWorld({x / static_cast<float>(kWidth), 1.0f - y / static_cast<float>(kHeight)});
    }

    // Corners bottom-left, top-left, top-right, bottom-right of a pixel rect.
    void Quad(TextureHandle texture, float left, float top, float right, float bottom, Color color, UvRect uv = {}) {
        const Vector2 corners[4] = {World(left, bottom), World(left, top), World(right, top), World(right, bottom)};
        list.AddQuad(texture, corners, color, uv);
    }

    Bitmap Draw() {
        renderer->Render(list, camera);
        return renderer->ReadPixels();
    }

    static uint32_t Rgb(const Bitmap& frame, int x, int y) { return frame.Get(x, y).ToRgba32() >> 8; }
};

TEST_F(SoftwareRendererTest, ClearsToTheClearColourAndDrawsQuadsAndTurnedShapes) {
    Quad({}, 2, 2, 6, 5, Color::Bytes(255, 0, 0));
    const Vector2 diamond[4] = {World(9, 10), World(13, 6), World(17, 10), World(13, 14)};
    list.AddQuad({}, diamond, Color::Bytes(0, 255, 0));
    const Bitmap frame = Draw();
    ASSERT_EQ(frame.width, kWidth);
    EXPECT_EQ(Rgb(frame, 0, 0), 0x0000FFu);
    EXPECT_EQ(Rgb(frame, 2, 2), 0xFF0000u);
    EXPECT_EQ(Rgb(frame, 5, 4), 0xFF0000u);
    EXPECT_EQ(Rgb(frame, 6, 4), 0x0000FFu);
    EXPECT_EQ(Rgb(frame, 13, 10), 0x00FF00u);
    EXPECT_EQ(Rgb(frame, 10, 7), 0x0000FFu);  // inside the diamond's bounds, outside the diamond
    EXPECT_EQ(frame.Get(0, 0).a, 1.0f);
    EXPECT_EQ(renderer->stats().drawCalls, 1u);
    EXPECT_EQ(renderer->stats().triangles, 4u);
}

// Rows an opaque band covers from edge to edge are not cleared first; every other row is, so
// nothing of the last frame shows through.
TEST_F(SoftwareRendererTest, RowsNotCoveredByAnOpaqueBandAreClearedEvenWhenTheBandComesLate) {
    Quad({}, 0, 0, 18, 32, Color::Bytes(255, 0, 0));
    Draw();  // the last frame: red everywhere
    list.Clear();
    Quad({}, 2, 2, 6, 5, Color::Bytes(0, 255, 0, 128));
    list.SetClip(WorldRect{World(0, 0).x, World(0, 20).y, World(18, 0).x, World(0, 10).y});
    Quad({}, -4, 0, 30, 32, Color::Bytes(255, 255, 0));  // clipped to rows 10..19
    list.SetClip(std::nullopt);
    Quad({}, 0, 24, 17, 28, Color::Bytes(255, 255, 255));  // not edge to edge: rows 24..27 are cleared
    Quad({}, 0, 29, 18, 31, Color::Bytes(255, 255, 255, 128));  // translucent: rows 29, 30 are cleared
    const Bitmap frame = Draw();
    EXPECT_EQ(Rgb(frame, 0, 0), 0x0000FFu);
    EXPECT_EQ(Rgb(frame, 2, 2), 0x00807Fu);  // half green over the clear colour
    EXPECT_EQ(Rgb(frame, 17, 9), 0x0000FFu);
    EXPECT_EQ(Rgb(frame, 0, 10), 0xFFFF00u);
    EXPECT_EQ(Rgb(frame, 17, 19), 0xFFFF00u);
    EXPECT_EQ(Rgb(frame, 0, 20), 0x0000FFu);
    EXPECT_EQ(Rgb(frame, 17, 25), 0x0000FFu);
    EXPECT_EQ(Rgb(frame, 5, 30), 0x8080FFu);
    EXPECT_EQ(Rgb(frame, 5, 31), 0x0000FFu);
}

TEST_F(SoftwareRendererTest, AQuadWithinHalfAPixelOfItsTextureIsCopiedTexelForPixel) {
    Bitmap pixels(3, 1);
    pixels.Set(0, 0, Color::Bytes(10, 0, 0));
    pixels.Set(1, 0, Color::Bytes(20, 0, 0));
    pixels.Set(2, 0, Color::Bytes(30, 0, 0));
    const TextureHandle texture = Sprites::AddTexture(pixels);
    Quad(texture, 4.3f, 1.1f, 7.6f, 1.9f, Color::White());  // 3.3 × 0.8 pixels, off the grid
    const Bitmap frame = Draw();
    EXPECT_EQ(Rgb(frame, 3, 1), 0x0000FFu);
    EXPECT_EQ(Rgb(frame, 4, 1), 0x0A0000u);
    EXPECT_EQ(Rgb(frame, 5, 1), 0x140000u);
    EXPECT_EQ(Rgb(frame, 6, 1), 0x1E0000u);
    EXPECT_EQ(Rgb(frame, 7, 1), 0x0000FFu);
}

TEST_F(SoftwareRendererTest, ACommandDrawsOnlyInsideItsClipAndOneClippedAwayIsNotDrawn) {
    list.SetClip(WorldRect{World(0, 0).x, World(0, 10).y, World(5, 0).x, World(0, 0).y});
    Quad({}, 0, 0, 18, 32, Color::Bytes(255, 0, 0));
    list.SetClip(WorldRect{World(30, 0).x, World(0, 10).y, World(40, 0).x, World(0, 0).y});  // off the frame
    Quad({}, 0, 0, 18, 32, Color::Bytes(0, 255, 0));
    const Bitmap frame = Draw();
    EXPECT_EQ(Rgb(frame, 4, 9), 0xFF0000u);
    EXPECT_EQ(Rgb(frame, 5, 9), 0x0000FFu);
    EXPECT_EQ(Rgb(frame, 4, 10), 0x0000FFu);
    EXPECT_EQ(renderer->stats().drawCalls, 1u);
}

TEST_F(SoftwareRendererTest, TexturesAreConvertedOnceAgainWhenChangedAndReleasedWhenEmptied) {
    Bitmap red(2, 2);
    for (int i = 0; i < 4; ++i) red.Set(i % 2, i / 2, Color::Bytes(255, 0, 0));
    const TextureHandle texture = Sprites::AddTexture(red);
    Quad(texture, 0, 0, 4, 4, Color::White());
    Draw();
    EXPECT_EQ(renderer->stats().textureUploads, 1u);
    EXPECT_EQ(renderer->stats().liveTextures, 1u);
    Draw();
    EXPECT_EQ(renderer->stats().textureUploads, 0u);

    Bitmap green(1, 1);
    green.Set(0, 0, Color::Bytes(0, 255, 0));
    Sprites::ReplaceTexture(texture, green);
    Bitmap frame = Draw();
    EXPECT_EQ(renderer->stats().textureUploads, 1u);
    EXPECT_EQ(Rgb(frame, 1, 1), 0x00FF00u);

    Sprites::ReplaceTexture(texture, Bitmap{});
    frame = Draw();
    EXPECT_EQ(renderer->stats().liveTextures, 0u);
    EXPECT_EQ(renderer->stats().drawCalls, 0u);
    EXPECT_EQ(Rgb(frame, 1, 1), 0x0000FFu);
}

}  // namespace
