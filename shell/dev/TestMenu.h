#pragma once
// TestMenu: the developer cheat panel: coins, levels, one-second planting and special trees. Its
// button (and F9 on the desktop) shows or hides the panel; it exists only in developer runs.
//
// Rules:
// - Start: both fields take integers only, the level field at most 4 characters; the toggle shows
//   GameSetting::FakeTimePlantZero; the dropdown lists the catalogue's special species by name.
// - Add/Spend coins read the coin field, Add levels the level field (levels to add: the level
//   manager's jump is relative). A refused text (CheatInput) is shown in messageText and nothing
//   changes; so is a spend above the balance and a jump past the highest level.
// - The toggle sets FakeTimePlantZero; UnlockSpecialTree completes the selected species' cards,
//   UnlockAllTreeSpecial every listed one.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Dropdown;
class InputField;
class Text;
class Toggle;
}  // namespace engine

class TestMenu : public engine::Component {
public:
    engine::Ref<engine::GameObject> testMenuPanel;
    engine::Ref<engine::Text> testMenuButtonText;
    engine::Ref<engine::InputField> coinInputField;
    engine::Ref<engine::InputField> levelInputField;
    engine::Ref<engine::Toggle> fakeTimePlantToggle;
    engine::Ref<engine::Dropdown> listSpecialTreeDropdown;
    engine::Ref<engine::Text> messageText;

    void Start() override;
    void Update() override;

    void OnClickTestMenu();
    void OnClickAddCoinButton();
    void OnClickSpendCoinButton();
    void OnClickAddLevelButton();
    void OnFakeTimePlantToggleChanged(bool on);
    void UnlockSpecialTree();
    void UnlockAllTreeSpecial();

private:
    void Say(const std::string& message) const;
    void ChangeCoins(bool add);
};
