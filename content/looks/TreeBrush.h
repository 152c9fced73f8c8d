#pragma once
// TreeBrush: paints the soft-edged, shaded shapes trees are made of onto a bitmap, in tree units
// (x to the right, y up, the trunk's foot at the origin). The light comes from the upper left: every
// shape runs from its light colour there to its dark colour at the lower right, and carries a thin
// line of the shade's line colour around its edge, so overlapping leaf clusters read as separate
// bumps. Shapes are painted in call order, each blended over what is there.
//
// Only the pixels of a shape's bounding box are visited, so a tree of a few dozen shapes paints in
// well under a millisecond.

#include <span>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Color.h"

namespace content::looks {

struct Shade {
    engine::Color light;
    engine::Color dark;
    engine::Color line;
    float lineWidth = 1.2f;  // pixels
};

class TreeBrush {
public:
    // `foot` is the pixel where the tree unit origin lies; `pixelsPerUnit` scales units to pixels.
    TreeBrush(engine::Bitmap& bitmap, engine::Vector2 foot, float pixelsPerUnit);

    // A shaded disc.
    void Blob(engine::Vector2 centre, float radius, const Shade& shade);
    // A shaded ellipse.
    void Oval(engine::Vector2 centre, float radiusX, float radiusY, const Shade& shade);
    // A limb tapering from radius `ra` at `a` to `rb` at `b`, lit from its left side.
    void Limb(engine::Vector2 a, engine::Vector2 b, float ra, float rb, const Shade& shade);
    // A convex polygon (corners in either order), lit from the upper left of its bounds.
    void Polygon(std::span<const engine::Vector2> corners, const Shade& shade);
    // A flat disc with no line (spots, glints, petals).
    void Dot(engine::Vector2 centre, float radius, engine::Color color);
    // A soft round glow: `color` at `alpha` in the middle, fading to nothing at `radius`.
    void Glow(engine::Vector2 centre, float radius, engine::Color color, float alpha);

    float pixelsPerUnit() const { return scale_; }

private:
    template <typename Distance, typename Tone>
    void Paint(engine::Vector2 min, engine::Vector2 max, const Shade& shade, Distance distance, Tone tone);

    engine::Bitmap& bitmap_;
    engine::Vector2 foot_;
    float scale_;
};

// A colour a share of the way to black (negative: to white).
engine::Color Darker(engine::Color color, float amount);

}  // namespace content::looks
