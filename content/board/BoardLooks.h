#pragma once
// The board's looks: the sprites of rows, slots and locks, the effect sprites, and the rigs of the
// tap mark, the upgrade ring and the stand-in tree drawn while a species' own rig is missing.
// Registered once per process (sprites and rigs are process-wide).

namespace content::board {

inline constexpr const char* kGroundSprite = "Board/Grass";           // the grass fringe along a row's top
inline constexpr const char* kMoundSprite = "Board/Mound";            // the soil each tree stands in
inline constexpr const char* kPlotSprite = "Board/Plot";              // an empty slot's dug patch
inline constexpr const char* kPlantDaySprite = "Board/PlantHereDay";
inline constexpr const char* kPlantNightSprite = "Board/PlantHereNight";
inline constexpr const char* kLockPanelSprite = "Board/LockPanel";        // nine-slice wooden plank
inline constexpr const char* kLockPanelReadySprite = "Board/LockPanelReady";  // the same, golden
inline constexpr const char* kPadlockSprite = "Board/Padlock";
inline constexpr const char* kBubbleSprite = "Board/Bubble";
inline constexpr const char* kSparkleSprite = "Board/Sparkle";
inline constexpr const char* kBarSprite = "Board/Bar";                    // nine-slice rounded bar: tint it

inline constexpr const char* kTapRig = "Fx_Tap";              // animation "tap"
inline constexpr const char* kUpgradeRig = "Fx_Upgrade";      // "upgrade", "upgrade x10"
inline constexpr const char* kPlaceholderTreeRig = "Tree_Placeholder";  // "idle", "buffed", "tap mix"

void RegisterBoardLooks();

}  // namespace content::board
