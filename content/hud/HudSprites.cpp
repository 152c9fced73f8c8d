// The recipes of the HUD's sprites.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/hud/HudLook.h"
#include "content/popups/PopupLook.h"
#include "content/popups/PopupPainter.h"
#include "engine/render/Sprites.h"

namespace content::hud {
namespace {

using engine::Bitmap;
using engine::Color;
using popups::CapsuleDistance;
using popups::CircleDistance;
using popups::PaintHalo;
using popups::PaintShape;
using popups::RoundedBoxDistance;
using popups::VerticalGradient;

// Paints the HUD's bars, tiles, icons and scenery into bitmaps and registers each painter under
// its name from HudLook. A painter reads the bitmap's size and stacks shapes from back to front,
// so the order of its calls decides what covers what. A shape is a distance function, negative
// inside, paired with a colour or a gradient. Distances combine: std::min joins shapes, std::max
// with a negated one cuts a hole, and subtracting a constant grows the outline. Painters keep no
// state, and RegisterHudSprites hands them over once per process.
constexpr Color kWhite = Color::White();
constexpr float kPi = std::numbers::pi_v<float>;

float W(const Bitmap& b) { return static_cast<float>(b.width); }
float H(const Bitmap& b) { return static_cast<float>(b.height); }

// The lip fills the whole bitmap and the face lies over it, shifted up. At 128 high the face
// covers rows 4 to 112, so the lip shows 4 pixels at the top and 16 at the bottom, like a thick
// lower edge.
void PaintBanner(Bitmap& b) {
    const float w = W(b), h = H(b);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2, h / 2, 40); },
               popups::palette::RibbonLip);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2 - 6, w / 2 - 4, h / 2 - 10, 36); },
               VerticalGradient(popups::palette::RibbonTop, popups::palette::RibbonBottom, 6, h - 18));
    // The shine covers rows 14 to 30, inside the 50-pixel top border, so a taller banner doesn't
    // stretch it in height.
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, 22, w / 2 - 20, 8, 8); },
               kWhite.WithAlpha(0.2f));
}

// The cream face is shifted down here, opposite to the banner: at 128 high it covers rows 12 to
// 124, leaving 12 pixels of rim at the top and 4 at the bottom.
void PaintTabBar(Bitmap& b) {
    const float w = W(b), h = H(b);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2, h / 2, 44); },
               popups::palette::Rim);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2 + 4, w / 2 - 6, h / 2 - 8, 38); },
               VerticalGradient(popups::palette::Cream, popups::palette::CreamShade, 8, h - 8));
}

// Both tab looks share this shape, so switching between them changes colours and shine but not the
// outline. At 112 high the face covers rows 4 to 98, which leaves 14 pixels of lip below it.
void PaintTile(Bitmap& b, Color top, Color bottom, Color lip, bool gloss) {
    const float w = W(b), h = H(b);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2, h / 2, 34); }, lip);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2 - 5, w / 2 - 4, h / 2 - 9, 30); },
               VerticalGradient(top, bottom, 6, h - 16));
    // The shine ends at row 34, within the tile's 44-pixel border, so it keeps its height when the
    // tile is resized.
    if (gloss) {
        PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, 24, w / 2 - 18, 10, 10); },
                   kWhite.WithAlpha(0.35f));
    }
}

void PaintTabActive(Bitmap& b) {
    PaintTile(b, Color::Bytes(255, 222, 110), Color::Bytes(250, 180, 50), Color::Bytes(206, 128, 24), true);
}

void PaintTabInactive(Bitmap& b) {
    PaintTile(b, Color::Bytes(150, 206, 98), Color::Bytes(106, 174, 62), Color::Bytes(68, 122, 38), false);
}

// A round tree: trunk, canopy of three discs, a shine.
void PaintTreeIcon(Bitmap& b) {
    // Positions are fractions of the width, so the icon needs a square bitmap; the corner radius
    // and the outline stay in pixels.
    const float s = W(b);
    const Color bark = Color::Bytes(130, 82, 44);
    // Painted before the canopy: the trunk starts at 0.62 of the size, just where the middle disc
    // ends, and the canopy's dark outline then covers the joint.
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, s / 2, s * 0.78f, s * 0.07f, s * 0.16f, 6); }, bark);
    const Color dark = Color::Bytes(46, 112, 34);
    auto canopy = [=](float x, float y) {
        return std::min({CircleDistance(x, y, s * 0.5f, s * 0.36f, s * 0.26f), CircleDistance(x, y, s * 0.32f, s * 0.5f, s * 0.18f),
                         CircleDistance(x, y, s * 0.68f, s * 0.5f, s * 0.18f)});
    };
    // Taking 5 off the distance grows the canopy by 5 pixels all round; the green one painted over
    // it leaves that much as an outline.
    PaintShape(b, [=](float x, float y) { return canopy(x, y) - 5.0f; }, dark);
    // The gradient spans exactly the canopy's height: the middle disc's top is at 0.36 - 0.26 =
    // 0.1 of the size, the side discs' bottom at 0.5 + 0.18 = 0.68.
    PaintShape(b, canopy, VerticalGradient(Color::Bytes(140, 212, 76), Color::Bytes(72, 156, 44), s * 0.1f, s * 0.68f));
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, s * 0.42f, s * 0.27f, s * 0.07f); }, kWhite.WithAlpha(0.5f));
}

// A lightning bolt on a violet drop: the power-ups.
void PaintPowerUpIcon(Bitmap& b) {
    const float s = W(b);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, s / 2, s / 2, s * 0.42f); }, Color::Bytes(96, 70, 170));
    // The lighter disc is smaller and 3 pixels higher, so at 128 pixels the dark rim is about 2
    // wide at the top and 8 at the bottom.
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, s / 2, s / 2 - 3, s * 0.38f); },
               VerticalGradient(Color::Bytes(170, 130, 250), Color::Bytes(118, 86, 214), s * 0.1f, s * 0.9f));
    // The bolt as two thick segments.
    const Color bolt = Color::Bytes(255, 224, 70);
    // Three capsules joined end to end make the zigzag. Each starts where the one before it ends,
    // so moving a corner means changing it in two calls.
    auto boltShape = [=](float x, float y) {
        const float a = CapsuleDistance(x, y, s * 0.58f, s * 0.2f, s * 0.4f, s * 0.52f, s * 0.07f);
        const float c = CapsuleDistance(x, y, s * 0.4f, s * 0.52f, s * 0.6f, s * 0.5f, s * 0.07f);
        const float d = CapsuleDistance(x, y, s * 0.6f, s * 0.5f, s * 0.42f, s * 0.82f, s * 0.07f);
        return std::min({a, c, d});
    };
    PaintShape(b, [=](float x, float y) { return boltShape(x, y) - 4.0f; }, Color::Bytes(200, 120, 10));
    PaintShape(b, boltShape, bolt);
}

// A wheel of eight coloured segments with a gold hub.
void PaintSpinIcon(Bitmap& b) {
    const float s = W(b);
    const float c = s / 2;
    const float r = s * 0.42f;
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c, r + 6); }, popups::palette::GoldRim);
    const Color colours[] = {popups::palette::Coral, Color::Bytes(255, 214, 80), Color::Bytes(118, 196, 64),
                             Color::Bytes(86, 170, 236)};
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c, r); },
               [=](float x, float y) {
                   // atan2 gives -pi to pi; adding pi makes the angle non-negative, as the array
                   // index below needs.
                   const float angle = std::atan2(y - c, x - c) + kPi;
                   // Eight wedges of 45 degrees share four colours, so opposite wedges match. A
                   // pixel 10 right and 20 below the hub has 63 + 180 = 243 degrees, wedge 5,
                   // colour 1. A full turn gives 8, which the remainder brings back to 0.
                   const int segment = static_cast<int>(angle / (kPi / 4.0f)) % 4;
                   return colours[segment];
               });
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c, s * 0.1f); }, popups::palette::Gold);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c - 2, s * 0.05f); }, kWhite.WithAlpha(0.7f));
}

// A five-pointed star: the special trees.
float StarDistance(float x, float y, float cx, float cy, float outer, float inner) {
    const float dx = x - cx, dy = y - cy;
    // With the arguments swapped and dy negated, angle zero points straight up, since rows grow
    // downwards. That puts one tip at the top.
    const float angle = std::atan2(dx, -dy);
    const float sector = 2.0f * kPi / 5.0f;
    // Folds the angle into -36 to 36 degrees around the nearest tip. Adding a full turn first
    // keeps the value positive, because fmod keeps the sign of its input. For 80 degrees: 80 + 360
    // + 36 = 476, the remainder by 72 is 44, less 36 gives 8, that is 8 degrees past the tip at
    // 72.
    const float local = std::fmod(angle + kPi * 2.0f + sector / 2.0f, sector) - sector / 2.0f;
    const float t = std::fabs(local) / (sector / 2.0f);
    // The edge's radius falls evenly from `outer` at a tip (t = 0) to `inner` at a notch (t = 1).
    const float edge = outer + (inner - outer) * t;
    // This is the gap along the ray from the centre, not the shortest way to the edge, so an
    // outline grown from it looks thinner along the slanted sides than its number says.
    return std::sqrt(dx * dx + dy * dy) - edge;
}

void PaintSpecialIcon(Bitmap& b) {
    const float s = W(b);
    PaintHalo(b, [=](float x, float y) { return CircleDistance(x, y, s / 2, s / 2, s * 0.2f); }, popups::palette::Glow, 0.8f, 0,
              s * 0.3f);
    // The centre sits at 0.53 because a five-pointed star reaches further up than down: its tip is
    // at 0.09 of the size and its feet near 0.89, almost equal margins.
    PaintShape(b, [=](float x, float y) { return StarDistance(x, y, s / 2, s * 0.53f, s * 0.44f, s * 0.2f) - 4.0f; },
               popups::palette::GoldRim);
    PaintShape(b, [=](float x, float y) { return StarDistance(x, y, s / 2, s * 0.53f, s * 0.44f, s * 0.2f); },
               VerticalGradient(Color::Bytes(255, 236, 130), popups::palette::Gold, s * 0.1f, s * 0.9f));
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, s * 0.44f, s * 0.42f, s * 0.05f); }, kWhite.WithAlpha(0.7f));
}

void PaintGearIcon(Bitmap& b) {
    const float s = W(b);
    const float c = s / 2;
    auto gear = [=](float x, float y) {
        const float angle = std::atan2(y - c, x - c);
        // cos(8 * angle) peaks eight times a turn, one tooth each. The steep tanh flattens the
        // wave into nearly 0 or 1 with short slopes, so the radius switches between 0.3 and 0.39
        // of the size.
        const float tooth = 0.5f + 0.5f * std::tanh(6.0f * std::cos(angle * 8.0f));
        const float radius = s * 0.3f + s * 0.09f * tooth;
        return std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) - radius;
    };
    // The larger of the gear's distance and the hole's negated one is negative only inside the
    // gear and outside the hole, so the centre stays unpainted.
    PaintShape(b, [=](float x, float y) { return std::max(gear(x, y), -CircleDistance(x, y, c, c, s * 0.13f)); }, kWhite);
}

void PaintMoveIcon(Bitmap& b) {
    const float s = W(b);
    const float c = s / 2;
    const float arm = s * 0.34f;
    const float t = s * 0.05f;
    auto arrows = [=](float x, float y) {
        // Two crossed bars come first; the loop then joins two barbs to each of the four ends.
        float d = std::min(CapsuleDistance(x, y, c - arm, c, c + arm, c, t), CapsuleDistance(x, y, c, c - arm, c, c + arm, t));
        for (int i = 0; i < 4; ++i) {
            const float a = static_cast<float>(i) * kPi / 2.0f;
            const float tipX = c + std::cos(a) * arm, tipY = c + std::sin(a) * arm;
            for (float side : {-1.0f, 1.0f}) {
                // Adding pi points from the tip back to the centre, and 0.7 radians (about 40
                // degrees) to either side opens the head. At 96 pixels the right tip is at x =
                // 80.6 and its barbs end near x = 70.4, 8.7 above and below the bar.
                const float b2 = a + kPi + side * 0.7f;
                d = std::min(d, CapsuleDistance(x, y, tipX, tipY, tipX + std::cos(b2) * s * 0.14f, tipY + std::sin(b2) * s * 0.14f, t));
            }
        }
        return d;
    };
    PaintShape(b, arrows, kWhite);
}

void PaintBoxIcon(Bitmap& b) {
    const float s = W(b);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, s / 2, s * 0.56f, s * 0.38f, s * 0.3f, 10); },
               Color::Bytes(150, 92, 40));
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, s / 2, s * 0.58f, s * 0.33f, s * 0.25f, 8); },
               VerticalGradient(Color::Bytes(228, 170, 96), Color::Bytes(196, 132, 64), s * 0.3f, s * 0.85f));
    // The lid goes over the front's upper edge and sticks out 0.04 of the size beyond the body on
    // both sides.
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, s / 2, s * 0.3f, s * 0.42f, s * 0.08f, 8); },
               Color::Bytes(176, 110, 50));
    // Painted last, so the strip's top also crosses the lower part of the lid.
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, s / 2, s * 0.58f, s * 0.05f, s * 0.25f, 2); },
               Color::Bytes(170, 104, 46));
}

// The disc stops 6 pixels short of the bitmap's edge to leave room for the shadow, which is
// centred 4 pixels lower so that it shows mostly below.
void PaintRoundButton(Bitmap& b) {
    const float c = W(b) / 2;
    PaintHalo(b, [=](float x, float y) { return CircleDistance(x, y, c, c + 4, c - 8); }, Color::Bytes(40, 60, 10), 0.35f, -2.0f, 7.0f);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c, c - 6); }, Color::Bytes(206, 128, 24));
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c - 3, c - 11); },
               VerticalGradient(Color::Bytes(255, 210, 96), Color::Bytes(248, 164, 40), c * 0.2f, c * 1.8f));
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, c, c * 0.5f, c * 0.5f, c * 0.16f, c * 0.16f); },
               kWhite.WithAlpha(0.3f));
}

// The red disc's radius is 5 less than the white one's, which leaves a white ring of that width.
void PaintBadge(Bitmap& b) {
    const float c = W(b) / 2;
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c, c - 2); }, kWhite);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c, c - 7); },
               VerticalGradient(Color::Bytes(255, 96, 80), Color::Bytes(214, 40, 36), 6, c * 2 - 6));
    // The bar's round end reaches 1.23c and the dot starts at 1.31c, so a small red gap keeps the
    // "!" readable.
    PaintShape(b, [=](float x, float y) { return CapsuleDistance(x, y, c, c * 0.5f, c, c * 1.1f, c * 0.13f); }, kWhite);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c * 1.45f, c * 0.14f); }, kWhite);
}

// Only white and greys: the hue comes from the image's tint, and the darker foot shades whatever
// colour that is.
void PaintBarFill(Bitmap& b) {
    const float w = W(b), h = H(b);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2, h / 2, h / 2); },
               VerticalGradient(Color(1, 1, 1), Color(0.78f, 0.78f, 0.78f), 0, h));
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h * 0.3f, w / 2 - h * 0.3f, h * 0.1f, h * 0.1f); },
               kWhite.WithAlpha(0.45f));
}

void PaintSky(Bitmap& b) {
    // A constant distance of -10 counts every pixel as well inside, so the gradient covers the
    // whole bitmap with no edge.
    PaintShape(b, [](float, float) { return -10.0f; },
               VerticalGradient(Color::Bytes(104, 190, 240), Color::Bytes(206, 240, 250), 0, H(b)));
}

void PaintMeadow(Bitmap& b) {
    PaintShape(b, [](float, float) { return -10.0f; },
               VerticalGradient(Color::Bytes(170, 222, 110), Color::Bytes(104, 176, 70), 0, H(b)));
}

void PaintHill(Bitmap& b) {
    const float w = W(b), h = H(b);
    // Half an ellipse standing on the bottom edge, its peak at the middle of the top one. The
    // normalised radius is scaled by the height to bring it back to roughly pixels, which the edge
    // smoothing works in.
    PaintShape(b, [=](float x, float y) { return (std::hypot((x - w / 2) / (w / 2), (y - h) / h) - 1.0f) * h; },
               VerticalGradient(Color::Bytes(150, 210, 90), Color::Bytes(98, 170, 60), 0, h));
}

void PaintSun(Bitmap& b) {
    const float c = W(b) / 2;
    PaintHalo(b, [=](float x, float y) { return CircleDistance(x, y, c, c, c * 0.4f); }, Color::Bytes(255, 244, 170), 0.7f, 0, c * 0.6f);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c, c * 0.38f); },
               VerticalGradient(Color::Bytes(255, 250, 200), Color::Bytes(255, 214, 90), c * 0.6f, c * 1.4f));
}

void PaintCloud(Bitmap& b) {
    const float w = W(b), h = H(b);
    // The box ends at 0.9 of the height and no disc reaches lower, which gives the cloud its flat
    // foot. Radii follow the height and positions the width, so the shape relies on the 2:1
    // bitmap.
    auto cloud = [=](float x, float y) {
        return std::min({CircleDistance(x, y, w * 0.3f, h * 0.6f, h * 0.3f), CircleDistance(x, y, w * 0.5f, h * 0.45f, h * 0.38f),
                         CircleDistance(x, y, w * 0.7f, h * 0.6f, h * 0.28f),
                         RoundedBoxDistance(x, y, w / 2, h * 0.75f, w * 0.32f, h * 0.15f, h * 0.15f)});
    };
    PaintShape(b, cloud, VerticalGradient(kWhite, Color::Bytes(226, 240, 250), 0, h));
}

// Registers a nine-slice sprite with the same border on all sides, in bitmap pixels. The border
// must cover the corner radius, or stretching would bend the curve: the banner rounds by 40 and
// keeps 50, the tiles 34 and 44.
void Nine(const char* name, int width, int height, void (*paint)(Bitmap&), float border) {
    engine::Sprites::Register(name, width, height, paint);
    engine::Sprites::SetBorder(name, border, border, border, border);
}

}  // namespace

void RegisterHudSprites() {
    // The static's initialiser runs on the first call only, so each builder can call this without
    // registering twice.
    static const bool registered = [] {
        popups::RegisterPopupKitSprites();
        Nine(kBannerSprite, 128, 128, PaintBanner, 50);
        Nine(kTabBarSprite, 128, 128, PaintTabBar, 52);
        Nine(kTabActiveSprite, 112, 112, PaintTabActive, 44);
        Nine(kTabInactiveSprite, 112, 112, PaintTabInactive, 44);
        Nine(kBarFillSprite, 64, 32, PaintBarFill, 15);
        engine::Sprites::Register(kTreeIconSprite, 128, 128, PaintTreeIcon);
        engine::Sprites::Register(kPowerUpIconSprite, 128, 128, PaintPowerUpIcon);
        engine::Sprites::Register(kSpinIconSprite, 128, 128, PaintSpinIcon);
        engine::Sprites::Register(kSpecialIconSprite, 128, 128, PaintSpecialIcon);
        engine::Sprites::Register(kGearIconSprite, 96, 96, PaintGearIcon);
        engine::Sprites::Register(kMoveIconSprite, 96, 96, PaintMoveIcon);
        engine::Sprites::Register(kBoxIconSprite, 128, 128, PaintBoxIcon);
        engine::Sprites::Register(kRoundButtonSprite, 128, 128, PaintRoundButton);
        engine::Sprites::Register(kBadgeSprite, 64, 64, PaintBadge);
        // Eight columns are enough for the sky and the meadow: their colour changes only from row
        // to row.
        engine::Sprites::Register(kSkySprite, 8, 256, PaintSky);
        engine::Sprites::Register(kMeadowSprite, 8, 256, PaintMeadow);
        engine::Sprites::Register(kHillSprite, 512, 192, PaintHill);
        engine::Sprites::Register(kSunSprite, 192, 192, PaintSun);
        engine::Sprites::Register(kCloudSprite, 256, 128, PaintCloud);
        return true;
    }();
    (void)registered;
}

}  // namespace content::hud
