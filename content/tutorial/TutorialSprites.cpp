// The recipes of the tutorial's sprites.

#include <functional>
#include <initializer_list>

#include "content/popups/PopupLook.h"
#include "content/popups/PopupPainter.h"
#include "content/tutorial/TutorialLook.h"
#include "engine/render/Sprites.h"

namespace content::tutorial {
namespace {

using engine::Bitmap;
using engine::Color;
using popups::CapsuleDistance;
using popups::PaintHalo;
using popups::PaintShape;
using popups::RoundedBoxDistance;

constexpr Color kOutline = Color::Bytes(70, 46, 28);
constexpr Color kGlove = Color::Bytes(255, 255, 255);
constexpr Color kGloveShade = Color::Bytes(222, 226, 232);
constexpr Color kCuff = Color::Bytes(94, 170, 52);

// A glove pointing up: the index finger's tip touches the top edge at the centre.
void PaintHand(Bitmap& b) {
    // Horizontal positions follow the bitmap's centre but the vertical ones are fixed pixels,
    // counted from the top, so the drawing fits the registered height of 230. The fingertip, for
    // instance, starts at 22 - 19 = 3.
    const float cx = static_cast<float>(b.width) / 2;
    auto finger = [=](float x, float y, float grow) { return CapsuleDistance(x, y, cx, 22, cx, 110, 19 + grow); };
    auto palm = [=](float x, float y, float grow) {
        return RoundedBoxDistance(x, y, cx + 14, 150, 50 + grow, 44 + grow, 26 + grow);
    };
    auto thumb = [=](float x, float y, float grow) { return CapsuleDistance(x, y, cx - 30, 150, cx - 52, 112, 15 + grow); };
    auto knuckles = [=](float x, float y, float grow) {
        const float a = CapsuleDistance(x, y, cx + 30, 112, cx + 30, 128, 16 + grow);
        const float c = CapsuleDistance(x, y, cx + 58, 120, cx + 58, 134, 14 + grow);
        // The smaller of two distances gives the union of both shapes, so the two folded fingers
        // are painted as one.
        return a < c ? a : c;
    };
    auto cuff = [=](float x, float y, float grow) { return RoundedBoxDistance(x, y, cx + 12, 206, 50 + grow, 16 + grow, 8); };
    using Grown = std::function<float(float, float, float)>;
    // All the outlines, 6 px larger than their shapes, go down before any fill. The fills then
    // cover the brown inside the hand and leave one contour around it; outlining and filling shape
    // by shape would draw lines across the joints.
    for (const Grown& shape : std::initializer_list<Grown>{finger, palm, thumb, knuckles, cuff}) {
        PaintShape(b, [=](float x, float y) { return shape(x, y, 6); }, kOutline);
    }
    // The cuff is filled before the palm, which then overlaps it: the palm reaches down to 194 and
    // the cuff begins at 190.
    PaintShape(b, [=](float x, float y) { return cuff(x, y, 0); }, kCuff);
    for (const Grown& shape : std::initializer_list<Grown>{palm, thumb, knuckles, finger}) {
        PaintShape(b, [=](float x, float y) { return shape(x, y, 0); }, kGlove);
    }
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, cx + 22, 172, 36, 12, 10); }, kGloveShade);
    PaintShape(b, [=](float x, float y) { return CapsuleDistance(x, y, cx - 6, 36, cx - 6, 70, 5); }, kGloveShade);
}

// A cream speech box with the game's green rim (nine-slice, 40 px borders).
void PaintBubble(Bitmap& b) {
    const float w = static_cast<float>(b.width), h = static_cast<float>(b.height);
    PaintHalo(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2 + 4, w / 2 - 10, h / 2 - 10, 30); },
              Color::Bytes(0, 0, 0), 0.35f, 0, 8);
    // The rim box is inset by 10 and the cream box painted over it by 18, which leaves 8 px of rim
    // showing.
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2 - 10, h / 2 - 10, 32); },
               popups::palette::Rim);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2 - 18, h / 2 - 18, 26); },
               popups::VerticalGradient(popups::palette::Cream, popups::palette::CreamShade, 18, h - 18));
}

// A soft bright ring, for the outline around a lifted target.
void PaintRing(Bitmap& b) {
    const float w = static_cast<float>(b.width), h = static_cast<float>(b.height);
    // The distance is negative inside the box. Dropping its sign measures from the contour itself,
    // so the glow spreads to both sides, and subtracting 3 turns the line into a band 6 px wide.
    auto box = [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2 - 16, h / 2 - 16, 30); };
    PaintHalo(b, [=](float x, float y) { float d = box(x, y); return d < 0 ? -d : d; }, Color::White(), 0.9f, 2, 16);
    PaintShape(b, [=](float x, float y) { float d = box(x, y); return (d < 0 ? -d : d) - 3; }, Color::White());
}

}  // namespace

// The static initialiser runs its body once per program, so further calls do nothing and callers
// needn't check.
void RegisterTutorialSprites() {
    static const bool registered = [] {
        engine::Sprites::Register(kHandSprite, 180, 230, PaintHand);
        engine::Sprites::Register(kBubbleSprite, 128, 128, PaintBubble);
        // Borders of 48 hold the whole rounded corners (the cream's curve ends at 18 + 26 = 44),
        // so only the straight middle 32 px stretch.
        engine::Sprites::SetBorder(kBubbleSprite, 48, 48, 48, 48);
        engine::Sprites::Register(kRingSprite, 128, 128, PaintRing);
        engine::Sprites::SetBorder(kRingSprite, 48, 48, 48, 48);
        return true;
    }();
    (void)registered;
}

}  // namespace content::tutorial
