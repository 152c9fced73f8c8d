/*
 * Turns the offer's JSON asset into a list of weighted power-ups and keeps one shared copy of it.
 * Instance fills the holder returned by Loaded on first use through FromJson, which leaves the
 * walk over the entries to WeightedListReader and supplies only the name lookup.
 */
#include "features/x2offer/X2BoosterData.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "engine/assets/JsonAssets.h"
#include "engine/core/StaticState.h"
#include "framework/WeightedListReader.h"

namespace {

// The registration is itself a static, so the reset is registered once, on the first call. After a
// reset, references from an earlier Instance call are dangling and must be fetched again.
std::unique_ptr<X2BoosterData>& Loaded() {
    static std::unique_ptr<X2BoosterData> loaded;
    static engine::StaticState::Registration reset([] { loaded.reset(); });
    return loaded;
}

// The match is exact, case included: "AntiBug" is found, "antibug" gives nullopt.
std::optional<PowerUpType> TypeFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, PowerUpType>, 3> kNames{{
        {"MiracleRain", PowerUpType::MiracleRain},
        {"AntiBug", PowerUpType::AntiBug},
        {"BeLikeBee", PowerUpType::BeLikeBee},
    }};
    for (const auto& [word, type] : kNames) {
        if (word == name) return type;
    }
    return std::nullopt;
}

}  // namespace

X2BoosterData& X2BoosterData::Instance() {
    std::unique_ptr<X2BoosterData>& loaded = Loaded();
    if (!loaded) {
        loaded = FromJson(engine::JsonAssets::Load(PATH), PATH);
        // An empty object is stored on failure, so later calls find it and don't try the load
        // again.
        if (!loaded) loaded = std::make_unique<X2BoosterData>();
    }
    return *loaded;
}

std::unique_ptr<X2BoosterData> X2BoosterData::FromJson(const nlohmann::json& asset, std::string_view assetName) {
    const nlohmann::json* list = WeightedListReader::ListOf(asset, assetName, "X2BoosterData", "x2Boosters");
    if (!list) return nullptr;
    auto data = std::make_unique<X2BoosterData>();
    WeightedListReader::ReadEntries(*list, "X2Booster/X2BoosterData entry", data->x2Boosters, TypeFromName,
                                    [](TuningReader&, X2BoosterItem&) {});
    return data;
}
