#pragma once
// The templates of the settings dialog and of the rate and policy prompts, built from the popup kit.
//
// "Popups/SettingPopup" (SettingPopup), under its frame:
//   SoundRow/Switch, MusicRow/Switch, VibrationRow/Switch   on/off switches
//   ThemeRow/ModeButton                                     the theme mode chip (auto, day, night)
//   RateButton (its star, "RateButton/Icon", wiggles for attention), FeedbackButton, FollowButton
//   CloseButton
// "Popups/RatePopup" (RatePopup): RateButton, CloseButton.
// "Popups/PolicyPopup" (PolicyPopup): TermsButton, PolicyButton, AcceptButton.

namespace engine {
class GameObject;
class Templates;
}  // namespace engine

namespace content::popups {

void BuildSettingPopup(engine::GameObject& root);
void BuildRatePopup(engine::GameObject& root);
void BuildPolicyPopup(engine::GameObject& root);

// Registers the three templates at their paths.
void RegisterSettingPopupTemplates(engine::Templates& templates);

}  // namespace content::popups
