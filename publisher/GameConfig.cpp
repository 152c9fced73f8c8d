/*
 * Keeps one configuration object across scenes and fills its flags from the SDK's JSON text
 * shortly after the start. Until Apply succeeds, readers see the defaults.
 */
#include "publisher/GameConfig.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/TaskUtil.h"
#include "publisher/OvHelper.h"

namespace MyApp::Utils {

namespace {

constexpr float kReadDelaySeconds = 0.1f;

// The member as an integer, or the fallback when it is missing or not a number.
int IntMember(const nlohmann::json& object, const char* name, int fallback) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_number()) return fallback;
    // A fractional number passes the check and is truncated, so 0.9 becomes 0 and leaves a flag
    // false.
    return found->get<int>();
}

}  // namespace

void GameConfig::Awake() {
    GameConfig& kept = Instance();
    if (&kept != this) {
        world().Destroy(gameObject());
        return;
    }
    world().DontDestroyOnLoad(gameObject());
}

void GameConfig::Start() {
    TaskUtil::Schedule(*this, Callback<>(*this, [this] { Apply(Api::OvHelper::Instance().GetConfig()); }),
                       kReadDelaySeconds);
}

void GameConfig::Apply(const std::string& configText) {
    if (configText.empty()) return;
    // With exceptions turned off, malformed text yields a discarded value that also fails
    // is_object(), so it takes the same path as an array.
    const nlohmann::json config = nlohmann::json::parse(configText, nullptr, false);
    if (!config.is_object()) {
        engine::Log::Error("The publisher configuration is not a JSON object; keeping the defaults");
        return;
    }
    // Every flag is assigned anew: {"bonus": 2} gives BONUS true, PACK 70 and the other two false.
    BONUS = IntMember(config, "bonus", 0) > 0;
    PACK = IntMember(config, "pack", kDefaultPack);
    BANNER = IntMember(config, "banner", 0) > 0;
    SHOW_AD = IntMember(config, "show_ad", 0) > 0;
}

}  // namespace MyApp::Utils
