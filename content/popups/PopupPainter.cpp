/*
 * Turns shapes, given as signed distance functions, into blended pixels. PaintShape and PaintHalo
 * visit each pixel of the bitmap, ask the shape for the distance at the pixel's centre, and turn
 * that into an alpha: a one-pixel edge for shapes, a wide fade for halos. Results blend over what
 * is there, so the order of calls is the order of layers.
 */
#include "content/popups/PopupPainter.h"

#include <algorithm>
#include <cmath>

namespace content::popups {

// Measures from the box shrunk by `radius`, then takes the radius off, which rounds the corners.
// With half sizes 50 and 30 and radius 10, a point 50 right of the centre gives 10 + 0 - 10 = 0,
// on the edge; the centre gives 0 - 20 - 10 = -30. The radius must not exceed either half size.
float RoundedBoxDistance(float x, float y, float centreX, float centreY, float halfWidth, float halfHeight,
                         float radius) {
    const float qx = std::fabs(x - centreX) - (halfWidth - radius);
    const float qy = std::fabs(y - centreY) - (halfHeight - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    const float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - radius;
}

float CapsuleDistance(float x, float y, float ax, float ay, float bx, float by, float radius) {
    const float px = x - ax;
    const float py = y - ay;
    const float dx = bx - ax;
    const float dy = by - ay;
    // The nearest point on the segment as a fraction from a to b; the clamp makes the ends round.
    // The two ends must differ, since their squared distance is the divisor.
    const float along = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - dx * along, py - dy * along) - radius;
}

float CircleDistance(float x, float y, float centreX, float centreY, float radius) {
    return std::hypot(x - centreX, y - centreY) - radius;
}

// The edge itself counts as half covered: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

void PaintShape(engine::Bitmap& bitmap, const Shape& shape, const Shader& shader) {
    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width; ++column) {
            const float x = static_cast<float>(column) + 0.5f;
            const float y = static_cast<float>(row) + 0.5f;
            const float cover = Coverage(shape(x, y));
            // Untouched pixels skip both the shader and the blend.
            if (cover <= 0.0f) continue;
            const engine::Color color = shader(x, y);
            bitmap.Blend(column, row, color.WithAlpha(color.a * cover));
        }
    }
}

void PaintShape(engine::Bitmap& bitmap, const Shape& shape, engine::Color color) {
    PaintShape(bitmap, shape, [color](float, float) { return color; });
}

// `inner` must be below `outer`. Everything closer than `inner`, the shape's inside included, gets
// the full `alpha`, and halfway between the two it is half. The colour's own alpha is not used.
void PaintHalo(engine::Bitmap& bitmap, const Shape& shape, engine::Color color, float alpha, float inner, float outer) {
    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width; ++column) {
            const float distance = shape(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f);
            const float t = std::clamp((distance - inner) / (outer - inner), 0.0f, 1.0f);
            const float falloff = (1.0f - t) * (1.0f - t) * (1.0f + 2.0f * t);  // smooth from 1 to 0
            if (falloff <= 0.0f) continue;
            bitmap.Blend(column, row, color.WithAlpha(alpha * falloff));
        }
    }
}

// Captures by value because the shader outlives this call. Rows outside the range keep the nearer
// end colour; `fromY` and `toY` must differ.
Shader VerticalGradient(engine::Color top, engine::Color bottom, float fromY, float toY) {
    return [top, bottom, fromY, toY](float, float y) {
        return engine::Color::Lerp(top, bottom, std::clamp((y - fromY) / (toY - fromY), 0.0f, 1.0f));
    };
}

}  // namespace content::popups
