#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr uint32_t kOpaque = 0xFF000000u;
// Positions are snapped to 1/256 pixel so rectangles and triangles decide coverage alike.
constexpr float kSubpixels = 256.0f;
constexpr float kFarthest = 1048576.0f;  // pixels; farther coordinates are clamped (no overflow)

// round(x / 255) for x up to 255 × 255.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline uint32_t Pack(Rgba8 c) {
    return (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | uint32_t{c.b};
}

// `src` over `dst` with coverage `alpha` (1..254); the result is opaque.
inline uint32_t Blend(uint32_t src, uint32_t dst, uint32_t alpha) {
    const uint32_t rest = 255 - alpha;
    uint32_t rb = (src & 0xFF00FFu) * alpha + (dst & 0xFF00FFu) * rest + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    const uint32_t g = Div255(((src >> 8) & 0xFFu) * alpha + ((dst >> 8) & 0xFFu) * rest);
    return kOpaque | rb | (g << 8);
}

// A straight-alpha pixel onto the frame: skipped when clear, stored when opaque, blended otherwise.
inline void Put(uint32_t& dst, uint32_t src) {
    const uint32_t alpha = src >> 24;
    if (alpha == 255) {
        dst = src;
    } else if (alpha != 0) {
        dst = Blend(src, dst, alpha);
    }
}

inline uint32_t Tinted(uint32_t texel, Rgba8 tint) {
    const uint32_t a = Div255((texel >> 24) * tint.a);
    const uint32_t r = Div255(((texel >> 16) & 0xFFu) * tint.r);
    const uint32_t g = Div255(((texel >> 8) & 0xFFu) * tint.g);
    const uint32_t b = Div255((texel & 0xFFu) * tint.b);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Rounded half away from zero like std::llround, without the library call: a float of at most
// 2^28 plus or minus a half is exact in a double, so truncating it rounds exactly.
inline int64_t Fixed(float pixels) {
    const float subpixels = std::clamp(pixels, -kFarthest, kFarthest) * kSubpixels;
    if (std::isnan(subpixels)) return std::llround(subpixels);
    const double value = subpixels;
    return static_cast<int64_t>(value >= 0.0 ? value + 0.5 : value - 0.5);
}

// The first pixel whose centre is at or past an edge at `pixels` (left and top edges are inside,
// right and bottom ones outside).
inline int EdgeToPixel(float pixels) { return static_cast<int>((Fixed(pixels) + 127) >> 8); }

inline int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

inline int TexelAt(float position, int low, int high) {
    if (!(position >= static_cast<float>(low))) return low;  // NaN too
    if (position >= static_cast<float>(high)) return high;
    return static_cast<int>(position);
}

PixelRect Intersect(PixelRect a, PixelRect b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

// A triangle edge's function (area × the barycentric weight of the vertex it faces) at the first
// pixel centre of the bounds, and its steps a pixel right and a pixel down.
struct Edge {
    int64_t stepX, stepY, atStart;
    int64_t bias;  // 1 when a centre exactly on the edge is inside (top and left edges)
};

// Positions in 1/256 pixel, wound so the inside is positive; edge i faces vertex i.
void MakeEdges(const int64_t (&x)[3], const int64_t (&y)[3], int left, int top, Edge (&edges)[3]) {
    const int64_t startX = int64_t{left} * 256 + 128;
    const int64_t startY = int64_t{top} * 256 + 128;
    for (int i = 0; i < 3; ++i) {
        const int from = (i + 1) % 3;
        const int to = (i + 2) % 3;
        const int64_t dx = x[to] - x[from];
        const int64_t dy = y[to] - y[from];
        const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
        edges[i] = {-dy * 256, dx * 256, dx * (startY - y[from]) - dy * (startX - x[from]), topLeft ? 1 : 0};
    }
}

// floor(a / b) for b > 0: estimated in floating point (a 64-bit integer division is slow), then
// corrected to the exact quotient.
inline int64_t FloorDiv(int64_t a, int64_t b) {
    auto quotient = static_cast<int64_t>(std::floor(static_cast<double>(a) / static_cast<double>(b)));
    while (quotient * b > a) --quotient;
    while ((quotient + 1) * b <= a) ++quotient;
    return quotient;
}

// One edge's bound on the run of a triangle's pixels in a row, followed down the rows without a
// division: the run is the pixel steps k from the row's first pixel where the edge function,
// `value` at k = 0 (bias included) growing by `stepX` a pixel, is positive. For stepX != 0 that is
// a bound on k of floor((value - 1) / |stepX|), kept as quotient and remainder and stepped by
// those of stepY a row.
struct EdgeSpan {
    int64_t value, stepX, stepY;
    int64_t divisor = 0, quotient = 0, remainder = 0, quotientStep = 0, remainderStep = 0;

    explicit EdgeSpan(const Edge& edge) : value(edge.atStart + edge.bias), stepX(edge.stepX), stepY(edge.stepY) {
        if (stepX == 0) return;
        divisor = stepX > 0 ? stepX : -stepX;
        quotient = FloorDiv(value - 1, divisor);
        remainder = value - 1 - quotient * divisor;
        quotientStep = FloorDiv(stepY, divisor);
        remainderStep = stepY - quotientStep * divisor;
    }

    // Narrows [first, last] to the steps inside this edge.
    void Narrow(int64_t& first, int64_t& last) const {
        if (stepX == 0) {
            if (value <= 0) last = first - 1;
        } else if (stepX > 0) {  // value + stepX k >= 1
            first = std::max(first, -quotient);
        } else {  // value - divisor k >= 1: k <= (value - 1) / divisor
            last = std::min(last, quotient);
        }
    }

    void NextRow() {
        value += stepY;
        remainder += remainderStep;
        const int64_t carry = remainder >= divisor ? 1 : 0;  // no branch: the carries follow no pattern
        quotient += quotientStep + carry;
        remainder -= carry * divisor;
    }
};

// The colour a triangle puts at a pixel, from the barycentric weights of its second and third vertices.
struct TriangleShader {
    const RasterVertex* v[3];
    const RasterTexture* texture;
    bool flat;  // one colour at every vertex

    uint8_t Channel(float w1, float w2, uint8_t Rgba8::*part) const {
        const float base = static_cast<float>(v[0]->color.*part);
        const float value = base + w1 * (static_cast<float>(v[1]->color.*part) - base) +
                            w2 * (static_cast<float>(v[2]->color.*part) - base);
        return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
    }

    uint32_t At(float w1, float w2) const {
        const Rgba8 color = flat ? v[0]->color
                                 : Rgba8{Channel(w1, w2, &Rgba8::r), Channel(w1, w2, &Rgba8::g),
                                         Channel(w1, w2, &Rgba8::b), Channel(w1, w2, &Rgba8::a)};
        if (texture == nullptr) return Pack(color);
        const float u = v[0]->u + w1 * (v[1]->u - v[0]->u) + w2 * (v[2]->u - v[0]->u);
        const float t = v[0]->v + w1 * (v[1]->v - v[0]->v) + w2 * (v[2]->v - v[0]->v);
        const int column = TexelAt(u * static_cast<float>(texture->width), 0, texture->width - 1);
        const int row = TexelAt(t * static_cast<float>(texture->height), 0, texture->height - 1);
        return Tinted(texture->pixels[static_cast<size_t>(row) * static_cast<size_t>(texture->width) + static_cast<size_t>(column)], color);
    }
};

// Four pixels at a time where the processor has 128-bit integer vectors (every x86-64 does),
// with the same arithmetic as Blend, Tinted and Put, so the pixels are the same either way.
#if defined(__SSE2__)
struct Pixels4 {
    // `Put(dst, Tinted(texel, tint))` for each of four texels (`white`: no tint).
    static __m128i Put(__m128i texels, __m128i dst, __m128i tint16, bool white) {
        const __m128i zero = _mm_setzero_si128();
        __m128i lo = _mm_unpacklo_epi8(texels, zero);
        __m128i hi = _mm_unpackhi_epi8(texels, zero);
        if (!white) {
            lo = Div255(_mm_mullo_epi16(lo, tint16));
            hi = Div255(_mm_mullo_epi16(hi, tint16));
        }
        // Each pixel's alpha in all four of its 16-bit channels.
        const __m128i alphaLo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(lo, 0xFF), 0xFF);
        const __m128i alphaHi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(hi, 0xFF), 0xFF);
        const __m128i blendLo = Mix(lo, _mm_unpacklo_epi8(dst, zero), alphaLo);
        const __m128i blendHi = Mix(hi, _mm_unpackhi_epi8(dst, zero), alphaHi);
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
        const __m128i blended = _mm_or_si128(_mm_packus_epi16(blendLo, blendHi), opaque);
        // Clear texels leave the frame as it is (an opaque texel's blend is the texel itself).
        const __m128i alpha = _mm_srli_epi32(_mm_packus_epi16(lo, hi), 24);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        return _mm_or_si128(_mm_and_si128(clear, dst), _mm_andnot_si128(clear, blended));
    }

    // round((src × alpha + dst × (255 - alpha)) / 255) in each 16-bit lane.
    static __m128i Mix(__m128i src, __m128i dst, __m128i alpha) {
        const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
        return Div255(_mm_add_epi16(_mm_mullo_epi16(src, alpha), _mm_mullo_epi16(dst, rest)));
    }

    // round(x / 255) in each 16-bit lane, x up to 255 × 255.
    static __m128i Div255(__m128i x) {
        x = _mm_add_epi16(x, _mm_set1_epi16(128));
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    }

    static bool AllClear(__m128i texels) {
        return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(texels, 24), _mm_setzero_si128())) == 0xFFFF;
    }
};
#endif

// One pixel row of a copy: the texel column of each pixel and the tint are the same for every row.
struct CopyRow {
    const int* columns;
    int width;
    bool contiguous;  // texel for pixel: columns[x] = columns[0] + x
    Rgba8 tint;

    void operator()(const uint32_t* from, bool opaque, uint32_t* row) const {
        const bool white = tint == Rgba8{};
        if (opaque && tint.a == 255 && white) {
            for (int x = 0; x < width; ++x) row[x] = from[columns[x]];
            return;
        }
        int x = 0;
#if defined(__SSE2__)
        const __m128i tint16 = _mm_setr_epi16(tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r, tint.a);
        for (; x + 4 <= width; x += 4) {
            const __m128i texels = Gather(from, x);
            if (Pixels4::AllClear(texels)) continue;  // most texels of a text are clear
            auto* at = reinterpret_cast<__m128i*>(row + x);
            _mm_storeu_si128(at, Pixels4::Put(texels, _mm_loadu_si128(at), tint16, white));
        }
#endif
        for (; x < width; ++x) {
            const uint32_t texel = from[columns[x]];
            if ((texel >> 24) != 0) Put(row[x], white ? texel : Tinted(texel, tint));
        }
    }

#if defined(__SSE2__)
    __m128i Gather(const uint32_t* from, int x) const {
        if (contiguous) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + columns[x]));
        return _mm_setr_epi32(static_cast<int>(from[columns[x]]), static_cast<int>(from[columns[x + 1]]),
                              static_cast<int>(from[columns[x + 2]]), static_cast<int>(from[columns[x + 3]]));
    }
#endif
};

// `color` (alpha 1..254) blended over `count` pixels.
void BlendSpan(uint32_t color, uint32_t* row, int64_t count) {
    const uint32_t alpha = color >> 24;
    int64_t x = 0;
#if defined(__SSE2__)
    const __m128i colors = _mm_set1_epi32(static_cast<int>(color));
    for (; x + 4 <= count; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + x);
        _mm_storeu_si128(at, Pixels4::Put(colors, _mm_loadu_si128(at), _mm_setzero_si128(), true));
    }
#endif
    for (; x < count; ++x) row[x] = Blend(color, row[x], alpha);
}

}  // namespace

void RasterTexture::Assign(const Bitmap& bitmap) {
    width = bitmap.width;
    height = bitmap.height;
    const size_t count = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0));
    if (count > pixels.capacity()) pixels.reserve(std::bit_ceil(count));  // grows in steps: reused storage settles
    pixels.resize(count);
    uint32_t alphaAll = 0xFF;
    const uint8_t* rgba = bitmap.rgba.data();
    for (size_t i = 0; i < pixels.size(); ++i, rgba += 4) {
        pixels[i] = (uint32_t{rgba[3]} << 24) | (uint32_t{rgba[0]} << 16) | (uint32_t{rgba[1]} << 8) | uint32_t{rgba[2]};
        alphaAll &= rgba[3];
    }
    opaque = alphaAll == 0xFF;
}

void RasterTexture::Release() {
    pixels = {};
    width = 0;
    height = 0;
    opaque = false;
}

void SoftwareRaster::SetTarget(uint32_t* pixels, int width, int height, int pitch) {
    pixels_ = pixels;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pitch_ = pitch;
    ResetClip();
}

bool SoftwareRaster::SetClip(const EdgeRect& clip) {
    ResetClip();
    clip_ = Covered(clip);
    return clip_.width > 0 && clip_.height > 0;
}

void SoftwareRaster::ResetClip() { clip_ = {0, 0, width_, height_}; }

void SoftwareRaster::Fill(uint32_t argb) { FillRows(0, height_, argb); }

void SoftwareRaster::FillRows(int top, int bottom, uint32_t argb) {
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) std::fill_n(Row(y), width_, argb);
}

PixelRect SoftwareRaster::Covered(const EdgeRect& target) const {
    const int left = EdgeToPixel(target.left);
    const int top = EdgeToPixel(target.top);
    const int right = EdgeToPixel(target.right);
    const int bottom = EdgeToPixel(target.bottom);
    if (right <= left || bottom <= top) return {};
    return Intersect({left, top, right - left, bottom - top}, clip_);
}

void SoftwareRaster::FillRect(const EdgeRect& target, Rgba8 color) {
    if (color.a == 0) return;
    const PixelRect area = Covered(target);
    if (area.width <= 0 || area.height <= 0) return;
    const uint32_t argb = Pack(color) | kOpaque;
    if (color.a == 255) {
        for (int y = area.y; y < area.y + area.height; ++y) std::fill_n(Row(y) + area.x, area.width, argb);
        return;
    }
    for (int y = area.y; y < area.y + area.height; ++y) BlendSpan(Pack(color), Row(y) + area.x, area.width);
}

void SoftwareRaster::CopyRect(const RasterTexture& texture, const EdgeRect& source, const EdgeRect& target, Rgba8 tint) {
    if (tint.a == 0 || texture.Empty()) return;
    const PixelRect area = Covered(target);
    if (area.width <= 0 || area.height <= 0) return;
    // Texel of each pixel centre, kept inside the source rect (neighbours in a sheet never bleed in).
    const float stepX = (source.right - source.left) / (target.right - target.left);
    const float stepY = (source.bottom - source.top) / (target.bottom - target.top);
    const int firstColumn = Clamp(static_cast<int>(std::floor(source.left)), 0, texture.width - 1);
    const int lastColumn = Clamp(static_cast<int>(std::ceil(source.right)) - 1, firstColumn, texture.width - 1);
    const int firstRow = Clamp(static_cast<int>(std::floor(source.top)), 0, texture.height - 1);
    const int lastRow = Clamp(static_cast<int>(std::ceil(source.bottom)) - 1, firstRow, texture.height - 1);
    columns_.resize(static_cast<size_t>(area.width));
    bool contiguous = true;
    for (int x = 0; x < area.width; ++x) {
        const float centre = static_cast<float>(area.x + x) + 0.5f;
        const int column = TexelAt(source.left + (centre - target.left) * stepX, firstColumn, lastColumn);
        columns_[static_cast<size_t>(x)] = column;
        contiguous = contiguous && (x == 0 || column == columns_[static_cast<size_t>(x) - 1] + 1);
    }
    const CopyRow copy{columns_.data(), area.width, contiguous, tint};
    for (int y = area.y; y < area.y + area.height; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        const int texelRow = TexelAt(source.top + (centre - target.top) * stepY, firstRow, lastRow);
        copy(texture.pixels.data() + static_cast<ptrdiff_t>(texelRow) * texture.width, texture.opaque, Row(y) + area.x);
    }
}

void SoftwareRaster::Triangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                              const RasterTexture* texture) {
    if (texture != nullptr && texture->Empty()) return;
    TriangleShader shader{{&a, &b, &c}, texture, a.color == b.color && a.color == c.color};
    int64_t x[3], y[3];
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(shader.v[i]->x) || !std::isfinite(shader.v[i]->y)) return;
        x[i] = Fixed(shader.v[i]->x);
        y[i] = Fixed(shader.v[i]->y);
    }
    int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    if (area == 0) return;
    if (area < 0) {  // wind them so the inside is on the positive side of every edge
        std::swap(shader.v[1], shader.v[2]);
        std::swap(x[1], x[2]);
        std::swap(y[1], y[2]);
        area = -area;
    }
    const int left = std::max(clip_.x, static_cast<int>(std::min({x[0], x[1], x[2]}) >> 8));
    const int right = std::min(clip_.x + clip_.width - 1, static_cast<int>(std::max({x[0], x[1], x[2]}) >> 8));
    const int top = std::max(clip_.y, static_cast<int>(std::min({y[0], y[1], y[2]}) >> 8));
    const int bottom = std::min(clip_.y + clip_.height - 1, static_cast<int>(std::max({y[0], y[1], y[2]}) >> 8));
    if (left > right || top > bottom) return;

    Edge edges[3];
    MakeEdges(x, y, left, top, edges);
    const float inverseArea = 1.0f / static_cast<float>(area);
    const bool plain = shader.flat && texture == nullptr;
    const uint32_t plainColor = Pack(a.color);
    EdgeSpan spans[3] = {EdgeSpan(edges[0]), EdgeSpan(edges[1]), EdgeSpan(edges[2])};
    for (int py = top; py <= bottom; ++py) {
        // The pixels of the row inside all three edges: one run, found from the edge functions.
        int64_t first = 0;
        int64_t last = right - left;
        for (const EdgeSpan& span : spans) span.Narrow(first, last);
        int64_t w[3];
        for (int i = 0; i < 3; ++i) {
            w[i] = spans[i].value - edges[i].bias;
            spans[i].NextRow();
        }
        if (first > last) continue;
        uint32_t* row = Row(py) + left;
        if (plain) {
            const uint32_t alpha = plainColor >> 24;
            if (alpha == 255) {
                std::fill(row + first, row + last + 1, plainColor);
            } else if (alpha != 0) {
                BlendSpan(plainColor, row + first, last - first + 1);
            }
            continue;
        }
        int64_t w1 = w[1] + edges[1].stepX * first;
        int64_t w2 = w[2] + edges[2].stepX * first;
        for (int64_t px = first; px <= last; ++px, w1 += edges[1].stepX, w2 += edges[2].stepX) {
            Put(row[px], shader.At(static_cast<float>(w1) * inverseArea, static_cast<float>(w2) * inverseArea));
        }
    }
}

}  // namespace engine
