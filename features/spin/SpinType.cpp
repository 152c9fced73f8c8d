/*
 * Translates between wheel kinds and their design words through one shared table, so both
 * directions agree.
 */
#include "features/spin/SpinType.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<SpinType, std::string_view>, 6> kNames{{
    {SpinType::Gold, "Gold"},
    {SpinType::AddenSpin, "AddenSpin"},
    {SpinType::CollectCard, "CollectCard"},
    {SpinType::ActiveMiracleRain, "ActiveMiracleRain"},
    {SpinType::ActiveBeLikeBee, "ActiveBeLikeBee"},
    {SpinType::ActiveAntiBug, "ActiveAntiBug"},
}};

}  // namespace

// The match is exact and case-sensitive: "gold" gives no kind.
std::optional<SpinType> SpinTypeFromName(std::string_view name) {
    for (const auto& [type, text] : kNames) {
        if (text == name) return type;
    }
    return std::nullopt;
}

std::string_view SpinTypeName(SpinType type) {
    for (const auto& [kind, text] : kNames) {
        if (kind == type) return text;
    }
    // Reached only by a value outside the table, such as an integer 6 cast to SpinType.
    return "?";
}
