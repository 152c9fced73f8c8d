/*
 * Paints the tree pictures pixel by pixel and registers each painter under a sprite name with its
 * bitmap size. The sizes come from the tree's extents at a step or from fixed constants, while the
 * painting sits in callbacks that run later. Those callbacks hold the TreeLook by reference, so
 * the look must outlive the registration. Every tree is drawn by PaintTree through a TreeBrush,
 * whose origin is the trunk's foot in pixels and whose y axis points up, so the callbacks differ
 * mainly in where they put the foot and at what scale.
 */
#include "content/looks/TreeSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/looks/TreeArt.h"
#include "content/looks/TreeBrush.h"
#include "content/popups/PopupPainter.h"
#include "engine/render/Sprites.h"

namespace content::looks {
namespace {

using engine::Bitmap;
using engine::Color;
using engine::Vector2;

int Pixels(float units, float scale) { return std::max(1, static_cast<int>(std::ceil(units * scale))); }

// Offsets are divided by half the width and half the height, so t is 1 on the ellipse that touches
// the bitmap's sides. Alpha falls with the square of t: 0.32 in the centre, 0.24 at t = 0.5, 0 at
// the rim.
void PaintShadow(Bitmap& b) {
    const float cx = static_cast<float>(b.width) * 0.5f;
    const float cy = static_cast<float>(b.height) * 0.5f;
    for (int row = 0; row < b.height; ++row) {
        for (int column = 0; column < b.width; ++column) {
            const float dx = (static_cast<float>(column) + 0.5f - cx) / cx;
            const float dy = (static_cast<float>(row) + 0.5f - cy) / cy;
            // In the corners the distance reaches about 1.4; without the clamp the alpha there
            // would turn negative.
            const float t = std::clamp(std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            b.Set(column, row, Color::Bytes(30, 46, 16).WithAlpha(0.32f * (1.0f - t * t)));
        }
    }
}

// A four-pointed star with a soft core.
void PaintSparkle(Bitmap& b) {
    // With the origin in the middle and a scale of 1, brush units are pixels: a 32-pixel bitmap
    // gives arms 16 long.
    const float half = static_cast<float>(b.width) * 0.5f;
    TreeBrush brush(b, {half, half}, 1.0f);
    brush.Glow({0, 0}, half * 0.7f, Color::White(), 0.7f);
    const Shade white{Color::White(), Color::White(), Color::White(), 0.0f};
    const float thin = half * 0.16f;
    // The star is two thin diamonds laid across each other, each 0.16 of its length at the waist.
    const std::array<Vector2, 4> upright{Vector2{0, -half}, Vector2{thin, 0}, Vector2{0, half}, Vector2{-thin, 0}};
    const std::array<Vector2, 4> across{Vector2{-half, 0}, Vector2{0, thin}, Vector2{half, 0}, Vector2{0, -thin}};
    brush.Polygon(upright, white);
    brush.Polygon(across, white);
}

// Blurs a plane of values in place, along rows and then columns, over 2 * reach + 1 cells.
void BoxBlur(std::vector<float>& plane, int width, int height, int reach) {
    // Holds the untouched values of the current line, because the pass overwrites the plane while
    // later cells still need the old ones.
    std::vector<float> line;
    auto pass = [&](int lines, int length, auto at) {
        line.resize(static_cast<size_t>(length));
        for (int l = 0; l < lines; ++l) {
            for (int i = 0; i < length; ++i) line[static_cast<size_t>(i)] = plane[at(l, i)];
            float sum = 0.0f;
            // Cells beyond an end count as the end cell, so the window always has 2 * reach + 1
            // values and the edges do not darken. Lines must have at least one cell.
            for (int i = -reach; i <= reach; ++i) sum += line[static_cast<size_t>(std::clamp(i, 0, length - 1))];
            for (int i = 0; i < length; ++i) {
                plane[at(l, i)] = sum / static_cast<float>(2 * reach + 1);
                // Slides the window one cell instead of summing it again, so the cost does not
                // grow with reach. With reach 3, the step from cell 0 to cell 1 adds cell 4 and
                // drops cell -3, which the clamp turns into cell 0.
                sum += line[static_cast<size_t>(std::min(i + reach + 1, length - 1))];
                sum -= line[static_cast<size_t>(std::max(i - reach, 0))];
            }
        }
    };
    pass(height, width, [width](int l, int i) { return static_cast<size_t>(l * width + i); });
    pass(width, height, [width](int l, int i) { return static_cast<size_t>(i * width + l); });
}

// Pixels per unit that fit a tree's painted area into a box.
float FitScale(const TreeSize& size, float width, float height) {
    // The smaller ratio wins so that both sides fit: an area of 270 by 280 units in a box of 172
    // by 182 gives 0.637, set by the width. The extents must not be zero.
    return std::min(width / (size.right - size.left), height / (size.top - size.bottom));
}

// Paints the card's picture (sky, rays, hill and tree) without caring about the frame's corners.
void PaintCardPicture(Bitmap& picture, const TreeLook& look) {
    const TreePalette& p = look.palette;
    const float w = static_cast<float>(picture.width);
    const float h = static_cast<float>(picture.height);
    // A constant distance of -1 counts as inside everywhere, so the sky gradient fills the whole
    // bitmap, corners included.
    popups::PaintShape(
        picture, [](float, float) { return -1.0f; },
        popups::VerticalGradient(Color::Lerp(p.glow, Color::White(), 0.55f), Color::Lerp(p.leafLight, Color::White(), 0.5f), 0, h));
    const TreeSize size = SizeOf(look, kGrowthSteps);
    const float scale = FitScale(size, w * 0.86f, h * 0.7f);
    const Vector2 foot{w * 0.5f, h * 0.86f};
    TreeBrush brush(picture, foot, scale);
    const Vector2 sun{0, size.height * 0.6f};
    const Shade ray{Color::White().WithAlpha(0.35f), Color::White().WithAlpha(0.2f), Color::White(), 0.0f};
    for (int i = 0; i < 8; ++i) {
        // The rays stand an eighth of a turn apart, turned by 0.2 radians so that none lies
        // exactly level or upright; each is 0.32 radians wide.
        const float a = 6.2831853f * static_cast<float>(i) / 8.0f + 0.2f;
        const float reach = size.height * 1.4f;
        const std::array<Vector2, 3> wedge{sun, sun + Vector2{std::cos(a - 0.16f), std::sin(a - 0.16f)} * reach,
                                           sun + Vector2{std::cos(a + 0.16f), std::sin(a + 0.16f)} * reach};
        brush.Polygon(wedge, ray);
    }
    brush.Glow(sun, size.height * 0.55f, Color::White(), 0.5f);
    const Shade hill{Color::Lerp(p.leafLight, Color::Bytes(150, 210, 90), 0.6f), Color::Bytes(86, 150, 60),
                     Color::Bytes(60, 110, 44), 1.5f};
    // From here the order is back to front: the hill covers the lower rays, the foot's shadow lies
    // on the hill, and the tree comes last.
    brush.Oval({0, -size.height * 0.3f}, size.right * 1.6f, size.height * 0.34f, hill);
    brush.Oval({0, 0}, size.halfWidth * 0.9f, 6.0f, {Color::Bytes(0, 0, 0, 50), Color::Bytes(0, 0, 0, 70), Color::Clear(), 0.0f});
    PaintTree(brush, look, kGrowthSteps);
}

void PaintCard(Bitmap& b, const TreeLook& look) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    // Makes the distance function of a rounded box `inset` pixels inside the card. The radius
    // shrinks about as much as the inset grows, which keeps the nested corners parallel.
    auto box = [w, h](float inset, float radius) {
        return [=](float x, float y) {
            return popups::RoundedBoxDistance(x, y, w / 2, h / 2, w / 2 - inset, h / 2 - inset, radius);
        };
    };
    const Color rimLight = look.magical ? Color::Bytes(255, 222, 110) : Color::Bytes(150, 200, 96);
    const Color rimDark = look.magical ? Color::Bytes(200, 128, 36) : Color::Bytes(78, 128, 50);
    const Color outline = look.magical ? Color::Bytes(120, 70, 20) : Color::Bytes(46, 80, 30);
    // Each fill covers the middle of the one before, leaving bands: 2 pixels of outline, 9 of rim,
    // then 2 of outline up to the window at inset 13.
    popups::PaintShape(b, box(0, 26), outline);
    popups::PaintShape(b, box(2, 24), popups::VerticalGradient(rimLight, rimDark, 0, h));
    popups::PaintShape(b, box(11, 16), outline);

    // The picture fills its bitmap to the corners, so it is painted apart and copied through the
    // window; painted straight onto the card it would cover the frame.
    Bitmap picture(b.width, b.height);
    PaintCardPicture(picture, look);
    const auto window = box(13, 14);
    for (int row = 0; row < b.height; ++row) {
        for (int column = 0; column < b.width; ++column) {
            // Sampled at the pixel's centre. Pixels cut by the window's edge get partial cover,
            // which scales the alpha and blends them smoothly into the outline.
            const float cover = popups::Coverage(window(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f));
            if (cover <= 0.0f) continue;
            const Color color = picture.Get(column, row);
            b.Blend(column, row, color.WithAlpha(color.a * cover));
        }
    }
    // A bright line inside the rim catches the light.
    popups::PaintShape(b, [=](float x, float y) { return std::fabs(box(5, 21)(x, y)) - 0.8f; },
                       Color::White().WithAlpha(0.55f));
}

}  // namespace

void RegisterSharedTreeSprites() {
    engine::Sprites::Register(std::string(kTreeShadowSprite), 128, 40, PaintShadow);
    engine::Sprites::Register(std::string(kTreeSparkleSprite), 32, 32, PaintSparkle);
}

void RegisterTreeBody(const std::string& name, const TreeLook& look, int step) {
    const TreeSize size = SizeOf(look, step);
    const int width = Pixels(size.right - size.left, kTreeTexelsPerUnit);
    const int height = Pixels(size.top - size.bottom, kTreeTexelsPerUnit);
    engine::Sprites::Register(name, width, height, [&look, step, size](Bitmap& b) {
        // Puts the area's left edge on column 0 and its top on row 0. With left = -135 and top =
        // 280 the foot lands at pixel (67.5, 140).
        TreeBrush brush(b, {-size.left * kTreeTexelsPerUnit, size.top * kTreeTexelsPerUnit}, kTreeTexelsPerUnit);
        PaintTree(brush, look, step);
    });
}

void RegisterTreeGlow(const std::string& name, const TreeLook& look, int step) {
    const TreeSize size = SizeOf(look, step);
    const float margin = kTreeGlowMargin;
    const int width = Pixels(size.right - size.left + 2.0f * margin, kTreeTexelsPerUnit);
    const int height = Pixels(size.top - size.bottom + 2.0f * margin, kTreeTexelsPerUnit);
    engine::Sprites::Register(name, width, height, [&look, step, size, margin](Bitmap& b) {
        Bitmap shape(b.width, b.height);
        // The same foot as in the body picture, moved 7 texels right and down by the margin, so
        // the two line up once the margin is allowed for.
        TreeBrush brush(shape, {(margin - size.left) * kTreeTexelsPerUnit, (size.top + margin) * kTreeTexelsPerUnit},
                        kTreeTexelsPerUnit);
        PaintTree(brush, look, step);
        std::vector<float> alpha(static_cast<size_t>(b.width) * static_cast<size_t>(b.height));
        for (int row = 0; row < b.height; ++row) {
            for (int column = 0; column < b.width; ++column) {
                alpha[static_cast<size_t>(row * b.width + column)] = shape.Get(column, row).a;
            }
        }
        // A margin of 14 units is 7 texels, so reach is 3. Two blurs spread the shape by at most 6
        // texels, which ends the glow before the bitmap's edge. A larger reach would cut it off
        // there.
        const int reach = static_cast<int>(margin * kTreeTexelsPerUnit * 0.5f);
        BoxBlur(alpha, b.width, b.height, reach);
        BoxBlur(alpha, b.width, b.height, reach);
        for (int row = 0; row < b.height; ++row) {
            for (int column = 0; column < b.width; ++column) {
                // Only the ring outside the tree: the body covers the rest, and empty texels cost
                // nothing to draw.
                const float outside = 1.0f - shape.Get(column, row).a;
                // Tripling makes the ring bright close to the tree: a blurred 0.2 on an empty
                // texel becomes 0.6, while a solid body texel gives 0 whatever the blur holds.
                const float a = std::min(1.0f, alpha[static_cast<size_t>(row * b.width + column)] * 3.0f) * outside;
                b.Set(column, row, Color::White().WithAlpha(a < 0.02f ? 0.0f : a));
            }
        }
    });
}

void RegisterTreeIcon(const std::string& name, const TreeLook& look, int step) {
    engine::Sprites::Register(name, kTreeIconSize, kTreeIconSize, [&look, step](Bitmap& b) {
        const float box = static_cast<float>(kTreeIconSize);
        // The scale below is the step's own fit, capped at 1.6 times the grown tree's. If the
        // grown tree measures 270 by 280, the cap is 0.629, so a sapling of 60 by 80 is drawn
        // about 50 pixels tall instead of filling the icon.
        const TreeSize size = SizeOf(look, step);
        // Young trees are drawn a little larger than to scale, so that every icon reads at a glance.
        const float scale = std::min(FitScale(size, box * 0.9f, box * 0.86f),
                                     FitScale(SizeOf(look, kGrowthSteps), box * 0.9f, box * 0.86f) * 1.6f);
        const float tall = (size.top - size.bottom) * scale;
        // Centres the painted height, not the foot: the area's lower edge falls half of `tall`
        // below the middle, and the foot is offset from that edge by size.bottom. For bottom =
        // -10, top = 70 and scale 0.629 the foot is at row 82.9.
        const Vector2 foot{box * 0.5f, box * 0.5f + tall * 0.5f + size.bottom * scale};
        TreeBrush brush(b, foot, scale);
        brush.Oval({0, 0}, size.halfWidth * 0.85f, 7.0f, {Color::Bytes(30, 46, 16, 70), Color::Bytes(30, 46, 16, 90), Color::Clear(), 0.0f});
        PaintTree(brush, look, step);
    });
}

void RegisterTreeCard(const std::string& name, const TreeLook& look) {
    engine::Sprites::Register(name, kTreeCardWidth, kTreeCardHeight, [&look](Bitmap& b) { PaintCard(b, look); });
}

}  // namespace content::looks
