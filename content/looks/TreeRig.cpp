#include "content/looks/TreeRig.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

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
constexpr int kStrips = 12;  // strips up the bent tree picture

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

// The area a bent picture covers, in rig units before scaling.
struct Bounds {
    float left, right, bottom, top;
};

// A picture drawn in upright strips. Strip edges lie on whole texel rows, and the area is exactly
// the painted bitmap's (its top-left corner at `topLeft`), so that where a frame draws texel for
// pixel each strip copies whole texel rows. Each strip keeps only the parts with a visible texel:
// up to two spans (shares of the picture's width), so that its empty sides — and the empty middle
// of a ring such as the glow — cost nothing.
struct BentPicture {
    static constexpr int kSpans = 2;
    struct Span {
        float from = 0.0f;
        float to = 0.0f;  // empty when to <= from
    };

    const Sprite* sprite = nullptr;
    Bounds area{};
    std::array<float, kStrips + 1> levels{};  // strip edges from the bottom up, rig units
    std::array<float, kStrips + 1> rows{};    // the same edges as texture v
    std::array<std::array<Span, kSpans>, kStrips> spans{};
    float texelV = 0.0f;  // one texel row as texture v

    void Take(const Sprite* picture, Vector2 topLeft) {
        sprite = picture;
        const engine::Bitmap* pixels = picture == nullptr ? nullptr : engine::Sprites::Pixels(picture->texture);
        if (pixels == nullptr || pixels->Empty()) {
            sprite = nullptr;
            return;
        }
        const float w = static_cast<float>(pixels->width);
        const float h = static_cast<float>(pixels->height);
        area = {topLeft.x, topLeft.x + w / kTreeTexelsPerUnit, topLeft.y - h / kTreeTexelsPerUnit, topLeft.y};
        const engine::UvRect uv = picture->uv;
        texelV = (uv.v1 - uv.v0) / h;
        for (int i = 0; i <= kStrips; ++i) {
            const float row = std::round(h * static_cast<float>(kStrips - i) / kStrips);  // texel row of the edge
            levels[static_cast<size_t>(i)] = topLeft.y - row / kTreeTexelsPerUnit;
            rows[static_cast<size_t>(i)] = uv.v0 + (uv.v1 - uv.v0) * row / h;
        }
        std::vector<bool> used(static_cast<size_t>(pixels->width));
        for (int i = 0; i < kStrips; ++i) {
            const int firstRow = static_cast<int>(std::round(h * static_cast<float>(kStrips - 1 - i) / kStrips));
            const int lastRow = static_cast<int>(std::round(h * static_cast<float>(kStrips - i) / kStrips));
            std::fill(used.begin(), used.end(), false);
            for (int row = std::max(firstRow - 1, 0); row < std::min(lastRow + 1, pixels->height); ++row) {
                const uint8_t* line = pixels->rgba.data() + static_cast<size_t>(row) * static_cast<size_t>(pixels->width) * 4;
                for (int column = 0; column < pixels->width; ++column) {
                    if (line[static_cast<size_t>(column) * 4 + 3] != 0) used[static_cast<size_t>(column)] = true;
                }
            }
            spans[static_cast<size_t>(i)] = SpansOf(used, w);
        }
    }

    // The used columns as at most two spans, a texel of margin on each side: the widest unused
    // run between the outermost used columns splits them when it is wider than a few texels.
    static std::array<Span, kSpans> SpansOf(const std::vector<bool>& used, float width) {
        const auto first = std::find(used.begin(), used.end(), true);
        if (first == used.end()) return {};
        const int left = static_cast<int>(first - used.begin());
        const int right = static_cast<int>(used.rend() - std::find(used.rbegin(), used.rend(), true)) - 1;
        int gapFrom = 0, gapTo = 0;
        for (int c = left; c <= right;) {
            if (used[static_cast<size_t>(c)]) {
                ++c;
                continue;
            }
            int end = c;
            while (end <= right && !used[static_cast<size_t>(end)]) ++end;
            if (end - c > gapTo - gapFrom) gapFrom = c, gapTo = end;
            c = end;
        }
        const int columns = static_cast<int>(used.size());
        auto share = [width, columns](int column) { return static_cast<float>(std::clamp(column, 0, columns)) / width; };
        constexpr int kWorthSplitting = 6;
        if (gapTo - gapFrom < kWorthSplitting) return {{{share(left - 1), share(right + 2)}, {}}};
        return {{{share(left - 1), share(gapFrom + 1)}, {share(gapTo - 1), share(right + 2)}}};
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
    float phase = 0.0f;      // this rig's own share of a sway cycle
    BentPicture body;
    BentPicture glow;
    const Sprite* shadow = nullptr;
    const Sprite* sparkle = nullptr;
    bool resolved = false;

    void Resolve() {
        if (resolved) return;
        resolved = true;
        const float m = kTreeGlowMargin;
        body.Take(engine::Sprites::Find(bodyName), {size.left, size.top});
        glow.Take(engine::Sprites::Find(glowName), {size.left - m, size.top + m});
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

// A picture bent by the sway: horizontal strips up the tree, each shifted more the higher it is, so
// the foot stays put and the crown swings. Strips stay upright rectangles, which a software frame
// copies row by row instead of rasterising triangles; there are enough of them that neighbours
// differ by well under a pixel at phone size.
void DrawBent(engine::DrawList& out, const RigPose& pose, const BentPicture& picture, float height, float sway,
              Vector2 scale, Color color) {
    const Sprite& sprite = *picture.sprite;
    const Bounds& area = picture.area;
    std::array<Vertex, 4 * BentPicture::kSpans * kStrips> vertices;
    std::array<uint32_t, 6 * BentPicture::kSpans * kStrips> indices;
    const float width = area.right - area.left;
    const float uSpan = sprite.uv.u1 - sprite.uv.u0;
    uint32_t used = 0;
    for (int i = 0; i < kStrips; ++i) {
        const size_t strip = static_cast<size_t>(i);
        // Every strip but the lowest reaches one texel row down over the strip below: where a frame
        // snaps strips to whole pixels while the tree is scaled, rounding then leaves no gap.
        const float reach = i == 0 ? 0.0f : 1.0f;
        const float y0 = picture.levels[strip] - reach / kTreeTexelsPerUnit;
        const float y1 = picture.levels[strip + 1];
        const float dx = sway * std::pow(std::clamp((y0 + y1) * 0.5f / height, 0.0f, 1.2f), 1.6f);
        const float v0 = picture.rows[strip] + reach * picture.texelV;  // lower edge
        const float v1 = picture.rows[strip + 1];                        // upper edge
        for (const BentPicture::Span& span : picture.spans[strip]) {
            if (span.to <= span.from) continue;
            const float u0 = sprite.uv.u0 + uSpan * span.from;
            const float u1 = sprite.uv.u0 + uSpan * span.to;
            const float left = (area.left + width * span.from + dx) * scale.x;
            const float right = (area.left + width * span.to + dx) * scale.x;
            const size_t k = 4 * static_cast<size_t>(used);
            vertices[k] = {pose.ToWorld({left, y0 * scale.y}), {u0, v0}, color};
            vertices[k + 1] = {pose.ToWorld({left, y1 * scale.y}), {u0, v1}, color};
            vertices[k + 2] = {pose.ToWorld({right, y1 * scale.y}), {u1, v1}, color};
            vertices[k + 3] = {pose.ToWorld({right, y0 * scale.y}), {u1, v0}, color};
            const uint32_t b = static_cast<uint32_t>(k);
            const std::array<uint32_t, 6> quad{b, b + 1, b + 2, b, b + 2, b + 3};
            std::copy(quad.begin(), quad.end(), indices.begin() + static_cast<ptrdiff_t>(6 * used));
            ++used;
        }
    }
    out.AddTriangles(sprite.texture, std::span(vertices.data(), 4 * used), std::span(indices.data(), 6 * used));
}

// The shining outline of the tree, drawn behind it.
void DrawGlow(engine::DrawList& out, const RigPose& pose, const TreeRigArt& art, float glow, float sway, Vector2 scale) {
    if (art.glow.sprite == nullptr) return;
    DrawBent(out, pose, art.glow, art.size.height, sway, scale,
             Times(Color::Lerp(art.glowColor, Color::White(), 0.15f).WithAlpha(glow), pose.tint));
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
    if (art.body.sprite == nullptr) return;
    // Trees sway out of step: by rig, and by where they stand across the board. Only the x counts,
    // so that scrolling the board up and down leaves the sway alone.
    const float phase = Fract(art.phase + pose.ToWorld({0, 0}).x * 0.23f);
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
    DrawBent(out, pose, art.body, art.size.height, sway, scale, pose.tint);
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
    uint32_t hash = 2166136261u;
    for (char c : rigName) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    art->phase = static_cast<float>(hash % 1000u) / 1000.0f;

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
