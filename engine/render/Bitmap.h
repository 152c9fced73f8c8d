#pragma once
// An RGBA image in memory (8 bits a channel, straight alpha, rows top to bottom): what sprite recipes
// paint and what screenshots read back.

#include <cstdint>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}

    // Makes this a cleared (transparent) w × h image, keeping the buffer when it is large enough.
    void Reset(int w, int h);
    bool Empty() const { return width <= 0 || height <= 0; }
    void Set(int x, int y, Color color);
    Color Get(int x, int y) const;
    // Source-over blend of `color` onto the pixel (for painting soft edges).
    void Blend(int x, int y, Color color);
};

}  // namespace engine
