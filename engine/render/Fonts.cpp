/*
 * Measures and paints UTF-8 text from glyph coverage kept in memory, or as plain boxes when no
 * font can be used. One process-wide Library holds the font files' bytes and a bounded list of
 * open fonts, each with its own GlyphTable. Measure and Draw ask it for the entry of their size
 * and style, then decode the text and move a pen by kerning and advance in the same way, so a
 * measured width agrees with what gets painted. An entry pointer is good only until the next
 * lookup, which may reorder or drop entries.
 */
#include "engine/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr size_t kMaxOpenFonts = 48;
constexpr int kMaxSize = 1024;

// Clamping comes before the cast so that an out-of-range channel saturates instead of wrapping:
// 1.2 gives 255, and 0.5 gives 127.5, rounded to 128.
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// A file that cannot be opened comes back as an empty string, which the Library constructor takes
// as "not here".
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "é" (C3 A9) counts once.
// DrawBoxes skips the same bytes, which keeps measured and drawn box text in step.
size_t CodePoints(std::string_view utf8) {
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(),
                                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// One glyph of one open font, rasterised once: its coverage (one byte a pixel, the line's full
// height from the top of the glyph box) and where the pen origin sits in it.
struct Glyph {
    // Set on the first attempt even if the font has no such glyph, so a failure is not tried again
    // for every text.
    bool ready = false;
    int advance = 0;  // pixels to the next pen position
    int originX = 0;  // the pen origin's column in `coverage` (past a negative left bearing)
    int width = 0;
    int height = 0;
    // Rows from the top, `width` bytes each with no padding; empty for a space or a glyph that
    // could not be rasterised.
    std::vector<uint8_t> coverage;
};

// The glyphs of one open font. Texts are drawn glyph by glyph from here, so a string never seen
// before (a counter's next value) is painted without asking the font library to rasterise it.
class GlyphTable {
public:
    // The table does not remember its font, so the caller must pass the one it was made with. The
    // reference survives later calls: neither a fixed array nor an unordered_map moves its
    // elements when others are added.
    const Glyph& Get(TTF_Font* font, uint32_t codePoint) {
        Glyph& glyph = codePoint < kDirect ? direct_[codePoint] : others_[codePoint];
        if (!glyph.ready) Rasterise(font, codePoint, glyph);
        return glyph;
    }

private:
    // Code points below this index a flat array and need no hashing; the rest are added to the map
    // when first asked for.
    static constexpr uint32_t kDirect = 256;

    static void Rasterise(TTF_Font* font, uint32_t codePoint, Glyph& glyph) {
        glyph.ready = true;
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return;
        glyph.advance = advance;
        // With a minX of -2 the origin is column 2, and Draw starts the glyph two pixels left of
        // the pen.
        glyph.originX = std::max(0, -minX);
        // A space needs only its advance, already stored above; its coverage stays empty.
        if (codePoint == ' ') return;
        // Rendered in white because only the alpha is kept; the text colour is applied later in
        // BlendPixel, so one glyph serves every colour.
        SDL_Surface* pixels = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
        if (pixels == nullptr) return;
        // The loop below takes alpha from the top eight bits of each pixel, which holds only for
        // ARGB8888.
        SDL_Surface* argb = pixels->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? pixels
                                : SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb != nullptr) {
            SDL_LockSurface(argb);
            glyph.width = argb->w;
            glyph.height = argb->h;
            glyph.coverage.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
            for (int row = 0; row < argb->h; ++row) {
                // Rows are found through the pitch, in bytes, since a surface may pad its rows
                // beyond width * 4.
                const auto* line = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                                     static_cast<size_t>(row) * static_cast<size_t>(argb->pitch));
                for (int column = 0; column < argb->w; ++column) {
                    glyph.coverage[static_cast<size_t>(row) * static_cast<size_t>(argb->w) + static_cast<size_t>(column)] =
                        static_cast<uint8_t>(line[column] >> 24);
                }
            }
            SDL_UnlockSurface(argb);
            // The conversion made a second surface; when none was needed both pointers are the
            // same, and freeing here too would free it twice.
            if (argb != pixels) SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(pixels);
    }

    std::array<Glyph, kDirect> direct_{};
    std::unordered_map<uint32_t, Glyph> others_;
};

// The next code point of `utf8` from `at` (moved past it); malformed bytes read as U+FFFD.
uint32_t NextCodePoint(std::string_view utf8, size_t& at) {
    // Needs `at` inside the text. At least one byte is consumed whatever it holds, so callers
    // looping until the end do finish.
    const auto lead = static_cast<unsigned char>(utf8[at++]);
    int extra = 0;
    uint32_t value = 0;
    if (lead < 0x80) return lead;
    // The lead byte tells how many bytes follow and gives the top bits. For "é" (C3 A9) the lead
    // leaves 3, and 3 * 64 + 41 is 233, U+00E9.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07u;
    } else {
        return 0xFFFD;
    }
    for (int i = 0; i < extra; ++i) {
        // The offending byte is not consumed, so it starts the next code point: C3 followed by "A"
        // reads as U+FFFD and then "A".
        if (at >= utf8.size() || (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80) return 0xFFFD;
        value = (value << 6) | (static_cast<unsigned char>(utf8[at++]) & 0x3Fu);
    }
    return value;
}

class Library {
public:
    struct Open;
    static Library& Get() {
        static Library library;
        return library;
    }

    ~Library() {
        // Fonts close before TTF_Quit, and before the strings they read from are destroyed with
        // the other members.
        for (const Open& open : open_) TTF_CloseFont(open.font);
        if (TTF_WasInit() != 0) TTF_Quit();
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    bool hasTrueType() const { return trueType_; }

    TTF_Font* Font(int size, bool bold) {
        const Open* open = Find(size, bold);
        return open != nullptr ? open->font : nullptr;
    }

    // The open font of that size and style with its glyph table, or nullptr.
    Open* Find(int size, bool bold) {
        // Sizes outside the range share the entry of the nearest limit, so 0 and 1 find the same
        // font.
        size = std::clamp(size, 1, kMaxSize);
        // A count of lookups rather than a time; the entry with the smallest lastUse is the one
        // unused for longest.
        ++clock_;
        for (Open& open : open_) {
            if (open.size == size && open.bold == bold) {
                open.lastUse = clock_;
                return &open;
            }
        }
        // Room is made before opening, so the list never grows past the limit. The glyph table
        // goes with its font.
        if (open_.size() >= kMaxOpenFonts) {
            auto oldest = std::min_element(open_.begin(), open_.end(),
                                           [](const Open& a, const Open& b) { return a.lastUse < b.lastUse; });
            TTF_CloseFont(oldest->font);
            open_.erase(oldest);
        }
        const std::string& data = bold ? bold_ : regular_;
        // The stream reads the string's bytes in place, so regular_ and bold_ must not change
        // while a font is open; they are filled only in the constructor. The 1 passed to
        // TTF_OpenFontRW makes the font close the stream.
        SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
        TTF_Font* font = stream == nullptr ? nullptr : TTF_OpenFontRW(stream, 1, size);
        if (font == nullptr) {
            Log::Error(std::string("Font: cannot open size ") + std::to_string(size) + ": " + TTF_GetError());
            return nullptr;
        }
        // Hinting alters glyph shapes, so it is set before the new table rasterises anything.
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        open_.push_back({size, bold, font, clock_, std::make_unique<GlyphTable>()});
        return &open_.back();
    }

    // Does not close its font by itself: eviction and the Library destructor do. The table sits
    // behind a pointer, so moving an entry within the vector does not move its 256 inline glyphs.
    struct Open {
        int size;
        bool bold;
        TTF_Font* font;
        uint64_t lastUse;
        std::unique_ptr<GlyphTable> glyphs;
    };

private:

    // Each early return leaves trueType_ false, which sends all measuring and drawing to the
    // boxes.
    Library() {
        if (TTF_Init() != 0) {
            Log::Warning(std::string("Fonts: SDL_ttf did not start (") + TTF_GetError() + "); drawing text as boxes");
            return;
        }
        const std::vector<std::string> folders = {std::string(GROVE_SOURCE_DIR) + "/assets/fonts/",
                                                  "/usr/share/fonts/truetype/dejavu/"};
        // Both files are read anew for each folder, so regular and bold come from the same one;
        // only a missing regular file moves the search on.
        for (const std::string& folder : folders) {
            regular_ = ReadFile(folder + "DejaVuSans.ttf");
            bold_ = ReadFile(folder + "DejaVuSans-Bold.ttf");
            if (!regular_.empty()) break;
        }
        if (regular_.empty()) {
            Log::Warning("Fonts: DejaVuSans.ttf not found (install fonts-dejavu-core); drawing text as boxes");
            return;
        }
        if (bold_.empty()) bold_ = regular_;
        trueType_ = true;
    }

    std::string regular_;
    std::string bold_;
    std::vector<Open> open_;
    uint64_t clock_ = 0;
    bool trueType_ = false;
};

// Box glyphs for a missing font: the same proportions at every size.
int BoxAdvance(int size) { return std::max(1, static_cast<int>(std::lround(0.6f * static_cast<float>(size)))); }

// Clips to the bitmap, so callers may pass positions partly or wholly outside it.
void BlendPixel(Bitmap& into, int x, int y, Color color, uint8_t coverage) {
    if (x < 0 || y < 0 || x >= into.width || y >= into.height || coverage == 0) return;
    uint8_t* p = &into.rgba[(static_cast<size_t>(y) * static_cast<size_t>(into.width) + static_cast<size_t>(x)) * 4];
    const float alpha = color.a * static_cast<float>(coverage) / 255.0f;
    // An empty pixel has no colour worth mixing in: white at coverage 128 is stored as white with
    // alpha 128, whatever RGB lay there before.
    if (p[3] == 0) {
        p[0] = ToByte(color.r);
        p[1] = ToByte(color.g);
        p[2] = ToByte(color.b);
        p[3] = ToByte(alpha);
        return;
    }
    into.Blend(x, y, color.WithAlpha(alpha));
}

void DrawBoxes(Bitmap& into, int x, int y, std::string_view utf8, int size, Color color) {
    // At size 20 the advance is 12, and a box spans rows y + 4 to y + 16 and ten columns, leaving
    // a gap of two before the next.
    const int advance = BoxAdvance(size);
    const int top = y + std::max(1, size / 5);
    const int bottom = y + std::max(2, size * 17 / 20);
    int left = x;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if ((byte & 0xC0) == 0x80) continue;
        if (byte != ' ') {
            const int right = left + advance - std::max(1, advance / 5);
            for (int px = left; px < right; ++px) {
                BlendPixel(into, px, top, color, 255);
                BlendPixel(into, px, bottom - 1, color, 255);
            }
            for (int py = top; py < bottom; ++py) {
                BlendPixel(into, left, py, color, 255);
                BlendPixel(into, right - 1, py, color, 255);
            }
        }
        left += advance;
    }
}

}  // namespace

bool Fonts::HasTrueType() { return Library::Get().hasTrueType(); }

float Fonts::Measure(std::string_view utf8, int size, bool bold) {
    if (utf8.empty()) return 0.0f;
    Library& library = Library::Get();
    Library::Open* open = library.hasTrueType() ? library.Find(size, bold) : nullptr;
    // Reached when no font file loaded and also when this one size fails to open; Draw makes the
    // same choice.
    if (open == nullptr) return static_cast<float>(BoxAdvance(size) * static_cast<int>(CodePoints(utf8)));
    int pen = 0;
    uint32_t previous = 0;
    for (size_t at = 0; at < utf8.size();) {
        const uint32_t codePoint = NextCodePoint(utf8, at);
        // Kerning belongs to a pair, so the first glyph has none. Advances of 10 and 9 with a
        // kerning of -1 give 10 - 1 + 9 = 18.
        if (previous != 0) pen += TTF_GetFontKerningSizeGlyphs32(open->font, previous, codePoint);
        pen += open->glyphs->Get(open->font, codePoint).advance;
        previous = codePoint;
    }
    return static_cast<float>(pen);
}

FontMetrics Fonts::Metrics(int size, bool bold) {
    Library& library = Library::Get();
    TTF_Font* font = library.hasTrueType() ? library.Font(size, bold) : nullptr;
    if (font == nullptr) {
        // Estimated proportions for the boxes: size 20 gives a line of 23 and an ascent of 19.
        const auto line = static_cast<int>(std::lround(1.17f * static_cast<float>(size)));
        return {line, line, static_cast<int>(std::lround(0.93f * static_cast<float>(size)))};
    }
    return {TTF_FontLineSkip(font), TTF_FontHeight(font), TTF_FontAscent(font)};
}

void Fonts::Draw(Bitmap& into, int x, int y, std::string_view utf8, int size, bool bold, Color color) {
    if (utf8.empty()) return;
    Library& library = Library::Get();
    Library::Open* open = library.hasTrueType() ? library.Find(size, bold) : nullptr;
    if (open == nullptr) {
        DrawBoxes(into, x, y, utf8, size, color);
        return;
    }
    int pen = x;
    uint32_t previous = 0;
    for (size_t at = 0; at < utf8.size();) {
        const uint32_t codePoint = NextCodePoint(utf8, at);
        if (previous != 0) pen += TTF_GetFontKerningSizeGlyphs32(open->font, previous, codePoint);
        const Glyph& glyph = open->glyphs->Get(open->font, codePoint);
        // May be negative or past the right edge; BlendPixel drops the pixels that fall outside.
        const int left = pen - glyph.originX;
        // Each glyph's rows start at the same `y`, with no baseline offset, because coverage
        // begins at the top of the glyph box. A space has height 0 and only moves the pen.
        for (int row = 0; row < glyph.height; ++row) {
            const uint8_t* line = &glyph.coverage[static_cast<size_t>(row) * static_cast<size_t>(glyph.width)];
            for (int column = 0; column < glyph.width; ++column) BlendPixel(into, left + column, y + row, color, line[column]);
        }
        pen += glyph.advance;
        previous = codePoint;
    }
}

}  // namespace engine
