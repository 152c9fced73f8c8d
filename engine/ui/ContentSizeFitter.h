#pragma once
// ContentSizeFitter: sizes its own rect to its min or preferred size on the axes asked for — the
// size of its content as laid out by a layout group on the same object, or a Text's preferred size.
// It runs in the layout pass (LayoutGroup.h): in LateUpdate, or at once through LayoutGroup::Rebuild.
// The size is set with the present anchors, about the pivot.

#include "engine/core/Component.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Sizes the rect on one axis (the layout pass calls it).
    void FitAxis(int axis);

    void LateUpdate() override;
};

}  // namespace engine
