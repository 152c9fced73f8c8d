/*
 * Loads the wheel's segments on first use and caches them until the static state is reset.
 * Instance fills the cache through FromJson, which leaves the parsing of entries to
 * WeightedListReader.
 */
#include "features/spin/SpinData.h"

#include <algorithm>
#include <string>

#include "engine/assets/JsonAssets.h"
#include "engine/core/StaticState.h"
#include "engine/log/Log.h"
#include "framework/WeightedListReader.h"

namespace {

std::unique_ptr<SpinData>& Loaded() {
    static std::unique_ptr<SpinData> loaded;
    // Registered on the first call only, together with the cache it empties.
    static engine::StaticState::Registration reset([] { loaded.reset(); });
    return loaded;
}

}  // namespace

// The reference is valid until the reset destroys the data, so do not keep it across Worlds.
SpinData& SpinData::Instance() {
    std::unique_ptr<SpinData>& loaded = Loaded();
    if (!loaded) {
        loaded = FromJson(engine::JsonAssets::Load(PATH), PATH);
        // The empty wheel is cached as well, so a failed load is not retried on each call.
        if (!loaded) loaded = std::make_unique<SpinData>();
    }
    return *loaded;
}

std::unique_ptr<SpinData> SpinData::FromJson(const nlohmann::json& asset, std::string_view assetName) {
    const nlohmann::json* list = WeightedListReader::ListOf(asset, assetName, "SpinData", "spinItem");
    if (!list) return nullptr;
    auto data = std::make_unique<SpinData>();
    WeightedListReader::ReadEntries(*list, "Spin/SpinData segment", data->spinItem, SpinTypeFromName,
                                    WeightedListReader::ReadRewardFields<SpinItem>);
    const bool hasCard = std::any_of(data->spinItem.begin(), data->spinItem.end(),
                                     [](const SpinItem& item) { return item.type == SpinType::CollectCard; });
    // Only logged: the wheel is still returned and used without the card.
    if (!hasCard) engine::Log::Error("SpinData: the wheel has no CollectCard segment");
    return data;
}
