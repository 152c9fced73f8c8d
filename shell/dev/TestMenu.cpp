/*
 * Turns what is typed or picked on the panel into calls on the wallet, the level manager and the
 * tree catalogue, and reports results through Say. Start fills the controls from the current game
 * state; the button handlers read the controls again at the click, so no typed value is stored
 * here. The unlock handlers work from the names that Start put into the dropdown, so they depend
 * on Start having run.
 */
#include "shell/dev/TestMenu.h"

#include "board/LevelManager.h"
#include "board/Tree.h"
#include "board/TreeManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/GameController.h"
#include "framework/GameSetting.h"
#include "shell/dev/CheatInput.h"

namespace {

// Four typed characters make at most 9999, which fits the cast to int in OnClickAddLevelButton.
constexpr int kLevelCharacters = 4;

}  // namespace

void TestMenu::Start() {
    if (engine::InputField* coins = coinInputField.Get()) coins->SetContentType(engine::InputContentType::IntegerNumber);
    if (engine::InputField* levels = levelInputField.Get()) {
        levels->SetContentType(engine::InputContentType::IntegerNumber);
        levels->SetCharacterLimit(kLevelCharacters);
    }
    // Set without notifying, so showing the current flag does not run the toggle's change handler.
    if (engine::Toggle* toggle = fakeTimePlantToggle.Get()) toggle->SetIsOnWithoutNotify(GameSetting::FakeTimePlantZero);
    if (engine::Dropdown* list = listSpecialTreeDropdown.Get()) {
        // Options made in the scene are dropped first, so the list holds just the catalogue's
        // names, or nothing when there is no catalogue.
        list->ClearOptions();
        std::vector<std::string> names;
        if (const TreeManager* catalogue = TreeManager::Instance()) {
            for (const Tree* tree : catalogue->SpecialTrees()) names.push_back(tree->Name());
        }
        list->AddOptions(names);
    }
}

void TestMenu::Update() {
    // The key goes through the button's own handler, so the panel and the button's label change
    // together.
    if (engine::Input::Current().GetKeyDown(engine::Key::F9)) OnClickTestMenu();
}

void TestMenu::Say(const std::string& message) const {
    engine::Log::Info("TestMenu: " + message);
    if (engine::Text* text = messageText.Get()) text->SetText(message);
}

void TestMenu::OnClickTestMenu() {
    engine::GameObject* panel = testMenuPanel.Get();
    if (panel == nullptr) return;
    // The new state comes from the panel itself, not from a separate flag, so it stays right even
    // if other code hid the panel. The label names what the next press will do.
    const bool show = !panel->activeSelf();
    panel->SetActive(show);
    if (engine::Text* label = testMenuButtonText.Get()) label->SetText(show ? "CLOSE" : "TEST");
}

// Checks the text, then the wallet, then the balance, and leaves through Say at the first refusal,
// before the wallet is touched. Spending the exact balance is allowed: with 50 coins, 50 passes
// and 51 is refused.
void TestMenu::ChangeCoins(bool add) {
    const engine::InputField* field = coinInputField.Get();
    const CheatValue coins = CheatInput::ParseCoins(field != nullptr ? field->text() : std::string());
    if (!coins.value) return Say(coins.refusal);
    GameController* wallet = GameController::instance.Get();
    if (wallet == nullptr) return Say("No wallet in this scene");
    if (!add && *coins.value > wallet->GetCoin()) return Say("Not enough coins to spend that");
    if (add) {
        wallet->AddCoin(*coins.value);
    } else {
        wallet->SpendCoin(*coins.value);
    }
    Say(std::string(add ? "Added " : "Spent ") + field->text() + " coins");
}

void TestMenu::OnClickAddCoinButton() { ChangeCoins(true); }

void TestMenu::OnClickSpendCoinButton() { ChangeCoins(false); }

void TestMenu::OnClickAddLevelButton() {
    const engine::InputField* field = levelInputField.Get();
    const CheatValue levels = CheatInput::ParseLevels(field != nullptr ? field->text() : std::string());
    if (!levels.value) return Say(levels.refusal);
    // A null result is read as a refused jump, so the success message below needs a non-null one.
    if (LevelManager::Instance().UpgradeToLevel(static_cast<int>(*levels.value)) == nullptr) {
        return Say("That would pass the highest level");
    }
    Say("Added " + field->text() + " levels");
}

void TestMenu::OnFakeTimePlantToggleChanged(bool on) { GameSetting::FakeTimePlantZero = on; }

void TestMenu::UnlockSpecialTree() {
    const engine::Dropdown* list = listSpecialTreeDropdown.Get();
    TreeManager* catalogue = TreeManager::Instance();
    // The empty list is ruled out before the index below, since it has no option to pick.
    if (list == nullptr || catalogue == nullptr || list->options().empty()) return Say("No special tree to unlock");
    // This refers into the dropdown's own options, so the list must not be rebuilt before the
    // message below has used the name.
    const std::string& name = list->options()[static_cast<size_t>(list->value())].text;
    catalogue->ActivateSpecialTree(name);
    Say("Unlocked " + name);
}

void TestMenu::UnlockAllTreeSpecial() {
    const engine::Dropdown* list = listSpecialTreeDropdown.Get();
    TreeManager* catalogue = TreeManager::Instance();
    if (list == nullptr || catalogue == nullptr) return;
    // Walks the dropdown's options and not the catalogue, so it covers the species that were
    // listed at Start.
    for (const auto& option : list->options()) catalogue->ActivateSpecialTree(option.text);
    Say("Unlocked every special tree");
}
