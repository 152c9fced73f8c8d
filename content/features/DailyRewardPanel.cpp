// The 14-day panel of the game scene: a card with four rows of day cells (days 7 and 14 twice as
// wide, holding a wrapped gift box), and the plain and the doubled claim buttons.

#include <array>
#include <string>

#include "content/features/DailyRewardLook.h"
#include "content/features/FeatureLook.h"
#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "features/daily/DailyRewardManager.h"
#include "features/daily/ItemDaily.h"

namespace content::features {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::UiFactory;
using engine::Vector2;

constexpr Vector2 kCell{210, 250};
constexpr Vector2 kBigCell{440, 250};
// Columns are 230 apart for cells 210 wide, leaving gaps of 20; rows are 280 apart for cells 250
// high, leaving 30. A big cell replaces the last two columns: its centre is (115 + 345) / 2 = 230
// and its width 230 + 210 = 440. A change to one of these numbers has to be carried into the
// others and into BuildGrid.
constexpr float kColumns[] = {-345, -115, 115, 345};
constexpr float kRows[] = {440, 160, -120, -400};
constexpr Color kOpened = Color::Bytes(206, 238, 176);
constexpr Color kBigOpened = Color::Bytes(255, 232, 160);
constexpr Color kFrameGold = Color::Bytes(248, 190, 40);
// Positions inside the frame stay in unscaled units, because the scale is put on the card itself.
// The 1000 by 1560 card ends up 880 by about 1373.
constexpr float kFrameScale = 0.88f;
constexpr Vector2 kFrameLift{0, 56};

// Sliced drawing keeps the rounded corners at their own size when a 96 by 96 sprite is stretched
// over a cell. Raycasts are off so that the decoration does not catch a tap meant for the cell's
// own Image and Button.
Image& Plate(GameObject& parent, const char* name, Vector2 size, const char* sprite, Color tint) {
    Image& image = UiFactory::MakeImage(parent, name, size, tint, engine::Sprites::Find(sprite));
    image.SetType(engine::ImageType::Sliced);
    image.SetRaycastTarget(false);
    return image;
}

Image& Picture(GameObject& parent, const char* name, Vector2 size, const char* sprite, Vector2 at) {
    Image& image = UiFactory::MakeImage(parent, name, size, Color::White(), engine::Sprites::Find(sprite), at);
    image.SetRaycastTarget(false);
    return image;
}

// The text starts empty. BigCell fills its Value at once, while the day captions and the small
// cells' values stay blank here.
Text& Label(GameObject& parent, const char* name, int size, Vector2 box, Vector2 at, Color color) {
    Text& text = UiFactory::MakeText(parent, name, "", size, box, color, engine::TextAnchor::MiddleCenter, at);
    text.SetBold(true);
    return text;
}

// The claimed frame, with its tick badge in the top-right corner.
void ClaimedFrame(GameObject& cell, Vector2 size) {
    GameObject& frame = Plate(cell, "Claimed", size, kDayFrameSprite, kFrameGold).gameObject();
    // The tick is a child of the ring, so hiding the ring hides the badge too. Its centre lies 20
    // inside the corner: {85, 105} on a small cell.
    Picture(frame, "Tick", {60, 60}, kDayTickSprite, {size.x / 2 - 20, size.y / 2 - 20});
}

// `day` counts from 0 but the object name counts from 1, so day 0 becomes "Day1". The root holds
// the opened tint, and the covers are separate children laid over it.
GameObject& CellRoot(GameObject& grid, DailyRewardManager& panel, int day, Vector2 size, Vector2 at, Color opened) {
    Image& root = UiFactory::MakeImage(grid, "Day" + std::to_string(day + 1), size, opened, engine::Sprites::Find(kDayPlateSprite), at);
    root.SetType(engine::ImageType::Sliced);
    GameObject& cell = root.gameObject();
    cell.AddComponent<ItemDaily>();
    engine::Ref<GameObject> self(cell);
    engine::Ref<DailyRewardManager> owner(panel);
    // The panel is looked up through its Ref at the moment of the click, so a click that comes
    // after the panel is gone does nothing.
    cell.AddComponent<engine::Button>().onClick.AddListener([self, owner] {
        if (DailyRewardManager* live = owner.Get()) live->OnClickItemDaily(self.Get());
    });
    return cell;
}

void SmallCell(GameObject& grid, DailyRewardManager& panel, int day, Vector2 at) {
    GameObject& cell = CellRoot(grid, panel, day, kCell, at, kOpened);
    Image& glow = Picture(cell, "Glow", {200, 200}, popups::kGlowSprite, {0, 0});
    glow.SetColor(popups::palette::Glow.WithAlpha(0.55f));
    // This cover spans the whole cell. In BigCell the cover is a 200 by 200 gift box, and what it
    // hides sits under one "Open" object that can be switched as a unit.
    Plate(cell, "Cover", kCell, kDayCoverSprite, Color::White());
    ClaimedFrame(cell, kCell);
    Label(cell, "DayText", 32, {200, 44}, {0, 95}, popups::palette::SoftInk);
    Picture(cell, "Icon", {112, 112}, popups::kCoinSprite, {0, 8});
    Label(cell, "Value", 40, {200, 52}, {0, -88}, popups::palette::Ink);
}

void BigCell(GameObject& grid, DailyRewardManager& panel, int day, Vector2 at, const char* value) {
    GameObject& cell = CellRoot(grid, panel, day, kBigCell, at, kBigOpened);
    GameObject& open = UiFactory::MakeObject(cell, "Open", kBigCell);
    Image& glow = Picture(open, "Glow", {260, 260}, popups::kGlowSprite, {0, -5});
    glow.SetColor(popups::palette::Glow);
    Picture(open, "Seed", {150, 150}, kSeedSprite, {0, 0});
    Label(open, "Value", 40, {400, 52}, {0, -92}, popups::palette::Ink).SetText(value);
    Picture(cell, "Cover", {200, 200}, kGiftBoxSprite, {0, -12});
    Label(cell, "DayText", 34, {400, 44}, {0, 96}, popups::palette::SoftInk);
    ClaimedFrame(cell, kBigCell);
}

void BuildGrid(GameObject& frame, DailyRewardManager& panel) {
    GameObject& grid = UiFactory::MakeObject(frame, "Grid", {980, 1160}, {0, -10});
    panel.grid = grid;
    int day = 0;
    for (int row = 0; row < 4; ++row) {
        // Days run in reading order: row 0 holds days 1 to 4, row 1 days 5 and 6 and the big day
        // 7, row 2 days 8 to 11, row 3 days 12 and 13 and the big day 14. That gives 4 + 3 + 4 + 3
        // = 14 cells, the length of the DailyGifts list.
        const bool bigRow = row == 1 || row == 3;
        for (int column = 0; column < (bigRow ? 2 : 4); ++column) SmallCell(grid, panel, day++, {kColumns[column], kRows[row]});
        if (bigRow) BigCell(grid, panel, day++, {230, kRows[row]}, row == 1 ? "Olly seed" : "C-Pain seed");
    }
}

// Gold sparkles rising around today's cell for as long as the panel is up.
engine::Prefab TodayParticle() {
    return {"DailyParticle", [](GameObject& root) {
                engine::ParticleSettings look;
                look.looping = true;
                look.duration = 1.0f;
                look.startLifetime = {0.8f, 1.3f};
                look.startSpeed = {30.0f, 70.0f};
                look.startSize = {14.0f, 30.0f};
                look.sprite = popups::kGlowSprite;
                look.startColor = popups::palette::Glow;
                // y grows upwards in the panel, so this pull speeds the sparks up instead of
                // bringing them back down, while their colour fades to zero alpha.
                look.gravity = {0, 40};
                look.rateOverTime = 10;
                look.shape = engine::EmitterShape::Circle;
                look.radius = 120;
                look.colorOverLifetimeEnd = Color::White().WithAlpha(0);
                root.AddComponent<engine::ParticleSystem>(look);
            }};
}

void BuildButtons(GameObject& frame, DailyRewardManager& panel) {
    // The handler reads btnClaim when it is clicked, not when it is made, because the field is
    // filled only after the button has been returned. The x2 button below depends on the same
    // order.
    popups::KitButton claim = popups::MakePrimaryButton(
        frame, "Claim", {-235, -640}, {Callback<>(panel, [&panel] { panel.OnClaim(panel.btnClaim.Get()); }), popups::kSilent}, {380, 140},
        "ClaimButton");
    panel.btnClaim = claim.button.gameObject();
    popups::KitButton x2 = popups::MakeVideoButton(
        frame, "Claim x2", {205, -640}, {Callback<>(panel, [&panel] { panel.OnClaimX2(panel.btnClaimX2.Get()); })}, {460, 140},
        "ClaimX2Button");
    panel.btnClaimX2 = x2.button.gameObject();
}

}  // namespace

DailyRewardManager& BuildDailyRewardPanel(GameObject& parent) {
    // Both sets are registered ahead of the Sprites::Find calls below: the power-up icons come
    // from the first, the plates, gift box and seed from the second. Repeated calls are cheap,
    // since both bodies run once.
    RegisterFeatureSprites();
    RegisterDailyRewardSprites();
    GameObject& root = UiFactory::MakeSortingCanvas(parent, "DailyReward", "PanelPopup", 20);
    DailyRewardManager& panel = root.AddComponent<DailyRewardManager>();
    Image& dim = UiFactory::MakeImage(root, "BgAlpha", {1080, 1920}, Color(0.04f, 0.08f, 0.02f, 0.72f));
    UiFactory::Stretch(*dim.rectTransform());
    panel.bgAlpha = dim;
    GameObject& frame = popups::MakeFrame(root, {1000, 1560}, kFrameLift);
    // Drawn a little smaller and higher than the full card, so that the whole card (claim buttons
    // included) stays clear of the banner along the bottom and the title of the coin bar at the top.
    for (engine::Transform* card : {&frame.transform(), root.transform().Find("FrameShadow")}) {
        // The shadow is looked up by name beside the frame and can be missing. It needs the same
        // scale as the card, or it would stick out around it.
        if (card != nullptr) card->SetLocalScale({kFrameScale, kFrameScale, 1});
    }
    popups::MakeTitle(frame, "Daily Reward");
    popups::MakeBodyText(frame, "A new gift every day!", {0, 640}, {860, 100});
    BuildGrid(frame, panel);
    BuildButtons(frame, panel);

    panel.dailyRewardData = DailyGifts();
    // A positional list: coin, Be Like Bee, Miracle Rain, Anti Bug, seed. Nothing but the position
    // tells which gift an icon belongs to, so keep the order.
    panel.iconValue = {engine::Sprites::Find(popups::kCoinSprite), engine::Sprites::Find("PowerUp_BeLikeBee"),
                       engine::Sprites::Find("PowerUp_MiracleRain"), engine::Sprites::Find("PowerUp_AntiBug"),
                       engine::Sprites::Find(kSeedSprite)};
    panel.bgLockBooster = engine::Sprites::Find(kLockBoosterSprite);
    panel.bgClaimX2Off = engine::Sprites::Find(kClaimX2OffSprite);
    panel.colorTextUnlocked = Color::Bytes(46, 120, 30);
    panel.dailyParticle = TodayParticle();
    root.SetActive(false);
    return panel;
}

}  // namespace content::features
