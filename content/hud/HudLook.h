#pragma once
// The HUD's own sprites, in the popup kit's family (cream, leaf green, coral, gold): the top banner,
// the tab tiles in their active and inactive looks, the tab icons, the red badge, the round icon
// buttons of the banner, the level bar and the backdrops of the three scenes.

namespace content::hud {

inline constexpr const char* kBannerSprite = "Hud/Banner";            // nine-slice top bar
inline constexpr const char* kTabBarSprite = "Hud/TabBar";            // nine-slice bottom bar
inline constexpr const char* kTabActiveSprite = "Hud/TabActive";      // nine-slice raised tile
inline constexpr const char* kTabInactiveSprite = "Hud/TabInactive";  // nine-slice sunken tile
inline constexpr const char* kTreeIconSprite = "Hud/IconTree";
inline constexpr const char* kPowerUpIconSprite = "Hud/IconPowerUp";
inline constexpr const char* kSpinIconSprite = "Hud/IconSpin";
inline constexpr const char* kSpecialIconSprite = "Hud/IconSpecial";
inline constexpr const char* kGearIconSprite = "Hud/IconGear";
inline constexpr const char* kMoveIconSprite = "Hud/IconMove";
inline constexpr const char* kBoxIconSprite = "Hud/IconBox";
inline constexpr const char* kRoundButtonSprite = "Hud/RoundButton";  // amber disc for icon buttons
inline constexpr const char* kBadgeSprite = "Hud/Badge";              // red dot with "!"
inline constexpr const char* kBarFillSprite = "Hud/BarFill";          // nine-slice, white: tint it
inline constexpr const char* kSkySprite = "Hud/Sky";                  // vertical gradient, stretched
inline constexpr const char* kMeadowSprite = "Hud/Meadow";            // grass gradient, stretched
inline constexpr const char* kHillSprite = "Hud/Hill";                // a soft round hill
inline constexpr const char* kSunSprite = "Hud/Sun";
inline constexpr const char* kCloudSprite = "Hud/Cloud";

void RegisterHudSprites();

}  // namespace content::hud
