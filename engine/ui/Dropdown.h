#pragma once
// Dropdown: shows the chosen one of a list of options; a click opens the list over everything else,
// and a click on an option chooses it.
//
// Rules:
// - value is an index into options, kept in [0, count − 1] (0 with no options). SetValue fires
//   onValueChanged(value) when it changes; SetValueWithoutNotify does not. Choosing an option in the
//   list is SetValue.
// - The caption text shows the chosen option's text (empty with no options) after every change of
//   value or options. Changing the options keeps the value, clamped; ClearOptions resets it to 0.
// - A click opens the list only when interactable and active. The list is made under the root canvas
//   as "Dropdown List", one row per option ("Item 0: <text>", ...), the chosen one highlighted, below
//   the dropdown (above it when there is no room below), drawn in front of the dropdown's own
//   canvas. Behind it a full-screen, invisible "Blocker" catches every other press: a click there
//   closes the list without a choice. Hide(), deactivation and destruction close it too.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
    };

    UiEvent<int> onValueChanged;

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const { return value_; }
    void SetValue(int value) { Choose(value, true); }
    void SetValueWithoutNotify(int value) { Choose(value, false); }

    Text* captionText() const { return caption_.Get(); }
    void SetCaptionText(Text* caption);
    void RefreshShownValue();

    bool IsExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();
    // The open list (nullptr while closed).
    GameObject* listObject() const { return list_.Get(); }

    // The look of the list. Rows are this dropdown's height unless itemHeight is set (> 0).
    float itemHeight = 0.0f;
    int itemFontSize = 0;  // 0: the caption's size, else 40
    Color listColor = Color::Bytes(255, 255, 255);
    Color itemColor = Color::Bytes(245, 245, 245);
    Color selectedItemColor = Color::Bytes(200, 225, 255);
    Color itemTextColor = Color::Bytes(50, 50, 50);

    void OnPointerClick(PointerEventData& data) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Choose(int value, bool notify);
    int Clamped(int value) const;
    void BuildRows(GameObject& list, float width, float rowHeight);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> caption_;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
