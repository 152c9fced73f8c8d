/*
 * Paints six small sprites in code and builds three looping particle effects from them, each a
 * main system with a second system as its child. The sprites are registered by name first, because
 * the settings refer to them by those names. For each effect the main system is made, the child is
 * hung under it, a component that points at the main system goes on the shared layer, and that
 * component joins the manager's list. The effects end up switched off, and nothing here plays
 * them.
 */
#include "content/looks/PowerUpParticles.h"

#include <algorithm>
#include <cmath>

#include "content/popups/PopupPainter.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UiFactory.h"
#include "features/powerups/AntibugParticle.h"
#include "features/powerups/BeLikeBeeParticle.h"
#include "features/powerups/MiracleRainParticle.h"
#include "features/powerups/PowerUpViewManager.h"

namespace content::looks {
namespace {

using engine::Bitmap;
using engine::Color;
using engine::GameObject;
using engine::ParticleSettings;
using popups::CapsuleDistance;
using popups::CircleDistance;
using popups::PaintHalo;
using popups::PaintShape;
using popups::RoundedBoxDistance;

constexpr const char* kRainSprite = "PowerUpFx/Rain";
constexpr const char* kCloudSprite = "PowerUpFx/Cloud";
constexpr const char* kShieldSprite = "PowerUpFx/Shield";
constexpr const char* kRingSprite = "PowerUpFx/Ring";
constexpr const char* kBeeSprite = "PowerUpFx/Bee";
constexpr const char* kPollenSprite = "PowerUpFx/Pollen";

// The painters use the width as the unit for both axes, which holds because every sprite below is
// registered square.
float W(const Bitmap& b) { return static_cast<float>(b.width); }

// A thin streak leaning a little to the left, so the square quad reads as a falling drop.
void PaintRainStreak(Bitmap& b) {
    const float s = W(b);
    // In bitmap space y grows downwards, so on the 64-pixel sprite the streak runs from about
    // (35.8, 5.1) at the top to (28.2, 57.6) at the bottom, with a radius of 3.2.
    PaintShape(b, [=](float x, float y) { return CapsuleDistance(x, y, s * 0.56f, s * 0.08f, s * 0.44f, s * 0.9f, s * 0.05f); },
               Color::Bytes(220, 240, 255, 230));
}

void PaintCloud(Bitmap& b) {
    const float s = W(b);
    const auto puff = [=](float x, float y) {
        // The smallest of several distances is the union of their shapes, so three discs and a
        // flat rounded base fuse into one outline.
        return std::min({CircleDistance(x, y, s * 0.32f, s * 0.56f, s * 0.2f), CircleDistance(x, y, s * 0.52f, s * 0.44f, s * 0.26f),
                         CircleDistance(x, y, s * 0.72f, s * 0.58f, s * 0.18f),
                         RoundedBoxDistance(x, y, s * 0.52f, s * 0.64f, s * 0.34f, s * 0.1f, s * 0.1f)});
    };
    // The halo goes down first so that the body covers its inner part.
    PaintHalo(b, puff, Color::White(), 0.5f, 0.0f, s * 0.08f);
    PaintShape(b, puff, Color::Bytes(236, 244, 255, 235));
}

// A small shield (a rounded top, a pointed bottom made of two overlapping discs) with a leaf-green
// rim and a white glint.
void PaintShield(Bitmap& b) {
    const float s = W(b);
    const auto shield = [=](float x, float y, float inset) {
        // Both formulas give the same width at the seam y = 0.45: the box spans 0.5 ± 0.28, and
        // the discs overlap from 0.72 - 0.5 = 0.22 to 0.28 + 0.5 = 0.78. The discs then meet in a
        // point near y = 0.9. `inset` moves both outlines in by the same amount, so the seam stays
        // closed; change these numbers together.
        if (y < s * 0.45f) return RoundedBoxDistance(x, y, s * 0.5f, s * 0.35f, s * 0.28f - inset, s * 0.2f - inset, s * 0.08f);
        return std::max(CircleDistance(x, y, s * 0.28f, s * 0.45f, s * 0.5f - inset),
                        CircleDistance(x, y, s * 0.72f, s * 0.45f, s * 0.5f - inset));
    };
    PaintHalo(b, [=](float x, float y) { return shield(x, y, 0); }, Color::Bytes(170, 255, 190), 0.6f, 0.0f, s * 0.06f);
    PaintShape(b, [=](float x, float y) { return shield(x, y, 0); }, Color::Bytes(40, 150, 80));
    // Painting the same outline again, 0.07 of the width smaller (about 4.5 pixels of 64), leaves
    // the darker green showing as the rim.
    PaintShape(b, [=](float x, float y) { return shield(x, y, s * 0.07f); }, Color::Bytes(150, 240, 170));
    PaintShape(b, [=](float x, float y) { return CapsuleDistance(x, y, s * 0.38f, s * 0.28f, s * 0.4f, s * 0.5f, s * 0.035f); },
               Color::White().WithAlpha(0.8f));
}

void PaintRing(Bitmap& b) {
    const float s = W(b);
    // Taking the absolute distance to a circle turns the disc into a band on both sides of its
    // edge: on 96 pixels the ring lies between radii of about 34.6 and 42.2.
    PaintShape(b, [=](float x, float y) { return std::abs(CircleDistance(x, y, s / 2, s / 2, s * 0.4f)) - s * 0.04f; },
               Color::Bytes(170, 255, 200, 200));
}

// A round bee seen from above: two wings, a striped body, a dark head.
void PaintBeeSprite(Bitmap& b) {
    const float s = W(b);
    for (float wing : {0.36f, 0.64f}) {
        PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, s * wing, s * 0.32f, s * 0.16f); },
                   Color::Bytes(235, 248, 255, 210));
    }
    const auto body = [=](float x, float y) { return RoundedBoxDistance(x, y, s * 0.5f, s * 0.56f, s * 0.24f, s * 0.17f, s * 0.17f); };
    PaintShape(b, body, Color::Bytes(255, 204, 40));
    for (float stripe : {0.46f, 0.58f, 0.7f}) {
        // The larger of two distances is the intersection of their shapes, so each vertical stripe
        // is cut off at the outline of the body.
        PaintShape(b, [=](float x, float y) { return std::max(body(x, y), std::abs(x - s * stripe) - s * 0.035f); },
                   Color::Bytes(60, 40, 20));
    }
    // The head comes last and covers the left end of the body, so the bee faces left.
    PaintShape(b, [=](float x, float y) { return CircleDistance(x, y, s * 0.25f, s * 0.56f, s * 0.1f); }, Color::Bytes(60, 40, 20));
}

void PaintPollen(Bitmap& b) {
    const float s = W(b);
    const auto dot = [=](float x, float y) { return CircleDistance(x, y, s / 2, s / 2, s * 0.2f); };
    PaintHalo(b, dot, Color::Bytes(255, 230, 120), 0.7f, 0.0f, s * 0.28f);
    PaintShape(b, dot, Color::Bytes(255, 244, 180));
}

void RegisterSprites() {
    // The initialiser of a static local runs once, so building the effects again does not register
    // the sprites twice.
    static const bool registered = [] {
        using engine::Sprites;
        Sprites::Register(kRainSprite, 64, 64, PaintRainStreak);
        Sprites::Register(kCloudSprite, 128, 128, PaintCloud);
        Sprites::Register(kShieldSprite, 64, 64, PaintShield);
        Sprites::Register(kRingSprite, 96, 96, PaintRing);
        Sprites::Register(kBeeSprite, 64, 64, PaintBeeSprite);
        Sprites::Register(kPollenSprite, 32, 32, PaintPollen);
        return true;
    }();
    (void)registered;
}

// A looping system on its own object, built stopped: the power-up plays it.
engine::ParticleSystem& MakeSystem(GameObject& parent, const char* name, ParticleSettings settings, engine::Vector2 at) {
    // `settings` is a by-value copy, so these two flags override whatever a preset holds without
    // changing the caller's object.
    settings.looping = true;
    settings.playOnAwake = false;
    GameObject& object = engine::UiFactory::MakeObject(parent, name, {10, 10}, at);
    return object.AddComponent<engine::ParticleSystem>(settings);
}

ParticleSettings Rain() {
    ParticleSettings s;
    s.duration = 1.0f;
    s.startLifetime = {0.9f, 1.3f};
    s.startSpeed = {-2000.0f, -1500.0f};  // down the screen
    s.startSize = {46.0f, 70.0f};
    s.startColor = Color::Bytes(200, 230, 255, 210);
    // At 110 a second and at most 1.3 seconds of life about 143 streaks are alive together, within
    // the cap of 200. Raise the cap along with the rate or the lifetime.
    s.rateOverTime = 110;
    s.shape = engine::EmitterShape::Cone;
    s.radius = 640;
    s.angle = 6;
    s.colorOverLifetimeEnd = Color::White().WithAlpha(0.35f);
    s.sprite = kRainSprite;
    s.maxParticles = 200;
    return s;
}

ParticleSettings Clouds() {
    ParticleSettings s;
    s.duration = 2.0f;
    s.startLifetime = {3.0f, 4.0f};
    s.startSpeed = {20.0f, 60.0f};
    s.startSize = {260.0f, 380.0f};
    s.startColor = Color::Bytes(226, 236, 250, 200);
    s.rateOverTime = 3;
    // The burst gives cloud cover at once; at three a second the rate alone would need more than a
    // second and a half for five clouds.
    s.bursts = {{0.0f, 5}};
    s.shape = engine::EmitterShape::Cone;
    s.radius = 560;
    s.angle = 80;
    s.colorOverLifetimeEnd = Color::White().WithAlpha(0.0f);
    s.sprite = kCloudSprite;
    s.maxParticles = 24;
    return s;
}

ParticleSettings Shields() {
    ParticleSettings s;
    s.duration = 1.0f;
    s.startLifetime = {1.6f, 2.6f};
    s.startSpeed = {300.0f, 520.0f};
    s.startSize = {52.0f, 80.0f};
    s.startColor = Color::White();
    // Pulls against the upward launch without turning it round: over the longest life of 2.6
    // seconds it takes off 156, so even a shield that starts at 300 is still rising when it fades.
    s.gravity = {0, -60};
    s.rateOverTime = 18;
    s.shape = engine::EmitterShape::Cone;
    s.radius = 520;
    s.angle = 12;
    s.colorOverLifetimeEnd = Color::White().WithAlpha(0.0f);
    s.sizeOverLifetimeEnd = 0.6f;
    s.sprite = kShieldSprite;
    s.maxParticles = 80;
    return s;
}

ParticleSettings Rings() {
    ParticleSettings s;
    s.duration = 1.0f;
    s.startLifetime = {1.0f, 1.6f};
    s.startSpeed = {10.0f, 40.0f};
    s.startSize = {60.0f, 120.0f};
    s.startColor = Color::White();
    s.rateOverTime = 6;
    s.shape = engine::EmitterShape::Circle;
    s.radius = 420;
    s.colorOverLifetimeEnd = Color::White().WithAlpha(0.0f);
    // Rings grow from 0.4 to 2.2 times their start size while they fade out, so one that starts at
    // 60 goes from 24 to 132.
    s.sizeOverLifetimeStart = 0.4f;
    s.sizeOverLifetimeEnd = 2.2f;
    s.sprite = kRingSprite;
    s.maxParticles = 24;
    return s;
}

ParticleSettings Bees() {
    ParticleSettings s;
    s.duration = 2.0f;
    s.startLifetime = {2.2f, 3.4f};
    s.startSpeed = {90.0f, 220.0f};
    s.startSize = {54.0f, 78.0f};
    s.startColor = Color::White();
    s.gravity = {0, 30};
    s.rateOverTime = 7;
    s.bursts = {{0.0f, 8}};
    s.shape = engine::EmitterShape::Circle;
    s.radius = 420;
    s.colorOverLifetimeStart = Color::White();
    s.colorOverLifetimeEnd = Color::White().WithAlpha(0.0f);
    s.sprite = kBeeSprite;
    // The steady rate keeps at most about 7 x 3.4 = 24 bees alive, which leaves 16 places under
    // this cap for bursts of eight.
    s.maxParticles = 40;
    return s;
}

ParticleSettings Pollen() {
    ParticleSettings s;
    s.duration = 1.0f;
    s.startLifetime = {1.0f, 1.8f};
    s.startSpeed = {30.0f, 120.0f};
    s.startSize = {16.0f, 30.0f};
    s.startColor = Color::White();
    s.gravity = {0, 50};
    s.rateOverTime = 40;
    s.shape = engine::EmitterShape::Circle;
    s.radius = 440;
    s.colorOverLifetimeEnd = Color::White().WithAlpha(0.0f);
    s.sizeOverLifetimeEnd = 0.3f;
    s.sprite = kPollenSprite;
    // The rate needs up to 40 x 1.8 = 72 places, so the cap does not thin the pollen out.
    s.maxParticles = 90;
    return s;
}

// Completes one effect around an already built main system. TParticle has to be a component with a
// `particle` member that accepts the system, and `powerUpParticle` has to accept a TParticle.
template <class TParticle>
void AddEffect(GameObject& layer, const char* name, PowerUpViewManager& manager, engine::ParticleSystem& main,
               const char* childName, const ParticleSettings& child, engine::Vector2 childAt) {
    GameObject& holder = main.gameObject();
    // Replaces the name given by MakeSystem, so the object called "Rain" ends up as
    // "MiracleRainFx".
    holder.SetName(name);
    MakeSystem(holder, childName, child, childAt);
    // The component sits on the layer and not on the holder, so switching the holder off does not
    // switch the component off.
    TParticle& particle = layer.AddComponent<TParticle>();
    particle.particle = main;
    // The list keeps the order of the calls in BuildPowerUpParticles: rain, shields, bees. Code
    // that picks effects by position depends on that order.
    manager.powerUpParticle.emplace_back(particle);
    holder.SetActive(false);
}

}  // namespace

void BuildPowerUpParticles(GameObject& layer, PowerUpViewManager& manager) {
    RegisterSprites();
    // Positions are on the 1080 x 1920 canvas, from its centre.
    AddEffect<MiracleRainParticle>(layer, "MiracleRainFx", manager, MakeSystem(layer, "Rain", Rain(), {0, 980}), "Clouds", Clouds(),
                                   {0, -250});
    // The child's position counts from its holder, so 760 above a holder at -760 puts the rings at
    // the centre of the canvas.
    AddEffect<AntibugParticle>(layer, "AntiBugFx", manager, MakeSystem(layer, "Shields", Shields(), {0, -760}), "Rings", Rings(),
                               {0, 760});
    AddEffect<BeLikeBeeParticle>(layer, "BeLikeBeeFx", manager, MakeSystem(layer, "Bees", Bees(), {0, 80}), "Pollen", Pollen(), {0, 0});
}

}  // namespace content::looks
