#pragma once
// TreeRowParts: the small drawing steps both tree-tab rows (TreeViewItem, SpecialTreeViewItem) take
// on their parts. Every part may be missing (a row built without it): each step then does nothing.
//
// Rules:
// - SetText replaces the text only when it differs, so an unchanged line costs no repaint.
// - SetButtonSprite sets the sprite of the button's own Image.
// - Coins is the wallet's coins, 0 without a wallet.
// - ShowX10: below the last ten levels the x10 button offers 10 levels, shown when the wallet buys
//   at least 10; within the last ten the N levels the wallet buys, shown when N >= 2; the shown
//   button carries the total price and "xN".
// - ShowUpgradePrice: the next level's price; price, coin and title at half alpha and the button
//   greyed when the wallet cannot pay it. It answers whether the wallet can.
// - Vibrate only logs the buzz (this build drives no motor), and only while vibrations are on.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Graphic;
class Text;
struct Sprite;
}  // namespace engine
class Tree;

class TreeRowParts {
public:
    template <class C>
    static void Show(C* part, bool shown) {
        if (part != nullptr) part->gameObject().SetActive(shown);
    }
    static void Show(engine::GameObject* object, bool shown);
    static void SetAlpha(engine::Graphic* graphic, float alpha);
    static void SetText(engine::Text* text, const std::string& value);
    static void SetInteractable(engine::Button* button, bool on);
    static void SetButtonSprite(engine::Button* button, const engine::Sprite* sprite);
    static engine::GameObject* ObjectOf(engine::Component* part);
    static double Coins();
    static void ShowX10(Tree& tree, engine::Button* x10Button, engine::Text* priceText, engine::Text* levelsText);
    struct UpgradeLooks {
        engine::Graphic* coinIcon;
        engine::Text* priceText;
        engine::Text* titleText;
        engine::Button* button;
        const engine::Sprite* canUpgradeSprite;
        const engine::Sprite* cannotUpgradeSprite;
    };
    static bool ShowUpgradePrice(Tree& tree, const UpgradeLooks& looks);
    static void Vibrate(int milliseconds);
};
