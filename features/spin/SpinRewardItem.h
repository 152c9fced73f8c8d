#pragma once
// SpinRewardItem: a spin's result as the reward popup gets it, copied from the chosen segment once
// the wheel has stopped.

#include <string>

#include "features/spin/SpinItem.h"

struct SpinRewardItem {
    SpinType rewardType = SpinType::Gold;
    std::string rewardImage;
    std::string rewardTittle;
    std::string rewardDescription;
    double rewardValue = 0;

    static SpinRewardItem From(const SpinItem& item) {
        return {item.type, item.rewardImage, item.rewardTittle, item.rewardDescription, item.rewardValue};
    }
};
