#pragma once
// SoftwareRaster: fills and copies rectangles and draws triangles into a frame of 32-bit pixels
// 0xAARRGGBB held in memory (the software backends' frame). The frame is opaque: every pixel drawn
// gets alpha 255, and colours with alpha are blended source-over onto what is there.
//
// Coverage follows one rule for every shape: a pixel is drawn when its centre is inside the shape,
// with left and top edges inside and right and bottom edges outside. So shapes that share an edge
// (nine-slice parts, a pie's triangles and rectangles) meet without gaps and without a pixel drawn
// twice. Textures are sampled at the nearest texel to the pixel centre.
//
// Fast paths, because a software frame of a busy interface has a million pixels to touch: opaque
// fills are stored row by row, texels of alpha 0 are skipped and opaque texels are stored, a
// white tint is not multiplied in, and copies and translucent fills blend four pixels at a time
// (128-bit vectors, the same arithmetic as one at a time, so the same pixels).
//
// Nothing is drawn outside the clip rect (SetClip), which is always inside the frame. Coordinates
// beyond a million pixels are clamped there.

#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

struct Rgba8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Rgba8&) const = default;
};

// Integer pixels from the frame's top-left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Left, top, right and bottom edges in pixels (or texels), fractions allowed.
struct EdgeRect {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

// A texture in the frame's pixel format (straight alpha), rows top to bottom.
struct RasterTexture {
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
    bool opaque = false;  // every texel has alpha 255: tinted opaquely, it needs no blending

    void Assign(const Bitmap& bitmap);
    void Release();
    bool Empty() const { return width <= 0 || height <= 0; }
};

struct RasterVertex {
    float x = 0.0f, y = 0.0f;  // pixels from the frame's top-left
    float u = 0.0f, v = 0.0f;  // 0..1 across the texture, v = 0 its top row
    Rgba8 color;
};

class SoftwareRaster {
public:
    // Draws into `pixels`: `width` × `height`, `pitch` pixels from one row to the next. The clip
    // starts as the whole frame.
    void SetTarget(uint32_t* pixels, int width, int height, int pitch);
    // Later drawing stays inside the pixels whose centres are inside `clip` (cut to the frame);
    // false when no pixel is left. ResetClip: the whole frame again.
    bool SetClip(const EdgeRect& clip);
    void ResetClip();

    void Fill(uint32_t argb);  // the whole frame, ignoring the clip
    void FillRows(int top, int bottom, uint32_t argb);  // rows top..bottom - 1 of the frame, ignoring the clip
    void FillRect(const EdgeRect& target, Rgba8 color);
    // The texels of `source` (in texels of `texture`) stretched over `target`, multiplied by `tint`.
    void CopyRect(const RasterTexture& texture, const EdgeRect& source, const EdgeRect& target, Rgba8 tint);
    // Colours and texture coordinates are interpolated across the triangle; no texture: plain colour.
    void Triangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const RasterTexture* texture);

    // The pixels a target rect covers, cut to the clip (empty when none).
    PixelRect Covered(const EdgeRect& target) const;

private:
    uint32_t* Row(int y) const { return pixels_ + static_cast<ptrdiff_t>(y) * pitch_; }

    uint32_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int pitch_ = 0;
    PixelRect clip_;
    std::vector<int> columns_;  // texel column of each covered pixel column (kept between copies)
};

}  // namespace engine
