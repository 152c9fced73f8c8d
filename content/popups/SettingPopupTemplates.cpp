/*
 * Builds the settings dialog and the rate and policy prompts as object trees. Each builder
 * registers the sprites it needs, adds the popup component to the root, then makes a frame and
 * fills it with kit controls whose callbacks point at that component's methods. The component has
 * to exist before the controls, because they bind to it and the settings dialog also stores button
 * images and sprites in it. RegisterSettingPopupTemplates ties each builder to its popup's path.
 */
#include "content/popups/SettingPopupTemplates.h"

#include <string>

#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "content/popups/SettingLook.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiFactory.h"
#include "shell/PolicyPopup.h"
#include "shell/RatePopup.h"
#include "shell/SettingPopup.h"

namespace content::popups {
namespace {

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;

// Positions inside a row are measured from its centre, so its edges are at -360 and 360. In the
// 880-wide settings frame this leaves 80 on each side.
constexpr float kRowWidth = 720;
constexpr float kRowHeight = 132;
constexpr Color kBlueButton = Color::Bytes(84, 164, 222);

// A settings row: a recessed well with a badge icon and a label on the left; the control goes on
// the right of the returned row.
GameObject& MakeRow(GameObject& frame, std::string name, const char* icon, std::string label, float y) {
    engine::Image& well = UiFactory::MakeImage(frame, std::move(name), {kRowWidth, kRowHeight}, Color::White(),
                                       engine::Sprites::Find(kInsetSprite), {0, y});
    well.SetType(engine::ImageType::Sliced);
    well.SetRaycastTarget(false);
    GameObject& row = well.gameObject();
    // The icon is centred at -284 and covers -334 to -234. The label's centre is its left edge,
    // 150 in from the row's edge, plus half its width of 340, so it covers -210 to 130 and ends
    // where the 200-wide control begins.
    MakeIcon(row, icon, {100, 100}, {-kRowWidth / 2 + 76, 0}, false);
    engine::Text& text = UiFactory::MakeText(row, "Label", std::move(label), 54, {340, 100}, palette::Ink,
                                             engine::TextAnchor::MiddleLeft, {-kRowWidth / 2 + 150 + 170, 0});
    text.SetBold(true);
    return row;
}

// Returns the image on the button's own object, so that the popup can hold it beside the on and
// off sprites. The switch is built showing "on", whatever the saved setting is.
engine::Image& MakeSwitch(GameObject& row, SettingPopup& popup, void (SettingPopup::*handler)()) {
    KitButton made = MakeSpriteButton(row, "Switch", kSwitchOnSprite, {200, 108}, {kRowWidth / 2 - 130, 0},
                                      {Callback<>(popup, handler)});
    return *made.button.gameObject().GetComponent<engine::Image>();
}

// The rate star wiggles and swells, then rests, over and over; authored paused, started by the
// popup. Every step ends at an absolute value, so ending a loop leaves the star at rest.
void AuthorRateAnimation(engine::Transform& star, const std::string& id) {
    // Join runs beside the step before it, so the moving part lasts 0.18 + 0.18 + 0.14 + 0.2 =
    // 0.7, the last 0.2 being the scale that outlasts its turn. With the rest of 1.4, one loop
    // takes 2.1.
    engine::Tweens::Sequence(star)
        .Append(engine::Tweens::Scale(star, 1.25f, 0.18f).SetEase(engine::Ease::OutQuad))
        .Join(engine::Tweens::RotateLocal(star, 14, 0.09f))
        .Append(engine::Tweens::RotateLocal(star, -14, 0.18f))
        .Append(engine::Tweens::RotateLocal(star, 10, 0.14f))
        .Append(engine::Tweens::RotateLocal(star, 0, 0.1f))
        .Join(engine::Tweens::Scale(star, 1.0f, 0.2f).SetEase(engine::Ease::InOutSine))
        .AppendInterval(1.4f)
        .SetLoops(-1)
        .SetId(id)
        .Pause();
}

}  // namespace

// Both registrations come first because the sprite fields are filled by name straight away, before
// any kit helper has run.
void BuildSettingPopup(GameObject& root) {
    RegisterPopupKitSprites();
    RegisterSettingSprites();
    SettingPopup& popup = root.AddComponent<SettingPopup>();
    popup.enableSprite = engine::Sprites::Find(kSwitchOnSprite);
    popup.disableSprite = engine::Sprites::Find(kSwitchOffSprite);
    popup.autoModeSprite = engine::Sprites::Find(kThemeAutoSprite);
    popup.dayModeSprite = engine::Sprites::Find(kThemeDaySprite);
    popup.nightModeSprite = engine::Sprites::Find(kThemeNightSprite);

    GameObject& frame = MakeFrame(root, {880, 1200});
    MakeTitle(frame, "Settings");
    MakeCloseButton(frame, {Callback<>(popup, &SettingPopup::OnCloseButtonClick), kSilent});

    // Rows are 132 high and 150 apart (340, 190, 40, -110), which leaves gaps of 18. A further row
    // would need the buttons below to move, as the theme row already ends at -176 and the rate
    // button starts at -215.
    popup.soundButtonImage = MakeSwitch(MakeRow(frame, "SoundRow", kSoundIconSprite, "Sound", 340), popup,
                                        &SettingPopup::SoundButtonClick);
    popup.musicButtonImage = MakeSwitch(MakeRow(frame, "MusicRow", kMusicIconSprite, "Music", 190), popup,
                                        &SettingPopup::MusicButtonClick);
    popup.vibrationButtonImage = MakeSwitch(MakeRow(frame, "VibrationRow", kVibrationIconSprite, "Vibration", 40),
                                            popup, &SettingPopup::VibrationButtonClick);
    GameObject& themeRow = MakeRow(frame, "ThemeRow", kThemeIconSprite, "Theme", -110);
    KitButton mode = MakeSpriteButton(themeRow, "ModeButton", kThemeAutoSprite, {200, 108}, {kRowWidth / 2 - 130, 0},
                                      {Callback<>(popup, &SettingPopup::ThemeModeButtonClick), kSilent});
    popup.themeModeButtonImage = *mode.button.gameObject().GetComponent<engine::Image>();

    KitButton rate = MakeIconPillButton(frame, "Rate Us", kStarSprite, {0, -290},
                                        {Callback<>(popup, &SettingPopup::OnRateAppButtonClick)}, {600, 150},
                                        palette::VideoButton, "RateButton");
    // Animates the child named "Icon", so the star moves while the button and its caption stay
    // still. The id is read from the popup, so both sides use the same one to refer to the paused
    // sequence.
    AuthorRateAnimation(rate.button.gameObject().Find("Icon")->transform(), popup.rateButtonTweenId);
    // This pair shares a line: 376 wide and centred at -196 and 196, they leave a gap of 16
    // between them.
    MakeIconPillButton(frame, "Feedback", kMailSprite, {-196, -450},
                       {Callback<>(popup, &SettingPopup::OnFeedbackClick), kSilent}, {376, 124},
                       palette::PrimaryButton, "FeedbackButton");
    MakeIconPillButton(frame, "Follow", kHeartSprite, {196, -450},
                       {Callback<>(popup, &SettingPopup::OnFollowClick), kSilent}, {376, 124}, kBlueButton,
                       "FollowButton");
}

void BuildRatePopup(GameObject& root) {
    RegisterSettingSprites();
    RatePopup& popup = root.AddComponent<RatePopup>();
    GameObject& frame = MakeFrame(root, {860, 960});
    MakeTitle(frame, "Rate Us");
    MakeCloseButton(frame);
    for (int i = 0; i < 5; ++i) {
        // The stars stand at -280, -140, 0, 140 and 280, 10 apart, and are lifted by 0, 14, 30, 14
        // and 0 to form an arch with the middle one highest.
        const float x = -280.0f + 140.0f * static_cast<float>(i);
        const float lift = i == 2 ? 30.0f : (i == 1 || i == 3 ? 14.0f : 0.0f);
        MakeIcon(frame, kStarSprite, {130, 130}, {x, 200 + lift}, i == 2);
    }
    MakeBodyText(frame, "Enjoying your garden?\nTell us with five stars!", {0, 0}, {720, 150});
    MakeIconPillButton(frame, "Rate 5 Stars", kStarSprite, {0, -250},
                       {Callback<>(popup, &RatePopup::OnRateButtonClick)}, {620, 156}, palette::VideoButton,
                       "RateButton");
}

// Unlike the other two builders, this one makes no close button: the player is offered the two
// documents and Accept.
void BuildPolicyPopup(GameObject& root) {
    RegisterSettingSprites();
    PolicyPopup& popup = root.AddComponent<PolicyPopup>();
    GameObject& frame = MakeFrame(root, {880, 1140});
    MakeTitle(frame, "Welcome");
    MakeIcon(frame, kLeafSprite, {190, 190}, {0, 340});
    MakeBodyText(frame, "Before you plant your first tree,\nplease read our terms of service\nand privacy policy.", {0, 110},
                 {800, 180});
    MakeIconPillButton(frame, "Terms of Service", kDocumentSprite, {0, -100},
                       {Callback<>(popup, &PolicyPopup::OnTermsOfServiceButtonClick)}, {600, 120}, kBlueButton,
                       "TermsButton");
    MakeIconPillButton(frame, "Privacy Policy", kDocumentSprite, {0, -240},
                       {Callback<>(popup, &PolicyPopup::OnPolicyButtonClick)}, {600, 120}, kBlueButton,
                       "PolicyButton");
    MakePrimaryButton(frame, "Accept", {0, -420}, {Callback<>(popup, &PolicyPopup::OnAcceptButtonClick)}, {600, 156},
                      "AcceptButton");
}

// Hands over the builder functions without calling them, so no popup is built here. Each path
// comes from the popup class, which keeps it in one place.
void RegisterSettingPopupTemplates(engine::Templates& templates) {
    templates.Register(SettingPopup::kPath, engine::Prefab{"SettingPopup", BuildSettingPopup});
    templates.Register(RatePopup::kPath, engine::Prefab{"RatePopup", BuildRatePopup});
    templates.Register(PolicyPopup::kPath, engine::Prefab{"PolicyPopup", BuildPolicyPopup});
}

}  // namespace content::popups
