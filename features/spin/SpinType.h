#pragma once
// SpinType: what a wheel segment gives. The design asset names the kinds by these words.

#include <optional>
#include <string_view>

enum class SpinType : int {
    Gold = 0,
    AddenSpin = 1,     // an extra spin
    CollectCard = 2,   // one card of a special tree
    ActiveMiracleRain = 3,
    ActiveBeLikeBee = 4,
    ActiveAntiBug = 5,
};

// The kind named `name` ("Gold", "AddenSpin", ...), or none.
std::optional<SpinType> SpinTypeFromName(std::string_view name);
std::string_view SpinTypeName(SpinType type);
