#pragma once
// Keys the game reads by name. The platform layer turns its own key codes into these, most easily by
// passing the platform's key name through KeyFromName ("Escape", "W", "Return", "Backspace", "Left").
//
// Escape is the back key: Android's back button arrives as Escape too.

#include <cstdint>
#include <string_view>

namespace engine {

enum class Key : uint8_t {
    Unknown,
    Escape,
    Return,
    Backspace,
    Tab,
    Space,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    Minus,
    Period,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count  // not a key: the number of keys
};

// "Escape", "A", "0", "F5", "Left Shift", ...; "Unknown" for anything else.
std::string_view KeyName(Key key);
// The key of a name, ignoring case; the platform's spellings of a few keys are accepted too
// ("Enter" and "Keypad Enter" for Return, "Esc" for Escape, "AC Back" for Escape). Unknown otherwise.
Key KeyFromName(std::string_view name);

}  // namespace engine
