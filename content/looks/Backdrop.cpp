#include "content/looks/Backdrop.h"

#include <string>

#include "content/hud/HudLook.h"
#include "content/looks/BackdropLooks.h"
#include "content/looks/NightShade.h"
#include "engine/core/World.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "framework/GameSetting.h"
#include "shell/BackGroundItem.h"
#include "shell/BackgroundController.h"
#include "shell/CloudItemMoved.h"
#include "shell/GradientController.h"
#include "shell/ThemeController.h"

namespace content::looks {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::UiFactory;
using engine::Vector2;

// The hill strip: tiles a band high, overlapping so each band's solid foot covers the sky of the one
// below it; only the highest ridge shows, above the board's highest row. Everything lower is under
// the rows, so the strip holds no more tiles than its recycling needs (each costs a draw a frame).
constexpr Vector2 kHillTile{1080, 540};
constexpr float kHillPitch = 380.0f;
constexpr float kTopHillY = 250.0f;
constexpr int kHillTiles = 2;  // the one that shows and the one under it, for the recycling
constexpr float kSkyWindowHeight = 640.0f;
constexpr Color kMoonlight = Color::Bytes(12, 20, 70, 118);

bool Night() { return GameSetting::CurrentTheme() == ThemeController::kNight; }

const engine::Sprite* Sprite(const char* name) { return engine::Sprites::Find(name); }

Image& Picture(GameObject& parent, std::string name, const char* sprite, Vector2 size, Vector2 at, Color tint = Color::White()) {
    Image& image = UiFactory::MakeImage(parent, std::move(name), size, tint, Sprite(sprite), at);
    image.SetRaycastTarget(false);
    return image;
}

GameObject& Layer(GameObject& parent, std::string name) {
    GameObject& layer = UiFactory::MakeObject(parent, std::move(name));
    UiFactory::Stretch(static_cast<engine::RectTransform&>(layer.transform()));
    return layer;
}

void Cloud(GameObject& parent, int index, Vector2 at, float width, float xMin, float xMax, float speed, Color tint) {
    Image& cloud = Picture(parent, "Cloud" + std::to_string(index), hud::kCloudSprite, {width, width / 2}, at, tint);
    auto& drift = cloud.gameObject().AddComponent<CloudItemMoved>();
    drift.xMin = xMin;
    drift.xMax = xMax;
    drift.moveSpeed = speed;
}

BackGroundItem& Hills(GameObject& parent, const char* sprite) {
    GameObject& strip = Layer(parent, "Hills");
    for (int i = kHillTiles - 1; i >= 0; --i) {  // lowest first: the strip's tiles go bottom to top
        Picture(strip, "Tile" + std::to_string(kHillTiles - 1 - i), sprite, kHillTile,
                {0, kTopHillY - kHillPitch * static_cast<float>(i)});
    }
    auto& item = strip.AddComponent<BackGroundItem>();
    item.backgroundSize = kHillPitch;
    item.distanceUp = 1.0f;  // world units: the highest tile stays above the board's centre
    return item;
}

GameObject& DayArt(GameObject& root, BackdropParts& parts) {
    GameObject& day = Layer(root, "Day");
    Picture(day, "Sun", hud::kSunSprite, {260, 260}, {330, 640});
    GameObject& clouds = Layer(day, "Clouds");
    Cloud(clouds, 0, {-260, 690}, 330, -430, 60, 16.0f, Color::White());
    Cloud(clouds, 1, {220, 540}, 250, 20, 430, 11.0f, Color::White().WithAlpha(0.92f));
    Cloud(clouds, 2, {-60, 420}, 200, -380, 330, 8.0f, Color::White().WithAlpha(0.85f));
    parts.dayHills = &Hills(day, kHillsDaySprite);
    return day;
}

GameObject& NightArt(GameObject& root, BackdropParts& parts) {
    GameObject& night = Layer(root, "Night");
    Picture(night, "Stars", kStarsSprite, {1080, 720}, {0, 480});  // the sky the highest row leaves open
    Picture(night, "Moon", kMoonSprite, {240, 240}, {-300, 620});
    GameObject& clouds = Layer(night, "Clouds");
    const Color dim = Color::Bytes(92, 104, 156).WithAlpha(0.55f);
    Cloud(clouds, 0, {200, 660}, 300, -120, 430, 9.0f, dim);
    Cloud(clouds, 1, {-180, 470}, 220, -420, 200, 6.0f, dim);
    parts.nightHills = &Hills(night, kHillsNightSprite);
    return night;
}

}  // namespace

BackdropParts BuildBackdrop(GameObject& canvas) {
    hud::RegisterHudSprites();
    RegisterBackdropLooks();
    BackdropParts parts;
    GameObject& root = Layer(canvas, "Backdrop");
    parts.root = &root;
    Image& sky = Picture(root, "Sky", Night() ? kSkyNightSprite : kSkyDaySprite, {0, 0}, {0, 0});
    UiFactory::Stretch(*sky.rectTransform());
    auto& gradient = root.AddComponent<GradientController>();
    gradient.gradientImage = sky;
    gradient.dayGradient = Sprite(kSkyDaySprite);
    gradient.nightGradient = Sprite(kSkyNightSprite);
    auto& art = root.AddComponent<BackgroundController>();
    art.dayObject = DayArt(root, parts);
    art.nightObject = NightArt(root, parts);
    return parts;
}

void BuildBoardShade(GameObject& canvas, float hudHeight) {
    RegisterBackdropLooks();
    GameObject& holder = Layer(canvas, "BoardShade");
    static_cast<engine::RectTransform&>(holder.transform()).SetOffsetMax({0, -hudHeight + 30});
    // A flat tint: the cheapest translucent layer to draw over the whole board.
    Image& shade = UiFactory::MakeImage(holder, "Night", {0, 0}, kMoonlight);
    shade.SetRaycastTarget(false);
    UiFactory::Stretch(*shade.rectTransform());
    shade.gameObject().SetActive(Night());
    holder.AddComponent<NightShade>().shade = shade.gameObject();
}

void BuildSkyWindow(GameObject& root) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta({1080, kSkyWindowHeight});
}

}  // namespace content::looks
