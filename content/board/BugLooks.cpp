/*
 * Draws a beetle out of flat-coloured ovals and lines and registers it with the engine as a single
 * rig. Registration hands over the animation table, the skin names and a draw callback. The
 * callback then receives a pose and takes the picture from the animation on track 0, the squash
 * from a playing "scale" and the colours from the skin. One shell table feeds both the skin list
 * and the lookup while drawing, so the two stay in step.
 */
#include "content/board/BugLooks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/anim/RigData.h"
#include "engine/anim/Rigs.h"

namespace content::board {
namespace {

using engine::Color;
using engine::Vector2;

constexpr float kPi = std::numbers::pi_v<float>;

struct Shell {
    const char* skin;
    Color top;
    Color rim;
};

// Built on first use and not changed afterwards, so references to its entries stay valid. The
// first entry doubles as the fallback look.
const std::array<Shell, 5>& Shells() {
    static const std::array<Shell, 5> shells = {{
        {"red", Color::Bytes(236, 64, 58), Color::Bytes(160, 30, 36)},
        {"orange", Color::Bytes(255, 158, 40), Color::Bytes(190, 92, 20)},
        {"blue", Color::Bytes(70, 150, 240), Color::Bytes(34, 78, 170)},
        {"green", Color::Bytes(120, 210, 70), Color::Bytes(56, 130, 40)},
        {"purple", Color::Bytes(176, 96, 226), Color::Bytes(104, 46, 150)},
    }};
    return shells;
}

// Multiplies channel by channel, alpha included, so a tint can fade the bug as well as colour it.
// A part drawn without it would ignore the fade.
Color Tinted(const engine::RigPose& pose, Color colour) {
    return {colour.r * pose.tint.r, colour.g * pose.tint.g, colour.b * pose.tint.b, colour.a * pose.tint.a};
}

// An ellipse of rig space turned by `angle` radians (a fan of triangles in a fixed buffer).
void Oval(const engine::RigPose& pose, engine::DrawList& out, Vector2 centre, Vector2 radii, float angle, Color colour) {
    constexpr int kSides = 18;
    std::array<engine::Vertex, kSides + 1> vertices{};
    std::array<uint32_t, kSides * 3> indices{};
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    vertices[0] = {pose.ToWorld(centre), {0.5f, 0.5f}, colour};
    for (int i = 0; i < kSides; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kSides;
        const float x = radii.x * std::cos(a);
        const float y = radii.y * std::sin(a);
        vertices[static_cast<size_t>(i) + 1] = {pose.ToWorld({centre.x + x * c - y * s, centre.y + x * s + y * c}),
                                                {0.5f, 0.5f}, colour};
        indices[static_cast<size_t>(i) * 3] = 0;
        indices[static_cast<size_t>(i) * 3 + 1] = static_cast<uint32_t>(i + 1);
        // The modulo closes the fan: the last side, i = 17, joins vertex 18 back to vertex 1,
        // since vertex 0 is the centre.
        indices[static_cast<size_t>(i) * 3 + 2] = static_cast<uint32_t>((i + 1) % kSides + 1);
    }
    out.AddTriangles({}, vertices, indices);
}

void Line(const engine::RigPose& pose, engine::DrawList& out, Vector2 from, Vector2 to, float width, Color colour) {
    const Vector2 d{to.x - from.x, to.y - from.y};
    // The floor avoids a division by zero when both ends coincide; the line then shrinks to an
    // empty quad instead of getting NaN corners.
    const float length = std::max(1e-3f, std::hypot(d.x, d.y));
    const Vector2 n{-d.y / length * width / 2, d.x / length * width / 2};
    const Vector2 corners[4] = {pose.ToWorld({from.x - n.x, from.y - n.y}), pose.ToWorld({from.x + n.x, from.y + n.y}),
                                pose.ToWorld({to.x + n.x, to.y + n.y}), pose.ToWorld({to.x - n.x, to.y - n.y})};
    out.AddQuad({}, corners, colour);
}

// A skin that matches no shell gets the first one, red.
const Shell& ShellOf(const engine::RigPose& pose) {
    for (const Shell& shell : Shells()) {
        if (pose.skin == shell.skin) return shell;
    }
    return Shells()[0];
}

void DrawEyes(const engine::RigPose& pose, engine::DrawList& out, bool dazed) {
    const Color white = Tinted(pose, Color::White());
    const Color pupil = Tinted(pose, Color::Bytes(20, 20, 30));
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 eye{side * 8.0f, -40.0f};
        Oval(pose, out, eye, {7, 7}, 0, white);
        if (dazed) {
            Line(pose, out, {eye.x - 4, eye.y - 4}, {eye.x + 4, eye.y + 4}, 2.5f, pupil);
            Line(pose, out, {eye.x - 4, eye.y + 4}, {eye.x + 4, eye.y - 4}, 2.5f, pupil);
        } else {
            Oval(pose, out, {eye.x, eye.y - 2}, {3.5f, 3.5f}, 0, pupil);
        }
    }
}

void DrawBug(const engine::RigPose& pose, engine::DrawList& out) {
    const engine::RigTrackPose& base = pose.tracks[0];
    const bool dying = base.animation == "hit";
    const bool dead = base.animation == "died";
    const Shell& shell = ShellOf(pose);
    float squash = 1.0f;
    if (const engine::RigTrackPose* tap = pose.Playing("scale"); tap != nullptr && tap->progress < 1.0f) {
        // Half a sine wave: 1.0 at both ends and 1.3 at progress 0.5, so a tap starts and ends
        // without a jump.
        squash = 1.0f + 0.3f * std::sin(tap->progress * kPi);
    }
    const Color dark = Tinted(pose, Color::Bytes(34, 30, 40));
    // Legs: still in flight, kicking on its back once it lies dead.
    const float kick = dead ? 10.0f * std::sin(base.time * 18.0f) * (1.0f - base.progress) : 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float y = -14.0f + 14.0f * static_cast<float>(i);
        for (float side : {-1.0f, 1.0f}) {
            // side * side is 1, so both feet swing the same way: with a kick of 5 the left foot
            // goes from -36 to -31 and the right from 36 to 41.
            Line(pose, out, {side * 16, y}, {side * (36 + kick * side), y + 8 - kick}, 4, dark);
        }
    }
    Oval(pose, out, {0, -34}, {15 * squash, 13 * squash}, 0, dark);  // head
    Line(pose, out, {-6, -44}, {-14, -60}, 3, dark);                   // feelers
    Line(pose, out, {6, -44}, {14, -60}, 3, dark);
    Oval(pose, out, {-14, -61}, {4, 4}, 0, dark);
    Oval(pose, out, {14, -61}, {4, 4}, 0, dark);
    if (dead) {
        // On its back: a pale belly.
        Oval(pose, out, {0, 0}, {27 * squash, 30 * squash}, 0, Tinted(pose, Color::Bytes(250, 226, 190)));
        Line(pose, out, {0, -24}, {0, 24}, 3, Tinted(pose, Color::Bytes(210, 180, 150)));
    } else {
        // The rim is larger than the top painted over it and sits 2 units lower, so without squash
        // it shows 3 units at the sides, 5 at the tail and 1 at the head end.
        Oval(pose, out, {0, 2}, {30 * squash, 32 * squash}, 0, Tinted(pose, shell.rim));
        Oval(pose, out, {0, 0}, {27 * squash, 29 * squash}, 0, Tinted(pose, shell.top));
        Line(pose, out, {0, -26 * squash}, {0, 28 * squash}, 3, dark);
        for (const Vector2 dot : {Vector2{-12, -10}, Vector2{12, -10}, Vector2{-14, 10}, Vector2{14, 10}}) {
            Oval(pose, out, {dot.x * squash, dot.y * squash}, {5, 5}, 0, dark);
        }
        Oval(pose, out, {-10, -14}, {7, 4}, -0.5f, Tinted(pose, Color::Bytes(255, 255, 255, 120)));
    }
    DrawEyes(pose, out, dying || dead);
    if (dead) return;
    // Wings: a fast beat in flight, folded back while tumbling.
    const float beat = dying ? 0.1f : 0.5f + 0.45f * std::sin(base.time * 2 * kPi * 8.0f);
    const Color wing = Tinted(pose, Color::Bytes(225, 245, 255, 150));
    const Color vein = Tinted(pose, Color::Bytes(255, 255, 255, 210));
    for (float side : {-1.0f, 1.0f}) {
        const float angle = side * (0.3f + 0.9f * beat);
        const Vector2 centre{side * (14 + 14 * beat), 6 + 8 * (1 - beat)};
        Oval(pose, out, centre, {12, 26}, angle, wing);
        Line(pose, out, {side * 6.0f, -6}, {centre.x + side * 6, centre.y + 12}, 1.5f, vein);
    }
}

}  // namespace

const std::vector<std::string>& BugSkins() {
    static const std::vector<std::string> skins = [] {
        std::vector<std::string> names;
        for (const Shell& shell : Shells()) names.emplace_back(shell.skin);
        return names;
    }();
    return skins;
}

void RegisterBugLooks() {
    // The initialiser runs once, so later calls do not register the rig again.
    static const bool registered = [] {
        engine::RigData rig;
        rig.name = kBugRig;
        // DrawBug compares against these names, so rename them in both places.
        rig.animations = {{"fly", 0.5f, true, {}}, {"hit", 0.5f, false, {}}, {"died", 1.0f, false, {}}, {"scale", 0.25f, false, {}}};
        rig.skins = BugSkins();
        rig.draw = DrawBug;
        engine::Rigs::Register(std::move(rig));
        return true;
    }();
    (void)registered;
}

}  // namespace content::board
