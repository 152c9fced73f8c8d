/*
 * Paints a padlock as two sprites and registers two rigs: the lock, which sways until it is
 * opened, and a glowing frame of sparkles for a level up. Registration supplies the sprites' paint
 * functions and the rigs' draw callbacks; each callback then works out its whole picture from the
 * time or progress of track 0, so no animation state is kept between frames. Sprite pointers are
 * the exception: they are looked up at the first draw and cached, which is why the sprites are
 * registered before the rigs. Corners are computed in rig space and pass through the pose last.
 */
#include "content/board/LockRigs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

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
// Both the length of "open" and the end of the fall. It must stay above 0.45, where the fall
// begins, and below 0.85 it would cut the burst short; the earlier phases have fixed times and do
// not stretch with it.
constexpr float kOpenSeconds = 0.9f;

// The padlock in two pieces on the same 120 x 150 canvas, so drawn over each other they make the whole
// lock; the opening moves the shackle on its own.
void PaintShackle(Bitmap& b) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    PaintShape(b, [=](float x, float y) {
        // The absolute value turns a disc into a ring: what lies within 9 pixels of the circle
        // counts as inside, so the band is 18 pixels thick.
        const float d = std::fabs(CircleDistance(x, y, w / 2, h * 0.40f, w * 0.27f)) - 9.0f;
        return y > h * 0.42f ? std::max(d, h * 0.42f - y) : d;
    }, VerticalGradient(Color::Bytes(214, 220, 230), Color::Bytes(140, 148, 162), h * 0.1f, h * 0.5f));
}

void PaintBody(Bitmap& b) {
    const float w = static_cast<float>(b.width);
    const float h = static_cast<float>(b.height);
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h * 0.67f, w / 2 - 4, h * 0.3f, 16); },
               Color::Bytes(120, 70, 16, 200));
    // Layers go from back to front. This fill is 2 pixels narrower on each side than the dark
    // shape beneath and ends at 144 instead of 145.5, which leaves an outline. The gradient spans
    // the fill's exact height, 54 to 144.
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h * 0.66f, w / 2 - 6, h * 0.3f, 16); },
               VerticalGradient(Color::Bytes(255, 214, 90), Color::Bytes(214, 146, 26), h * 0.36f, h * 0.96f));
    PaintShape(b, [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h * 0.47f, w / 2 - 18, h * 0.05f, 6); },
               Color::Bytes(255, 240, 170, 150));
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, w / 2, h * 0.62f, 9); }, Color::Bytes(110, 64, 20));
    PaintShape(b, [=](float x, float y) { return CapsuleDistance(x, y, w / 2, h * 0.62f, w / 2, h * 0.76f, 5); },
               Color::Bytes(110, 64, 20));
}

Color Tinted(const engine::RigPose& pose, Color colour) {
    return {colour.r * pose.tint.r, colour.g * pose.tint.g, colour.b * pose.tint.b, colour.a * pose.tint.a};
}

Vector2 Rotated(Vector2 p, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// A sprite as a quad of rig space: centred on `centre`, turned by `radians` about `pivot`.
void SpriteQuad(const engine::RigPose& pose, engine::DrawList& out, const engine::Sprite* sprite, Vector2 centre, Vector2 size,
                Vector2 pivot, float radians, Color colour) {
    if (sprite == nullptr) return;
    const Vector2 half{size.x / 2, size.y / 2};
    const Vector2 local[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i) {
        // The corner is taken relative to the pivot, turned, then moved back, so a pivot away from
        // the centre makes the sprite swing instead of spin in place.
        const Vector2 fromPivot = Rotated({centre.x + local[i].x - pivot.x, centre.y + local[i].y - pivot.y}, radians);
        corners[i] = pose.ToWorld({pivot.x + fromPivot.x, pivot.y + fromPivot.y});
    }
    out.AddQuad(sprite->texture, corners, colour, sprite->uv);
}

void Bar(const engine::RigPose& pose, engine::DrawList& out, Vector2 from, Vector2 to, float width, Color colour) {
    const Vector2 d{to.x - from.x, to.y - from.y};
    const float length = std::max(1e-3f, std::hypot(d.x, d.y));
    const Vector2 n{-d.y / length * width / 2, d.x / length * width / 2};
    const Vector2 corners[4] = {pose.ToWorld({from.x - n.x, from.y - n.y}), pose.ToWorld({from.x + n.x, from.y + n.y}),
                                pose.ToWorld({to.x + n.x, to.y + n.y}), pose.ToWorld({to.x - n.x, to.y - n.y})};
    out.AddQuad({}, corners, colour);
}

// A four-pointed sparkle: two crossed bars.
void Sparkle(const engine::RigPose& pose, engine::DrawList& out, Vector2 at, float size, Color colour) {
    Bar(pose, out, {at.x - size, at.y}, {at.x + size, at.y}, size * 0.35f, colour);
    Bar(pose, out, {at.x, at.y - size}, {at.x, at.y + size}, size * 0.35f, colour);
}

struct LockSprites {
    const engine::Sprite* body;
    const engine::Sprite* shackle;
};

const LockSprites& Pieces() {
    // Looked up once and kept for good, so the sprites must be registered before the first lock is
    // drawn.
    static const LockSprites pieces{engine::Sprites::Find(kPadlockBodySprite), engine::Sprites::Find(kPadlockShackleSprite)};
    return pieces;
}

// Eases in and out between 0 and 1. The clamp lets callers pass times outside their phase: the
// opening's spring passes -0.8 at time 0 and gets 0.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The shackle turns about the foot of its right leg, where it enters the body.
constexpr Vector2 kHinge{kPadlockSize.x * 0.27f, kPadlockSize.y * 0.08f};

void DrawIdleLock(const engine::RigPose& pose, engine::DrawList& out, const engine::RigTrackPose& track) {
    // One full swing takes 2.4 s, the length of "idle", so the loop joins without a jump; change
    // both together.
    const float sway = 0.05f * std::sin(track.time / 2.4f * 2 * kPi);
    const Vector2 top{0, kPadlockSize.y * 0.5f};
    // The shackle goes first so that the body covers its feet. Both share one pivot and angle, so
    // they move as one lock.
    SpriteQuad(pose, out, Pieces().shackle, {0, 0}, kPadlockSize, top, sway, Tinted(pose, Color::White()));
    SpriteQuad(pose, out, Pieces().body, {0, 0}, kPadlockSize, top, sway, Tinted(pose, Color::White()));
    // A glint crossing the body once a pass.
    const float glint = track.progress * 3.0f - 1.0f;
    // Visible during the middle third of the loop: progress 0.5 gives glint 0.5, which puts the
    // bar at x = 0 with its peak alpha of 150.
    if (glint > 0.0f && glint < 1.0f) {
        const float x = -40 + 80 * glint;
        const Color shine = Tinted(pose, Color::Bytes(255, 255, 240, static_cast<int>(150 * std::sin(glint * kPi))));
        Bar(pose, out, {x - 10, -50}, {x + 10, 0}, 9, shine);
    }
}

void DrawOpeningLock(const engine::RigPose& pose, engine::DrawList& out, const engine::RigTrackPose& track) {
    const float t = track.time;
    // Past the end nothing is drawn, so a lock held on its finished "open" stays gone.
    if (t >= kOpenSeconds) return;
    // 0 - 0.25 s: a shake; 0.2 - 0.45 s: the shackle springs up and swings; 0.45 s on: the lock falls.
    const float shake = t < 0.25f ? 0.12f * std::sin(t * 70.0f) * (1 - t / 0.25f) : 0.0f;
    const float spring = Smooth((t - 0.2f) / 0.25f);
    const float fall = std::clamp((t - 0.45f) / (kOpenSeconds - 0.45f), 0.0f, 1.0f);
    // Squaring makes the drop speed up like a real fall. At 0.675 s fall is 0.5: the lock is 65
    // units down, turned by -0.6 radians and half faded.
    const float drop = 260.0f * fall * fall;
    const float spin = -1.2f * fall;
    const Color fade = Tinted(pose, Color::White().WithAlpha(1.0f - fall));
    const Vector2 centre{18.0f * fall, -drop};
    const Vector2 top{centre.x, centre.y + kPadlockSize.y * 0.5f};
    // The shackle lifts by 26 units and turns about its hinge, then falls with the body.
    const Vector2 lifted{centre.x, centre.y + 26.0f * spring};
    // The hinge rises with the shackle; left at rest height, the turn would also push the foot
    // sideways.
    const Vector2 hinge{centre.x + kHinge.x, centre.y + 26.0f * spring};
    const engine::Sprite* shackle = Pieces().shackle;
    if (shackle != nullptr) {
        const Vector2 half{kPadlockSize.x / 2, kPadlockSize.y / 2};
        const Vector2 local[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
        Vector2 corners[4];
        for (int i = 0; i < 4; ++i) {
            Vector2 p{lifted.x + local[i].x, lifted.y + local[i].y};
            // Two turns, in this order: first about the hinge, to open the shackle, then about the
            // lock's top by the same angle as the body, so that it shakes and tumbles along.
            // SpriteQuad handles a single pivot, hence the corners worked out here.
            const Vector2 fromHinge = Rotated({p.x - hinge.x, p.y - hinge.y}, 0.7f * spring);
            p = {hinge.x + fromHinge.x, hinge.y + fromHinge.y};
            const Vector2 fromTop = Rotated({p.x - top.x, p.y - top.y}, shake + spin);
            corners[i] = pose.ToWorld({top.x + fromTop.x, top.y + fromTop.y});
        }
        out.AddQuad(shackle->texture, corners, fade, shackle->uv);
    }
    SpriteQuad(pose, out, Pieces().body, centre, kPadlockSize, top, shake + spin, fade);
    // The burst where the lock hung: a flash, then rays running outwards.
    const float burst = std::clamp((t - 0.35f) / 0.5f, 0.0f, 1.0f);
    if (burst <= 0.0f || burst >= 1.0f) return;
    const Color gold = Tinted(pose, Color::Bytes(255, 222, 100, static_cast<int>(235 * (1 - burst))));
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        // Odd rays are pushed on by half a step, which groups them unevenly: rays 0 to 3 point at
        // 0, 45, 60 and 105 degrees.
        const float a = 2 * kPi * (static_cast<float>(i) + 0.5f * static_cast<float>(i % 2)) / kRays;
        const float inner = 40 + 150 * burst;
        const float outer = inner + 50 * (1 - burst) + 10;
        Bar(pose, out, {inner * std::cos(a), inner * std::sin(a)}, {outer * std::cos(a), outer * std::sin(a)},
            10 * (1 - burst) + 3, gold);
    }
    for (int i = 0; i < 6; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 6 + 0.4f;
        const float r = 60 + 120 * burst;
        Sparkle(pose, out, {r * std::cos(a), r * std::sin(a) + 20 * burst}, 14 * (1 - burst) + 4,
                Tinted(pose, Color::Bytes(255, 252, 220, static_cast<int>(255 * (1 - burst)))));
    }
}

void DrawLock(const engine::RigPose& pose, engine::DrawList& out) {
    const engine::RigTrackPose& track = pose.tracks[0];
    // Whatever is not an active "open" falls through to the idle look, an inactive track included.
    if (track.active && track.animation == "open") {
        DrawOpeningLock(pose, out, track);
    } else {
        DrawIdleLock(pose, out, track);
    }
}

// The point at `share` (0..1) of the way round a rounded rectangle's rim, starting at its top centre.
Vector2 RimPoint(float share, Vector2 half) {
    const float perimeter = 4 * (half.x + half.y);
    // Dropping the whole part wraps the share, so 1.25 lands where 0.25 does and callers may add
    // offsets freely.
    float along = (share - std::floor(share)) * perimeter;
    const std::array<Vector2, 5> corners{{{0, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}, {-half.x, half.y}}};
    const std::array<float, 5> lengths{half.x, 2 * half.y, 2 * half.x, 2 * half.y, half.x};
    Vector2 from = corners[0];
    for (size_t i = 0; i < lengths.size(); ++i) {
        const Vector2 to = i + 1 < corners.size() ? corners[i + 1] : corners[0];
        // Walks the edges, using up the distance. With half sizes 100 and 50 the rim is 600 long;
        // share 0.25 is 150, which spends 100 on the half top edge and 50 of the right edge's 100,
        // giving (100, 0). Both half sizes must be above zero, since an edge's length is the
        // divisor.
        if (along <= lengths[i]) {
            const float f = along / lengths[i];
            return {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
        }
        along -= lengths[i];
        from = to;
    }
    // Reached if rounding leaves a little distance over after the last edge; a full lap ends at
    // the start anyway.
    return corners[0];
}

void DrawLevelUp(const engine::RigPose& pose, engine::DrawList& out) {
    const engine::RigTrackPose& track = pose.tracks[0];
    if (!track.active) return;
    const float t = track.progress;
    static const engine::Sprite* halo = engine::Sprites::Find(kGlowSprite);
    const float breathe = 0.5f + 0.5f * std::sin(t * 2 * kPi);
    if (halo != nullptr) {
        const Vector2 size{kLevelUpHalfSize.x * 2.5f + 30 * breathe, kLevelUpHalfSize.y * 4.2f + 20 * breathe};
        SpriteQuad(pose, out, halo, {0, 0}, size, {0, 0}, 0.0f,
                   Tinted(pose, Color::Bytes(255, 226, 110, static_cast<int>(110 + 80 * breathe))));
    }
    constexpr int kSparkles = 8;
    const Vector2 rim{kLevelUpHalfSize.x + 6, kLevelUpHalfSize.y + 6};
    for (int i = 0; i < kSparkles; ++i) {
        // Sparkles are spaced an eighth of the rim apart and make one lap per loop, so each is
        // back at its start when the animation repeats.
        const float share = t + static_cast<float>(i) / kSparkles;
        // Three whole twinkles per loop keep the repeat seamless, and the 0.37 offset puts
        // neighbours out of step.
        const float twinkle = 0.5f + 0.5f * std::sin((t * 3 + static_cast<float>(i) * 0.37f) * 2 * kPi);
        Sparkle(pose, out, RimPoint(share, rim), 6 + 8 * twinkle,
                Tinted(pose, Color::Bytes(255, 250, 210, static_cast<int>(140 + 115 * twinkle))));
    }
}

}  // namespace

engine::RigData MakeRig(const char* name, std::vector<engine::RigAnimation> animations, engine::RigData::DrawFunction draw) {
    engine::RigData rig;
    rig.name = name;
    rig.animations = std::move(animations);
    rig.draw = std::move(draw);
    return rig;
}


void RegisterLockRigs() {
    // Runs on the first call alone. Sprites come before the rigs because the draw functions cache
    // what they find.
    static const bool registered = [] {
        RegisterPopupKitSprites();
        engine::Sprites::Register(kPadlockBodySprite, 120, 150, PaintBody);
        engine::Sprites::Register(kPadlockShackleSprite, 120, 150, PaintShackle);
        engine::Rigs::Register(MakeRig(kLockRig, {{"idle", 2.4f, true, {}}, {"open", kOpenSeconds, false, {}}}, DrawLock));
        engine::Rigs::Register(MakeRig(kLevelUpRig, {{"level up", 1.6f, true, {}}}, DrawLevelUp));
        return true;
    }();
    (void)registered;
}

}  // namespace content::board
