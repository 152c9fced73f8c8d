/*
 * Stores float colours as bytes in a row-by-row pixel buffer and reads them back. Blend goes
 * through Get and Set, so it shares their bounds checks and rounds its result to 8 bits again. A
 * point outside the image reads as transparent and writes to it are dropped.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

void Bitmap::Reset(int w, int h) {
    width = w;
    height = h;
    // A negative side counts as 0 here, giving an empty buffer; Set and Get then reject every
    // point.
    const size_t bytes = static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0)) * 4;
    // Grown in powers of two: a reused buffer soon covers the sizes it is reset to, and stops growing.
    if (bytes > rgba.capacity()) rgba.reserve(std::bit_ceil(bytes));
    rgba.assign(bytes, 0);
}

void Bitmap::Set(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

Color Bitmap::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return Color::Bytes(p[0], p[1], p[2], p[3]);
}

void Bitmap::Blend(int x, int y, Color color) {
    const Color under = Get(x, y);
    const float outAlpha = color.a + under.a * (1.0f - color.a);
    if (outAlpha <= 0.0f) {
        Set(x, y, Color::Clear());
        return;
    }
    // Dividing by outAlpha turns the weighted sum back into straight alpha. Red at alpha 0.5 over
    // blue at 0.5 gives outAlpha 0.75, red 0.5 / 0.75 = 0.67 and blue 0.25 / 0.75 = 0.33.
    auto mix = [&](float top, float bottom) { return (top * color.a + bottom * under.a * (1.0f - color.a)) / outAlpha; };
    Set(x, y, {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outAlpha});
}

}  // namespace engine
