// The recipes of the popup kit's sprites.

#include <cmath>

#include "content/popups/PopupLook.h"
#include "content/popups/PopupPainter.h"
#include "engine/render/Sprites.h"

namespace content::popups {
namespace {

using engine::Bitmap;
using engine::Color;

constexpr Color kWhite = Color::White();

// Painted from the outside in, each layer covering the middle of the one before, so only rings
// stay visible: 4 pixels of outline, 13 of green gradient, 2 of inner edge, then the cream.
void PaintFrame(Bitmap& b) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    // The radius shrinks as the inset grows, so the rounded corners of the layers stay nearly
    // concentric. Inset plus radius is at most 50, which fits inside the sprite's 52-pixel border,
    // so stretching leaves the corners alone.
    auto box = [w, h](float inset, float radius) {
        return [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2 - inset, h / 2 - inset, radius); };
    };
    PaintShape(b, box(0, 48), palette::Rim);  // outline
    PaintShape(b, box(4, 44), VerticalGradient(Color::Bytes(146, 206, 88), Color::Bytes(96, 168, 56), 4, h - 4));
    PaintShape(b, box(17, 33), palette::Rim);  // the rim's inner edge
    PaintShape(b, box(19, 31), VerticalGradient(palette::Cream, palette::CreamShade, 24, h - 24));
    // A thin bright line inside the rim catches the light.
    PaintShape(b, [=](float x, float y) { return std::fabs(box(23, 27)(x, y)) - 1.0f; }, kWhite.WithAlpha(0.6f));
}

void PaintShadow(Bitmap& b) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    // The box is inset by 36 and the halo ends 34 outside it, so the shadow has faded out 2 pixels
    // before the bitmap's edge. Its corners end at 36 + 40 = 76, exactly the border it is
    // registered with.
    PaintHalo(
        b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2 - 36, h / 2 - 36, 40); },
        Color::Bytes(40, 30, 10), 0.45f, -10.0f, 34.0f);
}

void PaintRibbon(Bitmap& b) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2, h / 2, 34); },
               palette::RibbonLip);
    // The face spans rows 4 to h - 14, so the darker shape behind shows 4 pixels at the top and 14
    // at the bottom, as a lip.
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2 - 5, w / 2 - 4, h / 2 - 9, 30); },
               VerticalGradient(palette::RibbonTop, palette::RibbonBottom, 8, h - 16));
    // Gloss over the upper half.
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, 24, w / 2 - 18, 10, 10); },
               kWhite.WithAlpha(0.22f));
}

// The end of the ribbon that folds behind it: a notch cut into its outer (left) end, shaded where it
// tucks under the ribbon. Mirrored for the right side.
void PaintRibbonTail(Bitmap& b) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    auto body = [=](float x, float y) {
        const float box = RoundedBoxDistance(x, y, w / 2, h / 2, w / 2, h / 2, 8);
        // At the middle row the cut goes 0.3 of the width deep, 28.8 of 96 pixels, and it narrows
        // to nothing at the top and bottom corners (48 * 0.6 = 28.8).
        const float notch = (w * 0.3f - x) - std::fabs(y - h / 2) * 0.6f;  // > 0 inside the V
        // Taking the larger distance keeps only points that are inside the box and outside the
        // notch.
        return std::max(box, notch);
    };
    PaintShape(b, body, palette::RibbonLip);
    // Adding 4 shrinks the shape by about 4 pixels all round, the notch included; the second term
    // cuts it off 12 above the bottom, which leaves the lip.
    PaintShape(b, [=](float x, float y) { return std::max(body(x, y) + 4.0f, y - (h - 12)); },
               VerticalGradient(Color::Bytes(104, 176, 58), Color::Bytes(80, 150, 44), 0, h));
    // The strip runs from w - 18 past the right edge, so its right side is simply cut off by the
    // bitmap.
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w - 8, h / 2, 10, h / 2, 2); },
               Color(0, 0, 0, 0.18f));
}

// Grey on purpose: the image colour tints it green, amber or anything else of the family.
void PaintButton(Bitmap& b) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2, h / 2, 46); },
               Color(0.62f, 0.62f, 0.62f));
    // The bright face spans rows 4 to h - 16 over the darker grey, which leaves a 16-pixel lip
    // below. One tint colours both, so the lip comes out as a darker shade of the same colour.
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2 - 6, w / 2 - 4, h / 2 - 10, 42); },
               VerticalGradient(Color(1.0f, 1.0f, 1.0f), Color(0.86f, 0.86f, 0.86f), 10, h - 20));
    // The gloss lies in rows 18 to 42, inside the 56-pixel top border, so a taller button does not
    // stretch it in height.
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, 30, w / 2 - 22, 12, 12); },
               kWhite.WithAlpha(0.35f));
}

void PaintInset(Bitmap& b) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    auto box = [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2, h / 2, 32); };
    PaintShape(b, box, Color::Bytes(240, 214, 166));
    // Shade under the top edge, so the well reads as pressed in.
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2 + 3, w / 2 - 3, h / 2 - 3, 29); },
               Color::Bytes(247, 228, 190));
}

// Stacked discs, 128 pixels wide with c = 64: a soft shadow, a white rim of radius 58, the dark
// lip of 50 and the coral face of 48. The lip sits 2 lower and the face 2 higher than the centre,
// so 6 pixels of lip show at the bottom.
void PaintClose(Bitmap& b) {
    const float c = static_cast<float>(b.width) / 2;
    PaintHalo(b, [=](float x, float y) { return CircleDistance(x, y, c, c + 3, c - 8); }, Color::Bytes(60, 30, 10), 0.35f,
              -2.0f, 7.0f);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c, c - 6); }, kWhite);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c + 2, c - 14); }, palette::CoralLip);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c - 2, c - 16); },
               VerticalGradient(Color::Bytes(252, 132, 100), palette::Coral, c - 40, c + 40));
    const float arm = c * 0.34f;
    // The sign flips the slope of the stroke, so the two passes form a cross. Both strokes pass
    // through (c, c - 2), the centre of the raised face.
    for (float sign : {1.0f, -1.0f}) {
        PaintShape(b,
                   [=](float x, float y) { return CapsuleDistance(x, y, c - arm, c - 2 - arm * sign, c + arm, c - 2 + arm * sign, 8.5f); },
                   kWhite);
    }
}

void PaintGlow(Bitmap& b) {
    const float c = static_cast<float>(b.width) / 2;
    // A circle of radius 0 makes the distance the plain distance from the centre. The halo fades
    // from 0.9 there to nothing at c, where it just meets the sides of the bitmap.
    PaintHalo(b, [=](float x, float y) { return CircleDistance(x, y, c, c, 0); }, kWhite, 0.9f, 0.0f, c);
}

void PaintLeaf(Bitmap& b) {
    const float s = static_cast<float>(b.width);
    // A leaf is where two discs overlap; tilt it by working in rotated coordinates.
    const float angle = -0.7f;
    // Gives the point in the leaf's own axes: u runs along the leaf, v across it. With this angle,
    // negative u points up and to the left, which is where the stem goes.
    auto local = [=](float x, float y, float& u, float& v) {
        const float dx = x - s / 2;
        const float dy = y - s / 2;
        u = dx * std::cos(angle) - dy * std::sin(angle);
        v = dx * std::sin(angle) + dy * std::cos(angle);
    };
    const float r = s * 0.42f;
    const float offset = s * 0.24f;
    auto leaf = [=](float x, float y) {
        float u = 0, v = 0;
        local(x, y, u, v);
        // The larger of the two distances is the overlap of the discs. For 160 pixels r is 67.2
        // and the offset 38.4, so the leaf reaches 28.8 to either side of its axis and about 55
        // along it to each tip.
        return std::max(CircleDistance(u, v, 0, -offset, r), CircleDistance(u, v, 0, offset, r));
    };
    const Color dark = Color::Bytes(62, 128, 36);
    // Taking 3 off the distance grows the leaf by 3 pixels; painted first, it remains as a dark
    // outline.
    PaintShape(b, [=](float x, float y) { return leaf(x, y) - 3.0f; }, dark);
    PaintShape(b, leaf, VerticalGradient(Color::Bytes(150, 214, 86), Color::Bytes(84, 160, 46), s * 0.1f, s * 0.9f));
    PaintShape(b,
               [=](float x, float y) {
                   float u = 0, v = 0;
                   local(x, y, u, v);
                   // The vein would run slightly past the tips, at 0.85 * r = 57. Adding 6 to the
                   // leaf's distance keeps it about 6 pixels inside the edge.
                   return std::max(CapsuleDistance(u, v, -r * 0.85f, 0, r * 0.85f, 0, 2.2f), leaf(x, y) + 6.0f);
               },
               Color::Bytes(214, 240, 170));
    // Stem.
    PaintShape(b,
               [=](float x, float y) {
                   float u = 0, v = 0;
                   local(x, y, u, v);
                   // Runs from about 68 to 54 along the axis, so it overlaps the tip at 55 and
                   // leaves no gap.
                   return CapsuleDistance(u, v, -r * 1.02f, 0, -r * 0.8f, 0, 3.5f);
               },
               dark);
}

void PaintCoin(Bitmap& b) {
    const float c = static_cast<float>(b.width) / 2;
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c, c - 2); }, palette::GoldRim);
    // The face is smaller than the rim and 2 pixels higher, so the rim shows 3 pixels at the top
    // and 7 at the bottom.
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c - 2, c - 7); },
               VerticalGradient(Color::Bytes(255, 226, 110), palette::Gold, 8, c * 2 - 8));
    // The absolute value turns the circle's edge into a line, and taking 2 off makes it a ring 4
    // pixels wide.
    PaintShape(b, [=](float x, float y) { return std::fabs(CircleDistance(x, y, c, c - 2, c * 0.58f)) - 2.0f; },
               palette::GoldRim.WithAlpha(0.8f));
    PaintShape(b, [=](float x, float y) { return CapsuleDistance(x, y, c - c * 0.45f, c - c * 0.62f, c + c * 0.05f, c - c * 0.78f, 3.0f); },
               kWhite.WithAlpha(0.7f));
}

void PaintPlayVideo(Bitmap& b) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2 - 2, h / 2 - 2, 14); }, kWhite);
    // The play triangle, as the distance to its three edges.
    const float cx = w / 2 + 3;
    const float cy = h / 2;
    const float size = h * 0.24f;
    // Each edge is a distance along a unit-length normal (0.5 and 0.866), so the soft edge stays
    // one pixel wide. For 80 rows `size` is 19.2: the left edge lies 15.4 left of (cx, cy) and the
    // tip 19.2 to its right.
    auto triangle = [=](float x, float y) {
        const float px = x - cx;
        const float py = y - cy;
        const float left = -px - size * 0.8f;
        const float upper = 0.5f * px + 0.866f * py - size * 0.5f;
        const float lower = 0.5f * px - 0.866f * py - size * 0.5f;
        return std::max(left, std::max(upper, lower));
    };
    PaintShape(b, triangle, Color::Bytes(222, 120, 10));
}

// An on/off switch: a rounded track with a round knob. On is the kit's green with the knob at the
// right and a light bar mark; off is a muted grey with the knob at the left and a ring mark.
void PaintSwitch(Bitmap& b, bool on) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    const float r = h / 2 - 4;
    const Color track = on ? palette::PrimaryButton : palette::SwitchOff;
    const Color trackLip = on ? palette::Rim : Color::Bytes(150, 138, 122);
    // The radius r + 2 equals the box's half height, h / 2 - 2, so the ends are full half circles.
    auto body = [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2 - 2, h / 2 - 2, r + 2); };
    PaintShape(b, body, trackLip);
    // Lies 8 pixels below the top of the body but only 4 above its bottom, and its gradient is
    // darker at the top, so the track looks sunken.
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2 + 2, w / 2 - 6, h / 2 - 8, r - 4); },
               VerticalGradient(Color::Lerp(track, Color::Black(), 0.12f), track, 6, h * 0.6f));
    // Knob and mark take opposite ends. At 200 x 108 the knob's centre is at 146 when on and 54
    // when off, with the mark at 60 or 140.
    const float knobX = on ? w - h / 2 : h / 2;
    const float markX = on ? h / 2 + 6 : w - h / 2 - 6;
    if (on) {
        PaintShape(b, [=](float x, float y) { return CapsuleDistance(x, y, markX, h / 2 - 16, markX, h / 2 + 16, 5); },
                   kWhite.WithAlpha(0.9f));
    } else {
        PaintShape(b, [=](float x, float y) { return std::fabs(CircleDistance(x, y, markX, h / 2, 14)) - 4.0f; },
                   Color::Bytes(120, 108, 94, 200));
    }
    // Painted just before the knob and 4 pixels lower, so only the shadow's outer part stays
    // visible around it.
    PaintHalo(b, [=](float x, float y) { return CircleDistance(x, y, knobX, h / 2 + 4, r - 6); }, Color(0, 0, 0), 0.3f,
              -2.0f, 8.0f);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, knobX, h / 2, r - 6); },
               VerticalGradient(kWhite, Color::Bytes(236, 232, 224), 10, h - 10));
}

// Recipes are registered as functions of the bitmap alone, so each state needs its own wrapper to
// fix `on`.
void PaintSwitchOn(Bitmap& b) { PaintSwitch(b, true); }
void PaintSwitchOff(Bitmap& b) { PaintSwitch(b, false); }

// Uses one border width for all four sides. It must cover the recipe's rounded corners and leave a
// middle to stretch: the frame's 52 on 128 pixels leaves 24.
void Nine(const char* name, int width, int height, void (*paint)(Bitmap&), float border) {
    engine::Sprites::Register(name, width, height, paint);
    engine::Sprites::SetBorder(name, border, border, border, border);
}

}  // namespace

void RegisterPopupKitSprites() {
    // A static local is initialised once, even when several threads get here together, so the
    // kit's builders can call this freely.
    static const bool registered = [] {
        // The recipes use fixed pixel insets and radii, so a bitmap size, its recipe and its
        // border have to be changed together.
        Nine(kFrameSprite, 128, 128, PaintFrame, 52);
        Nine(kShadowSprite, 160, 160, PaintShadow, 76);
        Nine(kRibbonSprite, 128, 100, PaintRibbon, 44);
        Nine(kButtonSprite, 128, 128, PaintButton, 56);
        engine::Sprites::Register(kRibbonTailSprite, 96, 96, PaintRibbonTail);
        Nine(kInsetSprite, 96, 96, PaintInset, 40);
        engine::Sprites::Register(kCloseSprite, 128, 128, PaintClose);
        engine::Sprites::Register(kGlowSprite, 256, 256, PaintGlow);
        engine::Sprites::Register(kLeafSprite, 160, 160, PaintLeaf);
        engine::Sprites::Register(kCoinSprite, 112, 112, PaintCoin);
        engine::Sprites::Register(kPlayVideoSprite, 104, 80, PaintPlayVideo);
        engine::Sprites::Register(kSwitchOnSprite, 200, 108, PaintSwitchOn);
        engine::Sprites::Register(kSwitchOffSprite, 200, 108, PaintSwitchOff);
        return true;
    }();
    (void)registered;
}

}  // namespace content::popups
