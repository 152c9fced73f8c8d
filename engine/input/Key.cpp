/*
 * Translates between Key values and their printed names. KeyName indexes a table by the key's
 * number; KeyFromName searches the same table, then the aliases, then the keypad digits, and the
 * first match wins.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);

// Entries must stand in the order of the Key enum, since the index is the key's value. A missing
// entry would still compile, shift the later names and leave the last one empty.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "Unknown", "Escape", "Return", "Backspace", "Tab", "Space", "Delete", "Left", "Right", "Up", "Down", "Home",
    "End", "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "-", ".",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

struct Alias {
    std::string_view name;
    Key key;
};

constexpr std::array<Alias, 8> kAliases = {{
    {"Enter", Key::Return},
    {"Keypad Enter", Key::Return},
    {"Esc", Key::Escape},
    {"AC Back", Key::Escape},
    {"Keypad -", Key::Minus},
    {"Keypad .", Key::Period},
    {"Left Control", Key::LeftControl},
    {"Right Control", Key::RightControl},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for most negative values, which a plain char can hold for non-ASCII
        // bytes, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view KeyName(Key key) {
    const auto index = static_cast<size_t>(key);
    return index < kKeyCount ? kNames[index] : kNames[0];
}

Key KeyFromName(std::string_view name) {
    for (size_t i = 1; i < kKeyCount; ++i) {
        if (SameIgnoringCase(kNames[i], name)) return static_cast<Key>(i);
    }
    for (const Alias& alias : kAliases) {
        if (SameIgnoringCase(alias.name, name)) return alias.key;
    }
    // The keypad digits ("Keypad 7") type the same digits.
    constexpr std::string_view kKeypad = "Keypad ";
    if (name.size() == kKeypad.size() + 1 && SameIgnoringCase(name.substr(0, kKeypad.size()), kKeypad)) {
        const char digit = name.back();
        // Relies on Alpha0 to Alpha9 being consecutive: "Keypad 7" has 7 + 1 characters, '7' - '0'
        // is 7, and Alpha0 + 7 is Alpha7.
        if (digit >= '0' && digit <= '9') return static_cast<Key>(static_cast<int>(Key::Alpha0) + (digit - '0'));
    }
    return Key::Unknown;
}

}  // namespace engine
