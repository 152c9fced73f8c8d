#pragma once
// The game scene's backdrop sprites in their day and night moods: the two sky gradients, the rolling
// hill band the parallax strip repeats, the moon and the star field. The sun and the clouds are the
// HUD's.
// Registered once per process.

namespace content::looks {

inline constexpr const char* kSkyDaySprite = "Backdrop/SkyDay";          // vertical gradient, stretched
inline constexpr const char* kSkyNightSprite = "Backdrop/SkyNight";
inline constexpr const char* kHillsDaySprite = "Backdrop/HillsDay";      // a band of hills, sky clear
inline constexpr const char* kHillsNightSprite = "Backdrop/HillsNight";
inline constexpr const char* kMoonSprite = "Backdrop/Moon";
inline constexpr const char* kStarsSprite = "Backdrop/Stars";            // white dots on clear

void RegisterBackdropLooks();

}  // namespace content::looks
