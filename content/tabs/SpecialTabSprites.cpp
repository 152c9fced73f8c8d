/*
 * Paints the special tab's three pictures from distance functions and registers them by name with
 * engine::Sprites. Each painter stacks shapes from back to front, so the order of its PaintShape
 * calls matters. The painters are handed over as callbacks together with the bitmap size they draw
 * into.
 */
#include <algorithm>

#include "content/popups/PopupLook.h"
#include "content/popups/PopupPainter.h"
#include "content/tabs/SpecialTabLook.h"
#include "engine/render/Sprites.h"

namespace content::tabs {
namespace {

using engine::Bitmap;
using engine::Color;
using popups::CapsuleDistance;
using popups::CircleDistance;
using popups::PaintShape;
using popups::RoundedBoxDistance;
using popups::VerticalGradient;

float W(const Bitmap& b) { return static_cast<float>(b.width); }
float H(const Bitmap& b) { return static_cast<float>(b.height); }

// A tree nobody has seen yet: a dusky silhouette of crown and trunk.
void PaintUnknownTree(Bitmap& b) {
    const float s = W(b);
    const Color shade = Color::Bytes(120, 104, 90);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, s / 2, s * 0.5f, s * 0.46f); }, Color::Bytes(226, 214, 196));
    // The trunk's rounded top reaches up to 0.49 s, inside the main crown circle that ends at 0.56
    // s, so trunk and crown join without a gap.
    PaintShape(b, [=](float x, float y) { return CapsuleDistance(x, y, s / 2, s * 0.55f, s / 2, s * 0.82f, s * 0.06f); }, shade);
    auto crown = [=](float x, float y) {
        // The smallest of the three distances is the union of the circles, so the crown is painted
        // as one shape.
        return std::min({CircleDistance(x, y, s * 0.5f, s * 0.36f, s * 0.2f), CircleDistance(x, y, s * 0.34f, s * 0.48f, s * 0.15f),
                         CircleDistance(x, y, s * 0.66f, s * 0.48f, s * 0.15f)});
    };
    PaintShape(b, crown, shade);
}

// A playing card in gold with a star in its middle.
void PaintCard(Bitmap& b) {
    const float w = W(b), h = H(b);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w * 0.46f, h * 0.46f, w * 0.12f); },
               popups::palette::GoldRim);
    // The face is inset so that an even rim of about 5 px shows: 0.08 of 64 at the sides, 0.06 of
    // 84 above and below.
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w * 0.38f, h * 0.4f, w * 0.08f); },
               VerticalGradient(Color::Bytes(255, 240, 160), popups::palette::Gold, 0, h));
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, w / 2, h / 2, w * 0.16f); }, Color::White().WithAlpha(0.85f));
}

void PaintMaxBadge(Bitmap& b) {
    const float w = W(b), h = H(b);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2 - 2, h / 2 - 2, 30); },
               popups::palette::GoldRim);
    // The face sits 3 px off centre, leaving 5 px of rim at the low-y edge and 11 px at the high-y
    // edge.
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2 - 3, w / 2 - 8, h / 2 - 10, 26); },
               VerticalGradient(Color::Bytes(255, 226, 110), popups::palette::Gold, 0, h));
}

}  // namespace

void RegisterSpecialTabSprites() {
    // The static's initialiser runs once per process, which is what makes repeated calls harmless.
    static const bool registered = [] {
        engine::Sprites::Register(kUnknownTreeSprite, 160, 160, PaintUnknownTree);
        engine::Sprites::Register(kCardSprite, 64, 84, PaintCard);
        engine::Sprites::Register(kMaxBadgeSprite, 112, 112, PaintMaxBadge);
        // The 44 px border must contain the rounded corners, which end at most 39 px from an edge.
        // That leaves a 24 px middle to stretch.
        engine::Sprites::SetBorder(kMaxBadgeSprite, 44, 44, 44, 44);
        return true;
    }();
    (void)registered;
}

}  // namespace content::tabs
