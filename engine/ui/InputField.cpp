/*
 * Holds a text that obeys a content type and a character limit, and edits it from the keyboard
 * while focused. Text set by code passes through Replace and Filtered, while Update checks typed
 * characters one by one; both use Accepts and end in Changed, which refreshes the display before
 * telling listeners. Whatever ends the focus goes through DeactivateInputField, so onEndEdit fires
 * once per focus.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Decodes one UTF-8 character at `at`, moving past it; a broken byte reads as U+FFFD.
char32_t NextCharacter(std::string_view text, size_t& at) {
    // `at` must lie inside the text. The lead byte tells how many bytes follow, each adding six
    // bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    const auto lead = static_cast<unsigned char>(text[at]);
    int extra = 0;
    char32_t value = lead;
    if (lead >= 0xF0) {
        extra = 3;
        value = lead & 0x07u;
    } else if (lead >= 0xE0) {
        extra = 2;
        value = lead & 0x0Fu;
    } else if (lead >= 0xC0) {
        extra = 1;
        value = lead & 0x1Fu;
    } else if (lead >= 0x80) {
        ++at;
        return U'\uFFFD';
    }
    ++at;
    for (int i = 0; i < extra; ++i, ++at) {
        // `at` stays on the byte that broke the sequence, so it is read again as a character of
        // its own: C3 41 yields U+FFFD and then "A".
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0u) != 0x80u) return U'\uFFFD';
        value = (value << 6) | (static_cast<unsigned char>(text[at]) & 0x3Fu);
    }
    return value;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (const char byte : text) {
        // Continuation bytes have the form 10xxxxxx and are skipped, so C3 A9 counts as one
        // character.
        if ((static_cast<unsigned char>(byte) & 0xC0u) != 0x80u) ++count;
    }
    return count;
}

void EraseLastCharacter(std::string& text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Stops once a byte that starts a character is gone, so no partial sequence stays behind.
        if ((byte & 0xC0u) != 0x80u) return;
    }
}

}  // namespace

bool InputField::Accepts(InputContentType type, std::string_view current, char32_t character) {
    // Control characters are refused for each content type, which keeps line breaks out of the
    // one-line text.
    if (character < 0x20 || character == 0x7F) return false;
    const bool digit = character >= U'0' && character <= U'9';
    switch (type) {
        case InputContentType::Standard: return true;
        case InputContentType::IntegerNumber: return digit || (character == U'-' && current.empty());
        case InputContentType::DecimalNumber:
            return digit || (character == U'-' && current.empty()) ||
                   (character == U'.' && current.find('.') == std::string_view::npos);
    }
    return false;
}

std::string InputField::Filtered(std::string_view text) const {
    std::string out;
    size_t count = 0;
    for (size_t at = 0; at < text.size();) {
        const char32_t c = NextCharacter(text, at);
        if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
        // Judged against what has been kept, not the raw input: as an integer, "a-5" loses the
        // "a", and the minus then counts as leading, giving "-5".
        if (!Accepts(contentType_, out, c)) continue;
        AppendUtf8(out, c);
        ++count;
    }
    return out;
}

void InputField::Replace(std::string_view text, bool notify) {
    // The filtered copy is complete before text_ is assigned, so `text` may be a view of text_
    // itself, as in the two setters below.
    std::string filtered = Filtered(text);
    if (filtered == text_) return;
    text_ = std::move(filtered);
    Changed(notify);
}

void InputField::Changed(bool notify) {
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetContentType(InputContentType type) {
    contentType_ = type;
    // Filters the present text under the new rule: "12.5" becomes "125" as an integer. Listeners
    // hear of it only if something changed.
    Replace(text_, true);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Replace(text_, true);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = Ref<Text>(text);
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = Ref<Graphic>(placeholder);
    Show();
}

void InputField::Show() {
    if (Text* shown = textComponent_.Get()) shown->SetText(text_);
    if (Graphic* hint = placeholder_.Get()) hint->SetEnabled(text_.empty());
}

// --- focus ----------------------------------------------------------------------------------------

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    world().GetSystem<EventSystem>().SetSelected(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that causes another deactivation returns at the
    // check above.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& /*data*/) { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    // Runs before the base class, so a field disabled while focused still reports the end of its
    // edit.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    const Input& input = world().GetSystem<Input>();
    const std::string& typed = input.typedText();
    for (size_t at = 0; at < typed.size();) {
        const char32_t c = NextCharacter(typed, at);
        // Counted afresh for each character, since a listener may have replaced the text.
        if (characterLimit_ > 0 && CharacterCount(text_) >= static_cast<size_t>(characterLimit_)) break;
        if (!Accepts(contentType_, text_, c)) continue;
        AppendUtf8(text_, c);
        Changed(true);
        if (!focused_) return;  // a listener ended the edit
    }
    if (input.GetKeyDown(Key::Backspace) && !text_.empty()) {
        EraseLastCharacter(text_);
        Changed(true);
    }
    // Handled last, so characters typed in the same frame are in the text that onEndEdit receives.
    if (input.GetKeyDown(Key::Return)) DeactivateInputField();
}

}  // namespace engine
