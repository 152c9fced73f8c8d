#pragma once
// BugPoint: one corner of a bug's patrol around its tree, placed as a child of the bug template.
//
// Rules:
// - Pos() is the point's local position moved by a uniform amount in [-randomValue, randomValue] in x
//   and, independently, in y (z kept). Each call draws anew; the bug draws once, when it is created.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class RandomSource;
}

class BugPoint : public engine::Component {
public:
    float randomValue = 100.0f;

    engine::Vector3 Pos(engine::RandomSource& random) const;
};
