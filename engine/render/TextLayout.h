#pragma once
// Text layout: breaks styled text into lines of runs, measured with the font at the layout size.
// Units are those of the font size (canvas units for interface text). Used by Text; has no state.
//
// - "\n" always breaks a line.
// - With wrapping, lines break at spaces; spaces at a wrap point are dropped; a word wider than the
//   wrap width is broken between characters (at least one character a line).
// - A line's runs are maximal pieces of one style (colour, bold), left to right, with their x offset.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

// A styled piece of the text: bytes [begin, end) of the plain string.
struct TextSpan {
    uint32_t begin = 0;
    uint32_t end = 0;
    std::optional<Color> color;  // none: the text's own colour
    bool bold = false;
    bool operator==(const TextSpan&) const = default;
};

struct LayoutRun {
    uint32_t begin = 0;
    uint32_t end = 0;
    float x = 0.0f;
    float width = 0.0f;
    std::optional<Color> color;
    bool bold = false;
};

struct LayoutLine {
    uint32_t firstRun = 0;
    uint32_t runCount = 0;
    float width = 0.0f;
};

struct TextLayoutInput {
    std::string_view plain;
    std::span<const TextSpan> spans;  // cover `plain` in order
    int fontSize = 14;
    bool bold = false;           // added to every span
    bool wrap = true;
    float wrapWidth = 0.0f;
    float lineSpacing = 1.0f;
};

struct TextLayoutResult {
    std::vector<LayoutRun> runs;
    std::vector<LayoutLine> lines;
    float width = 0.0f;          // widest line
    float lineHeight = 0.0f;     // line to line
    bool brokeWord = false;      // a word was wider than the wrap width
    float Height() const { return lineHeight * static_cast<float>(lines.size()); }
};

void LayOutText(const TextLayoutInput& input, TextLayoutResult& out);

}  // namespace engine
