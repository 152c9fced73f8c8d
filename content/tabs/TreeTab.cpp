/*
 * Builds the ordinary tree list in the same way as the special one: a scroll window, a manager on
 * it, and BuildRow as the row template. Each row gets a TreeViewItem whose fields are filled with
 * the widgets made here, and the buttons call back into that item. Widgets for different states of
 * a tree overlap, and only the x10 button starts hidden; the others are left active for the item
 * to switch. Click sounds for planting and x10 are added here as separate listeners.
 */
#include "content/tabs/TreeTab.h"

#include <string>

#include "board/PlantButton.h"
#include "board/TreeViewItem.h"
#include "board/TreeViewManager.h"
#include "content/hud/HudLook.h"
#include "content/popups/PopupLook.h"
#include "content/tabs/TreeListParts.h"
#include "engine/core/Core.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"

namespace content::tabs {
namespace {

using Parts = TreeListParts;

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::UiFactory;

constexpr float kRowWidth = 960.0f;
// Sets the row's height and, through ScrollList, how far beyond the window a row goes before it is
// hidden.
constexpr float kRowHeight = 200.0f;
constexpr Color kEvenRow = Color::Bytes(255, 247, 226);
constexpr Color kOddRow = Color::Bytes(246, 230, 196);
// The same highlight as in the special tab; only the even and odd colours tell the two lists
// apart.
constexpr Color kHighlightRow = Color::Bytes(255, 236, 140);
constexpr Color kWhite = Color::White();

void BuildPlantButton(GameObject& row, TreeViewItem& item) {
    // No sound is passed, so this listener runs the action alone.
    engine::Button& button = Parts::TileButton(row, "PlantButton", {290, 150}, {310, 0}, hud::kTabActiveSprite, kWhite, item,
                                       &TreeViewItem::OnPlantButtonClick);
    // The sound is a second listener with its own Ref. The pointer is fetched at the time of the
    // tap, so a row that is gone by then is skipped and not called through a dangling reference.
    button.onClick.AddSceneListener([ref = engine::Ref<TreeViewItem>(item)] {
        if (TreeViewItem* live = ref.Get()) live->PlaySoundButtonClick();
    });
    GameObject& body = button.gameObject();
    PlantButton& widget = body.AddComponent<PlantButton>();
    // The Image that TileButton created on this same object, so the widget can change the button's
    // own picture.
    widget.thisImage = *body.GetComponent<Image>();
    widget.plantTittleText = Parts::Label(body, "Title", "Plant", 38, {270, 50}, {0, 34}, kWhite);
    widget.coinIcon = Parts::Picture(body, "Coin", popups::kCoinSprite, {52, 52}, {-86, -26});
    widget.plantCostText = Parts::Label(body, "Price", "0", 40, {200, 54}, {30, -26}, kWhite);
    // Lies across the title, coin and price, so the widget has to show either this line or those
    // three.
    widget.unlockLevelText = Parts::Label(body, "Centre", "Plant", 40, {270, 130}, {0, 0}, kWhite);
    widget.canUnlockColor = kWhite;
    widget.canNotUnlockColor = Color::Bytes(240, 232, 220);
    // Slightly darker than the white used when the tree can be unlocked.
    widget.plantWithCostZeroSprite = engine::Sprites::Find(hud::kTabActiveSprite);
    widget.plantWithCostNotEqualZeroSprite = engine::Sprites::Find(hud::kTabActiveSprite);
    item.plantButton = button;
    item.plantButtonScript = widget;
}

// Makes two video buttons with separate actions: the skip button in the main place at x 310, and
// the unlock button at x 90, where the x10 button also goes. Neither is given a sound.
void BuildVideoButtons(GameObject& row, TreeViewItem& item) {
    engine::Button& skip = Parts::TileButton(row, "WatchVideoButton", {290, 150}, {310, 0}, popups::kButtonSprite,
                                     popups::palette::VideoButton, item, &TreeViewItem::OnWatchVideo);
    Parts::Picture(skip.gameObject(), "Play", popups::kPlayVideoSprite, {70, 70}, {-90, 0});
    Parts::Label(skip.gameObject(), "Label", "Skip", 44, {170, 80}, {40, 0}, kWhite);
    item.watchVideoButton = skip;

    engine::Button& unlock = Parts::TileButton(row, "UnlockWithVideoButton", {150, 150}, {90, 0}, popups::kButtonSprite,
                                       popups::palette::VideoButton, item, &TreeViewItem::OnWatchVideoToUnlockButtonClick);
    // The three parts are stacked to fit the 150 px tile: the picture ends at -10 where the text
    // box begins, and the text ends at -50, 3 px above the bar.
    Parts::Picture(unlock.gameObject(), "Play", popups::kPlayVideoSprite, {64, 64}, {0, 22});
    // The text is a start value; the item keeps the label so that it can write the real progress.
    item.unlockWithVideoProgressText = Parts::Label(unlock.gameObject(), "Progress", "0/3", 32, {140, 40}, {0, -30}, kWhite);
    Image& fill = UiFactory::MakeImage(unlock.gameObject(), "Fill", {120, 10}, kWhite, engine::Sprites::Find(hud::kBarFillSprite),
                                       {0, -58});
    // A filled image shows only a share of its width: at a fill amount of one third, 40 of the 120
    // px are visible. The amount itself is not set here.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetRaycastTarget(false);
    item.unlockWithVideoProgressImage = fill;
    item.unlockWithVideoButton = unlock;
}

void BuildRow(GameObject& root) {
    TreeViewItem& item = root.AddComponent<TreeViewItem>();
    item.thisImage = Parts::RowBackground(root, {kRowWidth, kRowHeight}, kEvenRow);
    item.icon = Parts::Picture(root, "Icon", popups::kLeafSprite, {160, 160}, {-380, 0});
    item.nameText = Parts::Label(root, "Name", "", 44, {380, 56}, {-90, 54}, popups::palette::Ink, engine::TextAnchor::MiddleLeft);
    item.levelText = Parts::Label(root, "Level", "", 36, {380, 48}, {-90, 2}, popups::palette::SoftInk, engine::TextAnchor::MiddleLeft);
    // Lies exactly over the level text, so only one of the two should be visible at a time.
    item.levelTextWhenLocked =
        Parts::Label(root, "LevelLocked", "Seed", 36, {380, 48}, {-90, 2}, popups::palette::SoftInk, engine::TextAnchor::MiddleLeft);
    // The coin and the income text are separate children of the row, so each must be switched on
    // its own. The special tab puts them in one container instead. The coin's left edge, -258 - 22
    // = -280, lines up with the name and level above it.
    Image& dps = Parts::Picture(root, "DpsIcon", popups::kCoinSprite, {44, 44}, {-258, -50});
    item.dpsIcon = dps.gameObject();
    item.dpsText = Parts::Label(root, "Dps", "", 36, {330, 48}, {-65, -50}, popups::palette::Ink, engine::TextAnchor::MiddleLeft);
    Parts::BuildUpgradeButton(root, item);
    BuildPlantButton(root, item);
    BuildVideoButtons(root, item);
    // Made after the unlock button in the same place, and returned already hidden. The reference
    // is kept only to attach the sound below.
    engine::Button& x10 = Parts::BuildX10Button(root, item);
    x10.onClick.AddSceneListener([ref = engine::Ref<TreeViewItem>(item)] {
        if (TreeViewItem* live = ref.Get()) live->PlaySoundButtonX10();
    });
    // The upgrade and the planting pairs use the same two tab sprites: active when the action is
    // possible, inactive when it is not.
    item.canUpgradeSprite = engine::Sprites::Find(hud::kTabActiveSprite);
    item.cannotUpgradeSprite = engine::Sprites::Find(hud::kTabInactiveSprite);
    item.canUnlockAndPlantNewSprite = engine::Sprites::Find(hud::kTabActiveSprite);
    item.canNotUnlockAndPlantNewSprite = engine::Sprites::Find(hud::kTabInactiveSprite);
    item.hightLightColor = kHighlightRow;
}

}  // namespace

GameObject& BuildTreeTab(GameObject& panelBody) {
    // Rows whose centre leaves the window by more than a row are switched off.
    const Parts::List list = Parts::ScrollList(panelBody, "TreeList", kRowHeight);
    // The manager sits on the window object that is returned, so the caller can reach it from
    // there.
    TreeViewManager& manager = list.window.AddComponent<TreeViewManager>();
    // BuildRow is passed as a function and fills in a row's root when the template is used, so a
    // change to it affects every row of this tab.
    manager.treeViewPrefab = engine::Prefab{"TreeViewItem", BuildRow};
    manager.content = list.content;
    manager.scrollRect = list.scroll;
    manager.evenColor = kEvenRow;
    manager.oddColor = kOddRow;
    // Fixed marks above and below the window; they must come from the same ScrollList call as the
    // content they are compared with.
    manager.topHidePos = list.topHidePos;
    manager.bottomHidePos = list.bottomHidePos;
    return list.window;
}

}  // namespace content::tabs
