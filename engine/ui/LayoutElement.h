#pragma once
// LayoutElement: overrides the sizes a layout group or a content size fitter reads for this object.
//
// Rules:
// - Each value left at −1 is not overridden: the object's own size source decides (a layout group on
//   it, else a Text's preferred size, else an Image's sprite size, else 0).
// - preferred is never less than min.
// - ignoreLayout takes the object out of its parent's layout group altogether.
// - Switched off, it overrides nothing.

#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

}  // namespace engine
