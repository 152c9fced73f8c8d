#pragma once
// SpinItem: one segment of the wheel, as the designers set it in "Spin/SpinData". Each time the
// segment is chosen, rewardValue, rewardDescription and (for a card) rewardImage are overwritten in
// memory; the asset itself never changes.

#include <string>

#include "features/spin/SpinType.h"

struct SpinItem {
    SpinType type = SpinType::Gold;
    int weight = 0;             // relative chance
    std::string icon;           // drawn on the wheel
    std::string rewardTittle;   // the reward popup's title
    std::string rewardImage;    // shown in the reward popup
    double rewardValue = 0;
    std::string rewardDescription;
};
