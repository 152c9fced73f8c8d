#include "content/tabs/SpecialTreeTab.h"

#include <string>

#include "board/PlantButton.h"
#include "board/SpecialTreeViewItem.h"
#include "board/SpecialTreeViewManager.h"
#include "content/hud/HudLook.h"
#include "content/popups/PopupLook.h"
#include "content/tabs/SpecialTabLook.h"
#include "engine/core/Core.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"

namespace content::tabs {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::UiFactory;
using engine::Vector2;

constexpr float kRowWidth = 960.0f;
constexpr float kRowHeight = 200.0f;
// Lilac rows tell the special trees apart from the tree tab's cream ones.
constexpr Color kEvenRow = Color::Bytes(246, 240, 255);
constexpr Color kOddRow = Color::Bytes(232, 222, 248);
constexpr Color kHighlightRow = Color::Bytes(255, 236, 140);
constexpr Color kWhite = Color::White();
constexpr Color kMaxInk = Color::Bytes(150, 92, 20);
constexpr Color kWell = Color::Bytes(104, 70, 44);

RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

Text& Label(GameObject& parent, std::string name, std::string text, int size, Vector2 box, Vector2 at, Color colour,
            engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    Text& label = UiFactory::MakeText(parent, std::move(name), std::move(text), size, box, colour, alignment, at);
    label.SetBold(true);
    label.SetRaycastTarget(false);
    return label;
}

Image& Picture(GameObject& parent, std::string name, const char* sprite, Vector2 size, Vector2 at) {
    Image& image = UiFactory::MakeImage(parent, std::move(name), size, kWhite, engine::Sprites::Find(sprite), at);
    image.SetRaycastTarget(false);
    return image;
}

// A sliced tile button; `action` and then `sound` run on a tap while the row lives.
template <class Owner>
engine::Button& TileButton(GameObject& parent, std::string name, Vector2 size, Vector2 at, const char* sprite, Color tint,
                           Owner& owner, void (Owner::*action)(), void (Owner::*sound)() = nullptr) {
    Image& body = UiFactory::MakeImage(parent, std::move(name), size, tint, engine::Sprites::Find(sprite), at);
    body.SetType(engine::ImageType::Sliced);
    engine::Button& button = body.gameObject().AddComponent<engine::Button>();
    button.onClick.AddSceneListener([ref = engine::Ref<Owner>(owner), action, sound] {
        Owner* live = ref.Get();
        if (live == nullptr) return;
        (live->*action)();
        if (sound != nullptr) (live->*sound)();
    });
    return button;
}

void BuildUpgradeButton(GameObject& row, SpecialTreeViewItem& item) {
    engine::Button& button = TileButton(row, "UpgradeButton", {290, 150}, {310, 0}, hud::kTabActiveSprite, kWhite, item,
                                        &SpecialTreeViewItem::OnUpgrade, &SpecialTreeViewItem::PlaySoundButtonUpgrade);
    GameObject& body = button.gameObject();
    item.upgradeButton = button;
    item.upgradeTittleText = Label(body, "Title", "Upgrade", 38, {270, 50}, {0, 34}, kWhite);
    item.coinIcon = Picture(body, "Coin", popups::kCoinSprite, {52, 52}, {-86, -26});
    item.upgradeText = Label(body, "Price", "0", 40, {200, 54}, {30, -26}, kWhite);
}

// The plant button carries the information button on its corner: shown while cards are missing, it
// opens the popup that says where cards come from.
void BuildPlantButton(GameObject& row, SpecialTreeViewItem& item) {
    engine::Button& button = TileButton(row, "PlantButton", {290, 150}, {310, 0}, hud::kTabActiveSprite, kWhite, item,
                                        &SpecialTreeViewItem::OnPlantButtonClick, &SpecialTreeViewItem::PlaySoundButtonClick);
    GameObject& body = button.gameObject();
    PlantButton& widget = body.AddComponent<PlantButton>();
    widget.thisImage = *body.GetComponent<Image>();
    widget.plantTittleText = Label(body, "Title", "Plant", 38, {270, 50}, {0, 34}, kWhite);
    widget.coinIcon = Picture(body, "Coin", popups::kCoinSprite, {52, 52}, {-86, -26});
    widget.plantCostText = Label(body, "Price", "0", 40, {200, 54}, {30, -26}, kWhite);
    widget.unlockLevelText = Label(body, "Centre", "Plant", 42, {270, 130}, {0, 0}, kWhite);
    widget.canUnlockColor = kWhite;
    widget.canNotUnlockColor = Color::Bytes(250, 246, 238);
    widget.plantWithCostZeroSprite = engine::Sprites::Find(hud::kTabActiveSprite);
    widget.plantWithCostNotEqualZeroSprite = engine::Sprites::Find(hud::kTabActiveSprite);
    engine::Button& info = TileButton(body, "InformationButton", {84, 84}, {128, 62}, hud::kRoundButtonSprite, kWhite, widget,
                                      &PlantButton::OnInformationButtonClick, &PlantButton::PlaySoundButtonClick);
    Label(info.gameObject(), "Label", "i", 54, {80, 80}, {0, 2}, kWhite);
    info.gameObject().SetActive(false);
    widget.informationButton = info.gameObject();
    item.plantButton = button;
    item.plantButtonScript = widget;
}

void BuildVideoButton(GameObject& row, SpecialTreeViewItem& item) {
    engine::Button& skip = TileButton(row, "WatchVideoButton", {290, 150}, {310, 0}, popups::kButtonSprite,
                                      popups::palette::VideoButton, item, &SpecialTreeViewItem::OnWatchVideo,
                                      &SpecialTreeViewItem::PlaySoundButtonClick);
    Picture(skip.gameObject(), "Play", popups::kPlayVideoSprite, {70, 70}, {-90, 0});
    Label(skip.gameObject(), "Label", "Skip", 44, {170, 80}, {40, 0}, kWhite);
    item.watchVideoButton = skip;
}

void BuildX10Button(GameObject& row, SpecialTreeViewItem& item) {
    engine::Button& button = TileButton(row, "X10Button", {150, 150}, {90, 0}, hud::kTabActiveSprite, kWhite, item,
                                        &SpecialTreeViewItem::OnUpgradeX10, &SpecialTreeViewItem::PlaySoundButtonX10);
    item.upgradeMultiTittle = Label(button.gameObject(), "Title", "x10", 40, {140, 50}, {0, 30}, kWhite);
    item.upgradeMultiText = Label(button.gameObject(), "Price", "0", 30, {140, 44}, {0, -28}, kWhite);
    item.x10Button = button;
    button.gameObject().SetActive(false);
}

void BuildMaxBadge(GameObject& row, SpecialTreeViewItem& item) {
    Image& badge = Picture(row, "MaxUpgrade", kMaxBadgeSprite, {290, 150}, {310, 0});
    badge.SetType(engine::ImageType::Sliced);
    Label(badge.gameObject(), "Label", "MAX", 52, {270, 130}, {0, 0}, kMaxInk);
    badge.gameObject().SetActive(false);
    item.maxUpgradeObj = badge.gameObject();
}

// The middle of the row: name, then either the level and income (a species with a generation), the
// seed line (a gift not planted yet) or the cards and what unlocks it (a locked special species).
void BuildTexts(GameObject& root, SpecialTreeViewItem& item) {
    using engine::TextAnchor;
    item.nameText = Label(root, "Name", "", 44, {380, 56}, {-90, 54}, popups::palette::Ink, TextAnchor::MiddleLeft);
    item.levelText = Label(root, "Level", "", 36, {380, 48}, {-90, 2}, popups::palette::SoftInk, TextAnchor::MiddleLeft);
    item.giftTreeSeedLockedText =
        Label(root, "GiftSeed", "A gift: plant it for free", 30, {440, 48}, {-60, 2}, popups::palette::SoftInk, TextAnchor::MiddleLeft);
    GameObject& dps = UiFactory::MakeObject(root, "DpsContainer", {380, 48}, {-90, -50});
    Picture(dps, "Coin", popups::kCoinSprite, {44, 44}, {-168, 0});
    item.dpsText = Label(dps, "Dps", "", 36, {330, 48}, {25, 0}, popups::palette::Ink, TextAnchor::MiddleLeft);
    item.dpsContainer = dps;
    // The cards and, on a dark well drawn before it, the line saying how many unlock the species (its
    // number is light, so it needs the dark behind it). The well goes with the card icon: both show
    // exactly on locked special rows.
    GameObject& card = UiFactory::MakeObject(root, "CardIcon", {160, 70}, {-200, -52});
    Image& well = UiFactory::MakeImage(card, "Well", {444, 44}, kWell, engine::Sprites::Find(popups::kInsetSprite), {134, 56});
    well.SetType(engine::ImageType::Sliced);
    well.SetRaycastTarget(false);
    Picture(card, "Card", kCardSprite, {50, 66}, {-55, 0});
    item.cardText = Label(card, "Count", "0", 40, {100, 56}, {30, 0}, popups::palette::Ink, TextAnchor::MiddleLeft);
    item.cardIcon = card;
    item.descriptionlockedText = Label(root, "Description", "", 28, {440, 44}, {-52, 4}, popups::palette::Cream, TextAnchor::MiddleLeft);
}

void BuildRow(GameObject& root) {
    RectTransform& rect = RectOf(root);
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetSizeDelta({kRowWidth, kRowHeight});
    SpecialTreeViewItem& item = root.AddComponent<SpecialTreeViewItem>();
    Image& background = UiFactory::MakeImage(root, "Background", {kRowWidth - 10, kRowHeight - 10}, kEvenRow,
                                             engine::Sprites::Find(popups::kInsetSprite));
    background.SetType(engine::ImageType::Sliced);
    background.SetRaycastTarget(false);
    item.thisImage = background;
    item.icon = Picture(root, "Icon", kUnknownTreeSprite, {160, 160}, {-380, 0});
    BuildTexts(root, item);
    BuildUpgradeButton(root, item);
    BuildPlantButton(root, item);
    BuildVideoButton(root, item);
    BuildX10Button(root, item);
    BuildMaxBadge(root, item);
    item.canUpgradeSprite = engine::Sprites::Find(hud::kTabActiveSprite);
    item.cannotUpgradeSprite = engine::Sprites::Find(hud::kTabInactiveSprite);
    item.canUnlockAndPlantNewSprite = engine::Sprites::Find(hud::kTabActiveSprite);
    item.canNotUnlockAndPlantNewSprite = engine::Sprites::Find(hud::kTabInactiveSprite);
    item.lockedAndDontHaveCardSprite = engine::Sprites::Find(kUnknownTreeSprite);
    item.hightLightColor = kHighlightRow;
}

}  // namespace

GameObject& BuildSpecialTreeTab(GameObject& panelBody) {
    hud::RegisterHudSprites();
    RegisterSpecialTabSprites();
    const Vector2 size = RectOf(panelBody).sizeDelta();
    Image& window = UiFactory::MakeImage(panelBody, "SpecialTreeList", size, Color(1, 1, 1, 0));
    window.gameObject().AddComponent<engine::RectMask>();
    GameObject& rows = UiFactory::MakeObject(window.gameObject(), "Rows", {size.x, 0});
    RectTransform& content = RectOf(rows);
    content.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetAnchoredPosition({0, 0});
    engine::ScrollRect& scroll = window.gameObject().AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::MovementType::Clamped);
    // Rows whose centre leaves the window by more than a row are switched off.
    GameObject& top = UiFactory::MakeObject(window.gameObject(), "TopHidePos", {10, 10}, {0, size.y / 2 + kRowHeight});
    GameObject& bottom = UiFactory::MakeObject(window.gameObject(), "BottomHidePos", {10, 10}, {0, -size.y / 2 - kRowHeight});
    SpecialTreeViewManager& manager = window.gameObject().AddComponent<SpecialTreeViewManager>();
    manager.specialTreeViewPrefab = engine::Prefab{"SpecialTreeViewItem", BuildRow};
    manager.content = content;
    manager.scrollRect = scroll;
    manager.evenColor = kEvenRow;
    manager.oddColor = kOddRow;
    manager.topHidePos = top.transform();
    manager.bottomHidePos = bottom.transform();
    return window.gameObject();
}

}  // namespace content::tabs
