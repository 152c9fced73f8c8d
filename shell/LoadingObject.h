#pragma once
// LoadingObject: starts the game from the first scene. When created it sets the target frame rate to
// 60 frames per second; 0.01 s of game time after it starts it asks the loading overlay to load
// `homeScene`. Without an overlay it logs and loads nothing.

#include <string>

#include "engine/core/Component.h"

class LoadingObject : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr float kStartDelaySeconds = 0.01f;

    std::string homeScene = "HomeScene";

    void Awake() override;
    void Start() override;
};
