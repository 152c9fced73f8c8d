#pragma once
// RectMask: clips everything drawn below its object (not its own graphic) to its world rectangle,
// and makes points outside it miss raycasts of those graphics. Nested masks intersect. A rotated
// mask clips to the axis-aligned box around its corners. Needs a RectTransform; inactive or
// disabled masks clip nothing.

#include <optional>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

class RectMask : public Component {
public:
    // The world rectangle clipped to, nullopt when this mask is not clipping (disabled, inactive,
    // not on a rect transform).
    std::optional<WorldRect> WorldClipRect() const;
    // Whether the mask object's own graphic is drawn (a RectMask draws it; a Mask may hide it).
    virtual bool ShowsOwnGraphic() const { return true; }
    // The clip of every mask above `object` (its own masks excluded), intersected; nullopt: no clip.
    static std::optional<WorldRect> ClipAbove(const GameObject& object);
    static std::optional<WorldRect> Intersect(const std::optional<WorldRect>& a, const std::optional<WorldRect>& b);
};

}  // namespace engine
