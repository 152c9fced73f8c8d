#pragma once
// SettingPopup: the settings dialog ("Popups/SettingPopup"). It switches sound effects, music and
// vibration, cycles the theme mode (automatic, day, night), and opens the store page (rate), a
// feedback e-mail and the studio's social page. The template binds its buttons to the handlers
// below and sets the images, sprites and tween id.
//
// Opening (the HUD's settings button does this, through Menu::OpenPopup or BaseScene::OpenPopup):
//
//   scene.OpenPopup<SettingPopup>(SettingPopup::kPath, SettingPopup::CallOnOpen());
//
// Rules:
// - OnOpen shows each switch's state (enableSprite when on, disableSprite when off) and the theme
//   mode's sprite (autoModeSprite, dayModeSprite, nightModeSprite for modes 0, 1, 2), starts the
//   rate button's attention animation 2 s later while the rate flag is set (CheckAndRunRateAnim:
//   the tweens with id rateButtonTweenId, authored paused in the template), and plays the popup
//   show/hide effect.
// - Every switch is stored at once in GameSetting (flushed by the next save-all):
//   sound → also SoundManager::SetSoundEnable (switching off stops a flying bird's loop);
//   music → also SoundManager::SetMusicEnable; off stops the music and the booster loop, on plays
//   the current theme's music and lets BoosterSoundListener restart the loop of the running
//   power-ups; vibration → only the setting (the game reads it before vibrating).
// - ThemeModeButtonClick plays the button effect and steps the mode 0 → 1 → 2 → 0 (a stored mode
//   outside 0..2 is logged and read as 0). Day and night apply their theme at once through
//   ThemeController::ChangedTheme when it is not the current one already (so choosing the theme
//   already shown raises nothing); automatic asks ThemeController::Check at once.
// - OnRateAppButtonClick clears the rate flag, stops the attention animation (its pending start
//   too) and leaves it at rest, and opens the store page; the popup stays open.
// - OnFeedbackClick plays the button effect and sends the feedback mail: SendEmail builds
//   MailtoLink (subject and body escaped as URI text, and "&", "=", "?", "#", "+" escaped as well, so
//   the tuning texts cannot add fields to the link), logs "SendEmail mailto = " + link and opens it.
// - OnFollowClick plays the button effect and opens the social page. Links go through
//   engine::Application::OpenURL, which refuses anything but http, https and mailto.
// - OnCloseButtonClick plays the popup show/hide effect and closes the popup.
// - Without a sound player, a theme controller or a booster listener, their part is skipped.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "framework/Callback.h"
#include "shell/Popup.h"

class SettingPopup : public Popup {
public:
    static constexpr const char* kPath = "Popups/SettingPopup";
    static constexpr float kRateAnimDelaySeconds = 2.0f;

    // What the opener hands to OpenPopup: calls OnOpen once the popup exists.
    static Callback<SettingPopup&> CallOnOpen();

    // --- set by the template ---------------------------------------------------------------------
    engine::Ref<engine::Image> soundButtonImage;
    engine::Ref<engine::Image> musicButtonImage;
    engine::Ref<engine::Image> vibrationButtonImage;
    engine::Ref<engine::Image> themeModeButtonImage;
    const engine::Sprite* enableSprite = nullptr;
    const engine::Sprite* disableSprite = nullptr;
    const engine::Sprite* autoModeSprite = nullptr;
    const engine::Sprite* dayModeSprite = nullptr;
    const engine::Sprite* nightModeSprite = nullptr;
    std::string rateButtonTweenId = "RateButtonTweenID";

    void OnOpen();

    void SoundButtonClick();
    void MusicButtonClick();
    void VibrationButtonClick();
    void ThemeModeButtonClick();
    void OnRateAppButtonClick();
    void OnFeedbackClick();
    void OnFollowClick();
    void OnCloseButtonClick();
    void PlaySoundButton();

    void SendEmail(const std::string& toEmail, const std::string& emailSubject, const std::string& emailBody);
    void CheckAndRunRateAnim();

    // "mailto:" + address + "?subject=" + subject + "&body=" + body, subject and body escaped.
    static std::string MailtoLink(const std::string& toEmail, const std::string& emailSubject,
                                  const std::string& emailBody);

private:
    void ShowSwitch(const engine::Ref<engine::Image>& image, bool on) const;
    void ShowThemeMode(int mode) const;
    void PlayRateAnim();

    engine::RoutineHandle rateAnimDelay_;
};
