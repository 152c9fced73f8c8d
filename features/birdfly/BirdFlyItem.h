#pragma once
// BirdFlyItem: one possible reward of the bird's gift box, as the designers set it in
// "BirdFly/BirdFlyData". When the item is drawn, rewardValue and rewardDescription are overwritten in
// memory (the coins the board earns in 600 s, or the power-up's effect length); the asset itself
// never changes.

#include <string>

#include "features/spin/BirdFlyRewardItem.h"

struct BirdFlyItem {
    BirdFlyType type = BirdFlyType::Gold;
    int weight = 0;             // relative chance
    std::string icon;
    std::string rewardTittle;   // the reward popup's title
    std::string rewardImage;    // shown in the reward popup
    double rewardValue = 0;
    std::string rewardDescription;
};
