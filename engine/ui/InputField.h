#pragma once
// InputField: a one-line text box. A click focuses it; while focused, what the keyboard types goes in
// (Input::typedText, fed by the platform's text events), Backspace removes the last character and
// Return ends the edit. A press anywhere else ends it too.
//
// Rules:
// - Content types: Standard takes any printable character; IntegerNumber takes digits and a leading
//   minus sign; DecimalNumber also one decimal point. Other characters are dropped, typed or set.
// - characterLimit (0: none) caps the length in characters; characters past it are dropped.
// - SetText applies the content type and the limit too, then fires onValueChanged if the text changed;
//   SetTextWithoutNotify is the same without the event. A typed or erased character fires
//   onValueChanged once.
// - onEndEdit(text) fires when a focused field loses focus: Return, a press elsewhere, deactivation.
// - Typing reaches the field only while it is focused, interactable and active.
// - The text component shows the text; the placeholder shows while the text is empty.

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber };

class InputField : public Selectable, public IPointerClickHandler {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string_view text) { Replace(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Replace(text, false); }

    InputContentType contentType() const { return contentType_; }
    void SetContentType(InputContentType type);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // `character` may follow `current` in a text of this content type.
    static bool Accepts(InputContentType type, std::string_view current, char32_t character);

    void OnPointerClick(PointerEventData& data) override;
    void OnDeselect() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Replace(std::string_view text, bool notify);
    // The text as this field would take it: valid characters only, at most the limit.
    std::string Filtered(std::string_view text) const;
    void Changed(bool notify);
    void Show();

    std::string text_;
    InputContentType contentType_ = InputContentType::Standard;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
};

}  // namespace engine
