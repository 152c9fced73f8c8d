#pragma once
// The names of the power-up and spin sprites (painted in FeatureSprites.cpp). The power-up icons and
// the wheel's segment icons carry the names the design assets use.

#include <string>

namespace content::features {

inline constexpr const char* kUseReadySprite = "PowerUpTab/UseReady";        // green chip with a bolt
inline constexpr const char* kUseChargingSprite = "PowerUpTab/UseCharging";  // grey chip with a clock
inline constexpr const char* kRowSprite = "PowerUpTab/Row";                  // nine-slice, white: tint it
inline constexpr const char* kIndicatorRingSprite = "PowerUpTab/Ring";       // white disc, for the fill
inline constexpr const char* kWheelSprite = "Spin/Wheel";                    // the painted segments
inline constexpr const char* kWheelRimSprite = "Spin/Rim";                   // studded rim over the wheel
inline constexpr const char* kPointerSprite = "Spin/Pointer";                // the arrow at the top
inline constexpr const char* kWheelHubSprite = "Spin/Hub";

// Paints every sprite above and the icons of the power-ups, segments and rewards (once per process).
void RegisterFeatureSprites();
// The wheel painted with `segments` wedges (registered on first use); its sprite name.
std::string WheelSpriteFor(int segments);

}  // namespace content::features
