#pragma once
// UnlockWithVideoButton: makes a row's video-unlock button breathe: from Start it kills the tweens
// of its container and scales it to 0.97 and back, 0.25 s each way, for ever.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class UnlockWithVideoButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> container;

    void Start() override;
};
