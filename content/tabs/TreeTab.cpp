#include "content/tabs/TreeTab.h"

#include <string>

#include "board/PlantButton.h"
#include "board/TreeViewItem.h"
#include "board/TreeViewManager.h"
#include "content/hud/HudLook.h"
#include "content/popups/PopupLook.h"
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
constexpr Color kEvenRow = Color::Bytes(255, 247, 226);
constexpr Color kOddRow = Color::Bytes(246, 230, 196);
constexpr Color kHighlightRow = Color::Bytes(255, 236, 140);
constexpr Color kWhite = Color::White();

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

// A sliced tile button of the row; `action` runs on a tap while the row lives.
engine::Button& RowButton(GameObject& row, std::string name, Vector2 size, Vector2 at, const char* sprite, Color tint,
                          TreeViewItem& item, void (TreeViewItem::*action)()) {
    Image& body = UiFactory::MakeImage(row, std::move(name), size, tint, engine::Sprites::Find(sprite), at);
    body.SetType(engine::ImageType::Sliced);
    engine::Button& button = body.gameObject().AddComponent<engine::Button>();
    button.onClick.AddSceneListener([ref = engine::Ref<TreeViewItem>(item), action] {
        if (TreeViewItem* live = ref.Get()) (live->*action)();
    });
    return button;
}

void BuildUpgradeButton(GameObject& row, TreeViewItem& item) {
    engine::Button& button = RowButton(row, "UpgradeButton", {290, 150}, {310, 0}, hud::kTabActiveSprite, kWhite, item,
                                       &TreeViewItem::OnUpgrade);
    GameObject& body = button.gameObject();
    item.upgradeButton = button;
    item.upgradeTittleText = Label(body, "Title", "Upgrade", 38, {270, 50}, {0, 34}, kWhite);
    item.coinIcon = Picture(body, "Coin", popups::kCoinSprite, {52, 52}, {-86, -26});
    item.upgradeText = Label(body, "Price", "0", 40, {200, 54}, {30, -26}, kWhite);
}

void BuildPlantButton(GameObject& row, TreeViewItem& item) {
    engine::Button& button = RowButton(row, "PlantButton", {290, 150}, {310, 0}, hud::kTabActiveSprite, kWhite, item,
                                       &TreeViewItem::OnPlantButtonClick);
    button.onClick.AddSceneListener([ref = engine::Ref<TreeViewItem>(item)] {
        if (TreeViewItem* live = ref.Get()) live->PlaySoundButtonClick();
    });
    GameObject& body = button.gameObject();
    PlantButton& widget = body.AddComponent<PlantButton>();
    widget.thisImage = *body.GetComponent<Image>();
    widget.plantTittleText = Label(body, "Title", "Plant", 38, {270, 50}, {0, 34}, kWhite);
    widget.coinIcon = Picture(body, "Coin", popups::kCoinSprite, {52, 52}, {-86, -26});
    widget.plantCostText = Label(body, "Price", "0", 40, {200, 54}, {30, -26}, kWhite);
    widget.unlockLevelText = Label(body, "Centre", "Plant", 40, {270, 130}, {0, 0}, kWhite);
    widget.canUnlockColor = kWhite;
    widget.canNotUnlockColor = Color::Bytes(240, 232, 220);
    widget.plantWithCostZeroSprite = engine::Sprites::Find(hud::kTabActiveSprite);
    widget.plantWithCostNotEqualZeroSprite = engine::Sprites::Find(hud::kTabActiveSprite);
    item.plantButton = button;
    item.plantButtonScript = widget;
}

void BuildVideoButtons(GameObject& row, TreeViewItem& item) {
    engine::Button& skip = RowButton(row, "WatchVideoButton", {290, 150}, {310, 0}, popups::kButtonSprite,
                                     popups::palette::VideoButton, item, &TreeViewItem::OnWatchVideo);
    Picture(skip.gameObject(), "Play", popups::kPlayVideoSprite, {70, 70}, {-90, 0});
    Label(skip.gameObject(), "Label", "Skip", 44, {170, 80}, {40, 0}, kWhite);
    item.watchVideoButton = skip;

    engine::Button& unlock = RowButton(row, "UnlockWithVideoButton", {150, 150}, {90, 0}, popups::kButtonSprite,
                                       popups::palette::VideoButton, item, &TreeViewItem::OnWatchVideoToUnlockButtonClick);
    Picture(unlock.gameObject(), "Play", popups::kPlayVideoSprite, {64, 64}, {0, 22});
    item.unlockWithVideoProgressText = Label(unlock.gameObject(), "Progress", "0/3", 32, {140, 40}, {0, -30}, kWhite);
    Image& fill = UiFactory::MakeImage(unlock.gameObject(), "Fill", {120, 10}, kWhite, engine::Sprites::Find(hud::kBarFillSprite),
                                       {0, -58});
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetRaycastTarget(false);
    item.unlockWithVideoProgressImage = fill;
    item.unlockWithVideoButton = unlock;
}

void BuildX10Button(GameObject& row, TreeViewItem& item) {
    engine::Button& button = RowButton(row, "X10Button", {150, 150}, {90, 0}, hud::kTabActiveSprite, kWhite, item,
                                       &TreeViewItem::OnUpgradeX10);
    button.onClick.AddSceneListener([ref = engine::Ref<TreeViewItem>(item)] {
        if (TreeViewItem* live = ref.Get()) live->PlaySoundButtonX10();
    });
    item.upgradeMultiTittle = Label(button.gameObject(), "Title", "x10", 40, {140, 50}, {0, 30}, kWhite);
    item.upgradeMultiText = Label(button.gameObject(), "Price", "0", 30, {140, 44}, {0, -28}, kWhite);
    item.x10Button = button;
    button.gameObject().SetActive(false);
}

void BuildRow(GameObject& root) {
    RectTransform& rect = RectOf(root);
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetSizeDelta({kRowWidth, kRowHeight});
    TreeViewItem& item = root.AddComponent<TreeViewItem>();
    Image& background = UiFactory::MakeImage(root, "Background", {kRowWidth - 10, kRowHeight - 10}, kEvenRow,
                                             engine::Sprites::Find(popups::kInsetSprite));
    background.SetType(engine::ImageType::Sliced);
    background.SetRaycastTarget(false);
    item.thisImage = background;
    item.icon = Picture(root, "Icon", popups::kLeafSprite, {160, 160}, {-380, 0});
    item.nameText = Label(root, "Name", "", 44, {380, 56}, {-90, 54}, popups::palette::Ink, engine::TextAnchor::MiddleLeft);
    item.levelText = Label(root, "Level", "", 36, {380, 48}, {-90, 2}, popups::palette::SoftInk, engine::TextAnchor::MiddleLeft);
    item.levelTextWhenLocked =
        Label(root, "LevelLocked", "Seed", 36, {380, 48}, {-90, 2}, popups::palette::SoftInk, engine::TextAnchor::MiddleLeft);
    Image& dps = Picture(root, "DpsIcon", popups::kCoinSprite, {44, 44}, {-258, -50});
    item.dpsIcon = dps.gameObject();
    item.dpsText = Label(root, "Dps", "", 36, {330, 48}, {-65, -50}, popups::palette::Ink, engine::TextAnchor::MiddleLeft);
    BuildUpgradeButton(root, item);
    BuildPlantButton(root, item);
    BuildVideoButtons(root, item);
    BuildX10Button(root, item);
    item.canUpgradeSprite = engine::Sprites::Find(hud::kTabActiveSprite);
    item.cannotUpgradeSprite = engine::Sprites::Find(hud::kTabInactiveSprite);
    item.canUnlockAndPlantNewSprite = engine::Sprites::Find(hud::kTabActiveSprite);
    item.canNotUnlockAndPlantNewSprite = engine::Sprites::Find(hud::kTabInactiveSprite);
    item.hightLightColor = kHighlightRow;
}

}  // namespace

GameObject& BuildTreeTab(GameObject& panelBody) {
    const Vector2 size = RectOf(panelBody).sizeDelta();
    Image& window = UiFactory::MakeImage(panelBody, "TreeList", size, Color(1, 1, 1, 0));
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
    TreeViewManager& manager = window.gameObject().AddComponent<TreeViewManager>();
    manager.treeViewPrefab = engine::Prefab{"TreeViewItem", BuildRow};
    manager.content = content;
    manager.scrollRect = scroll;
    manager.evenColor = kEvenRow;
    manager.oddColor = kOddRow;
    manager.topHidePos = top.transform();
    manager.bottomHidePos = bottom.transform();
    return window.gameObject();
}

}  // namespace content::tabs
