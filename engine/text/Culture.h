#pragma once
// The number format of the device: which text separates the decimals, which groups the
// thousands, and which marks a negative number. The game writes money and amounts in the
// current culture and reads them back tolerantly (see NumberText.h).
//
// Rules:
// - The separators and the sign are UTF-8 text, not single chars: some cultures use a
//   multi-byte sign (U+2212 MINUS SIGN) or separator (U+066B, U+202F).
// - One process-wide current culture; the desktop build starts with Invariant(). The
//   platform layer sets it once at start-up from the device settings. Reading and setting it
//   are safe from any thread; Current() returns a copy.

#include <string>

namespace engine {

struct Culture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";

    bool operator==(const Culture&) const = default;

    // '.', ',', "-": the culture of design data, logs and stored text.
    static Culture Invariant();
    // ',', '.', "-": a typical continental-European format, for tests.
    static Culture DecimalComma();

    static Culture Current();
    static void SetCurrent(const Culture& culture);
};

}  // namespace engine
