/*
 * Moves the object along local x and turns it round at the two bounds.
 */
#include "shell/CloudItemMoved.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void CloudItemMoved::Start() { direction = engine::Random::Value01() >= 0.5f ? 1 : -1; }

void CloudItemMoved::Update() {
    engine::Vector3 at = transform().localPosition();
    at.x += moveSpeed * static_cast<float>(direction) * engine::Time::DeltaTime();
    transform().SetLocalPosition(at);
    // The position is not clamped: with xMax 10, a step from 9.9 to 10.1 stays there and the next
    // step heads back.
    if (at.x >= xMax) direction = -1;
    if (at.x <= xMin) direction = 1;
}
