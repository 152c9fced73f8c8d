/*
 * Paints the board's sprites in code and draws its simple effect rigs as triangles and quads. The
 * Paint functions fill a bitmap layer by layer, from back to front, with shapes given as signed
 * distances in pixels: negative inside, zero on the edge, positive outside, with y growing
 * downwards. The Draw functions work in rig space, where y grows upwards, and turn the pose's
 * track names, times and progress into geometry through Disc, Bar and Tinted. RegisterBoardLooks
 * ties each function to the name under which the rest of the program looks it up, so it has to run
 * before any such lookup.
 */
#include "content/board/BoardLooks.h"

#include <array>
#include <cmath>
#include <numbers>

#include "content/board/LockRigs.h"
#include "content/popups/PopupLook.h"
#include "content/popups/PopupPainter.h"
#include "engine/anim/Rigs.h"
#include "engine/render/Sprites.h"

namespace content::board {
namespace {

using engine::Bitmap;
using engine::Color;
using engine::Vector2;
using namespace content::popups;

constexpr float kPi = std::numbers::pi_v<float>;

// A cheap repeatable noise in [0, 1) for speckles.
float Hash(int x, int y) {
    // Unsigned arithmetic wraps by definition, so large products are harmless here. The low 16
    // bits divided by 65536 reach at most 65535/65536, which keeps the result below 1; Hash(0, 0)
    // is exactly 0. The same coordinates give the same value on every run, so the painted sprites
    // don't change between launches.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>(h & 0xFFFFu) / 65536.0f;
}

// The fringe's lower edge waves between y 17 and y 27. It makes seven whole periods across the
// width, so the left and right ends meet at the same height when strips stand side by side.
void PaintGround(Bitmap& b) {
    const float w = static_cast<float>(b.width);
    // A fringe of grass along a row's top edge: a wavy light band with blades, clear below.
    PaintShape(b, [=](float x, float y) { return y - (22.0f + 5.0f * std::sin(x / w * 2 * kPi * 7)); },
               VerticalGradient(Color::Bytes(176, 230, 112), Color::Bytes(150, 210, 96, 0), 0, 34));
    // One blade per 1/64 of the width, which is every 8 pixels at 512, starting at x 4. Each has
    // its foot at y 24, a tip between y 2 and y 12, and leans at most 2 pixels to either side.
    for (int i = 0; i < 64; ++i) {
        const float x = w * (static_cast<float>(i) + 0.5f) / 64.0f;
        const float tip = 2 + 10 * Hash(i, 1);
        PaintShape(b, [=](float px, float py) { return CapsuleDistance(px, py, x, 24, x + 4 * Hash(i, 2) - 2, tip, 2.2f); },
                   Color::Bytes(196, 240, 128));
    }
    for (int y = 26; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            // Halving the coordinates gives a block of 2 by 2 pixels the same noise value, so
            // specks come out as small squares instead of single pixels. The threshold lets
            // through roughly 1.5% of the blocks.
            if (Hash(x / 2, y / 2) > 0.985f) b.Set(x, y, Color::Bytes(90, 60, 30, 90));
        }
    }
}

void PaintMound(Bitmap& b) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    PaintHalo(b, [=](float x, float y) { return (std::hypot((x - w / 2) / (w / 2 - 6), (y - h / 2) / (h / 2 - 6)) - 1) * h / 2; },
              Color::Bytes(40, 24, 10), 0.35f, 0, 6);
    PaintShape(b, [=](float x, float y) { return (std::hypot((x - w / 2) / (w / 2 - 10), (y - h / 2 - 2) / (h / 2 - 12)) - 1) * h / 2; },
               VerticalGradient(Color::Bytes(132, 86, 50), Color::Bytes(92, 58, 32), 10, h - 10));
    // The lighter cap sits 8 pixels above the middle. At 240 by 80 it spans x 40 to 200 and y 22
    // to 42, so it lights the upper part of the mound only.
    PaintShape(b, [=](float x, float y) { return (std::hypot((x - w / 2) / (w / 2 - 40), (y - h / 2 + 8) / (h / 2 - 30)) - 1) * h / 3; },
               Color::Bytes(160, 112, 70, 160));
}

// A patch of loosened soil with a hollow in its middle: where a tree can go.
void PaintPlot(Bitmap& b) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    // Returns a distance function that holds copies of its sizes, so it stays valid after this
    // call. Scaling by ry makes it exact straight up and down but short sideways: with rx 104 and
    // ry 29, a point 10 pixels beyond the right end gives only about 2.8.
    const auto ellipse = [=](float rx, float ry, float dy) {
        return [=](float x, float y) { return (std::hypot((x - w / 2) / rx, (y - h / 2 - dy) / ry) - 1) * ry; };
    };
    PaintShape(b, ellipse(w / 2 - 6, h / 2 - 6, 0), VerticalGradient(Color::Bytes(112, 74, 42, 200), Color::Bytes(86, 56, 30, 210), 6, h - 6));
    PaintShape(b, ellipse(w / 2 - 34, h / 2 - 18, 2), Color::Bytes(58, 36, 18, 190));
    PaintShape(b, ellipse(w / 2 - 44, h / 2 - 24, 5), Color::Bytes(44, 26, 12, 200));
    // Nine pebbles, 40 degrees apart, pulled in to 75-95% of an inner ellipse so that none crosses
    // the patch's rim. Separate second arguments to Hash keep the x offset, y offset and size from
    // moving in step.
    for (int i = 0; i < 9; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 9 + 0.3f;
        const float px = w / 2 + (w / 2 - 20) * std::cos(a) * (0.75f + 0.2f * Hash(i, 3));
        const float py = h / 2 + (h / 2 - 14) * std::sin(a) * (0.75f + 0.2f * Hash(i, 4));
        PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, px, py, 3 + 2 * Hash(i, 5)); },
                   Color::Bytes(150, 108, 70, 220));
    }
}

void PaintPlantHere(Bitmap& b, Color ring, Color fill) {
    const float c = static_cast<float>(b.width) / 2;
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c, c - 3); }, ring);
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c, c - 12); }, fill);
    PaintShape(b, [=](float x, float y) { return CapsuleDistance(x, y, c - c * 0.38f, c, c + c * 0.38f, c, 8); }, Color::White());
    PaintShape(b, [=](float x, float y) { return CapsuleDistance(x, y, c, c - c * 0.38f, c, c + c * 0.38f, 8); }, Color::White());
}

// Three stacked boxes: shadow, rim and face. At 128 by 128 the shadow ends at y 126 and the rim at
// y 122, so 4 pixels of shadow show below. The face covers y 12 to 112, which leaves the rim 6
// pixels thick on top and 10 at the bottom and makes the plank look raised.
void PaintPlank(Bitmap& b, Color top, Color bottom, Color rim) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2 + 3, w / 2 - 2, h / 2 - 5, 26); },
               Color::Bytes(30, 18, 8, 120));
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2 - 4, h / 2 - 6, 24); }, rim);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2 - 2, w / 2 - 12, h / 2 - 14, 18); },
               VerticalGradient(top, bottom, 12, h - 12));
}

void PaintPadlock(Bitmap& b) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    const Color steel = Color::Bytes(170, 178, 190);
    PaintShape(b, [=](float x, float y) {
        // Taking the absolute distance to a circle and subtracting 9 turns the circle into a band
        // 18 pixels wide. At 120 by 150 the band runs from radius 23.4 to 41.4 around (60, 60);
        // the body is painted later and covers it from y 54 down, so only the upper arch remains
        // visible.
        const float d = std::fabs(CircleDistance(x, y, w / 2, h * 0.40f, w * 0.27f)) - 9.0f;
        return y > h * 0.42f ? std::max(d, h * 0.42f - y) : d;
    }, steel);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h * 0.66f, w / 2 - 6, h * 0.3f, 16); },
               VerticalGradient(Color::Bytes(255, 214, 90), Color::Bytes(214, 146, 26), h * 0.36f, h * 0.96f));
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, w / 2, h * 0.62f, 9); }, Color::Bytes(110, 64, 20));
    PaintShape(b, [=](float x, float y) { return CapsuleDistance(x, y, w / 2, h * 0.62f, w / 2, h * 0.76f, 5); },
               Color::Bytes(110, 64, 20));
}

void PaintBubble(Bitmap& b) {
    const float c = static_cast<float>(b.width) / 2;
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c, c, c - 2); }, Color::Bytes(200, 240, 255, 70));
    // The same ring trick with a half-width of 2: in a 64-pixel bitmap the bright rim lies between
    // radius 26 and 30, just inside the pale disc of radius 30.
    PaintShape(b, [=](float x, float y) { return std::fabs(CircleDistance(x, y, c, c, c - 4)) - 2; }, Color::Bytes(230, 250, 255, 200));
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, c * 0.65f, c * 0.65f, c * 0.2f); }, Color::Bytes(255, 255, 255, 230));
}

void PaintSparkle(Bitmap& b) {
    const float c = static_cast<float>(b.width) / 2;
    PaintHalo(b, [=](float x, float y) { return CircleDistance(x, y, c, c, 2); }, Color::White(), 0.8f, 0, c);
    PaintShape(b, [=](float x, float y) { return CapsuleDistance(x, y, c, 3, c, 2 * c - 3, 2); }, Color::White());
    PaintShape(b, [=](float x, float y) { return CapsuleDistance(x, y, 3, c, 2 * c - 3, c, 2); }, Color::White());
}

// The corner radius equals the half-height, so the ends are half circles. The colours stay between
// white and light grey so that a tint multiplied over them keeps its hue and gains slight shading.
void PaintBar(Bitmap& b) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2 - 2, h / 2 - 2, h / 2 - 2); },
               VerticalGradient(Color::White(), Color::Bytes(215, 215, 215), 2, h - 2));
}

// --- rig drawing --------------------------------------------------------------------------------------

// A filled disc of rig space as a fan of triangles (no heap: a fixed buffer).
void Disc(const engine::RigPose& pose, engine::DrawList& out, Vector2 centre, float radius, Color colour) {
    constexpr int kSides = 20;
    std::array<engine::Vertex, kSides + 1> vertices{};
    std::array<uint32_t, kSides * 3> indices{};
    // Vertex 0 is the centre and vertices 1 to 20 lie on the rim. All share one texture
    // coordinate, so the disc takes a single flat colour.
    vertices[0] = {pose.ToWorld(centre), {0.5f, 0.5f}, colour};
    for (int i = 0; i < kSides; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kSides;
        vertices[static_cast<size_t>(i) + 1] = {pose.ToWorld({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}),
                                                {0.5f, 0.5f}, colour};
        indices[static_cast<size_t>(i) * 3] = 0;
        indices[static_cast<size_t>(i) * 3 + 1] = static_cast<uint32_t>(i + 1);
        // The modulo closes the fan: for the last side, i = 19, it gives (20 % 20) + 1 = 1, the
        // first rim vertex, where a plain i + 2 would index past the array.
        indices[static_cast<size_t>(i) * 3 + 2] = static_cast<uint32_t>((i + 1) % kSides + 1);
    }
    out.AddTriangles({}, vertices, indices);
}

// Builds the quad by pushing both ends sideways by half the width along the normal. From (0, 0) to
// (0, 120) with width 26, n is (-13, 0) and the corners are (13, 0), (-13, 0), (-13, 120) and (13,
// 120). They go round the outline in order; swapping two would make the quad cross itself.
void Bar(const engine::RigPose& pose, engine::DrawList& out, Vector2 from, Vector2 to, float width, Color colour) {
    const Vector2 d{to.x - from.x, to.y - from.y};
    // The lower bound avoids a division by zero when both ends coincide; the normal is then zero
    // and the quad collapses to a point.
    const float length = std::max(1e-3f, std::hypot(d.x, d.y));
    const Vector2 n{-d.y / length * width / 2, d.x / length * width / 2};
    const Vector2 corners[4] = {pose.ToWorld({from.x - n.x, from.y - n.y}), pose.ToWorld({from.x + n.x, from.y + n.y}),
                                pose.ToWorld({to.x + n.x, to.y + n.y}), pose.ToWorld({to.x - n.x, to.y - n.y})};
    out.AddQuad({}, corners, colour);
}

// Multiplies alpha as well as colour, so fading the pose fades the whole drawing; a white, opaque
// tint leaves the colour as it is. Each Draw function has to pass its colours through here to
// follow the pose.
Color Tinted(const engine::RigPose& pose, Color colour) {
    return {colour.r * pose.tint.r, colour.g * pose.tint.g, colour.b * pose.tint.b, colour.a * pose.tint.a};
}

// Track 0 is read without asking whether it is active, so the tree stays visible even when nothing
// plays. An animation name other than "buffed" gets the calm look.
void DrawPlaceholderTree(const engine::RigPose& pose, engine::DrawList& out) {
    const engine::RigTrackPose& base = pose.tracks[0];
    const bool buffed = base.animation == "buffed";
    const float sway = std::sin(base.time * (buffed ? 5.0f : 2.2f)) * (buffed ? 9.0f : 5.0f);
    float squash = 1.0f;
    if (const engine::RigTrackPose* tap = pose.Playing("tap mix"); tap != nullptr && tap->progress < 1.0f) {
        // Half a sine wave: the factor rises from 1 to 1.12 at mid-tap and returns to 1, so the
        // tap ends without a jump. It scales only the crown's height, from 170 to 190.4 at most.
        squash = 1.0f + 0.12f * std::sin(tap->progress * kPi);
    }
    const Color bark = Tinted(pose, Color::Bytes(120, 78, 44));
    const Color leafDark = Tinted(pose, Color::Bytes(58, 140, 52));
    // A buffed tree's leaves shine warmer.
    const Color leaf = Tinted(pose, buffed ? Color::Bytes(130, 206, 74) : Color::Bytes(92, 182, 70));
    const Color leafLight = Tinted(pose, buffed ? Color::Bytes(236, 240, 130) : Color::Bytes(150, 214, 96));
    // The trunk's top moves by 0.4 of the sway and the crown by all of it, so the tree bends from
    // its foot instead of sliding. The discs that follow overlap the trunk, from the dark ones at
    // the back to the light one in front.
    Bar(pose, out, {0, 0}, {sway * 0.4f, 120}, 26, bark);
    const Vector2 top{sway, 170 * squash};
    Disc(pose, out, {top.x - 48, top.y - 24}, 58, leafDark);
    Disc(pose, out, {top.x + 50, top.y - 20}, 56, leafDark);
    Disc(pose, out, top, 72, leaf);
    Disc(pose, out, {top.x - 20, top.y + 22}, 34, leafLight);
}

// Everything derives from the progress t, taken to run from 0 to 1. Halfway, the radius is 65,
// each dash runs from 48.75 to 65 and is 6 wide, and the ring's alpha is 110. At t = 1 alpha
// reaches 0, so the mark has faded out by the time it ends.
void DrawTapMark(const engine::RigPose& pose, engine::DrawList& out) {
    const engine::RigTrackPose& tap = pose.tracks[0];
    if (!tap.active) return;
    const float t = tap.progress;
    const float radius = 30 + 70 * t;
    const Color ring = Tinted(pose, Color::Bytes(255, 255, 255, static_cast<int>(220 * (1 - t))));
    constexpr int kDashes = 12;
    for (int i = 0; i < kDashes; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kDashes;
        const Vector2 inner{radius * 0.75f * std::cos(a), radius * 0.75f * std::sin(a)};
        const Vector2 outer{radius * std::cos(a), radius * std::sin(a)};
        Bar(pose, out, inner, outer, 8 * (1 - t) + 2, ring);
    }
    Disc(pose, out, {0, 0}, 22 * (1 - t), Tinted(pose, Color::Bytes(255, 250, 200, static_cast<int>(200 * (1 - t)))));
}

void DrawUpgradeRing(const engine::RigPose& pose, engine::DrawList& out) {
    const engine::RigTrackPose& ring = pose.tracks[0];
    if (!ring.active) return;
    const bool x10 = ring.animation == "upgrade x10";
    const float t = ring.progress;
    const int arrows = x10 ? 10 : 5;
    // Squaring t delays the fade: halfway through, alpha is still 191 of 255, and most of the loss
    // comes near the end.
    const Color gold = Tinted(pose, Color::Bytes(255, 214, 70, static_cast<int>(255 * (1 - t * t))));
    for (int i = 0; i < arrows; ++i) {
        // Puts each arrow in the middle of its own equal share of the 220 units, which keeps the
        // row centred for both counts: five arrows stand at -88, -44, 0, 44 and 88.
        const float x = -110 + 220 * (static_cast<float>(i) + 0.5f) / static_cast<float>(arrows);
        // The arrows climb 260 units together, while the sine term gives each a fixed offset of up
        // to 30 so they don't form a straight line.
        const float y = 40 + 260 * t + 30 * std::sin(static_cast<float>(i) * 1.7f);
        Bar(pose, out, {x, y}, {x, y + 40}, 10, gold);
        Bar(pose, out, {x - 14, y + 26}, {x, y + 44}, 8, gold);
        Bar(pose, out, {x + 14, y + 26}, {x, y + 44}, 8, gold);
    }
}

}  // namespace

// The initialiser of the function-local static runs once per process, however often this is
// called, so each builder can call it first at almost no cost. It also brings in the popup kit's
// sprites and the lock rigs, which the board templates look up by name.
void RegisterBoardLooks() {
    static const bool registered = [] {
        RegisterPopupKitSprites();
        RegisterLockRigs();
        engine::Sprites::Register(kGroundSprite, 512, 64, PaintGround);
        engine::Sprites::Register(kMoundSprite, 240, 80, PaintMound);
        engine::Sprites::Register(kPlotSprite, 220, 70, PaintPlot);
        engine::Sprites::Register(kPlantDaySprite, 140, 140, [](Bitmap& b) {
            PaintPlantHere(b, Color::Bytes(255, 255, 255, 230), Color::Bytes(118, 196, 64, 230));
        });
        engine::Sprites::Register(kPlantNightSprite, 140, 140, [](Bitmap& b) {
            PaintPlantHere(b, Color::Bytes(220, 230, 255, 230), Color::Bytes(80, 110, 190, 230));
        });
        engine::Sprites::Register(kLockPanelSprite, 128, 128, [](Bitmap& b) {
            PaintPlank(b, Color::Bytes(176, 122, 72), Color::Bytes(138, 90, 50), Color::Bytes(92, 58, 30));
        });
        // The borders must enclose the rounded corners, or stretching would distort them. The
        // plank's innermost corner ends 12 + 18 = 30 pixels from the side, inside the 40 kept
        // here.
        engine::Sprites::SetBorder(kLockPanelSprite, 40, 40, 40, 40);
        engine::Sprites::Register(kLockPanelReadySprite, 128, 128, [](Bitmap& b) {
            PaintPlank(b, Color::Bytes(255, 222, 110), Color::Bytes(240, 176, 50), Color::Bytes(190, 120, 20));
        });
        engine::Sprites::SetBorder(kLockPanelReadySprite, 40, 40, 40, 40);
        engine::Sprites::Register(kPadlockSprite, 120, 150, PaintPadlock);
        engine::Sprites::Register(kBubbleSprite, 64, 64, PaintBubble);
        engine::Sprites::Register(kSparkleSprite, 32, 32, PaintSparkle);
        engine::Sprites::Register(kBarSprite, 128, 48, PaintBar);
        // The round ends lie within the outer 24 pixels on each side, so only the 80 pixels
        // between them stretch. Top and bottom borders use up the full height of 48, so no middle
        // band is left in that direction.
        engine::Sprites::SetBorder(kBarSprite, 24, 24, 24, 24);
        // BuildTap in the board templates repeats this length of 0.45 as the view's animation
        // duration; change both together.
        engine::Rigs::Register(MakeRig(kTapRig, {{"tap", 0.45f, false, {}}}, DrawTapMark));
        engine::Rigs::Register(MakeRig(kUpgradeRig, {{"upgrade", 0.8f, false, {}}, {"upgrade x10", 1.1f, false, {}}},
                                       DrawUpgradeRing));
        // These names have to match the strings that DrawPlaceholderTree compares; a renamed
        // "buffed" or "tap mix" would silently lose its effect.
        engine::Rigs::Register(MakeRig(kPlaceholderTreeRig,
                                       {{"idle", 2.0f, true, {}}, {"buffed", 1.2f, true, {}}, {"tap mix", 0.3f, false, {}}},
                                       DrawPlaceholderTree));
        return true;
    }();
    (void)registered;
}

}  // namespace content::board
