#pragma once
// X2BoosterData: the x2 offer's design asset ("X2Booster/X2BoosterData"), the power-ups it may
// double: {"x2Boosters": [{"type": "MiracleRain", "weight": 30}, ...]}, type one of "MiracleRain",
// "AntiBug", "BeLikeBee".
//
// Rules:
// - Instance() loads the asset on first use and keeps it for the run (every new World loads anew). A
//   missing or broken asset logs and gives an empty list: the offer then never shows.
// - An entry of an unknown type is logged and left out; a weight below 0 is logged and taken as 0.

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/x2offer/X2BoosterItem.h"

class X2BoosterData {
public:
    static constexpr std::string_view PATH = "X2Booster/X2BoosterData";

    std::vector<X2BoosterItem> x2Boosters;

    static X2BoosterData& Instance();
    static std::unique_ptr<X2BoosterData> FromJson(const nlohmann::json& asset, std::string_view assetName);
};
