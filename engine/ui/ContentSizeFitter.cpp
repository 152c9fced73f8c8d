/*
 * Resizes the rect to its content one axis at a time in FitAxis, and from LateUpdate starts a
 * layout pass when this object is a layout root.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Axis 0 is horizontal and any other value vertical. An axis that is unconstrained, or already at
// the right size, is not written.
void ContentSizeFitter::FitAxis(int axis) {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (rect == nullptr || fit == FitMode::Unconstrained) return;
    const LayoutSizes sizes = LayoutGroup::SizesOf(*rect, axis);
    const float size = fit == FitMode::MinSize ? sizes.min : sizes.preferred;
    const float now = axis == 0 ? rect->rect().width : rect->rect().height;
    if (now != size) rect->SetSizeWithCurrentAnchors(axis == 0 ? Axis::Horizontal : Axis::Vertical, size);
}

void ContentSizeFitter::LateUpdate() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (rect == nullptr || !LayoutGroup::IsLayoutRoot(*this)) return;
    // A layout group on the same object runs the pass itself.
    for (const LayoutGroup* group : gameObject().GetComponents<LayoutGroup>()) {
        // Only an enabled group takes over the pass; with a disabled one the fitter still has to
        // start it.
        if (group->enabled()) return;
    }
    LayoutGroup::Rebuild(*rect);
}

}  // namespace engine
