#pragma once
// Drawable: a component that draws itself into the frame's DrawList (images, texts, skeletons,
// particles). The drawing pass visits drawables in canvas order — sorting layer, then sorting order,
// then hierarchy order — and skips those whose object is inactive, whose component is disabled, or
// that have not started yet.

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

class Drawable : public Component {
public:
    virtual void Draw(DrawList& out) = 0;
};

}  // namespace engine
