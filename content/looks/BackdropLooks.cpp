// The recipes of the backdrop's sprites.

#include "content/looks/BackdropLooks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "content/popups/PopupPainter.h"
#include "engine/render/Sprites.h"

namespace content::looks {
namespace {

using engine::Bitmap;
using engine::Color;
using popups::CircleDistance;
using popups::PaintHalo;
using popups::PaintShape;
using popups::VerticalGradient;

// Paints the day and night skies, the hill strips, the moon and the stars, and registers them
// under their backdrop names once per process. Most painters layer PaintShape calls from back to
// front, with distances negative inside a shape; the stars blend their own pixels instead. Day and
// night hills share one outline and differ only in colour, so changing the theme doesn't move the
// ridges. Nothing here depends on time or a random seed, so the pictures are the same on each run.
float W(const Bitmap& b) { return static_cast<float>(b.width); }
float H(const Bitmap& b) { return static_cast<float>(b.height); }

void Fill(Bitmap& b, const popups::Shader& shader) {
    PaintShape(b, [](float, float) { return -10.0f; }, shader);
}

void PaintSkyDay(Bitmap& b) { Fill(b, VerticalGradient(Color::Bytes(86, 168, 236), Color::Bytes(206, 238, 250), 0, H(b))); }

void PaintSkyNight(Bitmap& b) {
    const float h = H(b);
    Fill(b, [h](float x, float y) {
        const float t = y / h;
        const Color top = Color::Bytes(8, 14, 44), middle = Color::Bytes(26, 38, 96), low = Color::Bytes(70, 64, 128);
        // Both halves use `middle` at 0.6 of the height, so they meet without a seam. The
        // gradients are rebuilt for each pixel, which is affordable at 8 by 256.
        return t < 0.6f ? VerticalGradient(top, middle, 0, 0.6f * h)(x, y) : VerticalGradient(middle, low, 0.6f * h, h)(x, y);
    });
}

// A ridge line across the band: the sum of two waves, repeating over the band's width so tiles meet.
float Ridge(float x, float w, float base, float height, float phase) {
    constexpr float kTurn = 6.2831853f;
    // One and two whole waves fit the width, so the line ends at the height it started from. The
    // weights add up to 1, which keeps it within `height` of `base`: the far ridge, at 256 high,
    // stays between rows 67 and 148.
    return base - height * (0.6f * std::sin(kTurn * x / w + phase) + 0.4f * std::sin(2 * kTurn * x / w + 2.1f * phase));
}

void PaintHills(Bitmap& b, Color far, Color farLow, Color near, Color nearLow) {
    const float w = W(b), h = H(b);
    // The ridge's row minus y is negative below the line, so the ground fills everything down to
    // the bottom edge. The overlapping tiles of the strip need that solid foot.
    PaintShape(b, [=](float x, float y) { return Ridge(x, w, h * 0.42f, h * 0.16f, 0.8f) - y; },
               VerticalGradient(far, farLow, h * 0.2f, h));
    // The near ridge must come second, as it covers the far one's lower part.
    PaintShape(b, [=](float x, float y) { return Ridge(x, w, h * 0.64f, h * 0.12f, 2.6f) - y; },
               VerticalGradient(near, nearLow, h * 0.45f, h));
}

void PaintHillsDay(Bitmap& b) {
    PaintHills(b, Color::Bytes(150, 204, 170), Color::Bytes(120, 186, 120), Color::Bytes(132, 200, 86),
               Color::Bytes(98, 168, 64));
}

void PaintHillsNight(Bitmap& b) {
    PaintHills(b, Color::Bytes(44, 62, 112), Color::Bytes(34, 58, 86), Color::Bytes(30, 70, 72), Color::Bytes(22, 52, 54));
}

void PaintMoon(Bitmap& b) {
    const float c = W(b) / 2;
    PaintHalo(b, [=](float x, float y) { return CircleDistance(x, y, c, c, c * 0.42f); }, Color::Bytes(200, 216, 255), 0.45f,
              0, c * 0.55f);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c, c * 0.4f); },
               VerticalGradient(Color::Bytes(255, 252, 228), Color::Bytes(226, 226, 204), c * 0.6f, c * 1.4f));
    // Offsets and radii are fractions of c. With c = 80 the first spot is at (70.4, 72) with
    // radius 7.2. All three stay inside the 0.4c disc, so they need no clipping.
    for (const auto& [dx, dy, r] : {std::tuple{-0.12f, -0.1f, 0.09f}, {0.14f, 0.08f, 0.06f}, {-0.02f, 0.18f, 0.05f}}) {
        PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c * (1 + dx), c * (1 + dy), c * r); },
                   Color::Bytes(206, 204, 180).WithAlpha(0.7f));
    }
}

// One star: a soft dot and, for the bigger ones, a faint halo, painted only in the box around it.
void PaintStar(Bitmap& b, float x, float y, float radius, float alpha, bool halo) {
    const float reach = halo ? radius * 3 : radius + 1;
    // Clamping the box to the bitmap lets a star near an edge be cut off without blending outside
    // it.
    const int left = std::max(0, static_cast<int>(x - reach)), right = std::min(b.width - 1, static_cast<int>(x + reach));
    const int top = std::max(0, static_cast<int>(y - reach)), bottom = std::min(b.height - 1, static_cast<int>(y + reach));
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const float distance = CircleDistance(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f, x, y, radius);
            if (halo && distance > 0) {
                // Runs from 0 at the star's rim to 1 at the halo's end. For radius 2 the reach is
                // 6, so 2 pixels out t is 0.5 and the alpha 0.35 * 0.25, about 0.09.
                const float t = std::clamp(distance / (reach - radius), 0.0f, 1.0f);
                b.Blend(column, row, Color::Bytes(210, 224, 255).WithAlpha(0.35f * (1 - t) * (1 - t)));
            }
            const float cover = popups::Coverage(distance);
            if (cover > 0) b.Blend(column, row, Color::White().WithAlpha(alpha * cover));
        }
    }
}

// Stars at fixed places (a small linear congruential walk), a few of them bigger and haloed.
void PaintStars(Bitmap& b) {
    uint32_t state = 20261227u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the result stays below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    const float w = W(b), h = H(b);
    for (int i = 0; i < 90; ++i) {
        // Separate declarators draw in a fixed order, which function arguments wouldn't guarantee.
        // An added or moved draw shifts every later star.
        const float x = next() * w, y = next() * h, size = next();
        const float alpha = 0.45f + 0.55f * next();
        // Squaring favours small stars: radii run from 0.6 to 2.2, and size 0.5 gives just 1.0.
        PaintStar(b, x, y, 0.6f + size * size * 1.6f, alpha, size > 0.85f);
    }
}

}  // namespace

void RegisterBackdropLooks() {
    static const bool registered = [] {
        engine::Sprites::Register(kSkyDaySprite, 8, 256, PaintSkyDay);
        engine::Sprites::Register(kSkyNightSprite, 8, 256, PaintSkyNight);
        engine::Sprites::Register(kHillsDaySprite, 512, 256, PaintHillsDay);
        engine::Sprites::Register(kHillsNightSprite, 512, 256, PaintHillsNight);
        engine::Sprites::Register(kMoonSprite, 160, 160, PaintMoon);
        // Shown at 1080 by 720, so each star appears at twice its painted size.
        engine::Sprites::Register(kStarsSprite, 540, 360, PaintStars);
        return true;
    }();
    (void)registered;
}

}  // namespace content::looks
