#pragma once
// The sprites of the settings dialog and the rate and policy prompts, painted in the popup kit's
// family (PopupLook.h): round green badges with white glyphs for the settings rows, chips for the
// theme mode (a sunny sky, a starry night sky, and the two side by side for automatic), and white
// glyphs for the pill buttons.

namespace content::popups {

inline constexpr const char* kSoundIconSprite = "Settings/SoundIcon";
inline constexpr const char* kMusicIconSprite = "Settings/MusicIcon";
inline constexpr const char* kVibrationIconSprite = "Settings/VibrationIcon";
inline constexpr const char* kThemeIconSprite = "Settings/ThemeIcon";
inline constexpr const char* kThemeAutoSprite = "Settings/ThemeAuto";    // chip, about 200 x 108
inline constexpr const char* kThemeDaySprite = "Settings/ThemeDay";
inline constexpr const char* kThemeNightSprite = "Settings/ThemeNight";
inline constexpr const char* kStarSprite = "Settings/Star";              // gold
inline constexpr const char* kMailSprite = "Settings/Mail";              // white glyph
inline constexpr const char* kHeartSprite = "Settings/Heart";            // white glyph
inline constexpr const char* kDocumentSprite = "Settings/Document";      // white glyph

// Registers the sprites above (painted on first use; later calls do nothing).
void RegisterSettingSprites();

}  // namespace content::popups
