#pragma once
// The special-tree tab's own pictures: the unknown species (a shaded tree behind a question mark's
// disc), the card its rows count, and the badge of the maximum level. Painted at start-up by recipes.

namespace content::tabs {

inline constexpr const char* kUnknownTreeSprite = "SpecialTab/UnknownTree";
inline constexpr const char* kCardSprite = "SpecialTab/Card";
inline constexpr const char* kMaxBadgeSprite = "SpecialTab/MaxBadge";  // nine-slice gold tile

// Registers the pictures above (painted on first use; later calls do nothing).
void RegisterSpecialTabSprites();

}  // namespace content::tabs
