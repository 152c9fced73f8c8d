// The recipes of the daily reward's calendar sprites.

#include "content/features/DailyRewardLook.h"
#include "content/popups/PopupLook.h"
#include "content/popups/PopupPainter.h"
#include "engine/render/Sprites.h"

namespace content::features {
namespace {

using engine::Bitmap;
using engine::Color;
using popups::CapsuleDistance;
using popups::CircleDistance;
using popups::PaintShape;
using popups::RoundedBoxDistance;
using popups::VerticalGradient;

constexpr Color kWhite = Color::White();

float W(const Bitmap& b) { return static_cast<float>(b.width); }
float H(const Bitmap& b) { return static_cast<float>(b.height); }

// Fills the bitmap but for a one-pixel margin that leaves room for a smooth edge. The white plate
// runs from 255 down to 236, so a tint laid over it keeps a slight shade towards the bottom, about
// 0.93 of its strength.
void PaintPlate(Bitmap& b, Color top, Color bottom) {
    const float cx = W(b) / 2;
    const float cy = H(b) / 2;
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, cx, cy, cx - 1, cy - 1, 26); }, VerticalGradient(top, bottom, 0, H(b)));
}

void PaintRing(Bitmap& b) {
    const float cx = W(b) / 2;
    const float cy = H(b) / 2;
    // Distances are negative inside a shape, so the larger of `outer` and `-inner` cuts the inner
    // box out of the outer one. On a 96 pixel bitmap the half sizes are 47 and 39, a band 8 pixels
    // wide: 4 pixels from the left edge at mid-height gives max(-3, -5) = -3, painted, while the
    // centre gives a positive value and stays clear.
    PaintShape(b, [=](float x, float y) {
        const float outer = RoundedBoxDistance(x, y, cx, cy, cx - 1, cy - 1, 26);
        const float inner = RoundedBoxDistance(x, y, cx, cy, cx - 9, cy - 9, 19);
        return outer > -inner ? outer : -inner;
    }, kWhite);
}

// The lighter disc sits 2 pixels above the centre of the dark one, so the rim is 3 pixels thick at
// the top and 7 at the bottom.
void PaintTick(Bitmap& b) {
    const float c = W(b) / 2;
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c, c - 2); }, Color::Bytes(46, 120, 30));
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c - 2, c - 7); },
               VerticalGradient(Color::Bytes(140, 214, 80), Color::Bytes(82, 168, 48), 6, 2 * c - 6));
    PaintShape(b, [=](float x, float y) {
        const float a = CapsuleDistance(x, y, c * 0.52f, c * 1.0f, c * 0.85f, c * 0.7f, c * 0.12f);
        const float d = CapsuleDistance(x, y, c * 0.85f, c * 0.7f, c * 1.45f, c * 1.35f, c * 0.12f);
        return a < d ? a : d;
    }, kWhite);
}

// Bitmap y grows downwards, and later shapes cover earlier ones, so the order runs from the box to
// the highlight. The lid is wider than the box (0.44 against 0.38 of the width to either side) and
// overlaps its top edge, from 0.29 to 0.47 of the height where the box begins at 0.36.
void PaintGiftBox(Bitmap& b) {
    const float w = W(b);
    const float h = H(b);
    const Color red = Color::Bytes(226, 70, 72);
    const Color redShade = Color::Bytes(176, 40, 52);
    const Color ribbon = Color::Bytes(255, 214, 76);
    // the box and its lid
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h * 0.64f, w * 0.38f, h * 0.28f, 10); },
               VerticalGradient(red, redShade, h * 0.36f, h * 0.92f));
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h * 0.38f, w * 0.44f, h * 0.09f, 10); },
               VerticalGradient(Color::Bytes(244, 96, 92), red, h * 0.29f, h * 0.47f));
    // the ribbon across and the bow on top
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h * 0.62f, w * 0.07f, h * 0.33f, 3); }, ribbon);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, w * 0.37f, h * 0.2f, w * 0.12f); }, ribbon);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, w * 0.63f, h * 0.2f, w * 0.12f); }, ribbon);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, w * 0.5f, h * 0.27f, w * 0.07f); }, Color::Bytes(236, 170, 40));
    // A faint white strip, painted last so that it lightens the finished box like a reflection.
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w * 0.33f, h * 0.6f, w * 0.05f, h * 0.18f, 4); },
               kWhite.WithAlpha(0.16f));
}

void PaintSeed(Bitmap& b) {
    const float w = W(b);
    const float h = H(b);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, w / 2, h * 0.66f, w * 0.26f); },
               VerticalGradient(Color::Bytes(196, 132, 72), Color::Bytes(128, 80, 40), h * 0.4f, h * 0.92f));
    // The stem starts at 0.45 of the height, inside the seed whose top is at 0.40, so no gap shows
    // between them. The two leaves then cover its upper end.
    PaintShape(b, [=](float x, float y) { return CapsuleDistance(x, y, w / 2, h * 0.45f, w / 2, h * 0.22f, w * 0.035f); },
               Color::Bytes(84, 160, 50));
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, w * 0.38f, h * 0.22f, w * 0.12f); }, Color::Bytes(118, 196, 64));
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, w * 0.62f, h * 0.18f, w * 0.13f); }, Color::Bytes(140, 214, 80));
}

void PaintPill(Bitmap& b, Color tint) {
    const float cx = W(b) / 2;
    const float cy = H(b) / 2;
    // A corner radius equal to the half height turns the short sides into half circles: 30 for
    // both at 160 by 64.
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, cx, cy, cx - 2, cy - 2, cy - 2); }, tint);
}

}  // namespace

void RegisterDailyRewardSprites() {
    // The painters need no further guard: later calls leave before they touch the sprite registry.
    static bool done = false;
    if (done) return;
    done = true;
    using engine::Sprites;
    Sprites::Register(kDayPlateSprite, 96, 96, [](Bitmap& b) { PaintPlate(b, kWhite, Color::Bytes(236, 236, 236)); });
    // The border must contain the whole curved corner, which ends at 1 + 26 = 27 pixels. With 34
    // the corners stay unstretched and the middle 96 - 68 = 28 pixels take up the cell's size. A
    // larger radius in PaintPlate or PaintRing needs a larger border here.
    Sprites::SetBorder(kDayPlateSprite, 34, 34, 34, 34);
    Sprites::Register(kDayFrameSprite, 96, 96, PaintRing);
    Sprites::SetBorder(kDayFrameSprite, 34, 34, 34, 34);
    Sprites::Register(kDayCoverSprite, 96, 96, [](Bitmap& b) { PaintPlate(b, Color::Bytes(255, 246, 222), Color::Bytes(246, 226, 188)); });
    Sprites::SetBorder(kDayCoverSprite, 34, 34, 34, 34);
    Sprites::Register(kLockBoosterSprite, 96, 96, [](Bitmap& b) { PaintPlate(b, Color::Bytes(232, 222, 255), Color::Bytes(206, 190, 246)); });
    Sprites::SetBorder(kLockBoosterSprite, 34, 34, 34, 34);
    Sprites::Register(kDayTickSprite, 64, 64, PaintTick);
    Sprites::Register(kGiftBoxSprite, 200, 200, PaintGiftBox);
    Sprites::Register(kSeedSprite, 128, 128, PaintSeed);
    Sprites::Register(kClaimX2OffSprite, 160, 64, [](Bitmap& b) { PaintPill(b, Color::Bytes(180, 176, 168)); });
}

}  // namespace content::features
