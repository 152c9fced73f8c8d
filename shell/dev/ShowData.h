#pragma once
// ShowData: logs the tuning's upgrade price and planting time multipliers, separated by a space.

#include "engine/core/Component.h"

class ShowData : public engine::Component {
public:
    void OnClick();
};
