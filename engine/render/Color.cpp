/*
 * Parses hex colour text into float channels and packs them back into one 32-bit word.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Not 0, which is a valid digit.
    return -1;
}

// Unsigned, so that shifting 255 left by 24 in ToRgba32 does not reach a sign bit.
uint32_t Channel(float value) { return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "80" becomes 8 * 16 + 0 = 128.
        bytes[i] = high * 16 + low;
    }
    return Bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

uint32_t Color::ToRgba32() const { return Channel(r) << 24 | Channel(g) << 16 | Channel(b) << 8 | Channel(a); }

}  // namespace engine
