/*
 * Reads and flips the player's stored switches, and keeps the popup's pictures and the running
 * sound and theme systems in step with them. The switch handlers write GameSetting before they
 * turn to a live system, so a click still counts when that system is absent. The one piece of
 * private state kept between calls is the handle of the delayed rate animation, which opening the
 * popup sets and the rate button stops. The feedback path builds a mailto link from the configured
 * texts and hands it to the platform.
 */
#include "shell/SettingPopup.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/BoosterSoundListener.h"
#include "framework/GameConfigManager.h"
#include "framework/GameSetting.h"
#include "framework/SoundManager.h"
#include "framework/TaskUtil.h"
#include "shell/RateController.h"
#include "shell/ThemeController.h"

namespace {

// The values must stay consecutive from 0: ThemeModeButtonClick steps with (mode + 1) % 3 and
// checks the range by its two ends.
constexpr int kAutomaticMode = 0;
constexpr int kDayMode = 1;
constexpr int kNightMode = 2;

// Characters kept as they are inside subject and body: the unreserved ones and the reserved ones
// that cannot end the field or start another ("&", "=", "?", "#" and "+" could, so they are escaped).
bool KeptInField(unsigned char c) {
    // Plain ASCII ranges do not depend on the C locale as isalnum would; bytes from 0x80 up match
    // nothing here and are escaped.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    for (const char kept : std::string_view("-_.~:/@!$'()*,;[]")) {
        if (c == static_cast<unsigned char>(kept)) return true;
    }
    return false;
}

// Works byte by byte, so a UTF-8 character gives one escape per byte: "é" (C3 A9) becomes
// "%C3%A9", and "a b&c" becomes "a%20b%26c". A "%" is escaped too, so the text must come in
// unescaped.
std::string EscapeField(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, a byte such as C3 would otherwise be printed sign-extended, as
        // FFFFFFC3.
        const auto c = static_cast<unsigned char>(ch);
        if (KeptInField(c)) {
            escaped += ch;
            continue;
        }
        // Room for "%", two hex digits and the closing zero.
        char code[4];
        std::snprintf(code, sizeof code, "%%%02X", c);
        escaped += code;
    }
    return escaped;
}

void WithSound(void (SoundManager::*operation)()) {
    if (SoundManager* sound = SoundManager::instance.Get()) (sound->*operation)();
}

}  // namespace

// The lambda captures nothing and is given the popup by its caller, so the callback can be built
// before the popup exists.
Callback<SettingPopup&> SettingPopup::CallOnOpen() {
    return Callback<SettingPopup&>([](SettingPopup& popup) { popup.OnOpen(); });
}

void SettingPopup::OnOpen() {
    ShowSwitch(soundButtonImage, GameSetting::SoundEnable());
    ShowSwitch(musicButtonImage, GameSetting::MusicEnable());
    ShowSwitch(vibrationButtonImage, GameSetting::VibrationsEnable());
    ShowThemeMode(GameSetting::ThemeModeSetting());
    CheckAndRunRateAnim();
    WithSound(&SoundManager::PlayShowHidePopup);
}

void SettingPopup::ShowSwitch(const engine::Ref<engine::Image>& image, bool on) const {
    if (engine::Image* shown = image.Get()) shown->SetSprite(on ? enableSprite : disableSprite);
}

// A mode outside 0 to 2 shows the automatic sprite, the same reading ThemeModeButtonClick gives
// it.
void SettingPopup::ShowThemeMode(int mode) const {
    engine::Image* shown = themeModeButtonImage.Get();
    if (shown == nullptr) return;
    if (mode == kDayMode) {
        shown->SetSprite(dayModeSprite);
    } else if (mode == kNightMode) {
        shown->SetSprite(nightModeSprite);
    } else {
        shown->SetSprite(autoModeSprite);
    }
}

void SettingPopup::CheckAndRunRateAnim() {
    if (!RateController::RateShow()) return;
    // A start still pending from an earlier call is dropped first, so two calls leave one start,
    // timed from the later call.
    StopRoutine(rateAnimDelay_);
    rateAnimDelay_ = TaskUtil::Schedule(*this, Callback<>(*this, &SettingPopup::PlayRateAnim), kRateAnimDelaySeconds);
}

void SettingPopup::PlayRateAnim() { engine::Tweens::PlayId(rateButtonTweenId); }

void SettingPopup::SoundButtonClick() {
    const bool on = !GameSetting::SoundEnable();
    GameSetting::SetSoundEnable(on);
    if (SoundManager* sound = SoundManager::instance.Get()) sound->SetSoundEnable(on);
    ShowSwitch(soundButtonImage, on);
}

void SettingPopup::MusicButtonClick() {
    const bool on = !GameSetting::MusicEnable();
    GameSetting::SetMusicEnable(on);
    ShowSwitch(musicButtonImage, on);
    SoundManager* sound = SoundManager::instance.Get();
    // The setting and the picture are already updated, so returning here skips only the live
    // change.
    if (sound == nullptr) return;
    sound->SetMusicEnable(on);
    if (!on) {
        sound->StopMusicSound();
        return;
    }
    // The current theme picks the track; a theme that is neither day nor night starts none, but
    // the boosters are still told.
    const int theme = GameSetting::CurrentTheme();
    if (theme == ThemeController::kDay) sound->PlayBackgroundSoundDay();
    if (theme == ThemeController::kNight) sound->PlayBackgroundSoundNight();
    if (BoosterSoundListener* boosters = BoosterSoundListener::instance.Get()) boosters->OnSoundBooster();
}

void SettingPopup::VibrationButtonClick() {
    const bool on = !GameSetting::VibrationsEnable();
    GameSetting::SetVibrationsEnable(on);
    ShowSwitch(vibrationButtonImage, on);
}

void SettingPopup::ThemeModeButtonClick() {
    PlaySoundButton();
    int mode = GameSetting::ThemeModeSetting();
    // This has to come before the step: a stored 7 is read as 0 and moves on to 1, while (7 + 1) %
    // 3 would give 2, and a negative mode could stay negative.
    if (mode < kAutomaticMode || mode > kNightMode) {
        engine::Log::Warning("SettingPopup: the stored theme mode " + std::to_string(mode) + " is unknown; read as automatic");
        mode = kAutomaticMode;
    }
    mode = (mode + 1) % 3;
    GameSetting::SetThemeModeSetting(mode);
    ShowThemeMode(mode);
    ThemeController* theme = ThemeController::instance.Get();
    if (theme == nullptr) {
        engine::Log::Warning("SettingPopup: no theme controller; the theme mode is stored and applied later");
        return;
    }
    if (mode == kAutomaticMode) {
        theme->Check();
        return;
    }
    // Automatic has returned above, so whatever is not night here is day.
    const int wanted = mode == kNightMode ? ThemeController::kNight : ThemeController::kDay;
    if (GameSetting::CurrentTheme() != wanted) theme->ChangedTheme(wanted);
}

void SettingPopup::OnRateAppButtonClick() {
    RateController::ClearRateShow();
    // The pending start is stopped before the tween is ended; left waiting, it would set the
    // button moving again.
    StopRoutine(rateAnimDelay_);
    // Completing an endless animation ends its current loop, which leaves the button at rest.
    engine::Tweens::KillId(rateButtonTweenId, true);
    RateController::OpenStorePage();
}

void SettingPopup::OnFeedbackClick() {
    PlaySoundButton();
    const GameConfig& config = GameConfigManager::Config();
    SendEmail(config.emailFeedback, config.emailSubject, config.emailContent);
    engine::Log::Info("OnFeedbackClick");
}

std::string SettingPopup::MailtoLink(const std::string& toEmail, const std::string& emailSubject,
                                     const std::string& emailBody) {
    // Only the two texts are escaped; the address is joined as it stands, so it must already be
    // valid in a link. Subject "Hi there" and body "1+1" end the link with
    // "?subject=Hi%20there&body=1%2B1".
    return "mailto:" + toEmail + "?subject=" + EscapeField(emailSubject) + "&body=" + EscapeField(emailBody);
}

void SettingPopup::SendEmail(const std::string& toEmail, const std::string& emailSubject, const std::string& emailBody) {
    const std::string link = MailtoLink(toEmail, emailSubject, emailBody);
    engine::Log::Info("SendEmail mailto = " + link);
    engine::Application::OpenURL(link);
}

void SettingPopup::OnFollowClick() {
    PlaySoundButton();
    engine::Application::OpenURL(GameConfigManager::Config().followFacebook);
    engine::Log::Info("OnFollowClick");
}

void SettingPopup::OnCloseButtonClick() {
    WithSound(&SoundManager::PlayShowHidePopup);
    Close();
}

void SettingPopup::PlaySoundButton() { WithSound(&SoundManager::PlaySoundButton); }
