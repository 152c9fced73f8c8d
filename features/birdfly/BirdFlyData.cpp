/*
 * Turns the reward asset into a list kept in one shared slot. Instance fills the slot through
 * FromJson, which leaves the entries to WeightedListReader and supplies the type lookup and the
 * field reader.
 */
#include "features/birdfly/BirdFlyData.h"

#include <array>
#include <string>
#include <utility>

#include "engine/assets/JsonAssets.h"
#include "engine/core/StaticState.h"
#include "framework/WeightedListReader.h"

namespace {

std::unique_ptr<BirdFlyData>& Loaded() {
    static std::unique_ptr<BirdFlyData> loaded;
    // Registered once, on the first call. The reset destroys the data, so raw pointers to it or to
    // its items must not be used afterwards.
    static engine::StaticState::Registration reset([] { loaded.reset(); });
    return loaded;
}

}  // namespace

std::optional<BirdFlyType> BirdFlyTypeFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, BirdFlyType>, 5> kNames{{
        {"Gold", BirdFlyType::Gold},
        {"AddenSpin", BirdFlyType::AddenSpin},
        {"ActiveMiracleRain", BirdFlyType::ActiveMiracleRain},
        {"ActiveBeLikeBee", BirdFlyType::ActiveBeLikeBee},
        {"ActiveAntiBug", BirdFlyType::ActiveAntiBug},
    }};
    // The match is exact and case-sensitive: "Gold" is found, "gold" is not.
    for (const auto& [word, type] : kNames) {
        if (word == name) return type;
    }
    return std::nullopt;
}

BirdFlyData& BirdFlyData::Instance() {
    std::unique_ptr<BirdFlyData>& loaded = Loaded();
    if (!loaded) {
        loaded = FromJson(engine::JsonAssets::Load(PATH), PATH);
        // An empty object fills the slot after a failed load, so later calls do not load again and
        // the dereference below stays valid.
        if (!loaded) loaded = std::make_unique<BirdFlyData>();
    }
    return *loaded;
}

std::unique_ptr<BirdFlyData> BirdFlyData::FromJson(const nlohmann::json& asset, std::string_view assetName) {
    const nlohmann::json* list = WeightedListReader::ListOf(asset, assetName, "BirdFlyData", "birdFlyItem");
    if (!list) return nullptr;
    auto data = std::make_unique<BirdFlyData>();
    WeightedListReader::ReadEntries(*list, "BirdFly/BirdFlyData item", data->birdFlyItem, BirdFlyTypeFromName,
                                    WeightedListReader::ReadRewardFields<BirdFlyItem>);
    return data;
}
