#pragma once
// BirdFlyData: the bird's design asset ("BirdFly/BirdFlyData"), the rewards its gift box can hold.
//
// The asset is {"birdFlyItem": [{"type": "Gold", "weight": 40, "icon": ..., "rewardTittle": ...,
// "rewardImage": ..., "rewardValue": ..., "rewardDescription": ...}, ...]}; type is one of "Gold",
// "AddenSpin", "ActiveMiracleRain", "ActiveBeLikeBee", "ActiveAntiBug".
//
// Rules:
// - Instance() loads the asset on first use and keeps it for the run (every new World loads anew). A
//   missing or broken asset logs and gives an empty list: the bird then drops no box.
// - An item of an unknown type is logged and left out; a weight below 0 is logged and taken as 0.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/birdfly/BirdFlyItem.h"

class BirdFlyData {
public:
    static constexpr std::string_view PATH = "BirdFly/BirdFlyData";

    std::vector<BirdFlyItem> birdFlyItem;

    static BirdFlyData& Instance();
    static std::unique_ptr<BirdFlyData> FromJson(const nlohmann::json& asset, std::string_view assetName);
};

// The kind named `name` ("Gold", "AddenSpin", ...), or none.
std::optional<BirdFlyType> BirdFlyTypeFromName(std::string_view name);
