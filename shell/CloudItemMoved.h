#pragma once
// CloudItemMoved: drifts its object (a cloud) back and forth along its local x between xMin and xMax.
//
// Rules:
// - Start: direction is +1 when a uniform random value in [0, 1] is at least 0.5, else −1.
// - Every frame: local x += moveSpeed × direction × the frame's game time; then at xMax or beyond the
//   direction becomes −1, at xMin or below +1.

#include "engine/core/Component.h"

class CloudItemMoved : public engine::Component {
public:
    float xMin = 0.0f;
    float xMax = 0.0f;
    float moveSpeed = 0.0f;
    int direction = 1;

    void Start() override;
    void Update() override;
};
