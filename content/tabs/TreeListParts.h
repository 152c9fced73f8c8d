#pragma once
// TreeListParts: the pieces both tree tabs (the tree tab and the special-tree tab) build their
// scrolling lists and rows from.
//
// Rules:
// - Label: bold, not a raycast target. Picture: white-tinted sprite, not a raycast target.
// - TileButton: a sliced button; on a tap, while the owner lives, `action` and then `sound` (when
//   given) run, in one listener.
// - RowBackground sizes the row (anchored to the top centre) and lays its sliced background, 10 px
//   inside, in the given colour.
// - ScrollList: a masked window the panel's size with a top-anchored "Rows" content, scrolling
//   vertically and clamped, and the two positions a row's centre must pass (one row beyond the window)
//   to be switched off.
// - BuildUpgradeButton / BuildX10Button: the upgrade button (title, coin and price) and the hidden
//   x10 button (title "x10" and price) on the row's right, bound to the row's fields.

#include <string>

#include "content/hud/HudLook.h"
#include "content/popups/PopupLook.h"
#include "engine/core/Core.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace content::tabs {

class TreeListParts {
public:
    struct List {
        engine::GameObject& window;
        engine::RectTransform& content;
        engine::ScrollRect& scroll;
        engine::Transform& topHidePos;
        engine::Transform& bottomHidePos;
    };

    static engine::RectTransform& RectOf(engine::GameObject& object) {
        return static_cast<engine::RectTransform&>(object.transform());
    }
    static engine::Text& Label(engine::GameObject& parent, std::string name, std::string text, int size, engine::Vector2 box,
                               engine::Vector2 at, engine::Color colour,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    static engine::Image& Picture(engine::GameObject& parent, std::string name, const char* sprite, engine::Vector2 size,
                                  engine::Vector2 at);
    static engine::Image& RowBackground(engine::GameObject& root, engine::Vector2 rowSize, engine::Color colour);
    static List ScrollList(engine::GameObject& panelBody, std::string name, float rowHeight);

    template <class Owner>
    static engine::Button& TileButton(engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 at,
                                      const char* sprite, engine::Color tint, Owner& owner, void (Owner::*action)(),
                                      void (Owner::*sound)() = nullptr) {
        engine::Image& body = engine::UiFactory::MakeImage(parent, std::move(name), size, tint, engine::Sprites::Find(sprite), at);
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

    template <class Row>
    static void BuildUpgradeButton(engine::GameObject& row, Row& item, void (Row::*sound)() = nullptr) {
        const engine::Color white = engine::Color::White();
        engine::Button& button =
            TileButton(row, "UpgradeButton", {290, 150}, {310, 0}, hud::kTabActiveSprite, white, item, &Row::OnUpgrade, sound);
        engine::GameObject& body = button.gameObject();
        item.upgradeButton = button;
        item.upgradeTittleText = Label(body, "Title", "Upgrade", 38, {270, 50}, {0, 34}, white);
        item.coinIcon = Picture(body, "Coin", popups::kCoinSprite, {52, 52}, {-86, -26});
        item.upgradeText = Label(body, "Price", "0", 40, {200, 54}, {30, -26}, white);
    }

    template <class Row>
    static engine::Button& BuildX10Button(engine::GameObject& row, Row& item, void (Row::*sound)() = nullptr) {
        const engine::Color white = engine::Color::White();
        engine::Button& button =
            TileButton(row, "X10Button", {150, 150}, {90, 0}, hud::kTabActiveSprite, white, item, &Row::OnUpgradeX10, sound);
        item.upgradeMultiTittle = Label(button.gameObject(), "Title", "x10", 40, {140, 50}, {0, 30}, white);
        item.upgradeMultiText = Label(button.gameObject(), "Price", "0", 30, {140, 44}, {0, -28}, white);
        item.x10Button = button;
        button.gameObject().SetActive(false);
        return button;
    }
};

}  // namespace content::tabs
