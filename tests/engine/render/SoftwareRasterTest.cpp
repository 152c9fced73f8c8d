// The software rasteriser on small frames: which pixels a shape covers, that shapes sharing an edge
// neither gap nor overlap, blending and tinting arithmetic, texel sampling and clipping.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/render/SoftwareRaster.h"

using namespace engine;

namespace {

// Pixels are packed as alpha, red, green, blue from the top byte down, so this is opaque blue.
constexpr uint32_t kBlue = 0xFF0000FFu;

// The rasteriser draws straight into the frame vector through the pointer given in the
// constructor. Tests may refill the vector in place but must not resize it, which could move the
// storage.
struct SoftwareRasterTest : testing::Test {
    static constexpr int kSize = 8;
    std::vector<uint32_t> frame = std::vector<uint32_t>(kSize * kSize, kBlue);
    SoftwareRaster raster;

    SoftwareRasterTest() { raster.SetTarget(frame.data(), kSize, kSize, kSize); }

    uint32_t At(int x, int y) const { return frame[static_cast<size_t>(y * kSize + x)]; }

    // One character a pixel, rows top to bottom: '.' untouched, '#' anything else.
    std::string Mask() const {
        std::string mask;
        for (int y = 0; y < kSize; ++y) {
            // Coverage is judged by colour alone, so a shape drawn in the same opaque blue would
            // count as untouched. Tests that use the mask draw in other colours.
            for (int x = 0; x < kSize; ++x) mask += At(x, y) == kBlue ? '.' : '#';
            mask += '\n';
        }
        return mask;
    }

    // Unpacks alpha-first words into the red, green, blue, alpha bytes of a bitmap: 0x80FF0000
    // becomes FF 00 00 80. The vector must hold at least width × height words, row by row.
    static RasterTexture Texture(int width, int height, std::vector<uint32_t> pixels) {
        RasterTexture texture;
        Bitmap bitmap(width, height);
        for (int i = 0; i < width * height; ++i) {
            const uint32_t p = pixels[static_cast<size_t>(i)];
            bitmap.rgba[static_cast<size_t>(i) * 4 + 0] = static_cast<uint8_t>(p >> 16);
            bitmap.rgba[static_cast<size_t>(i) * 4 + 1] = static_cast<uint8_t>(p >> 8);
            bitmap.rgba[static_cast<size_t>(i) * 4 + 2] = static_cast<uint8_t>(p);
            bitmap.rgba[static_cast<size_t>(i) * 4 + 3] = static_cast<uint8_t>(p >> 24);
        }
        texture.Assign(bitmap);
        return texture;
    }
};

TEST_F(SoftwareRasterTest, ARectCoversThePixelsWhoseCentresAreInsideLeftAndTopEdgesIncluded) {
    struct Case {
        EdgeRect rect;
        int left, top, right, bottom;  // covered pixels, inclusive
    };
    // A pixel is covered when its centre, at index + 0.5, is at or past the left and top edges and
    // before the right and bottom ones. From 0.6 to 2.4 only centre 1.5 fits, which gives column
    // 1; from 0.4 to 1.6 both 0.5 and 1.5 fit, which gives rows 0 and 1. From 0.5 to 1.5 the first
    // centre counts and the last does not. The 1e30 edges lie far beyond the range of int, so they
    // have to be limited to the frame before they become pixel indices.
    for (const Case& c : {Case{{1.0f, 1.0f, 3.0f, 2.0f}, 1, 1, 2, 1}, Case{{0.6f, 0.4f, 2.4f, 1.6f}, 1, 0, 1, 1},
                          Case{{0.5f, 0.5f, 1.5f, 1.5f}, 0, 0, 0, 0}, Case{{-3.0f, 6.2f, 2.51f, 40.0f}, 0, 6, 2, 7},
                          Case{{-1e30f, -1e30f, 1e30f, 1e30f}, 0, 0, 7, 7}}) {
        std::fill(frame.begin(), frame.end(), kBlue);
        raster.FillRect(c.rect, {255, 0, 0, 255});
        std::string expected;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) expected += x >= c.left && x <= c.right && y >= c.top && y <= c.bottom ? '#' : '.';
            expected += '\n';
        }
        EXPECT_EQ(Mask(), expected) << c.rect.left << "," << c.rect.top << " " << c.rect.right << "," << c.rect.bottom;
    }
    std::fill(frame.begin(), frame.end(), kBlue);
    raster.FillRect({3.2f, 1.0f, 3.4f, 5.0f}, {255, 0, 0, 255});  // between two centres: nothing
    raster.FillRect({2.0f, 2.0f, 5.0f, 5.0f}, {255, 0, 0, 0});    // clear colour: nothing
    EXPECT_EQ(Mask().find('#'), std::string::npos);
}

TEST_F(SoftwareRasterTest, BlendingIsSourceOverWithRoundingAndTheFrameStaysOpaque) {
    raster.FillRect({0, 0, 1, 1}, {255, 0, 0, 128});
    // The top byte stays FF although the source alpha is 128: the result is the colour of an
    // opaque frame, not a mix of alphas.
    EXPECT_EQ(At(0, 0), 0xFF80007Fu);  // 255·128/255 red, 255·127/255 blue
    raster.FillRect({1, 0, 2, 1}, {10, 20, 30, 255});
    EXPECT_EQ(At(1, 0), 0xFF0A141Eu);
    // The second texel is clear but carries white, so ignoring its alpha would leave a visible
    // mark.
    const RasterTexture texture = Texture(2, 1, {0x80FF0000u, 0x00FFFFFFu});
    raster.CopyRect(texture, {0, 0, 2, 1}, {2, 0, 4, 1}, {});
    EXPECT_EQ(At(2, 0), 0xFF80007Fu);  // a texel's alpha blends like a colour's
    EXPECT_EQ(At(3, 0), kBlue);        // a clear texel leaves the pixel as it was
    raster.CopyRect(texture, {0, 0, 2, 1}, {4, 0, 6, 1}, {255, 255, 255, 0});
    EXPECT_EQ(At(4, 0), kBlue);        // a clear tint draws nothing
}

TEST_F(SoftwareRasterTest, ATintMultipliesTexelsAndAnOpaqueTextureUnderAnOpaqueTintIsStored) {
    const RasterTexture opaque = Texture(1, 1, {0xFFFFFFFFu});
    // The flag comes from the texels' alpha when the bitmap is assigned; the single texel here has
    // alpha 255.
    EXPECT_TRUE(opaque.opaque);
    raster.CopyRect(opaque, {0, 0, 1, 1}, {0, 0, 1, 1}, {200, 100, 50, 255});
    // White times the tint is the tint itself: 200, 100, 50 is C8 64 32.
    EXPECT_EQ(At(0, 0), 0xFFC86432u);
    raster.CopyRect(opaque, {0, 0, 1, 1}, {1, 0, 2, 1}, {255, 0, 0, 128});
    // The tint's alpha counts as well as its colour. Red at alpha 128 over blue gives the same
    // value as the half-clear rect in the blending test.
    EXPECT_EQ(At(1, 0), 0xFF80007Fu);
    const RasterTexture grey = Texture(1, 1, {0xFF808080u});
    raster.CopyRect(grey, {0, 0, 1, 1}, {2, 0, 3, 1}, {255, 128, 0, 255});
    // Each channel is multiplied and divided by 255: 128·255/255 = 128 (80), 128·128/255 = 64.25,
    // rounded to 64 (40), and 128·0 = 0.
    EXPECT_EQ(At(2, 0), 0xFF804000u);
}

// Wide copies are drawn several pixels at a time; a copy drawn one pixel column at a time (each
// column its own clip) takes the pixel-by-pixel way, and both must give the same frame.
TEST_F(SoftwareRasterTest, AWideCopyGivesTheSamePixelsAsOneDrawnColumnByColumn) {
    std::vector<uint32_t> texels;  // clear, opaque and partly clear runs of varied lengths
    for (uint32_t i = 0; i < 40; ++i) {
        // In each group of seven, two texels are clear, two opaque and three in between. The last
        // formula stays within 1..254, so it never makes a clear or opaque texel by chance: i = 4
        // gives 148 + 1 = 149.
        const uint32_t alpha = i % 7 < 2 ? 0u : i % 7 < 4 ? 255u : 37u * i % 254u + 1u;
        texels.push_back(alpha << 24 | (i * 0x2F1B37u & 0xFFFFFFu));
    }
    const RasterTexture mixed = Texture(20, 2, texels);
    const RasterTexture opaque = Texture(3, 1, {0xFF123456u, 0xFFFEDCBAu, 0xFF808080u});
    struct Case {
        const RasterTexture* texture;
        EdgeRect source, target;
        Rgba8 tint;
    };
    // A default Rgba8 is opaque white, the tint that leaves texels as they are.
    const Rgba8 white{}, orange{255, 140, 20, 255}, faint{90, 200, 255, 100};
    // The frame is 30 pixels wide, so the 31 wide target runs over its right edge and the one
    // starting at -2.5 over its left. The differing widths also vary how many pixels are left over
    // after the groups.
    const Case cases[] = {
        {&mixed, {0, 0, 20, 2}, {0, 0, 20, 2}, white},      // texel for pixel
        {&mixed, {0, 0, 20, 2}, {1, 0, 21, 2}, orange},
        {&mixed, {3, 0, 16, 2}, {2, 1, 15, 3}, faint},
        {&mixed, {0, 0, 20, 2}, {0, 0, 31, 3}, white},      // stretched
        {&mixed, {0, 0, 20, 2}, {-2.5f, 0, 9.3f, 2}, faint},  // shrunk, off the grid
        {&opaque, {0, 0, 3, 1}, {0, 0, 29, 3}, faint},
        {&opaque, {0, 0, 3, 1}, {0, 0, 30, 3}, orange},
    };
    constexpr int kWidth = 30, kHeight = 3;
    auto draw = [&](const Case& c, bool byColumn) {
        std::vector<uint32_t> pixels(kWidth * kHeight);
        // A different colour in each pixel shows up blending with the wrong neighbour. The OR
        // keeps the top byte at FF even where the product reaches into it.
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x9E3779u);
        SoftwareRaster wide;
        wide.SetTarget(pixels.data(), kWidth, kHeight, kWidth);
        // By column, the whole copy is repeated 30 times, each time with a clip that holds one
        // column of centres. Texels must therefore be chosen from the target rect and not from
        // where the clip begins, or the columns would not line up with the single wide pass.
        for (int x = 0; x < (byColumn ? kWidth : 1); ++x) {
            if (byColumn) wide.SetClip({static_cast<float>(x), 0, static_cast<float>(x + 1), kHeight});
            wide.CopyRect(*c.texture, c.source, c.target, c.tint);
        }
        return pixels;
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(draw(cases[i], false), draw(cases[i], true)) << "case " << i;
}

TEST_F(SoftwareRasterTest, TexelsAreSampledAtPixelCentresAndNeverBleedFromOutsideTheSource) {
    const RasterTexture texture = Texture(4, 1, {0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u});
    raster.CopyRect(texture, {0, 0, 4, 1}, {0, 0, 8, 1}, {});  // doubled
    raster.CopyRect(texture, {0, 0, 4, 1}, {0, 1, 2, 2}, {});  // halved: texels under centres 0.5, 1.5
    raster.CopyRect(texture, {1, 0, 2, 1}, {0, 2, 8, 3}, {});  // one texel of a sheet, stretched
    raster.CopyRect(texture, {0, 0, 4, 1}, {3.3f, 3, 7.3f, 4}, {});  // texel for pixel, off the grid
    // The texels differ only in their blue byte, numbered from 1, so that byte tells which texel a
    // pixel received. An untouched pixel would read 255.
    auto row = [&](int y, int from, int to) {
        std::vector<uint32_t> texels;
        for (int x = from; x <= to; ++x) texels.push_back(At(x, y) & 0xFFu);
        return texels;
    };
    EXPECT_EQ(row(0, 0, 7), (std::vector<uint32_t>{1, 1, 2, 2, 3, 3, 4, 4}));
    // Halving puts centre 0.5 at source position 0.5·4/2 = 1, the second texel, and centre 1.5 at
    // position 3, the fourth.
    EXPECT_EQ(row(1, 0, 1), (std::vector<uint32_t>{2, 4}));
    // The last centre, 7.5, maps to 1 + 7.5/8 = 1.94, still inside the one source texel, so
    // neither neighbour shows.
    EXPECT_EQ(row(2, 0, 7), (std::vector<uint32_t>(8, 2)));
    // Pixel 3 has its centre 0.2 past the target's left edge and takes texel 1; pixel 6 is 3.2
    // past it and takes texel 4.
    EXPECT_EQ(row(3, 3, 6), (std::vector<uint32_t>{1, 2, 3, 4}));
}

TEST_F(SoftwareRasterTest, ShapesSharingEdgesNeitherGapNorBlendAPixelTwice) {
    // Half alpha makes both mistakes visible: a gap leaves blue, and a pixel blended twice turns
    // redder than one blended once. An opaque colour would hide the overlap.
    const Rgba8 half{255, 0, 0, 128};
    std::vector<uint32_t> whole(frame.size(), kBlue);
    SoftwareRaster reference;
    reference.SetTarget(whole.data(), kSize, kSize, kSize);
    const EdgeRect area{0.3f, 0.7f, 7.6f, 7.2f};
    reference.FillRect(area, half);

    // The same area as two rects meeting off the grid, then as a fan of triangles round a point.
    raster.FillRect({area.left, area.top, 3.5f, area.bottom}, half);
    // The seam at 3.5 runs through the centres of column 3. The left edge is inclusive and the
    // right one is not, so that column belongs to this rect alone.
    raster.FillRect({3.5f, area.top, area.right, area.bottom}, half);
    EXPECT_EQ(frame, whole);

    std::fill(frame.begin(), frame.end(), kBlue);
    const RasterVertex centre{3.37f, 4.11f, 0, 0, half};
    // The ring goes round the area's border with one extra point on the top and one on the right.
    // With the centre point it makes six triangles, and the modulo below joins the last point to
    // the first.
    const RasterVertex ring[] = {{area.left, area.top, 0, 0, half},  {4.5f, area.top, 0, 0, half},
                                 {area.right, area.top, 0, 0, half}, {area.right, 5.5f, 0, 0, half},
                                 {area.right, area.bottom, 0, 0, half}, {area.left, area.bottom, 0, 0, half}};
    for (size_t i = 0; i < std::size(ring); ++i) {
        // Alternate windings: the rule must not depend on it.
        if (i % 2 == 0) {
            raster.Triangle(centre, ring[i], ring[(i + 1) % std::size(ring)], nullptr);
        } else {
            raster.Triangle(ring[(i + 1) % std::size(ring)], ring[i], centre, nullptr);
        }
    }
    EXPECT_EQ(frame, whole);

    // A square cut along its diagonal, which runs through pixel centres.
    std::fill(frame.begin(), frame.end(), kBlue);
    std::fill(whole.begin(), whole.end(), kBlue);
    reference.FillRect({1, 1, 7, 7}, half);
    // The diagonal passes through the centres of the six pixels from (1, 1) to (6, 6). Each has to
    // go to exactly one of the two triangles to match the single rect.
    raster.Triangle({1, 1, 0, 0, half}, {7, 1, 0, 0, half}, {7, 7, 0, 0, half}, nullptr);
    raster.Triangle({7, 7, 0, 0, half}, {1, 7, 0, 0, half}, {1, 1, 0, 0, half}, nullptr);
    EXPECT_EQ(frame, whole);
}

TEST_F(SoftwareRasterTest, TrianglesInterpolateTextureCoordinatesAndColours) {
    const RasterTexture texture = Texture(4, 1, {0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u});
    const Rgba8 white{};
    // Vertices hold x, y, then texture coordinates, then colour. The texture coordinates run from
    // 0 to 1 over the whole texture, while CopyRect takes its source in texels.
    const RasterVertex tl{0, 0, 0, 0, white}, tr{8, 0, 1, 0, white}, br{8, 1, 1, 1, white}, bl{0, 1, 0, 1, white};
    raster.Triangle(bl, tl, tr, &texture);
    raster.Triangle(bl, tr, br, &texture);
    // Row 0 is saved before the copy draws over it. The texels are opaque, so the copy replaces
    // the triangles' pixels and nothing of them mixes into the comparison.
    std::vector<uint32_t> viaTriangles(frame.begin(), frame.begin() + kSize);
    raster.CopyRect(texture, {0, 0, 4, 1}, {0, 0, 8, 1}, {});
    EXPECT_EQ(viaTriangles, std::vector<uint32_t>(frame.begin(), frame.begin() + kSize));

    const Rgba8 red{255, 0, 0, 255}, green{0, 255, 0, 255};
    // Red stands at x 0 and both green corners at x 8, so the mix depends on x alone: centre 1.5
    // is about 81% red and centre 7.5 about 94% green.
    raster.Triangle({0, 2, 0, 0, red}, {8, 2, 0, 0, green}, {8, 8, 0, 0, green}, nullptr);
    const uint32_t nearRed = At(1, 2);
    const uint32_t nearGreen = At(7, 6);
    EXPECT_GT((nearRed >> 16) & 0xFFu, (nearRed >> 8) & 0xFFu);
    EXPECT_GT((nearGreen >> 8) & 0xFFu, (nearGreen >> 16) & 0xFFu);

    std::fill(frame.begin(), frame.end(), kBlue);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One coordinate that is not a number has to drop the whole triangle, not just a corner of it.
    raster.Triangle({nan, 0, 0, 0, red}, {8, 0, 0, 0, red}, {0, 8, 0, 0, red}, nullptr);
    // This one lies along a line of pixel centres, so an edge test without an area check could
    // still mark them.
    raster.Triangle({0, 0, 0, 0, red}, {4, 4, 0, 0, red}, {8, 8, 0, 0, red}, nullptr);  // no area
    EXPECT_EQ(Mask().find('#'), std::string::npos);
}

TEST_F(SoftwareRasterTest, NothingIsDrawnOutsideTheClip) {
    // The result tells whether any pixel can still be drawn, so a caller can skip shapes that
    // would leave no trace.
    EXPECT_FALSE(raster.SetClip({3.2f, 0, 3.4f, 8}));  // no pixel centre inside
    EXPECT_FALSE(raster.SetClip({20, 20, 30, 30}));    // off the frame
    // A new clip replaces the last one instead of narrowing it; after the two empty clips above,
    // an overlap would stay empty.
    ASSERT_TRUE(raster.SetClip({2, 2, 5, 4}));
    const RasterTexture texture = Texture(1, 1, {0xFFFFFFFFu});
    raster.FillRect({0, 0, 8, 8}, {255, 0, 0, 255});
    raster.CopyRect(texture, {0, 0, 1, 1}, {0, 0, 8, 8}, {});
    // The long side runs along x + y = 20 and the frame's far corner is at 16, so the triangle
    // covers the whole frame and only the clip limits it.
    raster.Triangle({-10, -10, 0, 0, {}}, {30, -10, 0, 0, {}}, {-10, 30, 0, 0, {}}, nullptr);
    EXPECT_EQ(Mask(), "........\n"
                      "........\n"
                      "..###...\n"
                      "..###...\n"
                      "........\n"
                      "........\n"
                      "........\n"
                      "........\n");
    // Pixel (7, 7) was outside the clip, so drawing it shows that the full frame is open again.
    raster.ResetClip();
    raster.FillRect({7, 7, 8, 8}, {255, 0, 0, 255});
    EXPECT_NE(At(7, 7), kBlue);
}

}  // namespace
