#pragma once
// Fonts: DejaVu Sans and DejaVu Sans Bold through SDL_ttf, for measuring and rasterising text.
// Works without a display (text layout is the same headless). Sizes are pixel heights of the em box
// (for layout, canvas units). The files are looked for in assets/fonts/ of the source tree, then
// in /usr/share/fonts/truetype/dejavu/ (fonts-dejavu-core); when neither loads, a built-in box
// glyph stands in (every character a box 0.6 of the size wide), with one log line.
//
// Text is measured and painted glyph by glyph (advances and pair kerning of the font): each glyph
// of an open size is rasterised once and kept with that size, so a new string of known glyphs
// (a counter's next value) paints without allocating. No shaping beyond kerning (no ligatures).
//
// Process-wide, main thread only. Open sizes are cached (a few dozen, least recently used go, with
// their glyphs).

#include <string_view>

#include "engine/render/Bitmap.h"
#include "engine/render/Color.h"

namespace engine {

struct FontMetrics {
    int lineSkip = 0;  // line to line
    int height = 0;    // of one line's glyph box
    int ascent = 0;
};

class Fonts {
public:
    static bool HasTrueType();
    // Advance width of the UTF-8 text, kerning included.
    static float Measure(std::string_view utf8, int size, bool bold);
    static FontMetrics Metrics(int size, bool bold);
    // Paints the text with its glyph box's top-left corner at (x, y), blended over the bitmap.
    static void Draw(Bitmap& into, int x, int y, std::string_view utf8, int size, bool bold, Color color);
};

}  // namespace engine
