/*
 * Builds the object tree of a special-tab list from code, so tests can drive the real list and row
 * components without the game's scene. BuildSpecialList makes the clipped window, the scrolled
 * content and the two band markers, then hands the list BuildSpecialRow as the builder of its row
 * prefab. BuildSpecialRow creates the parts of one row and wires them into the row's item and its
 * plant button. The caller has to step the world after building before it reads any rows. Row
 * height is shared with the tests, which work out the expected positions from it.
 */
#pragma once
// A plain special-tab list for tests: every part a row draws (no looks), in a window a given number
// of rows high, with its band markers one row outside the window.

#include "board/PlantButton.h"
#include "board/SpecialTreeViewItem.h"
#include "board/SpecialTreeViewManager.h"
#include "engine/core/Core.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"

namespace special_tab_test {

using engine::GameObject;
using engine::UiFactory;

// The window height, the markers and the positions expected by the tests all derive from this, so
// a change here moves them together.
inline constexpr float kSpecialRowHeight = 200.0f;

// The stand-in for the unknown-species picture.
inline const engine::Sprite* LockedSprite() {
    // A static local registers the sprite on the first call only. Later calls return the same
    // pointer, which lets a test recognise the picture by comparing addresses.
    static const engine::Sprite* sprite = [] {
        engine::Sprites::Register("Test/UnknownTree", 4, 4, [](engine::Bitmap&) {});
        return engine::Sprites::Find("Test/UnknownTree");
    }();
    return sprite;
}

// The button sits on the same object as its image, which is why the plant widget below can fetch
// its Image from the button's object.
inline engine::Button& MakeButton(GameObject& row, const std::string& name) {
    return UiFactory::MakeImage(row, name, {200, 100}).gameObject().AddComponent<engine::Button>();
}

inline void BuildSpecialRow(GameObject& root) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    // Anchored to the middle of the parent's top edge, so a row's y counts from the top and gets
    // more negative further down the list.
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetSizeDelta({900, kSpecialRowHeight});
    auto& item = root.AddComponent<SpecialTreeViewItem>();
    item.thisImage = UiFactory::MakeImage(root, "Background", {900, kSpecialRowHeight});
    item.icon = UiFactory::MakeImage(root, "Icon", {100, 100});
    item.nameText = UiFactory::MakeText(root, "Name", "", 30, {300, 40});
    item.levelText = UiFactory::MakeText(root, "Level", "", 30, {300, 40});
    item.giftTreeSeedLockedText = UiFactory::MakeText(root, "GiftSeed", "Gift seed", 30, {300, 40});
    item.dpsContainer = UiFactory::MakeObject(root, "Dps");
    // A child of the income container, so hiding the container takes the text with it.
    item.dpsText = UiFactory::MakeText(*item.dpsContainer.Get(), "Text", "", 30, {300, 40});
    item.descriptionlockedText = UiFactory::MakeText(root, "Description", "", 30, {300, 40});
    item.cardIcon = UiFactory::MakeObject(root, "CardIcon");
    item.cardText = UiFactory::MakeText(*item.cardIcon.Get(), "Count", "", 30, {100, 40});
    item.upgradeButton = MakeButton(root, "Upgrade");
    item.upgradeText = UiFactory::MakeText(item.upgradeButton->gameObject(), "Price", "", 30, {200, 40});
    item.upgradeTittleText = UiFactory::MakeText(item.upgradeButton->gameObject(), "Title", "Upgrade", 30, {200, 40});
    item.coinIcon = UiFactory::MakeImage(item.upgradeButton->gameObject(), "Coin", {40, 40});
    item.watchVideoButton = MakeButton(root, "Skip");
    item.x10Button = MakeButton(root, "X10");
    item.upgradeMultiText = UiFactory::MakeText(item.x10Button->gameObject(), "Price", "", 30, {200, 40});
    item.upgradeMultiTittle = UiFactory::MakeText(item.x10Button->gameObject(), "Title", "", 30, {200, 40});
    // Starts hidden, so a test that sees this button knows the row's own code has shown it.
    item.x10Button->gameObject().SetActive(false);
    item.maxUpgradeObj = UiFactory::MakeObject(root, "Max");
    item.plantButton = MakeButton(root, "Plant");
    // The plant button has a widget of its own, with its price, title and centred text as children
    // of the button. The row needs both references: the button itself and the script on it.
    GameObject& plant = item.plantButton->gameObject();
    auto& widget = plant.AddComponent<PlantButton>();
    widget.thisImage = *plant.GetComponent<engine::Image>();
    widget.coinIcon = UiFactory::MakeImage(plant, "Coin", {40, 40});
    widget.plantCostText = UiFactory::MakeText(plant, "Price", "", 30, {200, 40});
    widget.plantTittleText = UiFactory::MakeText(plant, "Title", "", 30, {200, 40});
    widget.unlockLevelText = UiFactory::MakeText(plant, "Centre", "", 30, {200, 40});
    widget.informationButton = MakeButton(plant, "Information").gameObject();
    item.plantButtonScript = widget;
    item.lockedAndDontHaveCardSprite = LockedSprite();
}

// The list under `parent`, not started yet.
inline SpecialTreeViewManager& BuildSpecialList(engine::World& world, GameObject& parent, float windowRows) {
    // The manager is added before its fields are filled in, so the scope has to stay open until
    // the wiring below is finished.
    engine::World::BuildScope building(world);
    const float height = kSpecialRowHeight * windowRows;
    GameObject& window = UiFactory::MakeImage(parent, "SpecialTreeList", {900, height}).gameObject();
    window.AddComponent<engine::RectMask>();
    // The content begins with no height; the list has to size it for its rows.
    GameObject& rows = UiFactory::MakeObject(window, "Rows", {900, 0});
    auto* content = rows.GetComponent<engine::RectTransform>();
    content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // With the pivot at the top, a growing content extends downwards and its first row stays at
    // the top of the window.
    content->SetPivot({0.5f, 1.0f});
    content->SetAnchoredPosition({0, 0});
    auto& scroll = window.AddComponent<engine::ScrollRect>();
    scroll.SetContent(content);
    scroll.SetHorizontal(false);
    auto& list = window.AddComponent<SpecialTreeViewManager>();
    list.specialTreeViewPrefab = {"SpecialRow", BuildSpecialRow};
    list.content = *content;
    list.scrollRect = scroll;
    list.evenColor = engine::Color::Bytes(250, 250, 250);
    list.oddColor = engine::Color::Bytes(220, 220, 240);
    // The markers lie one row height beyond the window's edges. For a window of 2 rows the height
    // is 400, the edges are at 200 and -200, and the markers at 400 and -400.
    list.topHidePos = UiFactory::MakeObject(window, "Top", {1, 1}, {0, height / 2 + kSpecialRowHeight}).transform();
    list.bottomHidePos = UiFactory::MakeObject(window, "Bottom", {1, 1}, {0, -height / 2 - kSpecialRowHeight}).transform();
    return list;
}

}  // namespace special_tab_test
