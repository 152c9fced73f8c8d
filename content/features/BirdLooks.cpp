/*
 * Draws the bird and the gift box from plain ovals, triangles and quads, with no textures.
 * RegisterBirdLooks hands each rig's timings and draw function to engine::Rigs. A draw function
 * reads track 0 of the pose it is given, works out the motion from the track's progress or time,
 * and paints back to front through a Pen. The Pen holds the placement and fade, and copies of it
 * let single parts move apart from the rest. No state is kept between frames, so a pose alone
 * decides the picture.
 */
#include "content/features/BirdLooks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/anim/RigData.h"
#include "engine/anim/Rigs.h"

namespace content::features {
namespace {

using engine::Color;
using engine::Vector2;

constexpr float kPi = std::numbers::pi_v<float>;

// Draws in rig space through a local placement (offset, turn in radians about `pivot`, scale).
struct Pen {
    // Held by reference, like the draw list, so a Pen must not outlive the draw call it was made
    // in.
    const engine::RigPose& pose;
    engine::DrawList& out;
    Vector2 offset{};
    Vector2 pivot{};
    float turn = 0;
    Vector2 scale{1, 1};
    float fade = 1;

    // Scales about the pivot, then turns, then adds the offset, so a squash follows the art's own
    // axes and the offset is not turned. With pivot {0, -50} and scale {1.12, 0.84} the point {56,
    // 34} lands at {62.72, 20.56}, while points at y = -50 keep their height.
    Vector2 Place(Vector2 p) const {
        const float x = (p.x - pivot.x) * scale.x;
        const float y = (p.y - pivot.y) * scale.y;
        const float c = std::cos(turn), s = std::sin(turn);
        return pose.ToWorld({pivot.x + offset.x + x * c - y * s, pivot.y + offset.y + x * s + y * c});
    }
    // Multiplies by the pose's tint, so tinting or fading the whole rig reaches these shapes too;
    // `fade` lowers the alpha alone.
    Color Tint(Color colour) const {
        return {colour.r * pose.tint.r, colour.g * pose.tint.g, colour.b * pose.tint.b, colour.a * pose.tint.a * fade};
    }
    // A fan of 20 triangles around vertex 0. `angle` turns the oval about its own centre before
    // Place applies the pen's placement.
    void Oval(Vector2 centre, Vector2 radii, float angle, Color colour) const {
        constexpr int kSides = 20;
        std::array<engine::Vertex, kSides + 1> vertices{};
        std::array<uint32_t, kSides * 3> indices{};
        const Color tint = Tint(colour);
        const float c = std::cos(angle), s = std::sin(angle);
        vertices[0] = {Place(centre), {0.5f, 0.5f}, tint};
        for (int i = 0; i < kSides; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / kSides;
            const float x = radii.x * std::cos(a), y = radii.y * std::sin(a);
            vertices[static_cast<size_t>(i) + 1] = {Place({centre.x + x * c - y * s, centre.y + x * s + y * c}), {0.5f, 0.5f}, tint};
            indices[static_cast<size_t>(i) * 3] = 0;
            indices[static_cast<size_t>(i) * 3 + 1] = static_cast<uint32_t>(i + 1);
            // Wraps the last triangle back to the first rim vertex: for i = 19 this gives 1, not
            // 21, which would be past the array.
            indices[static_cast<size_t>(i) * 3 + 2] = static_cast<uint32_t>((i + 1) % kSides + 1);
        }
        out.AddTriangles({}, vertices, indices);
    }
    void Triangle(Vector2 a, Vector2 b, Vector2 c, Color colour) const {
        const Color tint = Tint(colour);
        const std::array<engine::Vertex, 3> vertices{{{Place(a), {0.5f, 0.5f}, tint}, {Place(b), {0.5f, 0.5f}, tint}, {Place(c), {0.5f, 0.5f}, tint}}};
        const std::array<uint32_t, 3> indices{0, 1, 2};
        out.AddTriangles({}, vertices, indices);
    }
    // An upright rectangle of rig space: its lower-left corner and size.
    void Box(Vector2 lowerLeft, Vector2 size, Color colour) const {
        // Corners run lower left, upper left, upper right, lower right; Line gives its corners in
        // the same order for a stroke towards +x.
        const Vector2 corners[4] = {Place(lowerLeft), Place({lowerLeft.x, lowerLeft.y + size.y}),
                                    Place({lowerLeft.x + size.x, lowerLeft.y + size.y}), Place({lowerLeft.x + size.x, lowerLeft.y})};
        out.AddQuad({}, corners, Tint(colour));
    }
    void Line(Vector2 from, Vector2 to, float width, Color colour) const {
        const Vector2 d{to.x - from.x, to.y - from.y};
        // The floor keeps the division finite when both ends coincide; the quad then has no area.
        const float length = std::max(1e-3f, std::hypot(d.x, d.y));
        const Vector2 n{-d.y / length * width / 2, d.x / length * width / 2};
        const Vector2 corners[4] = {Place({from.x - n.x, from.y - n.y}), Place({from.x + n.x, from.y + n.y}),
                                    Place({to.x + n.x, to.y + n.y}), Place({to.x - n.x, to.y - n.y})};
        out.AddQuad({}, corners, Tint(colour));
    }
};

// --- the bird -------------------------------------------------------------------------------------

const Color kPlumage = Color::Bytes(86, 168, 238);
const Color kPlumageDark = Color::Bytes(46, 106, 190);
const Color kBelly = Color::Bytes(255, 242, 214);
const Color kBeak = Color::Bytes(255, 170, 40);
const Color kInk = Color::Bytes(30, 34, 52);

// One wing from the shoulder; `beat` 0 is fully down, 1 fully up.
void DrawWing(const Pen& pen, Vector2 shoulder, float beat, Color colour, float length) {
    // Beat 0 gives -115 degrees, 0.5 gives -7.5 and 1 gives 100.
    const float angle = (-115.0f + 215.0f * beat) * kPi / 180.0f;  // from down-back to up-back
    const Vector2 axis{std::cos(angle), std::sin(angle)};
    const Vector2 centre{shoulder.x + axis.x * length * 0.5f, shoulder.y + axis.y * length * 0.5f};
    // Centred at half the length with a radius of 0.55, so the oval reaches slightly past both the
    // shoulder and the tip.
    pen.Oval(centre, {length * 0.55f, 17}, angle, colour);
    for (int k = 0; k < 3; ++k) {  // the flight feathers at the tip
        // The three feathers sit at -0.53, -0.25 and +0.03 radians from the wing's axis, so they
        // fan out mostly to one side.
        const float spread = angle + (static_cast<float>(k) - 1.0f) * 0.28f - 0.25f;
        const Vector2 tip{shoulder.x + std::cos(spread) * length, shoulder.y + std::sin(spread) * length};
        pen.Oval({(centre.x + tip.x) / 2, (centre.y + tip.y) / 2}, {length * 0.36f, 9}, spread, colour);
    }
}

// Any animation other than "tap" is drawn as calm flight. The beat follows progress, one full sine
// per loop, so the end meets the start, and the quicker flapping of "tap" comes from its shorter
// duration.
void DrawBird(const engine::RigPose& pose, engine::DrawList& out) {
    const engine::RigTrackPose& track = pose.tracks[0];
    const bool startled = track.animation == kBirdTapAnimation;
    const float phase = track.progress * 2 * kPi;
    const float beat = 0.5f + 0.5f * std::sin(phase);
    Pen pen{pose, out};
    pen.offset = {0, 8.0f * std::sin(phase + kPi * 0.6f)};  // the body rises as the wings push down
    pen.pivot = {0, 0};
    // Startled, the bird holds a fixed tilt of about 10 degrees; otherwise it rocks by about 2
    // degrees each way.
    pen.turn = startled ? 0.18f : 0.04f * std::sin(phase);

    // Runs from 1 down to 0.15 while the near wing goes from 0 to 1. Drawn first so that the body
    // covers its root; the near wing comes after the body for the opposite reason.
    DrawWing(pen, {-6, 22}, 1.0f - beat * 0.85f, kPlumageDark, 78);  // the far wing, out of step
    // Tail feathers.
    pen.Triangle({-50, 10}, {-108, 36}, {-100, 4}, kPlumageDark);
    pen.Triangle({-50, 2}, {-104, -6}, {-96, -26}, kPlumageDark);
    pen.Triangle({-52, 6}, {-112, 16}, {-104, -10}, kPlumage);
    // Body, belly, head.
    pen.Oval({0, 0}, {64, 46}, 0.08f, kPlumage);
    pen.Oval({14, -14}, {44, 27}, 0.1f, kBelly);
    pen.Oval({54, 30}, {34, 32}, 0, kPlumage);
    pen.Triangle({44, 56}, {52, 78}, {60, 58}, kPlumageDark);  // the crest
    pen.Triangle({52, 58}, {66, 76}, {66, 56}, kPlumageDark);
    pen.Oval({66, 16}, {10, 6}, 0, Color::Bytes(255, 150, 160, 200));  // cheek
    // Beak: open and squawking when startled.
    pen.Triangle({80, 36}, {80, 24}, {110, 30}, kBeak);
    if (startled) {
        pen.Triangle({80, 24}, {80, 16}, {104, 12}, Color::Bytes(230, 130, 30));
    } else {
        pen.Line({82, 30}, {106, 30}, 1.6f, Color::Bytes(200, 110, 20));
    }
    // Eye.
    if (startled) {
        pen.Oval({64, 40}, {14, 14}, 0, Color::White());
        pen.Oval({66, 40}, {4.5f, 4.5f}, 0, kInk);
    } else {
        pen.Oval({64, 38}, {11, 11}, 0, Color::White());
        pen.Oval({68, 38}, {6.5f, 6.5f}, 0, kInk);
        pen.Oval({70, 41}, {2.2f, 2.2f}, 0, Color::White());
    }
    DrawWing(pen, {-2, 16}, beat, Color::Bytes(120, 190, 246), 84);  // the near wing
    pen.Line({-4, 14}, {14, 20}, 5, kPlumageDark);  // its shoulder line
    if (!startled) return;
    // Loose feathers tumbling away behind the bird.
    for (int k = 0; k < 3; ++k) {
        // Each feather repeats a cycle of about 0.59 s, and the three are a third of a cycle
        // apart. Halfway (t = 0.5) the first one is at {-85, -50} with half its opacity; at the
        // end it has faded out, which hides the jump back to the start.
        const float t = std::fmod(track.time * 1.7f + static_cast<float>(k) * 0.33f, 1.0f);
        Pen feather = pen;
        feather.fade = 1.0f - t;
        const Vector2 at{-40.0f - 90.0f * t - 20.0f * static_cast<float>(k), -20.0f + 30.0f * static_cast<float>(k) - 60.0f * t};
        feather.Oval(at, {13, 5}, t * 5.0f + static_cast<float>(k), kPlumage);
    }
}

// --- the gift box ---------------------------------------------------------------------------------

const Color kBoxRed = Color::Bytes(232, 72, 76);
const Color kBoxShade = Color::Bytes(186, 44, 58);
const Color kRibbon = Color::Bytes(255, 212, 74);
const Color kRibbonShade = Color::Bytes(222, 160, 30);

void DrawBoxBody(const Pen& pen) {
    pen.Box({-56, -50}, {112, 84}, kBoxRed);
    pen.Box({-56, -50}, {112, 14}, kBoxShade);
    pen.Box({-11, -50}, {22, 84}, kRibbon);
    pen.Box({-11, -50}, {6, 84}, kRibbonShade);
}

void DrawLid(const Pen& pen) {
    // The lid's lower edge at 32 overlaps the body's top at 34, so no gap shows while it is
    // closed.
    pen.Box({-64, 32}, {128, 28}, kBoxRed);
    pen.Box({-64, 32}, {128, 7}, kBoxShade);
    pen.Box({-12, 32}, {24, 28}, kRibbon);
    // The bow.
    pen.Oval({-24, 72}, {24, 14}, 0.45f, kRibbon);
    pen.Oval({24, 72}, {24, 14}, -0.45f, kRibbon);
    pen.Oval({-24, 72}, {11, 6}, 0.45f, kRibbonShade);
    pen.Oval({24, 72}, {11, 6}, -0.45f, kRibbonShade);
    pen.Oval({0, 64}, {11, 10}, 0, kRibbonShade);
}

// Drawn before the box, so the lid hides the lower ends of the outer strings.
void DrawParachute(const Pen& pen) {
    const Color strings = Color::Bytes(255, 255, 255, 200);
    pen.Line({-60, 56}, {-92, 150}, 2.5f, strings);
    pen.Line({60, 56}, {92, 150}, 2.5f, strings);
    pen.Line({0, 74}, {0, 178}, 2.5f, strings);
    // The canopy: a dome of alternating stripes.
    constexpr int kStripes = 6;
    for (int i = 0; i < kStripes; ++i) {
        // Each stripe is a 30 degree slice of a half ellipse, 104 wide to each side and 70 high,
        // taken from right to left.
        const float a0 = kPi * static_cast<float>(i) / kStripes, a1 = kPi * static_cast<float>(i + 1) / kStripes;
        const Color colour = i % 2 == 0 ? Color::Bytes(255, 250, 240) : Color::Bytes(120, 200, 110);
        const Vector2 centre{0, 150};
        pen.Triangle(centre, {centre.x + 104 * std::cos(a0), centre.y + 70 * std::sin(a0)},
                     {centre.x + 104 * std::cos(a1), centre.y + 70 * std::sin(a1)}, colour);
    }
    pen.Line({-104, 150}, {104, 150}, 4, Color::Bytes(90, 150, 80));
}

// Twelve rays stand 30 degrees apart, long and short in turn. `grow` scales their length and the
// central glow; at 0 or less nothing is drawn.
void DrawRays(const Pen& pen, float grow, float spin) {
    if (grow <= 0) return;
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        const float a = spin + 2 * kPi * static_cast<float>(i) / kRays;
        const float length = (i % 2 == 0 ? 190.0f : 140.0f) * grow;
        pen.Triangle({0, 10}, {length * std::cos(a - 0.09f), 10 + length * std::sin(a - 0.09f)},
                     {length * std::cos(a + 0.09f), 10 + length * std::sin(a + 0.09f)}, Color::Bytes(255, 230, 120, 170));
    }
    pen.Oval({0, 10}, {80 * grow, 80 * grow}, 0, Color::Bytes(255, 246, 200, 150));
}

void DrawGiftBox(const engine::RigPose& pose, engine::DrawList& out) {
    const engine::RigTrackPose& track = pose.tracks[0];
    Pen pen{pose, out};
    if (track.animation != kGiftOpenAnimation) {
        // Turning about a point inside the canopy makes box and parachute swing as one pendulum:
        // at the full 0.12 radians the box's middle, 178 units below, moves about 21 units
        // sideways.
        pen.pivot = {0, 170};
        pen.turn = 0.12f * std::sin(track.progress * 2 * kPi);
        DrawParachute(pen);
        DrawBoxBody(pen);
        DrawLid(pen);
        return;
    }
    const float t = track.time;
    // Stays 0 until the pop and reaches 1 at the end of the animation: with a duration of 1 s, t =
    // 0.675 gives 0.5. The duration must be longer than kGiftPopSeconds, or the divisor is not
    // positive.
    const float popped = std::clamp((t - kGiftPopSeconds) / (track.duration - kGiftPopSeconds), 0.0f, 1.0f);
    // The square root makes the rays shoot out early: a quarter of the way through they already
    // have half their length. They use the unsquashed pen and lie behind the box.
    DrawRays(pen, std::sqrt(popped), popped * 0.8f);
    // Before the pop: a squash and a shiver; after it, a bounce back.
    Pen body = pen;
    // The pivot is the box's base, so the squash and the bounce leave it standing on the ground.
    body.pivot = {0, -50};
    if (t < kGiftPopSeconds) {
        // A quarter sine that is strongest right at the pop, where the box is 12% wider and 16%
        // lower.
        const float squeeze = std::sin(t / kGiftPopSeconds * kPi * 0.5f);
        body.scale = {1.0f + 0.12f * squeeze, 1.0f - 0.16f * squeeze};
        body.offset = {5.0f * std::sin(t * 70.0f), 0};
    } else {
        // Starts at 0 and dies away, so the box is at its normal size at the pop and nearly so at
        // the end.
        const float spring = std::exp(-6.0f * popped) * std::sin(popped * 18.0f);
        body.scale = {1.0f - 0.06f * spring, 1.0f + 0.12f * spring};
    }
    DrawBoxBody(body);
    // Copied after the body's motion is set, so the closed lid squashes and shivers with the box.
    Pen lid = body;
    if (popped > 0) {
        // The lid now spins about its own middle, (32 + 60) / 2 = 46. Halfway it is 45 right and
        // 100 up at 75% opacity; at the end it is 90 right and 140 up, fully faded. The body's
        // scale still applies to it.
        lid.pivot = {0, 46};
        lid.offset = {90.0f * popped, 260.0f * popped - 120.0f * popped * popped};
        lid.turn = -2.4f * popped;
        lid.fade = 1.0f - popped * popped;
    }
    DrawLid(lid);
}

}  // namespace

void RegisterBirdLooks() {
    // The static's initializer runs once per process, so callers may repeat this call freely
    // before they look a rig up.
    static const bool registered = [] {
        engine::RigData bird;
        bird.name = kBirdRig;
        bird.animations = {{kBirdFlyAnimation, 0.42f, true, {}}, {kBirdTapAnimation, 0.24f, true, {}}};
        bird.draw = DrawBird;
        engine::Rigs::Register(std::move(bird));
        engine::RigData box;
        box.name = kGiftBoxRig;
        // The event time and the drawing share kGiftPopSeconds, which keeps the "particle" event
        // on the moment the lid lifts.
        box.animations = {{kGiftFallAnimation, 1.2f, true, {}}, {kGiftOpenAnimation, 1.0f, false, {{kGiftPopSeconds, "particle"}}}};
        box.draw = DrawGiftBox;
        engine::Rigs::Register(std::move(box));
        return true;
    }();
    (void)registered;
}

}  // namespace content::features
