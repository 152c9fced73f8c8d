#pragma once
// SpinData: the wheel's design asset ("Spin/SpinData"), its segments in wheel order: segment i is drawn
// on the wheel's i-th child and rests under the pointer at i * (360 div n) degrees.
//
// The asset is {"spinItem": [{"type": "Gold", "weight": 30, "icon": ..., "rewardTittle": ...,
// "rewardImage": ..., "rewardValue": ..., "rewardDescription": ...}, ...]}.
//
// Rules:
// - Instance() loads the asset on first use and keeps it for the run (every new World loads anew). A
//   missing or broken asset logs and gives an empty wheel, which refuses to spin.
// - A segment of an unknown type is logged and left out; a weight below 0 is logged and taken as 0.
//   A wheel without a CollectCard segment is logged (the first spin and the fake-card draw want one).

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/spin/SpinItem.h"

class SpinData {
public:
    static constexpr std::string_view PATH = "Spin/SpinData";

    std::vector<SpinItem> spinItem;

    static SpinData& Instance();
    static std::unique_ptr<SpinData> FromJson(const nlohmann::json& asset, std::string_view assetName);
};
