/*
 * Draws two rigs in code instead of from keyframes: a ring of leaves for loading and the lettered
 * title. RegisterSceneRigs sets both up once, giving each its timed animations and a draw
 * callback. The title's letters are measured and their sprites registered at that moment, and the
 * finished layout travels inside the title's callback. The callbacks keep no state between frames:
 * they read track 0 of the pose and work out positions, sizes and opacity from its time or
 * progress. DrawSprite then turns each result into a world-space quad.
 */
#include "content/scenes/SceneRigs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/popups/PopupLook.h"
#include "engine/anim/RigData.h"
#include "engine/anim/Rigs.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Fonts.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Ease.h"

namespace content {
namespace {

using engine::Color;
using engine::DrawList;
using engine::RigPose;
using engine::Vector2;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr const char* kTitleText = "Grove";
constexpr int kLetterSize = 250;
constexpr int kOutline = 12;

// The key depends on the letter's position, not its character, so a repeated letter gets its own
// sprite. Registration and DrawTitle both build the key here and have to agree on the index.
std::string LetterSprite(size_t index) { return std::string("Title/Letter") + std::to_string(index); }

// One letter of the title: a dark green outline, a drop shadow and a warm cream face.
void PaintLetter(engine::Bitmap& b, char letter) {
    const std::string text(1, letter);
    const int x = kOutline + 4;
    const int y = kOutline;
    // Stamps the glyph 24 times round a circle of radius kOutline, 15 degrees apart, so the copies
    // merge into a thick outline. Step 6, for example, is a quarter turn and gives an offset of
    // (0, 12).
    for (int i = 0; i < 24; ++i) {
        const float a = static_cast<float>(i) * 2.0f * kPi / 24.0f;
        const int dx = static_cast<int>(std::lround(std::cos(a) * kOutline));
        const int dy = static_cast<int>(std::lround(std::sin(a) * kOutline));
        engine::Fonts::Draw(b, x + dx, y + dy + 10, text, kLetterSize, true, Color::Bytes(30, 70, 20, 110));
        engine::Fonts::Draw(b, x + dx, y + dy, text, kLetterSize, true, Color::Bytes(46, 96, 28));
    }
    // Painted after the outline and before the face: the cream copy covers all but a thin amber
    // edge, which shows because this one is shifted by 6.
    engine::Fonts::Draw(b, x, y + 6, text, kLetterSize, true, Color::Bytes(226, 156, 40));
    engine::Fonts::Draw(b, x, y, text, kLetterSize, true, Color::Bytes(255, 240, 170));
}

// Width and height are those of the whole sprite with its outline margin, so they are larger than
// the spacing between letters.
struct Letter {
    float width = 0;
    float height = 0;
    float centreX = 0;  // rig units from the title's centre
};

std::vector<Letter> RegisterLetters() {
    std::vector<Letter> letters;
    const std::string text = kTitleText;
    const engine::FontMetrics metrics = engine::Fonts::Metrics(kLetterSize, true);
    float total = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const float advance = engine::Fonts::Measure(text.substr(i, 1), kLetterSize, true);
        // The margin has to hold the outline on both sides. An advance of 150.6 gives 150 + 24 +
        // 10 = 184 pixels.
        const int w = static_cast<int>(advance) + 2 * kOutline + 10;
        const int h = metrics.height + 2 * kOutline + 12;
        // Copied so that the painter captures the character itself and does not depend on the
        // local text, which is gone once this function returns.
        const char letter = text[i];
        engine::Sprites::Register(LetterSprite(i), w, h, [letter](engine::Bitmap& b) { PaintLetter(b, letter); });
        // The centre is measured from the title's left end for now, and neighbours overlap by 6.
        // Advances of 100 and 80 give centres 50 and 134 and a total of 168; the final pass
        // subtracts 84, leaving -34 and 50.
        letters.push_back({static_cast<float>(w), static_cast<float>(h), total + advance / 2});
        total += advance - 6;
    }
    for (Letter& letter : letters) letter.centreX -= total / 2;
    return letters;
}

// Size and rotation are applied round the centre in rig space before the pose maps each corner to
// the world. The tint is multiplied by the pose's tint, so fading the rig fades its parts too. A
// null sprite draws nothing.
void DrawSprite(const RigPose& pose, DrawList& out, const engine::Sprite* sprite, Vector2 centre, Vector2 size, float degrees,
                Color tint) {
    if (sprite == nullptr) return;
    const float c = std::cos(degrees * kPi / 180.0f), s = std::sin(degrees * kPi / 180.0f);
    auto corner = [&](float x, float y) { return pose.ToWorld({centre.x + x * c - y * s, centre.y + x * s + y * c}); };
    const float hx = size.x / 2, hy = size.y / 2;
    const Vector2 corners[4] = {corner(-hx, -hy), corner(-hx, hy), corner(hx, hy), corner(hx, -hy)};
    out.AddQuad(sprite->texture, corners, Color(tint.r * pose.tint.r, tint.g * pose.tint.g, tint.b * pose.tint.b, tint.a * pose.tint.a),
                sprite->uv);
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Needs at least one letter, because the sprout is attached to an entry of the list; the non-empty
// title text provides that.
void DrawTitle(const std::vector<Letter>& letters, const RigPose& pose, DrawList& out) {
    const engine::RigTrackPose& track = pose.tracks[0];
    const bool starting = track.active && track.animation == kTitleStartAnimation;
    const bool idle = track.active && track.animation == kTitleIdleAnimation;
    const float t = track.time;
    for (size_t i = 0; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        const float phase = static_cast<float>(i);
        float y = 0, scale = 1, angle = 0, alpha = 1;
        if (starting) {
            // Letter i waits 0.12 s times i and then takes 0.55 s, so the fifth one moves from
            // 0.48 s to 1.03 s. The clamp holds it at 0 before its turn and at 1 afterwards.
            const float k = Clamp01((t - phase * 0.12f) / 0.55f);
            scale = engine::EaseValue(engine::Ease::OutBack, k);
            y = (1.0f - engine::EaseValue(engine::Ease::OutCubic, k)) * 260.0f;
            alpha = Clamp01(k * 3.0f);
        } else if (idle || !track.active) {
            // One full sine cycle per pass makes the idle loop join up, and 0.9 radians per letter
            // keeps them out of step. An inactive track uses progress 0, the same pose as the
            // first idle frame.
            const float wave = 2.0f * kPi * (idle ? track.progress : 0.0f) + phase * 0.9f;
            y = std::sin(wave) * 14.0f;
            angle = std::sin(wave + 0.8f) * 3.0f;
        }
        const engine::Sprite* sprite = engine::Sprites::Find(LetterSprite(i));
        DrawSprite(pose, out, sprite, {letter.centreX, y}, {letter.width * scale, letter.height * scale}, angle,
                   Color(1, 1, 1, alpha));
    }
    // A sprout on the "o", swinging in the idle loop.
    const float swing = idle ? std::sin(2.0f * kPi * track.progress) * 10.0f : 0.0f;
    const float grow = starting ? Clamp01((t - 0.8f) / 0.4f) : 1.0f;
    // Index 2 is the "o"; the minimum falls back to the last letter if the title is shorter.
    const Letter& sprouting = letters[std::min<size_t>(2, letters.size() - 1)];
    // The 1.8 is twice the 0.9 phase step, so in the idle loop the leaf rises and falls with
    // letter 2.
    const float bob = idle ? std::sin(2.0f * kPi * track.progress + 1.8f) * 14.0f : 0.0f;
    DrawSprite(pose, out, engine::Sprites::Find(popups::kLeafSprite), {sprouting.centreX + 30, sprouting.height * 0.3f + bob},
               Vector2{120, 120} * engine::EaseValue(engine::Ease::OutBack, grow), 10.0f + swing, Color(1, 1, 1, grow));
}

void DrawLoading(const RigPose& pose, DrawList& out) {
    const engine::RigTrackPose& track = pose.tracks[0];
    const float progress = track.active ? track.progress : 0.0f;
    const engine::Sprite* leaf = engine::Sprites::Find(popups::kLeafSprite);
    constexpr int kLeaves = 8;
    for (int i = 0; i < kLeaves; ++i) {
        const float share = static_cast<float>(i) / kLeaves;
        // Measures how far the glow has moved past this leaf, wrapped into one turn. At progress
        // 0.25, leaf 2 has 0 and glows fully, leaf 1 has 0.125, and leaf 3 wraps from -0.125 to
        // 0.875 and is nearly dim.
        float behind = progress - share;
        if (behind < 0) behind += 1.0f;
        const float glow = 1.0f - behind;  // 1 on the leaf the glow is at, fading behind it
        const float angle = 90.0f - share * 360.0f;
        const float rad = angle * kPi / 180.0f;
        const Vector2 centre{std::cos(rad) * 95.0f, std::sin(rad) * 95.0f};
        // Squaring makes the fade drop quickly behind the head: a glow of 1 gives size 80, while
        // 0.5 gives only 60.5.
        const float size = 54.0f + 26.0f * glow * glow;
        DrawSprite(pose, out, leaf, centre, {size, size}, angle - 45.0f, Color(1, 1, 1, 0.35f + 0.65f * glow * glow));
    }
    // A whole sine cycle per pass starts and ends at zero, so replaying the animation causes no
    // jump. The two leaves take it with opposite signs and therefore tilt in opposite directions.
    const float nod = std::sin(progress * 2.0f * kPi) * 8.0f;
    DrawSprite(pose, out, leaf, {-18, 6}, {70, 70}, 100.0f + nod, Color::White());
    DrawSprite(pose, out, leaf, {18, 6}, {70, 70}, -10.0f - nod, Color::White());
}

}  // namespace

// The static initialiser runs on the first call only, so later calls register nothing again.
void RegisterSceneRigs() {
    static const bool registered = [] {
        popups::RegisterPopupKitSprites();
        engine::RigData loading;
        loading.name = kLoadingRig;
        loading.animations.push_back({kLoadingAnimation, 1.0f, false, {}});
        loading.draw = DrawLoading;
        engine::Rigs::Register(std::move(loading));

        engine::RigData title;
        title.name = kTitleRig;
        // 1.3 s must outlast the staggered entrance: the last letter settles at 1.03 s and the
        // sprout at 1.2 s. An eighth letter would need 0.84 + 0.55 = 1.39 s.
        title.animations.push_back({kTitleStartAnimation, 1.3f, false, {}});
        title.animations.push_back({kTitleIdleAnimation, 2.4f, true, {}});
        // RegisterLetters runs here, while the callback is being built, and the callback then owns
        // the layout for as long as it exists.
        title.draw = [letters = RegisterLetters()](const RigPose& pose, DrawList& out) { DrawTitle(letters, pose, out); };
        engine::Rigs::Register(std::move(title));
        return true;
    }();
    (void)registered;
}

}  // namespace content
