#include "content/looks/TreeRig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string_view>

#include "content/looks/TreeArt.h"
#include "content/looks/TreeSprites.h"
#include "engine/render/Sprites.h"

namespace content::looks {
namespace {

using engine::Color;
using engine::RigPose;
using engine::RigTrackPose;
using engine::Sprite;
using engine::Vector2;
using engine::Vertex;

constexpr float kTwoPi = 6.2831853f;
constexpr int kSparkles = 3;
constexpr int kBends = 5;  // rows of vertices up the tree: four strips

// How an animation moves the tree at one moment: sway of the crown top in units, uniform size
// factor, glow strength in [0, 1].
struct Motion {
    float sway = 0.0f;
    float size = 1.0f;
    float glow = 0.0f;

    static Motion Mix(const Motion& from, const Motion& to, float weight) {
        return {from.sway + (to.sway - from.sway) * weight, from.size + (to.size - from.size) * weight,
                from.glow + (to.glow - from.glow) * weight};
    }
};

// The picture, its sizes and the sprites the drawing needs, looked up on the first draw (painting a
// sprite happens then too) so that later frames do no look-ups.
struct TreeRigArt {
    std::string bodyName;
    std::string glowName;
    TreeSize size;
    Color glowColor;
    float swayReach = 0.0f;  // idle sway of the crown top, units
    const Sprite* body = nullptr;
    const Sprite* glow = nullptr;
    const Sprite* halo = nullptr;
    const Sprite* shadow = nullptr;
    const Sprite* sparkle = nullptr;
    bool resolved = false;

    void Resolve() {
        if (resolved) return;
        resolved = true;
        body = engine::Sprites::Find(bodyName);
        glow = engine::Sprites::Find(glowName);
        halo = engine::Sprites::Find(std::string(kTreeHaloSprite));
        shadow = engine::Sprites::Find(std::string(kTreeShadowSprite));
        sparkle = engine::Sprites::Find(std::string(kTreeSparkleSprite));
    }
};

Motion MotionOf(std::string_view animation, float time, float progress, bool loop, float phase) {
    Motion motion;
    if (animation == kIdleAnimation) {
        motion.sway = std::sin(kTwoPi * (time / kIdleDuration + phase));
    } else if (animation == kBuffedAnimation) {
        const float beat = time / kBuffedDuration;
        motion.sway = 1.7f * std::sin(kTwoPi * (2.0f * beat + phase));
        motion.size = 1.0f + 0.045f * (0.5f - 0.5f * std::cos(kTwoPi * beat));
        motion.glow = loop ? 0.8f + 0.2f * std::sin(kTwoPi * beat) : std::sin(3.14159265f * progress);
    }
    return motion;
}

Motion TrackMotion(const RigTrackPose& track, float phase) {
    if (!track.active) return {};
    const Motion now = MotionOf(track.animation, track.time, track.progress, track.loop, phase);
    if (track.mixWeight >= 1.0f || track.previousAnimation.empty()) return now;
    const Motion before = MotionOf(track.previousAnimation, track.previousTime, track.previousProgress, true, phase);
    return Motion::Mix(before, now, track.mixWeight);
}

// The squash of a tap: down and wide at once, a little spring up, then rest.
float Squash(const RigPose& pose) {
    const RigTrackPose* tap = pose.Playing(kTapAnimation);
    if (tap == nullptr) return 0.0f;
    const float p = std::clamp(tap->progress, 0.0f, 1.0f);
    return 0.17f * std::sin(p * kTwoPi * 1.25f) * (1.0f - p) * (1.0f - p);
}

float Fract(float value) { return value - std::floor(value); }

Color Times(Color color, Color tint) { return color * tint; }

// The quad of a sprite centred at `centre` (rig units) with the given size.
void AddSpriteQuad(engine::DrawList& out, const RigPose& pose, const Sprite& sprite, Vector2 centre, Vector2 size,
                   Color color) {
    const Vector2 h = size * 0.5f;
    const Vector2 corners[4] = {pose.ToWorld(centre + Vector2{-h.x, -h.y}), pose.ToWorld(centre + Vector2{-h.x, h.y}),
                                pose.ToWorld(centre + Vector2{h.x, h.y}), pose.ToWorld(centre + Vector2{h.x, -h.y})};
    out.AddQuad(sprite.texture, corners, color, sprite.uv);
}

// The area a bent picture covers, in rig units before scaling.
struct Bounds {
    float left, right, bottom, top;
};

// A picture bent by the sway: four strips up the tree, each shifted more the higher it is, so the
// foot stays put and the crown swings.
void DrawBent(engine::DrawList& out, const RigPose& pose, const Sprite& sprite, const Bounds& area, float height,
              float sway, Vector2 scale, Color color) {
    const std::array<float, kBends> levels{area.bottom, height * 0.25f, height * 0.5f, height * 0.75f, area.top};
    std::array<Vertex, 2 * kBends> vertices;
    for (int i = 0; i < kBends; ++i) {
        const float y = levels[static_cast<size_t>(i)];
        const float bend = std::pow(std::clamp(y / height, 0.0f, 1.2f), 1.6f);
        const float dx = sway * bend;
        const float v = sprite.uv.v0 + (sprite.uv.v1 - sprite.uv.v0) * (area.top - y) / (area.top - area.bottom);
        const size_t k = static_cast<size_t>(2 * i);
        vertices[k] = {pose.ToWorld({(area.left + dx) * scale.x, y * scale.y}), {sprite.uv.u0, v}, color};
        vertices[k + 1] = {pose.ToWorld({(area.right + dx) * scale.x, y * scale.y}), {sprite.uv.u1, v}, color};
    }
    std::array<uint32_t, 6 * (kBends - 1)> indices;
    for (uint32_t i = 0; i + 1 < kBends; ++i) {
        const uint32_t b = 2 * i;
        const std::array<uint32_t, 6> strip{b, b + 1, b + 3, b, b + 3, b + 2};
        std::copy(strip.begin(), strip.end(), indices.begin() + static_cast<ptrdiff_t>(6 * i));
    }
    out.AddTriangles(sprite.texture, vertices, indices);
}

// The halo behind the crown and the shining outline of the tree.
void DrawGlow(engine::DrawList& out, const RigPose& pose, const TreeRigArt& art, float glow, float sway, Vector2 scale) {
    const TreeSize& s = art.size;
    if (art.halo != nullptr) {
        const Vector2 centre{sway * 0.5f * scale.x, s.crownY * scale.y};
        const Vector2 size{(s.halfWidth * 2.0f + 90.0f) * scale.x, (s.height * 0.9f + 60.0f) * scale.y};
        AddSpriteQuad(out, pose, *art.halo, centre, size, Times(art.glowColor.WithAlpha(0.7f * glow), pose.tint));
    }
    if (art.glow != nullptr) {
        const float m = kTreeGlowMargin;
        DrawBent(out, pose, *art.glow, {s.left - m, s.right + m, s.bottom - m, s.top + m}, s.height, sway, scale,
                 Times(Color::Lerp(art.glowColor, Color::White(), 0.15f).WithAlpha(glow), pose.tint));
    }
}

void DrawSparkles(engine::DrawList& out, const RigPose& pose, const TreeRigArt& art, float glow, float clock,
                  Vector2 scale) {
    if (art.sparkle == nullptr) return;
    const TreeSize& s = art.size;
    const Color color = Color::Lerp(art.glowColor, Color::White(), 0.55f);
    for (int i = 0; i < kSparkles; ++i) {
        const float t = Fract(clock / 1.7f + static_cast<float>(i) / kSparkles);
        const float x = std::sin(static_cast<float>(i) * 2.3f + t * 2.5f) * s.halfWidth * 0.8f;
        const float y = s.height * (0.25f + 0.8f * t);
        const float fade = std::sin(3.14159265f * t);
        const float size = 16.0f + 14.0f * fade + s.halfWidth * 0.08f;
        AddSpriteQuad(out, pose, *art.sparkle, {x * scale.x, y * scale.y}, {size, size},
                      Times(color.WithAlpha(glow * fade), pose.tint));
    }
}

void DrawTree(const RigPose& pose, engine::DrawList& out, TreeRigArt& art) {
    art.Resolve();
    if (art.body == nullptr) return;
    const Vector2 foot = pose.ToWorld({0, 0});
    const float phase = Fract(foot.x * 0.73f + foot.y * 0.37f);
    Motion motion = TrackMotion(pose.tracks[0], phase);
    const Motion over = TrackMotion(pose.tracks[1], phase);
    motion.sway += over.sway;
    motion.size *= over.size;
    motion.glow = std::max(motion.glow, over.glow);
    if (pose.skin == kGlowSkin) motion.glow = std::max(motion.glow, 0.85f);
    motion.glow = std::clamp(motion.glow, 0.0f, 1.0f);

    const float squash = Squash(pose);
    const Vector2 scale{motion.size * (1.0f + 0.7f * squash), motion.size * (1.0f - squash)};
    const RigTrackPose& base = pose.tracks[0];
    const float clock = base.time + static_cast<float>(base.loopCount) * base.duration;

    if (art.shadow != nullptr) {
        const float width = (art.size.halfWidth * 2.0f + 24.0f) * scale.x;
        AddSpriteQuad(out, pose, *art.shadow, {0, 0}, {width, 16.0f + width * 0.1f}, Times(Color::White(), pose.tint));
    }
    const float sway = motion.sway * art.swayReach;
    if (motion.glow > 0.0f) DrawGlow(out, pose, art, motion.glow, sway, scale);
    const TreeSize& s = art.size;
    DrawBent(out, pose, *art.body, {s.left, s.right, s.bottom, s.top}, s.height, sway, scale, pose.tint);
    if (motion.glow > 0.0f) DrawSparkles(out, pose, art, motion.glow, clock, scale);
}

}  // namespace

engine::RigData MakeTreeRig(const TreeLook& look, int step, std::string rigName, std::string bodySprite,
                            std::string glowSprite) {
    auto art = std::make_shared<TreeRigArt>();
    art->bodyName = std::move(bodySprite);
    art->glowName = std::move(glowSprite);
    art->size = SizeOf(look, step);
    art->glowColor = look.palette.glow;
    art->swayReach = 2.0f + art->size.height * 0.018f;

    engine::RigData rig;
    rig.name = std::move(rigName);
    rig.animations = {{kIdleAnimation, kIdleDuration, true, {}},
                      {kBuffedAnimation, kBuffedDuration, true, {}},
                      {kTapAnimation, kTapDuration, false, {}}};
    rig.skins = {kDefaultSkin, kGlowSkin};
    rig.draw = [art](const RigPose& pose, engine::DrawList& out) { DrawTree(pose, out, *art); };
    return rig;
}

}  // namespace content::looks
