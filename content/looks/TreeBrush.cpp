/*
 * Rasterises soft-edged shapes by sampling them at pixel centres. The shaded shapes and the flat
 * dot hand Paint a bounding box in tree units plus two functions, one for distance to the edge and
 * one for darkness. Paint turns the first into edge coverage and rim line, the second into a mix
 * of the shade's colours, and blends the result into the bitmap. Glow runs its own loop, since it
 * fades with distance instead of having an edge.
 */
#include "content/looks/TreeBrush.h"

#include <algorithm>
#include <cmath>

namespace content::looks {
namespace {

using engine::Color;
using engine::Vector2;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
float Dot2(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// Toward the lower right, where the shade is darkest.
constexpr Vector2 kShadeAxis{0.55f, -0.835f};

}  // namespace

// The sign of amount picks the target and its size is the share: 0.25 goes a quarter of the way to
// black, -0.25 a quarter to white. The target takes the colour's own alpha so that translucency is
// unchanged.
Color Darker(Color color, float amount) {
    const Color target = amount >= 0.0f ? Color::Black() : Color::White();
    return Color::Lerp(color, target.WithAlpha(color.a), std::fabs(amount));
}

// The bitmap is held by reference, so it must outlive the brush. pixelsPerUnit must be above zero,
// because the painting loops divide by it.
TreeBrush::TreeBrush(engine::Bitmap& bitmap, Vector2 foot, float pixelsPerUnit)
    : bitmap_(bitmap), foot_(foot), scale_(pixelsPerUnit) {}

// `distance(p)` is the signed distance in units (negative inside), `tone(p)` the share of dark in
// [0, 1]. The line is the outermost lineWidth pixels of the shape.
template <typename Distance, typename Tone>
void TreeBrush::Paint(Vector2 min, Vector2 max, const Shade& shade, Distance distance, Tone tone) {
    const int left = std::max(0, static_cast<int>(std::floor(foot_.x + min.x * scale_)) - 2);
    const int right = std::min(bitmap_.width, static_cast<int>(std::ceil(foot_.x + max.x * scale_)) + 2);
    // Rows grow downwards while units grow upwards, so max.y gives the first row. With the foot at
    // row 200, a scale of 2 and max.y 30, this is 200 - 60 - 2 = 138; the 2 spare pixels leave
    // room for the soft rim.
    const int top = std::max(0, static_cast<int>(std::floor(foot_.y - max.y * scale_)) - 2);
    const int bottom = std::min(bitmap_.height, static_cast<int>(std::ceil(foot_.y - min.y * scale_)) + 2);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            const Vector2 p{(static_cast<float>(column) + 0.5f - foot_.x) / scale_,
                            (foot_.y - static_cast<float>(row) - 0.5f) / scale_};
            const float d = distance(p) * scale_;
            // The edge fades over one pixel: d of -0.5 is fully covered, 0 half covered, and 0.5
            // or more is skipped.
            const float cover = Clamp01(0.5f - d);
            if (cover <= 0.0f) continue;
            // The same ramp moved inwards by the line width. At 1.2 pixels the body colour starts
            // at d = -0.7 and is complete at d = -1.7; nearer the edge the line colour shows.
            const float fill = Clamp01(0.5f - d - shade.lineWidth);
            const Color body = Color::Lerp(shade.light, shade.dark, Smooth(Clamp01(tone(p))));
            const Color color = Color::Lerp(shade.line, body, fill);
            bitmap_.Blend(column, row, color.WithAlpha(color.a * cover));
        }
    }
}

void TreeBrush::Blob(Vector2 centre, float radius, const Shade& shade) {
    Oval(centre, radius, radius, shade);
}

void TreeBrush::Oval(Vector2 centre, float radiusX, float radiusY, const Shade& shade) {
    // Scaling by the smaller radius is exact for a disc but an estimate for an ellipse. With radii
    // 20 and 10, a point 2 units past the long end counts as 1, so rim and line come out wider
    // there.
    const float small = std::min(radiusX, radiusY);
    Paint(
        centre - Vector2{radiusX, radiusY}, centre + Vector2{radiusX, radiusY}, shade,
        [=](Vector2 p) {
            const Vector2 q{(p.x - centre.x) / radiusX, (p.y - centre.y) / radiusY};
            return (q.Length() - 1.0f) * small;
        },
        [=](Vector2 p) {
            const Vector2 q{(p.x - centre.x) / radiusX, (p.y - centre.y) / radiusY};
            return 0.5f + 0.6f * Dot2(q, kShadeAxis);
        });
}

void TreeBrush::Limb(Vector2 a, Vector2 b, float ra, float rb, const Shade& shade) {
    const Vector2 axis = b - a;
    // The floor keeps the divisions below finite when a and b coincide; the limb then becomes a
    // disc of radius ra.
    const float lengthSquared = std::max(Dot2(axis, axis), 1e-6f);
    const float length = std::sqrt(lengthSquared);
    // An upward limb gives (1, 0), so its right flank is dark. Swapping a and b turns the vector
    // round and moves the shade to the other flank.
    const Vector2 side{axis.y / length, -axis.x / length};  // to the right of the limb
    const float reach = std::max(ra, rb);
    const Vector2 min{std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach};
    const Vector2 max{std::max(a.x, b.x) + reach, std::max(a.y, b.y) + reach};
    auto along = [=](Vector2 p) { return std::clamp(Dot2(p - a, axis) / lengthSquared, 0.0f, 1.0f); };
    Paint(
        min, max, shade,
        [=](Vector2 p) {
            const float t = along(p);
            return (p - (a + axis * t)).Length() - (ra + (rb - ra) * t);
        },
        [=](Vector2 p) {
            const float t = along(p);
            const float radius = std::max(ra + (rb - ra) * t, 1e-3f);
            return 0.45f + 0.55f * Dot2(p - (a + axis * t), side) / radius;
        });
}

void TreeBrush::Polygon(std::span<const Vector2> corners, const Shade& shade) {
    if (corners.size() < 3) return;
    Vector2 min = corners[0];
    Vector2 max = corners[0];
    Vector2 centre{};
    for (Vector2 c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
        centre += c;
    }
    // The mean of the corners lies inside a convex polygon, which lets the distance function turn
    // each edge normal outwards whichever way the corners run.
    centre = centre / static_cast<float>(corners.size());
    const Vector2 half = (max - min) * 0.5f;
    const Vector2 middle = (max + min) * 0.5f;
    Paint(
        min, max, shade,
        [corners, centre](Vector2 p) {
            // The largest distance outside any edge: exact inside, close enough outside for a soft rim.
            float worst = -1e9f;
            for (size_t i = 0; i < corners.size(); ++i) {
                const Vector2 from = corners[i];
                const Vector2 to = corners[(i + 1) % corners.size()];
                const Vector2 edge = to - from;
                Vector2 normal{edge.y, -edge.x};
                normal = normal / std::max(normal.Length(), 1e-6f);
                if (Dot2(centre - from, normal) > 0.0f) normal = -normal;  // point outwards
                worst = std::max(worst, Dot2(p - from, normal));
            }
            return worst;
        },
        [=](Vector2 p) {
            const Vector2 q{(p.x - middle.x) / std::max(half.x, 1e-3f), (p.y - middle.y) / std::max(half.y, 1e-3f)};
            return 0.5f + 0.5f * Dot2(q, kShadeAxis);
        });
}

void TreeBrush::Dot(Vector2 centre, float radius, Color color) {
    // With three equal colours and no line width, tone and fill cannot change the result, and only
    // the soft edge remains.
    const Shade flat{color, color, color, 0.0f};
    Paint(
        centre - Vector2{radius, radius}, centre + Vector2{radius, radius}, flat,
        [=](Vector2 p) { return (p - centre).Length() - radius; }, [](Vector2) { return 0.0f; });
}

void TreeBrush::Glow(Vector2 centre, float radius, Color color, float alpha) {
    const int left = std::max(0, static_cast<int>(foot_.x + (centre.x - radius) * scale_));
    const int right = std::min(bitmap_.width, static_cast<int>(foot_.x + (centre.x + radius) * scale_) + 1);
    const int top = std::max(0, static_cast<int>(foot_.y - (centre.y + radius) * scale_));
    const int bottom = std::min(bitmap_.height, static_cast<int>(foot_.y - (centre.y - radius) * scale_) + 1);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            const Vector2 p{(static_cast<float>(column) + 0.5f - foot_.x) / scale_,
                            (foot_.y - static_cast<float>(row) - 0.5f) / scale_};
            const float t = Clamp01((p - centre).Length() / radius);
            // Squaring makes the glow drop quickly: halfway out it has a quarter of its middle
            // strength.
            const float falloff = (1.0f - t) * (1.0f - t);
            if (falloff > 0.0f) bitmap_.Blend(column, row, color.WithAlpha(alpha * falloff));
        }
    }
}

}  // namespace content::looks
