/*
 * Applies small visual changes to the parts of a tree row and works out what its two upgrade
 * buttons show. ShowX10 and ShowUpgradePrice both take the balance from Coins and pass their
 * results to the null-tolerant setters, so an incomplete row needs no tests of its own.
 */
#include "board/TreeRowParts.h"

#include "board/Tree.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameController.h"
#include "framework/GameSetting.h"
#include "framework/StringExtension.h"

void TreeRowParts::Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void TreeRowParts::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    // Starts from the current colour so that only the alpha changes and the tint is kept.
    engine::Color colour = graphic->color();
    colour.a = alpha;
    graphic->SetColor(colour);
}

void TreeRowParts::SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr && text->text() != value) text->SetText(value);
}

void TreeRowParts::SetInteractable(engine::Button* button, bool on) {
    if (button != nullptr) button->SetInteractable(on);
}

void TreeRowParts::SetButtonSprite(engine::Button* button, const engine::Sprite* sprite) {
    if (button == nullptr) return;
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->SetSprite(sprite);
}

engine::GameObject* TreeRowParts::ObjectOf(engine::Component* part) { return part != nullptr ? &part->gameObject() : nullptr; }

double TreeRowParts::Coins() {
    GameController* wallet = GameController::instance.Get();
    return wallet != nullptr ? wallet->GetCoin() : 0.0;
}

void TreeRowParts::ShowX10(Tree& tree, engine::Button* x10Button, engine::Text* priceText, engine::Text* levelsText) {
    const int affordable = tree.upgrader.GetMaxLevelsCanUpgrade(Coins());
    // With a maximum of 100, level 90 is the first of the last ten. There a wallet that buys 4
    // levels shows "x4"; at level 89 one that buys 12 shows "x10".
    const bool lastTen = tree.CurrentLevel() >= tree.MaxLevel() - 10;
    const int levels = lastTen ? affordable : 10;
    const bool shown = lastTen ? affordable >= 2 : affordable >= 10;
    Show(x10Button, shown);
    // A hidden button keeps its old texts; they are rewritten when it is next shown.
    if (!shown) return;
    SetText(priceText, StringExtension::ToCurrency(tree.upgrader.GetTotalCost(levels)));
    SetText(levelsText, "x" + std::to_string(levels));
}

bool TreeRowParts::ShowUpgradePrice(Tree& tree, const UpgradeLooks& looks) {
    SetText(looks.priceText, StringExtension::ToCurrency(tree.upgrader.GetCost()));
    const bool affordable = tree.CanUpgrade(1, Coins());
    const float alpha = affordable ? 1.0f : 0.5f;
    SetAlpha(looks.coinIcon, alpha);
    SetAlpha(looks.priceText, alpha);
    SetAlpha(looks.titleText, alpha);
    SetButtonSprite(looks.button, affordable ? looks.canUpgradeSprite : looks.cannotUpgradeSprite);
    // Handed back so the caller can act on the same answer without asking the wallet again.
    return affordable;
}

void TreeRowParts::Vibrate(int milliseconds) {
    if (!GameSetting::VibrationsEnable()) return;
    engine::Log::Info("Vibrate " + std::to_string(milliseconds) + " ms");
}
