/*
 * Builds the special-tree list: a scroll window whose manager receives BuildRow as the template
 * for its rows. BuildRow adds a SpecialTreeViewItem to the row's root, and the helpers create the
 * texts and buttons and store them in the item's fields. Several widgets share one place because
 * they stand for different states of a row; apart from the few switched off here, they are left
 * active for the item to sort out. Button taps go back to the item, or to the PlantButton for the
 * information button. Sprites are looked up by name, so they are registered before the list is
 * made.
 */
#include "content/tabs/SpecialTreeTab.h"

#include <string>

#include "board/PlantButton.h"
#include "board/SpecialTreeViewItem.h"
#include "board/SpecialTreeViewManager.h"
#include "content/hud/HudLook.h"
#include "content/popups/PopupLook.h"
#include "content/tabs/TreeListParts.h"
#include "content/tabs/SpecialTabLook.h"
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
// Used both for the row itself and for the hide distance given to ScrollList, so the two stay in
// step.
constexpr float kRowHeight = 200.0f;
// Lilac rows tell the special trees apart from the tree tab's cream ones.
constexpr Color kEvenRow = Color::Bytes(246, 240, 255);
constexpr Color kOddRow = Color::Bytes(232, 222, 248);
constexpr Color kHighlightRow = Color::Bytes(255, 236, 140);
constexpr Color kWhite = Color::White();
constexpr Color kMaxInk = Color::Bytes(150, 92, 20);
constexpr Color kWell = Color::Bytes(104, 70, 44);

// The plant button carries the information button on its corner: shown while cards are missing, it
// opens the popup that says where cards come from.
void BuildPlantButton(GameObject& row, SpecialTreeViewItem& item) {
    // Takes the same 290 by 150 place at x 310 as the upgrade button, the skip button and the MAX
    // badge.
    engine::Button& button = Parts::TileButton(row, "PlantButton", {290, 150}, {310, 0}, hud::kTabActiveSprite, kWhite, item,
                                        &SpecialTreeViewItem::OnPlantButtonClick, &SpecialTreeViewItem::PlaySoundButtonClick);
    GameObject& body = button.gameObject();
    PlantButton& widget = body.AddComponent<PlantButton>();
    // TileButton has already put the Image on this object, so the widget shares the picture that
    // the tap area uses.
    widget.thisImage = *body.GetComponent<Image>();
    widget.plantTittleText = Parts::Label(body, "Title", "Plant", 38, {270, 50}, {0, 34}, kWhite);
    widget.coinIcon = Parts::Picture(body, "Coin", popups::kCoinSprite, {52, 52}, {-86, -26});
    widget.plantCostText = Parts::Label(body, "Price", "0", 40, {200, 54}, {30, -26}, kWhite);
    // This box spans the title, coin and price, and all of them are left active here.
    widget.unlockLevelText = Parts::Label(body, "Centre", "Plant", 42, {270, 130}, {0, 0}, kWhite);
    widget.canUnlockColor = kWhite;
    widget.canNotUnlockColor = Color::Bytes(250, 246, 238);
    // Both fields get the same sprite, so choosing between them does not change the button's
    // picture.
    widget.plantWithCostZeroSprite = engine::Sprites::Find(hud::kTabActiveSprite);
    widget.plantWithCostNotEqualZeroSprite = engine::Sprites::Find(hud::kTabActiveSprite);
    // A child of the plant button with its own listener, bound to the widget and not to the row's
    // item. Its centre at 128, 62 makes it overhang the corner: it reaches 170 across and 104 up,
    // where the tile ends at 145 and 75.
    engine::Button& info = Parts::TileButton(body, "InformationButton", {84, 84}, {128, 62}, hud::kRoundButtonSprite, kWhite, widget,
                                      &PlantButton::OnInformationButtonClick, &PlantButton::PlaySoundButtonClick);
    Parts::Label(info.gameObject(), "Label", "i", 54, {80, 80}, {0, 2}, kWhite);
    // Starts hidden; the widget gets the object below so that it can switch it on.
    info.gameObject().SetActive(false);
    widget.informationButton = info.gameObject();
    item.plantButton = button;
    item.plantButtonScript = widget;
}

// The picture and label on the tile are not raycast targets, so they do not take taps meant for
// the button under them.
void BuildVideoButton(GameObject& row, SpecialTreeViewItem& item) {
    engine::Button& skip = Parts::TileButton(row, "WatchVideoButton", {290, 150}, {310, 0}, popups::kButtonSprite,
                                      popups::palette::VideoButton, item, &SpecialTreeViewItem::OnWatchVideo,
                                      &SpecialTreeViewItem::PlaySoundButtonClick);
    Parts::Picture(skip.gameObject(), "Play", popups::kPlayVideoSprite, {70, 70}, {-90, 0});
    Parts::Label(skip.gameObject(), "Label", "Skip", 44, {170, 80}, {40, 0}, kWhite);
    item.watchVideoButton = skip;
}

void BuildMaxBadge(GameObject& row, SpecialTreeViewItem& item) {
    Image& badge = Parts::Picture(row, "MaxUpgrade", kMaxBadgeSprite, {290, 150}, {310, 0});
    // The square 112 px sprite is stretched to 290 by 150. Slicing keeps its 44 px corners
    // undistorted and stretches only the parts between them.
    badge.SetType(engine::ImageType::Sliced);
    Parts::Label(badge.gameObject(), "Label", "MAX", 52, {270, 130}, {0, 0}, kMaxInk);
    // Hides the label too, as it is a child of the badge. The item gets the whole object to
    // switch.
    badge.gameObject().SetActive(false);
    item.maxUpgradeObj = badge.gameObject();
}

// The middle of the row: name, then either the level and income (a species with a generation), the
// seed line (a gift not planted yet) or the cards and what unlocks it (a locked special species).
void BuildTexts(GameObject& root, SpecialTreeViewItem& item) {
    using engine::TextAnchor;
    // The boxes differ in width, so their centres differ to keep one left edge: -90 - 190 and -60
    // - 220 both give -280. That is 20 px right of the icon, which ends at -300. The level and
    // seed lines share the same height and would overlap if shown together.
    item.nameText = Parts::Label(root, "Name", "", 44, {380, 56}, {-90, 54}, popups::palette::Ink, TextAnchor::MiddleLeft);
    item.levelText = Parts::Label(root, "Level", "", 36, {380, 48}, {-90, 2}, popups::palette::SoftInk, TextAnchor::MiddleLeft);
    item.giftTreeSeedLockedText =
        Parts::Label(root, "GiftSeed", "A gift: plant it for free", 30, {440, 48}, {-60, 2}, popups::palette::SoftInk, TextAnchor::MiddleLeft);
    // Coin and text sit in one container, so a single switch hides the income line. Their
    // positions are relative to it: the coin lands at -90 - 168 = -258 in the row.
    GameObject& dps = UiFactory::MakeObject(root, "DpsContainer", {380, 48}, {-90, -50});
    Parts::Picture(dps, "Coin", popups::kCoinSprite, {44, 44}, {-168, 0});
    item.dpsText = Parts::Label(dps, "Dps", "", 36, {330, 48}, {25, 0}, popups::palette::Ink, TextAnchor::MiddleLeft);
    item.dpsContainer = dps;
    // The cards and, on a dark well drawn before it, the line saying how many unlock the species (its
    // number is light, so it needs the dark behind it). The well goes with the card icon: both show
    // exactly on locked special rows.
    GameObject& card = UiFactory::MakeObject(root, "CardIcon", {160, 70}, {-200, -52});
    // Placed relative to the card: -52 + 56 = 4 is the height of the description line. If the card
    // object moves, this offset must change with it, or the light text loses its dark backing.
    Image& well = UiFactory::MakeImage(card, "Well", {444, 44}, kWell, engine::Sprites::Find(popups::kInsetSprite), {134, 56});
    well.SetType(engine::ImageType::Sliced);
    well.SetRaycastTarget(false);
    Parts::Picture(card, "Card", kCardSprite, {50, 66}, {-55, 0});
    item.cardText = Parts::Label(card, "Count", "0", 40, {100, 56}, {30, 0}, popups::palette::Ink, TextAnchor::MiddleLeft);
    item.cardIcon = card;
    // Belongs to the row and not to the card object, so hiding the card and its well does not hide
    // this line.
    item.descriptionlockedText = Parts::Label(root, "Description", "", 28, {440, 44}, {-52, 4}, popups::palette::Cream, TextAnchor::MiddleLeft);
}

void BuildRow(GameObject& root) {
    SpecialTreeViewItem& item = root.AddComponent<SpecialTreeViewItem>();
    // Made first so that the row's other parts are drawn over it. The even colour is only a start
    // value; the manager is given both row colours.
    item.thisImage = Parts::RowBackground(root, {kRowWidth, kRowHeight}, kEvenRow);
    item.icon = Parts::Picture(root, "Icon", kUnknownTreeSprite, {160, 160}, {-380, 0});
    BuildTexts(root, item);
    Parts::BuildUpgradeButton(root, item, &SpecialTreeViewItem::PlaySoundButtonUpgrade);
    BuildPlantButton(root, item);
    BuildVideoButton(root, item);
    // The x10 tile spans 15 to 165 across, and the main button's place starts at 310 - 145 = 165,
    // so the two touch without overlapping.
    Parts::BuildX10Button(root, item, &SpecialTreeViewItem::PlaySoundButtonX10);
    BuildMaxBadge(root, item);
    item.canUpgradeSprite = engine::Sprites::Find(hud::kTabActiveSprite);
    item.cannotUpgradeSprite = engine::Sprites::Find(hud::kTabInactiveSprite);
    item.canUnlockAndPlantNewSprite = engine::Sprites::Find(hud::kTabActiveSprite);
    item.canNotUnlockAndPlantNewSprite = engine::Sprites::Find(hud::kTabInactiveSprite);
    // The same picture the icon starts with.
    item.lockedAndDontHaveCardSprite = engine::Sprites::Find(kUnknownTreeSprite);
    item.hightLightColor = kHighlightRow;
}

}  // namespace

GameObject& BuildSpecialTreeTab(GameObject& panelBody) {
    // Registration comes before the list exists, because BuildRow looks up these sprites by name
    // whenever a row is built.
    hud::RegisterHudSprites();
    RegisterSpecialTabSprites();
    // Rows whose centre leaves the window by more than a row are switched off.
    const Parts::List list = Parts::ScrollList(panelBody, "SpecialTreeList", kRowHeight);
    SpecialTreeViewManager& manager = list.window.AddComponent<SpecialTreeViewManager>();
    // Only the name and the builder function are stored here; each row made from the template gets
    // its own item and widgets.
    manager.specialTreeViewPrefab = engine::Prefab{"SpecialTreeViewItem", BuildRow};
    manager.content = list.content;
    manager.scrollRect = list.scroll;
    manager.evenColor = kEvenRow;
    manager.oddColor = kOddRow;
    manager.topHidePos = list.topHidePos;
    manager.bottomHidePos = list.bottomHidePos;
    return list.window;
}

}  // namespace content::tabs
