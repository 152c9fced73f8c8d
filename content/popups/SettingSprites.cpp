// The recipes of the settings dialog's sprites.

#include <algorithm>
#include <cmath>

#include "content/popups/PopupLook.h"
#include "content/popups/PopupPainter.h"
#include "content/popups/SettingLook.h"
#include "engine/render/Sprites.h"

namespace content::popups {
namespace {

using engine::Bitmap;
using engine::Color;

constexpr Color kWhite = Color::White();
constexpr Color kDaySkyTop = Color::Bytes(120, 200, 246);
constexpr Color kDaySkyBottom = Color::Bytes(188, 232, 252);
constexpr Color kNightSkyTop = Color::Bytes(20, 32, 84);
constexpr Color kNightSkyBottom = Color::Bytes(52, 70, 142);
// Colours the sun's rays and is also the lower end of the gradient on its disc.
constexpr Color kSun = Color::Bytes(255, 206, 60);
constexpr Color kMoon = Color::Bytes(250, 240, 196);

// A five-pointed star, point up, of outer radius r; rf sets how deep the notches are.
float StarDistance(float x, float y, float cx, float cy, float r, float rf) {
    // The cosine and negated sine of 36 degrees: a unit vector, which the reflections rely on to
    // keep distances unchanged.
    const float k1x = 0.809016994f;
    const float k1y = -0.587785252f;
    float px = std::fabs(x - cx);
    float py = cy - y;  // y up
    auto reflect = [&](float kx, float ky) {
        const float d = 2.0f * std::max(kx * px + ky * py, 0.0f);
        px -= d * kx;
        py -= d * ky;
    };
    reflect(k1x, k1y);
    reflect(-k1x, k1y);
    px = std::fabs(px);
    // Moves the origin to the star's tip. The edge then runs from there along (bax, bay), reaching
    // the notch at h = r, and clamping h to 0..r keeps the nearest point on that edge.
    py -= r;
    const float bax = rf * -k1y;
    const float bay = rf * k1x - 1.0f;
    const float h = std::clamp((px * bax + py * bay) / (bax * bax + bay * bay), 0.0f, r);
    const float dx = px - bax * h;
    const float dy = py - bay * h;
    const float side = py * bax - px * bay;
    return std::sqrt(dx * dx + dy * dy) * (side < 0 ? -1.0f : 1.0f);
}

// A heart of height about `size` whose bottom point is at (cx, bottom).
float HeartDistance(float x, float y, float cx, float bottom, float size) {
    const float px = std::fabs(x - cx) / size;
    const float py = (bottom - y) / size;
    auto length = [](float a, float b) { return std::sqrt(a * a + b * b); };
    // Above the line px + py = 1 the outline is a circle around (0.25, 0.75) with radius of about
    // 0.354, so the lobes reach 1.10 times the size. Below it, the nearest point is either the
    // cleft at (0, 1) or a point on the straight side px = py.
    if (px + py > 1.0f) return (length(px - 0.25f, py - 0.75f) - std::sqrt(2.0f) / 4.0f) * size;
    const float m = 0.5f * std::max(px + py, 0.0f);
    const float d = std::min(length(px, py - 1.0f), length(px - m, py - m));
    return d * (px - py < 0 ? -1.0f : 1.0f) * size;
}

// The part of a shape inside the wedge opening to the right from (cx, cy), half-angle `degrees`.
float RightWedge(float x, float y, float cx, float cy, float degrees) {
    const float a = degrees * 3.14159265f / 180.0f;
    return std::fabs(y - cy) * std::cos(a) - (x - cx) * std::sin(a);
}

// The face is smaller than the rim and sits 2 pixels higher, so the rim shows 3 pixels at the top
// and 7 at the bottom, like a raised button. The settings icons call this first and paint their
// glyph over it.
void PaintBadge(Bitmap& b) {
    const float c = static_cast<float>(b.width) / 2;
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c, c - 2); }, palette::Rim);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c - 2, c - 7); },
               VerticalGradient(palette::RibbonTop, palette::RibbonBottom, 8, 2 * c - 8));
}

void PaintSoundIcon(Bitmap& b) {
    PaintBadge(b);
    const float s = static_cast<float>(b.width);
    const float cy = s / 2;
    // The speaker: a small box and its cone, widening to the right.
    const float boxLeft = s * 0.24f;
    const float coneFrom = s * 0.36f;
    const float coneTo = s * 0.52f;
    auto speaker = [=](float x, float y) {
        const float box = RoundedBoxDistance(x, y, (boxLeft + coneFrom) / 2, cy, (coneFrom - boxLeft) / 2, s * 0.09f, 3);
        const float t = std::clamp((x - coneFrom) / (coneTo - coneFrom), 0.0f, 1.0f);
        // The half-height grows from 0.09 to 0.23 of the width along the cone. As the sides slant,
        // the vertical gap overstates the distance to them, and the factor 0.8 brings it closer.
        // The cone starts 1 pixel inside the box so that the two join without a seam.
        const float halfHeight = s * (0.09f + 0.14f * t);
        const float cone = std::max({coneFrom - 1 - x, x - coneTo, (std::fabs(y - cy) - halfHeight) * 0.8f});
        return std::min(box, cone);
    };
    PaintShape(b, speaker, kWhite);
    // Two sound waves: the absolute value turns each circle into a ring, 0.07 of the width thick,
    // and the wedge keeps the part within 48 degrees of straight right.
    for (float radius : {s * 0.14f, s * 0.24f}) {
        PaintShape(b,
                   [=](float x, float y) {
                       return std::max(std::fabs(CircleDistance(x, y, coneTo - 2, cy, radius)) - s * 0.035f,
                                       RightWedge(x, y, coneTo - 2, cy, 48));
                   },
                   kWhite);
    }
}

void PaintMusicIcon(Bitmap& b) {
    PaintBadge(b);
    const float s = static_cast<float>(b.width);
    const float r = s * 0.085f;
    const float leftX = s * 0.36f;
    const float rightX = s * 0.64f;
    const float leftY = s * 0.68f;
    const float rightY = s * 0.62f;
    const float top = s * 0.26f;
    auto note = [=](float x, float y) {
        const float heads = std::min(CircleDistance(x, y, leftX, leftY, r), CircleDistance(x, y, rightX, rightY, r));
        // The stems stand 3 pixels inside the heads' right edge, about their own half-thickness,
        // so the two outlines meet. Stem tops and beam ends both rise by 6 pixels from left to
        // right; change them together or the beam leaves the stems.
        const float stems = std::min(CapsuleDistance(x, y, leftX + r - 3, leftY, leftX + r - 3, top + 6, 3.5f),
                                     CapsuleDistance(x, y, rightX + r - 3, rightY, rightX + r - 3, top, 3.5f));
        const float beam = CapsuleDistance(x, y, leftX + r - 3, top + 10, rightX + r - 3, top + 4, 6.5f);
        return std::min({heads, stems, beam});
    };
    PaintShape(b, note, kWhite);
}

void PaintVibrationIcon(Bitmap& b) {
    PaintBadge(b);
    const float s = static_cast<float>(b.width);
    const float c = s / 2;
    // The phone is drawn as an outline 9 pixels thick, 4.5 to each side of the box's edge.
    PaintShape(b, [=](float x, float y) { return std::fabs(RoundedBoxDistance(x, y, c, c, s * 0.13f, s * 0.22f, 7)) - 4.5f; },
               kWhite);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c + s * 0.15f, 3.5f); }, kWhite);
    for (float side : {-1.0f, 1.0f}) {
        // Two bars on each side of the phone, the outer one fainter. At 128 pixels the inner bar
        // starts about 26 from the centre, clear of the outline, which ends at about 21.
        for (float step : {0.23f, 0.31f}) {
            const float x0 = c + side * s * step;
            PaintShape(b,
                       [=](float x, float y) { return CapsuleDistance(x, y, x0, c - s * 0.09f, x0, c + s * 0.09f, 3.5f); },
                       kWhite.WithAlpha(step < 0.3f ? 1.0f : 0.7f));
        }
    }
}

// Eight rays, 45 degrees apart, start clear of the disc and with their round ends reach 1.91 r.
// Callers need that much room: on the day chip r is 21.6, so the rays reach about 41 of the 54
// pixels to the edge.
void PaintSun(Bitmap& b, float cx, float cy, float r) {
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
        const float ca = std::cos(a);
        const float sa = std::sin(a);
        PaintShape(b,
                   [=](float x, float y) {
                       return CapsuleDistance(x, y, cx + ca * r * 1.35f, cy + sa * r * 1.35f, cx + ca * r * 1.75f,
                                              cy + sa * r * 1.75f, r * 0.16f);
                   },
                   kSun);
    }
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, cx, cy, r); },
               VerticalGradient(Color::Bytes(255, 232, 120), kSun, cy - r, cy + r));
}

void PaintMoon(Bitmap& b, float cx, float cy, float r) {
    PaintShape(b,
               [=](float x, float y) {
                   // Negating the second circle's distance cuts it out of the first. It lies to
                   // the right and slightly up, which leaves a crescent that is thickest at the
                   // lower left.
                   return std::max(CircleDistance(x, y, cx, cy, r), -CircleDistance(x, y, cx + r * 0.55f, cy - r * 0.3f, r * 0.85f));
               },
               kMoon);
}

void PaintTwinkle(Bitmap& b, float cx, float cy, float r) {
    PaintShape(b, [=](float x, float y) { return StarDistance(x, y, cx, cy, r, 0.45f); }, kWhite.WithAlpha(0.9f));
}

// The chip's frame: a rounded sky with a darker lip; `sky(x)` picks the sky colours by column.
template <class Sky>
void PaintChip(Bitmap& b, Sky sky) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    const float r = h / 2 - 4;
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2 - 2, h / 2 - 2, r + 2); },
               Color::Bytes(60, 80, 120));
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2 - 6, h / 2 - 6, r - 2); },
               sky);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h * 0.2f, w / 2 - 30, h * 0.06f, h * 0.06f); },
               kWhite.WithAlpha(0.1f));
}

Color SkyAt(bool night, float y, float h) {
    // Clamping holds the end colours for a y outside the chip. Halfway down, t is 0.5 and the day
    // sky is about (154, 216, 249).
    const float t = std::clamp(y / h, 0.0f, 1.0f);
    return night ? Color::Lerp(kNightSkyTop, kNightSkyBottom, t) : Color::Lerp(kDaySkyTop, kDaySkyBottom, t);
}

void PaintThemeDay(Bitmap& b) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    PaintChip(b, [=](float, float y) { return SkyAt(false, y, h); });
    // The two puffs of the cloud are joined into one shape because the white is translucent:
    // painted apart, their overlap would show brighter. Both end at 0.86 of the height, which
    // gives the cloud a level base.
    PaintShape(b, [=](float x, float y) { return std::min(CircleDistance(x, y, w * 0.72f, h * 0.7f, h * 0.16f),
                                                          CircleDistance(x, y, w * 0.8f, h * 0.66f, h * 0.2f)); },
               kWhite.WithAlpha(0.85f));
    PaintSun(b, w * 0.42f, h / 2, h * 0.2f);
}

void PaintThemeNight(Bitmap& b) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    PaintChip(b, [=](float, float y) { return SkyAt(true, y, h); });
    PaintMoon(b, w * 0.44f, h / 2, h * 0.27f);
    PaintTwinkle(b, w * 0.68f, h * 0.34f, h * 0.1f);
    PaintTwinkle(b, w * 0.76f, h * 0.64f, h * 0.07f);
    PaintTwinkle(b, w * 0.26f, h * 0.3f, h * 0.06f);
}

// Automatic: day on the left, night on the right, split by a slanted line.
void PaintThemeAuto(Bitmap& b) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    // The border shifts 0.35 pixels right for each pixel down, from about x = 81 at the top to 119
    // at the bottom of a 200 x 108 chip. The white divider below repeats this formula, so the two
    // must change together.
    auto nightSide = [=](float x, float y) { return x > w / 2 + (y - h / 2) * 0.35f; };
    PaintChip(b, [=](float x, float y) { return SkyAt(nightSide(x, y), y, h); });
    PaintSun(b, w * 0.27f, h / 2, h * 0.15f);
    PaintMoon(b, w * 0.71f, h / 2, h * 0.22f);
    PaintTwinkle(b, w * 0.86f, h * 0.3f, h * 0.06f);
    PaintShape(b,
               [=](float x, float y) {
                   // The strip reaches 2 pixels to each side of the border. The maximum with the
                   // sky's own rounded box keeps it off the darker lip.
                   return std::max(std::fabs(x - (w / 2 + (y - h / 2) * 0.35f)) - 2.0f,
                                   RoundedBoxDistance(x, y, w / 2, h / 2, w / 2 - 6, h / 2 - 6, h / 2 - 6));
               },
               kWhite.WithAlpha(0.8f));
}

void PaintThemeIcon(Bitmap& b) {
    PaintBadge(b);
    const float s = static_cast<float>(b.width);
    PaintSun(b, s * 0.42f, s * 0.44f, s * 0.13f);
    // The crescent comes after the sun because it covers the sun's lower right. It is drawn here
    // in white, as PaintMoon fixes its own colour.
    PaintShape(b,
               [=](float x, float y) {
                   return std::max(CircleDistance(x, y, s * 0.6f, s * 0.6f, s * 0.17f),
                                   -CircleDistance(x, y, s * 0.69f, s * 0.55f, s * 0.14f));
               },
               kWhite);
}

void PaintStar(Bitmap& b) {
    const float s = static_cast<float>(b.width);
    const float c = s / 2;
    // Subtracting 2 grows the rim outwards and rounds its points, while adding 1 shrinks the face.
    // The centre is lowered by 0.04 of the width because a star reaches r above its centre but
    // about 0.81 r below it.
    PaintShape(b, [=](float x, float y) { return StarDistance(x, y, c, c + s * 0.04f, s * 0.46f, 0.5f) - 2.0f; },
               palette::GoldRim);
    PaintShape(b, [=](float x, float y) { return StarDistance(x, y, c, c + s * 0.04f, s * 0.4f, 0.5f) + 1.0f; },
               VerticalGradient(Color::Bytes(255, 236, 130), palette::Gold, s * 0.1f, s * 0.9f));
}

void PaintMail(Bitmap& b) {
    const float s = static_cast<float>(b.width);
    const float c = s / 2;
    const float halfW = s * 0.42f;
    const float halfH = s * 0.3f;
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, c, c, halfW, halfH, 8); }, kWhite);
    const Color fold = Color(0.2f, 0.3f, 0.1f, 0.45f);
    for (float side : {-1.0f, 1.0f}) {
        // The folds run from the two top corners to just below the middle. Starting 8 pixels in
        // keeps their round ends, of radius 4, on the envelope.
        PaintShape(b,
                   [=](float x, float y) { return CapsuleDistance(x, y, c + side * (halfW - 8), c - halfH + 8, c, c + 4, 4.0f); },
                   fold);
    }
}

void PaintHeart(Bitmap& b) {
    const float s = static_cast<float>(b.width);
    // At 128 pixels the point is at about y = 113 and the lobes rise 1.10 x 100 = 110 above it, so
    // there is little room to enlarge the heart.
    PaintShape(b, [=](float x, float y) { return HeartDistance(x, y, s / 2, s * 0.88f, s * 0.78f); }, kWhite);
}

void PaintDocument(Bitmap& b) {
    const float s = static_cast<float>(b.width);
    const float c = s / 2;
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, c, c, s * 0.3f, s * 0.4f, 8); }, kWhite);
    const Color line = Color(0.2f, 0.3f, 0.1f, 0.45f);
    for (float row : {0.32f, 0.46f, 0.6f, 0.74f}) {
        // Just the last row, 0.74, passes the test and is cut short, like the end of a paragraph.
        const float right = row > 0.7f ? c + s * 0.04f : c + s * 0.18f;
        PaintShape(b, [=](float x, float y) { return CapsuleDistance(x, y, c - s * 0.18f, s * row, right, s * row, 3.5f); },
                   line);
    }
}

}  // namespace

void RegisterSettingSprites() {
    // A static local is initialised once, so later calls skip the registrations and each popup
    // builder can call this freely. The icon painters read the width alone and so expect square
    // bitmaps. They also mix shares of the width with fixed pixel sizes, so changing 128 alters
    // their proportions. The theme chips are 200 x 108, the size at which the settings dialog
    // shows them.
    static const bool registered = [] {
        engine::Sprites::Register(kSoundIconSprite, 128, 128, PaintSoundIcon);
        engine::Sprites::Register(kMusicIconSprite, 128, 128, PaintMusicIcon);
        engine::Sprites::Register(kVibrationIconSprite, 128, 128, PaintVibrationIcon);
        engine::Sprites::Register(kThemeIconSprite, 128, 128, PaintThemeIcon);
        engine::Sprites::Register(kThemeAutoSprite, 200, 108, PaintThemeAuto);
        engine::Sprites::Register(kThemeDaySprite, 200, 108, PaintThemeDay);
        engine::Sprites::Register(kThemeNightSprite, 200, 108, PaintThemeNight);
        engine::Sprites::Register(kStarSprite, 128, 128, PaintStar);
        engine::Sprites::Register(kMailSprite, 128, 128, PaintMail);
        engine::Sprites::Register(kHeartSprite, 128, 128, PaintHeart);
        engine::Sprites::Register(kDocumentSprite, 128, 128, PaintDocument);
        return true;
    }();
    (void)registered;
}

}  // namespace content::popups
