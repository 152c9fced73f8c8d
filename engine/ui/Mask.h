#pragma once
// Mask: clips the children to the shape of the graphic on the same object. Our masks clip to
// rectangles, so the shape is that graphic's rectangle; showMaskGraphic false hides the graphic
// itself (it still catches raycasts when it is a raycast target).

#include "engine/ui/RectMask.h"

namespace engine {

class Mask : public RectMask {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }
    bool ShowsOwnGraphic() const override { return showMaskGraphic_; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
