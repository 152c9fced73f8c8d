/*
 * Turns a string into one textured quad, redoing the costly steps only when their inputs change.
 * Most setters raise a version number; parsing, layout and the preferred sizes each remember the
 * version they were computed for and are redone on the next query or draw that finds it changed. A
 * new layout in turn raises a serial number, which tells Draw that its texture shows an older
 * layout. Layout works in canvas units and painting in pixels; the ratio of pixel size to laid-out
 * font size converts between them. The results live in TextState, which the const queries fill in
 * too.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

constexpr int kMaxPixelSize = 512;  // larger text is rasterised at this size and stretched

// The share of the spare width that goes to the left of the text: with 60 units spare, 0.5 puts 30
// there and 1 puts all 60.
float HorizontalFactor(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

float VerticalFactor(TextAnchor anchor) {  // 0 top, 1 bottom
    switch (anchor) {
        case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 0.5f;
        case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

}  // namespace

// The version starts at 1 and the remembered versions at 0, so the first query or draw finds
// nothing up to date and computes it.
struct TextState {
    uint64_t version = 1;  // grows with every setting change

    RichTextRuns rich;
    uint64_t parsedVersion = 0;

    TextLayoutResult layout;
    // Working space for best-fit trials and preferred sizes. Each use overwrites it, so the result
    // is read out at once, and the layout that Draw shows stays untouched.
    TextLayoutResult scratch;
    uint64_t layoutVersion = 0;
    Vector2 layoutRectSize{-1.0f, -1.0f};
    uint64_t layoutSerial = 0;  // grows with every new layout
    int sizeUsed = 0;
    size_t visibleLines = 0;

    TextCache::Slot slot;
    uint64_t textureLayoutSerial = 0;
    int pixelSize = 0;
    uint32_t bakedRgb = 0;
    float padding = 0.0f;  // pixels around the text in the texture

    uint64_t preferredWidthVersion = 0;
    float preferredWidth = 0.0f;
    uint64_t preferredHeightVersion = 0;
    float preferredHeightWidth = 0.0f;
    float preferredHeight = 0.0f;
    std::string key;
    int lastOnScreen = 0;  // the pixel size the text had on screen the frame before
};

Text::Text() : state_(std::make_unique<TextState>()) {}
Text::~Text() = default;

// Does no work itself: the next query or draw sees the new version, so several setter calls in a
// row cost one layout.
void Text::MarkDirty() { ++state_->version; }

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MarkDirty();
}

void Text::SetFontSize(int size) {
    // At least 1, because the laid-out size becomes a divisor when canvas units are turned into
    // pixels.
    size = std::max(size, 1);
    if (size == fontSize_) return;
    fontSize_ = size;
    MarkDirty();
}

void Text::SetBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    MarkDirty();
}

void Text::SetRichText(bool rich) {
    if (rich == richText_) return;
    richText_ = rich;
    MarkDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == horizontalOverflow_) return;
    horizontalOverflow_ = mode;
    MarkDirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (mode == verticalOverflow_) return;
    verticalOverflow_ = mode;
    MarkDirty();
}

void Text::SetLineSpacing(float spacing) {
    // NaN equals nothing, itself included, so without the finite check it would pass the
    // comparison and mark the text dirty on every call.
    if (!std::isfinite(spacing) || spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    MarkDirty();
}

void Text::SetResizeTextForBestFit(bool bestFit) {
    if (bestFit == bestFit_) return;
    bestFit_ = bestFit;
    MarkDirty();
}

void Text::SetResizeTextMinSize(int size) {
    // May end up above the maximum for a while; EnsureLayout sorts the pair before it searches.
    bestFitMin_ = std::max(size, 1);
    MarkDirty();
}

void Text::SetResizeTextMaxSize(int size) {
    bestFitMax_ = std::max(size, 1);
    MarkDirty();
}

namespace {

void Parse(TextState& state, const std::string& text, bool rich) {
    // The runs depend on the string and the rich flag, and setting either raises the version.
    // Layouts for different widths can therefore share one parse.
    if (state.parsedVersion == state.version) return;
    RichText::Parse(text, rich, state.rich);
    state.parsedVersion = state.version;
}

// Lays the text out for a rect of `size` unless nothing changed since the last layout.
void EnsureLayout(TextState& state, const Text& text, Vector2 size, bool bestFit, int minSize, int maxSize) {
    // The rect size is compared as well, because resizing the rect does not raise the version.
    if (state.layoutVersion == state.version && state.layoutRectSize == size) return;
    Parse(state, text.text(), text.richText());
    const bool wrap = text.horizontalOverflow() == HorizontalWrapMode::Wrap;
    auto layAt = [&](int fontSize, TextLayoutResult& out) {
        LayOutText({state.rich.plain, state.rich.spans, fontSize, text.bold(), wrap, size.x, text.lineSpacing()}, out);
    };
    int chosen = text.fontSize();
    if (bestFit) {
        const int low = std::min(minSize, maxSize);
        const int high = std::max(minSize, maxSize);
        auto fits = [&](const TextLayoutResult& layout) {
            // The 0.01 units of slack absorb rounding. With wrapping on, the width needs no test
            // of its own: a size counts as too large once a word had to be broken.
            if (layout.Height() > size.y + 0.01f) return false;
            return wrap ? !layout.brokeWord : layout.width <= size.x + 0.01f;
        };
        // The largest fitting size (sizes fit less as they grow); the smallest when none fits.
        int lo = low;
        int hi = high;
        chosen = low;
        // From 10 to 40, size 25 is tried first; if it fits, 33 comes next, and if that fails, 29.
        // `chosen` holds the last size that fitted, and halving the range settles these 31 sizes
        // in at most 5 trials.
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            layAt(mid, state.scratch);
            if (fits(state.scratch)) {
                chosen = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    // Laid out once more, because the last trial may have been a size that did not fit.
    layAt(chosen, state.layout);
    state.sizeUsed = chosen;
    size_t visible = state.layout.lines.size();
    if (text.verticalOverflow() == VerticalWrapMode::Truncate && state.layout.lineHeight > 0.0f) {
        // A rect 50 units high with lines of 16 gives 3.125, so 3 lines. The 0.001 saves a line
        // when rounding leaves the quotient just under a whole number.
        const auto fitting = static_cast<size_t>(std::floor(size.y / state.layout.lineHeight + 0.001f));
        // The lower bound is 1 when there are lines and 0 when there are none, so a rect too low
        // for one line still shows the first.
        visible = std::clamp<size_t>(fitting, std::min<size_t>(1, visible), visible);
    }
    state.visibleLines = visible;
    state.layoutVersion = state.version;
    state.layoutRectSize = size;
    ++state.layoutSerial;
}

}  // namespace

int Text::fontSizeUsed() const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return fontSize_;
    // The layout has to be current first, as a best-fit size is known only once the search has
    // run.
    EnsureLayout(*state_, *this, rect->rect().size(), bestFit_, bestFitMin_, bestFitMax_);
    return state_->sizeUsed;
}

int Text::lineCount() const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return 0;
    EnsureLayout(*state_, *this, rect->rect().size(), bestFit_, bestFitMin_, bestFitMax_);
    // Lines dropped by truncation are not counted.
    return static_cast<int>(state_->visibleLines);
}

float Text::preferredWidth() const {
    TextState& state = *state_;
    // The version alone decides here, since an unwrapped width does not depend on the rect.
    if (state.preferredWidthVersion != state.version) {
        Parse(state, text_, richText_);
        // Measured at the set font size, even when best fit would pick another.
        LayOutText({state.rich.plain, state.rich.spans, fontSize_, bold_, false, 0.0f, lineSpacing_}, state.scratch);
        state.preferredWidth = state.scratch.width;
        state.preferredWidthVersion = state.version;
    }
    return state.preferredWidth;
}

float Text::preferredHeight() const {
    TextState& state = *state_;
    const RectTransform* rect = rectTransform();
    const float width = rect == nullptr ? 0.0f : rect->rect().width;
    // The width is part of the check because wrapping depends on it. A change of the rect's height
    // alone reuses the stored value.
    if (state.preferredHeightVersion != state.version || state.preferredHeightWidth != width) {
        Parse(state, text_, richText_);
        const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
        LayOutText({state.rich.plain, state.rich.spans, fontSize_, bold_, wrap, width, lineSpacing_}, state.scratch);
        state.preferredHeight = state.scratch.Height();
        state.preferredHeightWidth = width;
        state.preferredHeightVersion = state.version;
    }
    return state.preferredHeight;
}

namespace {

// Takes the widest visible line, so a longer line that was truncated away does not shift the
// alignment of the rest.
float BlockWidth(const TextState& state) {
    float width = 0.0f;
    for (size_t i = 0; i < state.visibleLines; ++i) width = std::max(width, state.layout.lines[i].width);
    return width;
}

// Rasterises the visible lines at `pixelSize`; runs without a colour of their own get `plainColor`.
Bitmap Paint(const TextState& state, int pixelSize, float alignFactor, Color plainColor) {
    // Text laid out at size 14 and painted at 28 pixels has a scale of 2: a run at x = 10 lands 20
    // pixels in, plus padding.
    const float scale = static_cast<float>(pixelSize) / static_cast<float>(state.sizeUsed);
    const float blockWidth = BlockWidth(state);
    const int padding = static_cast<int>(state.padding);
    const FontMetrics metrics = Fonts::Metrics(pixelSize, false);
    const float lineStep = state.layout.lineHeight * scale;
    const int width = static_cast<int>(std::ceil(blockWidth * scale)) + 2 * padding;
    // The steps between lines plus one full line of glyphs for the last. At least one line must be
    // visible, as the unsigned count minus 1 would wrap round at 0; Draw returns earlier in that
    // case.
    const int height = static_cast<int>(std::ceil(lineStep * static_cast<float>(state.visibleLines - 1))) +
                       metrics.height + 2 * padding;
    Bitmap pixels(std::max(width, 1), std::max(height, 1));
    const std::string_view plain = state.rich.plain;
    for (size_t i = 0; i < state.visibleLines; ++i) {
        const LayoutLine& line = state.layout.lines[i];
        // Aligns the line within the block: in a block 40 wide, a centred line of 30 starts at 5.
        const float lineX = (blockWidth - line.width) * alignFactor;
        // Rounded from the line's index rather than added up, so errors do not accumulate: a step
        // of 16.4 gives 0, 16, 33, 49.
        const int y = padding + static_cast<int>(std::lround(lineStep * static_cast<float>(i)));
        for (uint32_t r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
            const LayoutRun& run = state.layout.runs[r];
            const int x = padding + static_cast<int>(std::lround((lineX + run.x) * scale));
            Fonts::Draw(pixels, x, y, plain.substr(run.begin, run.end - run.begin), pixelSize, run.bold,
                        run.color ? *run.color : plainColor);
        }
    }
    return pixels;
}

void AppendNumber(std::string& key, double value) {
    char digits[32];
    // Prints the shortest digits that read back as the same value, so different values give
    // different keys. The bar after each number keeps 1 and 23 apart from 12 and 3.
    const auto printed = std::to_chars(digits, digits + sizeof digits, value);
    key.append(digits, printed.ptr);
    key += '|';
}

int PixelSizeAt(int fontSize, float pixelsPerUnit) {
    // The product has to be the first argument: std::min then hands a NaN through to the test
    // below, whereas in the other order it would return the limit.
    const float pixels = std::min(static_cast<float>(fontSize) * pixelsPerUnit, static_cast<float>(kMaxPixelSize));
    return pixels >= 0.5f ? static_cast<int>(std::lround(pixels)) : 0;  // NaN too
}

}  // namespace

void Text::Draw(DrawList& out) {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    TextState& state = *state_;
    const Rect area = rect->rect();
    EnsureLayout(state, *this, area.size(), bestFit_, bestFitMin_, bestFitMax_);
    // Paint and the scale below rely on this check: they need at least one line and a size above
    // 0.
    if (state.visibleLines == 0 || state.sizeUsed <= 0) return;
    const Color tint = color();
    if (tint.a <= 0.0f) return;

    DrawSystem& drawing = world().GetSystem<DrawSystem>();
    const Affine2D toWorld = rect->LocalToWorld();
    // The length of this axis in the world gives the scale without the rotation: (0, 2) and (-2,
    // 0) both give 2.
    const float unitInWorld = std::sqrt(toWorld.c * toWorld.c + toWorld.d * toWorld.d);
    const float pixelsPerUnit = drawing.camera().PixelsPerWorldUnit() * unitInWorld;
    const int onScreen = PixelSizeAt(state.sizeUsed, pixelsPerUnit);
    const bool resized = onScreen != state.lastOnScreen;
    // Stored before the early return, so text growing back from nothing counts as resized.
    state.lastOnScreen = onScreen;
    if (onScreen < 1) return;
    // While the text's own scale changes from frame to frame (a pop or shrink animation), the
    // texture is not painted again at every size: one at least as large as the text on screen is
    // scaled down, and a new one is painted at the size the text has at its own scale 1 (where such
    // an animation rests). At rest, and whenever the size changes for another reason (the screen,
    // a parent), the text is painted at its exact size, so it is sharp.
    int pixelSize = onScreen;
    const float ownScale = std::abs(transform().localScale().y);
    // A scale of 0 is excluded because it divides below. In the first frame without a change of
    // size, `resized` is false and the exact size is used again.
    if (resized && ownScale != 1.0f && ownScale > 0.0f) {
        // At own scale 0.5, text 10 pixels high on screen gives 20 here.
        const int atScaleOne = PixelSizeAt(state.sizeUsed, pixelsPerUnit / ownScale);
        const bool reusable = state.textureLayoutSerial == state.layoutSerial && state.pixelSize >= onScreen;
        // Above scale 1 the size on screen is the larger one and wins, so a new texture is not
        // stretched up.
        pixelSize = reusable ? state.pixelSize : std::max(onScreen, atScaleOne);
    }

    // Tagged colours are baked into the pixels, so then the plain parts are baked too (colour tint
    // changes repaint); untagged text is painted white and tinted by the vertex colour.
    const bool baked = state.rich.hasColor;
    // The tint's alpha is left out, so fading does not repaint. The low bits are set, which keeps
    // a baked value from ever being the 0 that stands for untagged text.
    const uint32_t bakedRgb = baked ? (tint.WithAlpha(1.0f).ToRgba32() | 0xFFu) : 0u;
    TextCache& cache = drawing.textCache();
    const double now = drawing.frameTime();
    const TextTexture* texture = nullptr;
    const bool same = state.textureLayoutSerial == state.layoutSerial && state.pixelSize == pixelSize &&
                      state.bakedRgb == bakedRgb;
    // Use can still return null for an unchanged text; the branch below then finds or paints the
    // texture again.
    if (same) texture = cache.Use(state.slot, now);
    if (texture == nullptr) {
        const float alignFactor = HorizontalFactor(alignment_);
        // Set before painting, because both Paint and the quad below read it. It follows from the
        // pixel size alone, which is part of the key, so a texture found in the cache has the same
        // padding.
        state.padding = static_cast<float>(1 + pixelSize / 8);
        std::string& key = state.key;
        key.clear();
        AppendNumber(key, pixelSize);
        AppendNumber(key, state.sizeUsed);
        AppendNumber(key, alignFactor);
        AppendNumber(key, bakedRgb);
        // Without wrapping the rect's width is replaced by -1, so equal texts in rects of
        // different widths can share a texture.
        AppendNumber(key, horizontalOverflow_ == HorizontalWrapMode::Wrap ? area.width : -1.0f);
        AppendNumber(key, static_cast<double>(state.visibleLines));
        AppendNumber(key, lineSpacing_);
        key += bold_ ? 'B' : 'n';
        key += richText_ ? 'R' : 'p';
        // The string goes last because it may contain bars itself; everything before it is
        // delimited or a single letter.
        key += text_;
        const Color plainColor = baked ? tint.WithAlpha(1.0f) : Color::White();
        const std::optional<TextCache::Slot> found = cache.Find(key, now);
        state.slot = found ? *found : cache.Acquire(key, [&] { return Paint(state, pixelSize, alignFactor, plainColor); }, now);
        // These three values describe the texture in the slot and are what the next Draw compares
        // against, so they change together with it.
        state.textureLayoutSerial = state.layoutSerial;
        state.pixelSize = pixelSize;
        state.bakedRgb = bakedRgb;
        texture = cache.Use(state.slot, now);
        if (texture == nullptr) return;
    }

    // Place the texture's quad: the block of lines aligned in the rect, padding outside it.
    const float scale = static_cast<float>(pixelSize) / static_cast<float>(state.sizeUsed);
    const float blockWidth = BlockWidth(state);
    const float blockHeight = state.layout.lineHeight * static_cast<float>(state.visibleLines);
    // At 28 pixels for size 14 the padding is 1 + 28 / 8 = 4 pixels, or 2 units. Moving the quad
    // out by that much aligns the glyphs with the rect, not the empty border.
    const float pad = state.padding / scale;
    const float left = area.x + (area.width - blockWidth) * HorizontalFactor(alignment_) - pad;
    // y grows upwards, so spare height is taken off the top edge: 30 units spare with middle
    // alignment lowers the block by 15.
    const float top = area.yMax() - (area.height - blockHeight) * VerticalFactor(alignment_) + pad;
    // Taken from the texture's real size, which was rounded up to whole pixels; using the block's
    // width would squeeze the glyphs slightly.
    const float right = left + static_cast<float>(texture->width) / scale;
    const float bottom = top - static_cast<float>(texture->height) / scale;
    const Vector2 corners[4] = {
        toWorld.TransformPoint(Vector3{left, bottom, 0.0f}).XY(),
        toWorld.TransformPoint(Vector3{left, top, 0.0f}).XY(),
        toWorld.TransformPoint(Vector3{right, top, 0.0f}).XY(),
        toWorld.TransformPoint(Vector3{right, bottom, 0.0f}).XY(),
    };
    // Baked pixels already hold the colour, so only the alpha is applied; the full tint would
    // multiply the colour in twice.
    out.AddQuad(texture->texture, corners, baked ? Color(1, 1, 1, tint.a) : tint);
}

}  // namespace engine
