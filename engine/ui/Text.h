#pragma once
// Text: a string drawn in the rect with DejaVu Sans (regular or bold).
//
// - fontSize is in canvas units (the height of a line's em box); the glyphs are rasterised at the
//   size they take on screen, so text is sharp at every window size. While the text's own scale
//   animates, a texture as large or larger (the one at its own scale 1) is scaled instead.
// - alignment places the block of lines in the rect (9 anchors).
// - horizontalOverflow Wrap breaks lines at spaces (a word longer than the rect is broken between
//   characters); Overflow keeps each line whole. "\n" always breaks. verticalOverflow Truncate
//   drops lines that do not fit the rect's height (the first line always shows); Overflow keeps them.
// - richText (default true): <color=#RRGGBB>…</color> (or #RRGGBBAA) and <b>…</b>, nested; an
//   unknown or malformed tag is shown as typed; an unclosed tag runs to the end. Tagged colours
//   replace the text colour, and the text colour's alpha fades them too.
// - resizeTextForBestFit: the largest size in [minSize, maxSize] whose layout fits the rect is
//   used (fontSize is then ignored); fontSizeUsed() tells which.
// - preferredWidth/Height: the size of the laid-out text with no wrapping (width) / wrapped to the
//   rect (height), in canvas units.
//
// Rendering: each distinct (string, pixel size, style, colours, wrap width) is rasterised once into
// a texture shared through a cache; an unchanged text costs no rasterising and no allocation per
// frame. Textures unused for a few seconds are dropped. Without the font files, glyphs are drawn as
// boxes (logged once). Layout never needs a window: the null renderer measures the same.

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextState;  // layout and texture of the present text (Text.cpp)

class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor) { alignment_ = anchor; }
    bool bold() const { return bold_; }
    void SetBold(bool bold);
    bool richText() const { return richText_; }
    void SetRichText(bool rich);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    // Multiplies the font's line height.
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);

    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool bestFit);
    int resizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int size);
    // The size the layout uses (fontSize, or the best fit).
    int fontSizeUsed() const;

    float preferredWidth() const;
    float preferredHeight() const;
    // Lines after wrapping (for tests and layout code).
    int lineCount() const;

    void Draw(DrawList& out) override;

private:
    void MarkDirty();

    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool bold_ = false;
    bool richText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0f;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
    std::unique_ptr<TextState> state_;
};

}  // namespace engine
