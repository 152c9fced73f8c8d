#pragma once
// TestInGame: shows the in-game test canvas when it is created, if the test-all switch is on; with it
// off (or no test control) the canvas stays as the scene made it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class TestInGame : public engine::Component {
public:
    engine::Ref<engine::GameObject> canvasTest;

    void Awake() override;
};
