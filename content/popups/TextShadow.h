#pragma once
// TextShadow: a Text that stays a soft copy of another one (the `face`, drawn over it), so labels
// keep their drop shadow when game code changes the face's string. Each late update it takes the
// face's string, size and alignment when they differ; it has nothing to do once the face is gone.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace content::popups {

class TextShadow : public engine::Component {
public:
    engine::Ref<engine::Text> face;

    void LateUpdate() override;
    void Sync();
};

}  // namespace content::popups
