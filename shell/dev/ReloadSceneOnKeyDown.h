#pragma once
// ReloadSceneOnKeyDown: loads the active scene again when reloadKey (R) is pressed. Developer runs only.

#include "engine/core/Component.h"
#include "engine/input/Key.h"

class ReloadSceneOnKeyDown : public engine::Component {
public:
    engine::Key reloadKey = engine::Key::R;

    void Update() override;
};
