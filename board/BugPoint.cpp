/*
 * Scatters a patrol point with a separate draw per axis: with randomValue 100, x = 50 lands
 * between -50 and 150.
 */
#include "board/BugPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/RandomSource.h"

engine::Vector3 BugPoint::Pos(engine::RandomSource& random) const {
    engine::Vector3 point = transform().localPosition();
    point.x += random.Range(-randomValue, randomValue);
    point.y += random.Range(-randomValue, randomValue);
    return point;
}
