#pragma once
// BirdFlyRewardItem: a reward of the bird's gift box as the reward popup gets it.

#include <string>

enum class BirdFlyType { Gold = 0, AddenSpin = 1, ActiveMiracleRain = 2, ActiveBeLikeBee = 3, ActiveAntiBug = 4 };

struct BirdFlyRewardItem {
    BirdFlyType rewardType = BirdFlyType::Gold;
    std::string rewardImage;
    std::string rewardTittle;
    std::string rewardDescription;
    double rewardValue = 0;
};
