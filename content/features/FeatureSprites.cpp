// The recipes of the power-up panel's and the spin wheel's sprites.

#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "content/features/FeatureLook.h"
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

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kWhite = Color::White();

float W(const Bitmap& b) { return static_cast<float>(b.width); }

// A round badge in two shades with a rim, the base of every icon.
void PaintDisc(Bitmap& b, Color rim, Color top, Color bottom) {
    // The face is smaller than the rim disc and 3 pixels higher, so the rim looks like a raised
    // lip: on a 112 pixel icon it is 5 pixels thick at the top and 11 at the bottom. The last,
    // mostly transparent circle is a gloss over the upper half.
    const float c = W(b) / 2;
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c, c - 2); }, rim);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c - 3, c - 10); },
               VerticalGradient(top, bottom, 10, 2 * c - 10));
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c * 0.55f, c * 0.45f); }, kWhite.WithAlpha(0.18f));
}

// The smaller of two distances joins the shapes, here a round belly and a thin neck above it. The
// drop reaches 1.95 r above (cx, cy) and r below it, so a caller has to leave nearly twice as much
// room on top.
void PaintDrop(Bitmap& b, float cx, float cy, float r) {
    PaintShape(b, [=](float x, float y) {
        return std::min(CircleDistance(x, y, cx, cy, r), CapsuleDistance(x, y, cx, cy - r * 1.6f, cx, cy - r * 0.2f, r * 0.35f));
    }, Color::Bytes(236, 250, 255));
}

void PaintRain(Bitmap& b) {
    const float s = W(b);
    PaintDisc(b, Color::Bytes(40, 104, 170), Color::Bytes(110, 190, 250), Color::Bytes(50, 130, 210));
    // Two puffs and a flat base are joined in one pass, so no blended edge shows where they
    // overlap. The base ends at 0.54 of the size and the highest drop starts at about 0.58, which
    // keeps the rain clear of the cloud.
    PaintShape(b, [=](float x, float y) {
        return std::min({CircleDistance(x, y, s * 0.38f, s * 0.38f, s * 0.16f), CircleDistance(x, y, s * 0.58f, s * 0.34f, s * 0.2f),
                         RoundedBoxDistance(x, y, s * 0.5f, s * 0.46f, s * 0.26f, s * 0.08f, s * 0.08f)});
    }, kWhite);
    PaintDrop(b, s * 0.36f, s * 0.72f, s * 0.06f);
    PaintDrop(b, s * 0.52f, s * 0.78f, s * 0.06f);
    PaintDrop(b, s * 0.68f, s * 0.7f, s * 0.06f);
}

void PaintAntiBug(Bitmap& b) {
    const float s = W(b);
    PaintDisc(b, Color::Bytes(150, 40, 40), Color::Bytes(250, 120, 100), Color::Bytes(210, 60, 50));
    PaintShape(b, [=](float x, float y) {
        const float box = RoundedBoxDistance(x, y, s * 0.5f, s * 0.42f, s * 0.22f, s * 0.18f, s * 0.05f);
        const float tip = CircleDistance(x, y, s * 0.5f, s * 0.5f, s * 0.25f);
        // Down to the middle the outline follows the box, below it the lower half of a circle
        // centred at mid-height, which gives a flat top and a round bottom. The dark spot and the
        // slanted bar are painted over it afterwards.
        return y < s * 0.5f ? box : std::max(tip, -(s * 0.8f - y));
    }, kWhite);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, s * 0.5f, s * 0.52f, s * 0.1f); }, Color::Bytes(60, 40, 30));
    PaintShape(b, [=](float x, float y) { return CapsuleDistance(x, y, s * 0.3f, s * 0.3f, s * 0.7f, s * 0.74f, s * 0.035f); },
               Color::Bytes(210, 50, 40));
}

void PaintBee(Bitmap& b) {
    const float s = W(b);
    PaintDisc(b, Color::Bytes(176, 120, 20), Color::Bytes(255, 220, 90), Color::Bytes(240, 170, 40));
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, s * 0.38f, s * 0.36f, s * 0.13f); }, kWhite.WithAlpha(0.85f));
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, s * 0.62f, s * 0.36f, s * 0.13f); }, kWhite.WithAlpha(0.85f));
    // Kept as a function because the stripes need the same outline again. Its corner radius equals
    // its half height, which makes a pill, and it is painted after the wings so that it covers
    // their lower ends.
    const auto body = [=](float x, float y) { return RoundedBoxDistance(x, y, s * 0.5f, s * 0.58f, s * 0.2f, s * 0.15f, s * 0.15f); };
    PaintShape(b, body, Color::Bytes(255, 200, 40));
    for (float stripe : {0.47f, 0.58f, 0.69f}) {
        // The larger of two distances keeps just the overlap, so a stripe ends where the body
        // ends. Stripes are 0.06 of the size wide; the last one spans 0.66 to 0.72, and the body's
        // round end at 0.70 trims it.
        PaintShape(b, [=](float x, float y) { return std::max(body(x, y), std::abs(x - s * stripe) - s * 0.03f); },
                   Color::Bytes(60, 40, 20));
    }
}

// Painted from back to front: post, arms, head, hat. The head covers the top of the post, and the
// brim and the crown overlap, so the parts meet without gaps.
void PaintScareCrow(Bitmap& b) {
    const float s = W(b);
    PaintDisc(b, Color::Bytes(96, 70, 30), Color::Bytes(200, 170, 110), Color::Bytes(150, 112, 60));
    PaintShape(b, [=](float x, float y) { return CapsuleDistance(x, y, s * 0.5f, s * 0.4f, s * 0.5f, s * 0.82f, s * 0.04f); },
               Color::Bytes(110, 70, 30));
    PaintShape(b, [=](float x, float y) { return CapsuleDistance(x, y, s * 0.24f, s * 0.56f, s * 0.76f, s * 0.56f, s * 0.04f); },
               Color::Bytes(110, 70, 30));
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, s * 0.5f, s * 0.36f, s * 0.12f); }, Color::Bytes(250, 220, 150));
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, s * 0.5f, s * 0.24f, s * 0.2f, s * 0.04f, s * 0.02f); },
               Color::Bytes(70, 50, 30));
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, s * 0.5f, s * 0.18f, s * 0.1f, s * 0.07f, s * 0.03f); },
               Color::Bytes(70, 50, 30));
}

void PaintCoins(Bitmap& b, int count) {
    const float s = W(b);
    for (int i = 0; i < count; ++i) {
        // Coins are spread evenly about the centre, 0.16 of the size apart: one coin sits at 0.5,
        // two at 0.42 and 0.58, three at 0.34, 0.5 and 0.66. Three reach from 0.06 to 0.94; a
        // fourth would put the outer ones past the edge of the bitmap.
        const float cx = s * (0.5f + 0.16f * (static_cast<float>(i) - static_cast<float>(count - 1) / 2));
        // Odd coins are raised by 0.08, so the middle one of three stands above its neighbours.
        const float cy = s * (0.56f - 0.08f * static_cast<float>(i % 2));
        // Rim, face and mark of one coin are finished before the next coin starts. With separate
        // passes for the rims and the faces, the overlapping coins would run into each other.
        PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, cx, cy, s * 0.28f); }, popups::palette::GoldRim);
        PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, cx, cy - 2, s * 0.23f); },
                   VerticalGradient(Color::Bytes(255, 236, 120), popups::palette::Gold, cy - s * 0.23f, cy + s * 0.23f));
        PaintShape(b, [=](float x, float y) { return CapsuleDistance(x, y, cx, cy - s * 0.1f, cx, cy + s * 0.08f, s * 0.035f); },
                   popups::palette::GoldRim);
    }
}

void PaintCard(Bitmap& b) {
    const float s = W(b);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, s * 0.5f, s * 0.5f, s * 0.3f, s * 0.4f, s * 0.06f); },
               Color::Bytes(120, 60, 160));
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, s * 0.5f, s * 0.5f, s * 0.25f, s * 0.35f, s * 0.05f); },
               VerticalGradient(Color::Bytes(210, 160, 250), Color::Bytes(150, 90, 210), s * 0.15f, s * 0.85f));
    PaintShape(b, [=](float x, float y) {
        const float dx = std::abs(x - s * 0.5f), dy = std::abs(y - s * 0.5f);
        // A diamond from the sum of the two relative offsets: -1 at the centre, 0 on the outline,
        // positive outside. On a 112 pixel card its half width is about 15.7 and its half height
        // 22.4. The value is a ratio, not a number of pixels as in the other shapes.
        return dx / (s * 0.14f) + dy / (s * 0.2f) - 1.0f;
    }, Color::Bytes(255, 240, 130));
}

void PaintSpinAgain(Bitmap& b) {
    const float s = W(b), c = s / 2;
    PaintDisc(b, Color::Bytes(40, 120, 60), Color::Bytes(140, 220, 120), Color::Bytes(70, 170, 80));
    PaintShape(b, [=](float x, float y) {
        const float ring = std::abs(CircleDistance(x, y, c, c, s * 0.24f)) - s * 0.05f;
        const float gap = -(std::atan2(x - c, c - y) - 1.0f);  // leaves a wedge open at the top right
        return std::max(ring, std::min(gap, std::atan2(x - c, c - y) > 0 ? gap : 1.0f));
    }, kWhite);
    PaintShape(b, [=](float x, float y) {
        const float ax = c + s * 0.2f, ay = c - s * 0.2f;
        // Three half-planes cut by max leave a right-angled triangle, the arrowhead. Its square
        // corner is at the bottom left, 0.1 of the size left of (ax, ay) and 0.12 below it.
        return std::max({-(x - ax + s * 0.1f), (y - ay) - s * 0.12f, (x - ax) + (ay - y) - s * 0.1f});
    }, kWhite);
}

void PaintUseChip(Bitmap& b, bool ready) {
    const float w = W(b), h = static_cast<float>(b.height);
    const Color lip = ready ? Color::Bytes(58, 120, 30) : Color::Bytes(130, 120, 110);
    const Color top = ready ? Color::Bytes(150, 220, 90) : Color::Bytes(210, 204, 196);
    const Color bottom = ready ? Color::Bytes(96, 180, 52) : Color::Bytes(170, 162, 150);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, h / 2 - 2); }, lip);
    // The face is set in and raised by 4 pixels, which leaves the darker lip showing as a button
    // edge: at 120 by 80 it is 3 pixels at the top, 5 at the sides and 11 at the bottom. Both
    // states share this geometry, so switching the sprite changes just the colours.
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2 - 4, w / 2 - 6, h / 2 - 8, h / 2 - 8); },
               VerticalGradient(top, bottom, 6, h - 12));
}

void PaintRow(Bitmap& b) {
    const float w = W(b), h = static_cast<float>(b.height);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, 26); }, kWhite);
}

// The disc is solid. BuildEffectIndicators tints it dark and uses it twice, as the back of an
// indicator and as the radial fill over the icon.
void PaintRing(Bitmap& b) {
    const float c = W(b) / 2;
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c, c - 1); }, kWhite);
}

// Wedges of two alternating warm tints, centred on clockwise angles i * 360 / n from the top.
void PaintWheel(Bitmap& b, int segments) {
    const float c = W(b) / 2;
    const float step = 2 * kPi / static_cast<float>(segments);
    static constexpr std::array<Color, 4> kTints{Color::Bytes(255, 214, 92), Color::Bytes(120, 200, 90),
                                                 Color::Bytes(255, 150, 80), Color::Bytes(110, 180, 236)};
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c, c - 6); }, [=](float x, float y) {
        // Angles start at the top and grow clockwise. Adding half a step centres wedge 0 on the
        // top instead of starting it there: with 8 wedges of 45 degrees, a pixel at 30 degrees
        // becomes 52.5 and falls in wedge 1, one at -10 becomes 12.5 and falls in wedge 0.
        float angle = std::atan2(x - c, c - y) + step / 2;
        if (angle < 0) angle += 2 * kPi;
        // A small negative angle can round up to a full turn once 2 pi is added, which would give
        // the index `segments`. The remainder brings it back to wedge 0.
        const int wedge = static_cast<int>(angle / step) % segments;
        const float radius = std::hypot(x - c, y - c);
        const float edge = std::fmod(angle, step);
        // Angle times radius is the arc length in pixels, so the seam keeps about 3 pixels on
        // either side of a boundary at any distance from the centre. A fixed angle would make it
        // widen towards the rim.
        if (std::min(edge, step - edge) * radius < 3.0f) return Color::Bytes(255, 250, 236);  // the white seam
        // Odd counts use three tints because four could clash across the top: 5 wedges would run
        // 0, 1, 2, 3, 0 and the last would match the first. With three they run 0, 1, 2, 0, 1. For
        // an even count the last wedge gets tint 1 or 3, so it differs from wedge 0.
        const Color tint = kTints[static_cast<size_t>(wedge % (segments % 2 == 0 ? 4 : 3))];
        // Brightness grows from 0.82 at the centre to nearly 1 at the edge.
        const float shade = 0.82f + 0.18f * radius / c;
        return Color(tint.r * shade, tint.g * shade, tint.b * shade, 1.0f);
    });
}

void PaintRim(Bitmap& b) {
    const float c = W(b) / 2;
    // Taking the absolute distance to a circle and subtracting a half width gives a band. On the
    // 416 pixel sprite both bands are centred on radius 190: the dark one covers 174 to 206, the
    // lighter one 180 to 200.
    PaintShape(b, [=](float x, float y) { return std::abs(CircleDistance(x, y, c, c, c - 18)) - 16; }, Color::Bytes(160, 70, 40));
    PaintShape(b, [=](float x, float y) { return std::abs(CircleDistance(x, y, c, c, c - 18)) - 10; },
               VerticalGradient(Color::Bytes(236, 120, 70), Color::Bytes(190, 80, 44), 0, 2 * c));
    // The studs in one pass: the nearest of the sixteen is found from the angle.
    const float studStep = kPi / 8;
    PaintShape(b, [=](float x, float y) {
        const float angle = std::atan2(x - c, c - y);
        // Rounding to the closest multiple of 22.5 degrees picks the stud for this pixel: an angle
        // of 30 gives round(1.33) = 1, so the stud at 22.5. One distance then replaces a loop over
        // the studs. They sit on radius c - 18, the centre line of both bands.
        const float nearest = std::round(angle / studStep) * studStep;
        const float sx = c + std::sin(nearest) * (c - 18), sy = c - std::cos(nearest) * (c - 18);
        return CircleDistance(x, y, sx, sy, 7);
    }, Color::Bytes(255, 240, 170));
}

void PaintPointer(Bitmap& b) {
    const float w = W(b), h = static_cast<float>(b.height);
    // `inset` pulls the outline inwards, so one shape serves twice: with 2 for the dark border and
    // with 9 for the lighter face inside it.
    const auto arrow = [=](float x, float y, float inset) {
        const float side = std::abs(x - w / 2) * (h * 0.75f) / (w / 2 - inset) + (h * 0.9f - y) - h * 0.75f;
        return std::min(std::max(side, y - h * 0.9f + inset), CircleDistance(x, y, w / 2, h * 0.3f, w / 2 - inset * 1.5f));
    };
    PaintShape(b, [=](float x, float y) { return arrow(x, h - y, 2); }, Color::Bytes(150, 30, 30));
    PaintShape(b, [=](float x, float y) { return arrow(x, h - y, 9); }, VerticalGradient(Color::Bytes(250, 90, 70), Color::Bytes(200, 40, 40), 0, h));
}

void PaintHub(Bitmap& b) {
    const float c = W(b) / 2;
    // Same raised look as PaintDisc, 5 pixels of rim at the top and 11 at the bottom for 128
    // pixels, but without the gloss.
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c, c - 2); }, Color::Bytes(160, 70, 40));
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c - 3, c - 10); },
               VerticalGradient(Color::Bytes(255, 236, 130), popups::palette::Gold, 0, 2 * c));
}

}  // namespace

std::string WheelSpriteFor(int segments) {
    const std::string name = std::string(kWheelSprite) + std::to_string(segments);
    static std::set<int> painted;  // sprites live for the process, as the other recipes
    // insert reports true the first time a count is seen, so a given wheel is registered once and
    // later calls just return its name. The count is part of the name ("Spin/Wheel8" for 8), which
    // lets wheels of different sizes exist side by side.
    if (painted.insert(segments).second) {
        engine::Sprites::Register(name, 384, 384, [segments](Bitmap& b) { PaintWheel(b, segments); });
    }
    return name;
}

void RegisterFeatureSprites() {
    // The initializer of a function-local static runs once, on the first call, and the language
    // makes concurrent first calls wait for it. This matters because the daily panel, the power-up
    // panel and the effect indicators call this function independently.
    static const bool registered = [] {
        using engine::Sprites;
        // One recipe is registered under three names, so the panel, the wheel and the reward show
        // the same picture while each asks for its own name. The Anti Bug, Be Like Bee, card and
        // spin-again icons are shared the same way.
        for (const char* name : {"PowerUp_MiracleRain", "Spin_MiracleRain", "Reward_MiracleRain"}) Sprites::Register(name, 112, 112, PaintRain);
        for (const char* name : {"PowerUp_AntiBug", "Spin_AntiBug", "Reward_AntiBug"}) Sprites::Register(name, 112, 112, PaintAntiBug);
        for (const char* name : {"PowerUp_BeLikeBee", "Spin_BeLikeBee", "Reward_BeLikeBee"}) Sprites::Register(name, 112, 112, PaintBee);
        Sprites::Register("PowerUp_ScareCrow", 112, 112, PaintScareCrow);
        Sprites::Register("Spin_Gold_Small", 112, 112, [](Bitmap& b) { PaintCoins(b, 1); });
        Sprites::Register("Spin_Gold_Medium", 112, 112, [](Bitmap& b) { PaintCoins(b, 2); });
        Sprites::Register("Spin_Gold_Large", 112, 112, [](Bitmap& b) { PaintCoins(b, 3); });
        Sprites::Register("Reward_Gold", 160, 160, [](Bitmap& b) { PaintCoins(b, 3); });
        for (const char* name : {"Spin_Card", "Reward_Card"}) Sprites::Register(name, 112, 112, PaintCard);
        for (const char* name : {"Spin_Again", "Reward_SpinAgain"}) Sprites::Register(name, 112, 112, PaintSpinAgain);
        Sprites::Register(kUseReadySprite, 120, 80, [](Bitmap& b) { PaintUseChip(b, true); });
        Sprites::Register(kUseChargingSprite, 120, 80, [](Bitmap& b) { PaintUseChip(b, false); });
        Sprites::Register(kRowSprite, 96, 96, PaintRow);
        // Must cover the 27 pixels that the rounded corner of PaintRow takes up; the remaining 36
        // in the middle are what stretches to the width of a row.
        Sprites::SetBorder(kRowSprite, 30, 30, 30, 30);
        Sprites::Register(kIndicatorRingSprite, 128, 128, PaintRing);
        Sprites::Register(kWheelRimSprite, 416, 416, PaintRim);
        Sprites::Register(kPointerSprite, 96, 128, PaintPointer);
        Sprites::Register(kWheelHubSprite, 128, 128, PaintHub);
        return true;
    }();
    (void)registered;
}

}  // namespace content::features
