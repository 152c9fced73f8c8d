/*
 * Builds the HUD badge of the x2 offer and the popup that goes with it. The badge and two position
 * markers are siblings on the HUD root, and X2BoosterManager receives their transforms, the
 * countdown text and the scene. Taps on the badge go to that manager. The popup is built
 * separately, by a function registered as a template, and its buttons call its own X2BoosterPopup
 * component.
 */
#include "content/features/X2OfferPieces.h"

#include "content/features/FeatureLook.h"
#include "content/hud/HudLook.h"
#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "content/popups/TextShadow.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "features/x2offer/X2BoosterManager.h"
#include "features/x2offer/X2BoosterPopup.h"
#include "shell/BaseScene.h"

namespace content::features {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::UiFactory;
using popups::ButtonAction;

// Canvas units per world unit: the shown x of 4.3 becomes 430 and the hidden x of 6.8 becomes 680.
constexpr float kWorldToCanvas = 100.0f;

Image& Picture(GameObject& parent, const char* name, const char* sprite, engine::Vector2 size, engine::Vector2 at,
               Color tint = Color::White()) {
    Image& image = UiFactory::MakeImage(parent, name, size, tint, engine::Sprites::Find(sprite), at);
    image.SetRaycastTarget(false);
    return image;
}

// A bold label with a soft dark copy under it.
Text& ShadowedLabel(GameObject& parent, const char* name, const char* text, int size, engine::Vector2 box, engine::Vector2 at) {
    // Made before the face so that it is drawn behind it. Callers get the face alone, so the
    // TextShadow on the copy holds the link between the two.
    Text& shadow = UiFactory::MakeText(parent, std::string(name) + "Shadow", text, size, box, Color::Bytes(60, 30, 10, 150),
                                       engine::TextAnchor::MiddleCenter, {at.x + 3, at.y - 4});
    shadow.SetBold(true);
    Text& face = UiFactory::MakeText(parent, name, text, size, box, Color::White(), engine::TextAnchor::MiddleCenter, at);
    face.SetBold(true);
    shadow.gameObject().AddComponent<popups::TextShadow>().face = face;
    return face;
}

GameObject& BuildBadge(GameObject& hudRoot, X2BoosterManager& offer) {
    Image& badge = UiFactory::MakeRaycastReceiver(hudRoot, "X2Offer", {220, 250});
    GameObject& root = badge.gameObject();
    // The listener keeps a Ref and checks it at each tap, so a tap after the manager is gone does
    // nothing.
    engine::Ref<X2BoosterManager> owner(offer);
    root.AddComponent<engine::Button>().onClick.AddSceneListener([owner] {
        if (X2BoosterManager* live = owner.Get()) {
            live->OnPlaySoundTapToButton();
            live->OnX2BoosterButtonClick();
        }
    });
    Image& halo = Picture(root, "Halo", popups::kGlowSprite, {250, 250}, {0, 16}, popups::palette::Glow.WithAlpha(0.9f));
    // Loops back and forth without end: the halo swells to 1.12 and returns in 1.4 seconds, while
    // the icon below tilts to 8 degrees and back in 0.7.
    engine::Tweens::Scale(halo.transform(), 1.12f, 0.7f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    Image& icon = Picture(root, "Icon", hud::kPowerUpIconSprite, {160, 160}, {0, 16});
    engine::Tweens::RotateLocal(icon.transform(), 8.0f, 0.35f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    Image& chip = Picture(root, "Chip", popups::kButtonSprite, {104, 66}, {58, 74}, popups::palette::Coral);
    chip.SetType(engine::ImageType::Sliced);
    chip.transform().SetLocalRotation(-12.0f);
    ShadowedLabel(chip.gameObject(), "Times", "x2", 46, {100, 60}, {0, 2});
    Image& pill = Picture(root, "Countdown", popups::kButtonSprite, {156, 56}, {0, -92}, Color::Bytes(70, 44, 24, 220));
    pill.SetType(engine::ImageType::Sliced);
    offer.timeText = ShadowedLabel(pill.gameObject(), "Time", "00:20", 36, {150, 50}, {0, 1});
    return root;
}

// Registers the sprites itself, so the popup does not rely on BuildX2Offer having run first. The
// close button and "No thanks" lead to the same handler, so closing the popup counts as declining.
void BuildX2BoosterPopup(GameObject& root) {
    RegisterFeatureSprites();
    X2BoosterPopup& popup = root.AddComponent<X2BoosterPopup>();
    GameObject& frame = popups::MakeFrame(root, {860, 940});
    popups::MakeTitle(frame, "Double Boost!");
    popups::MakeCloseButton(frame, ButtonAction{Callback<>(popup, &X2BoosterPopup::OnNoButtonClick)});

    GameObject& picture = UiFactory::MakeObject(frame, "Picture", {600, 300}, {0, 190});
    Picture(picture, "Glow", popups::kGlowSprite, {460, 460}, {0, 0}, popups::palette::Glow);
    Picture(picture, "MiracleRain", "PowerUp_MiracleRain", {130, 130}, {-170, -20});
    Picture(picture, "BeLikeBee", "PowerUp_BeLikeBee", {130, 130}, {170, -20});
    Picture(picture, "AntiBug", "PowerUp_AntiBug", {150, 150}, {0, 30});
    Image& chip = Picture(picture, "Chip", popups::kButtonSprite, {170, 100}, {0, -95}, popups::palette::Coral);
    chip.SetType(engine::ImageType::Sliced);
    ShadowedLabel(chip.gameObject(), "Times", "x2", 72, {160, 90}, {0, 3});

    popups::MakeBodyText(frame, "Watch a video and a surprise booster runs twice as long!", {0, -60}, {700, 140});
    popups::MakeVideoButton(frame, "Watch", {0, -230}, ButtonAction{Callback<>(popup, &X2BoosterPopup::OnYesButtonClick)},
                            {520, 140}, "YesButton");
    // The top edge at -325 leaves 25 units below the video button, and the lower edge at -435
    // stays inside the frame, which ends at -470.
    popups::MakeIconPillButton(frame, "No thanks", popups::kLeafSprite, {0, -380},
                               ButtonAction{Callback<>(popup, &X2BoosterPopup::OnNoButtonClick)}, {420, 110},
                               Color::Bytes(170, 162, 150), "NoButton");
}

}  // namespace

X2BoosterManager& BuildX2Offer(GameObject& hudRoot, BaseScene& scene) {
    RegisterFeatureSprites();
    GameObject& host = UiFactory::MakeObject(hudRoot, "X2BoosterManager");
    X2BoosterManager& offer = host.AddComponent<X2BoosterManager>();
    offer.baseScene = scene;
    GameObject& badge = BuildBadge(hudRoot, offer);
    offer.imageRect = badge.transform();
    // Both markers share the badge's parent, so their positions and the badge's are in the same
    // coordinates. Their y is 0, so the height comes from the HUD root.
    offer.showingPos = UiFactory::MakeObject(hudRoot, "X2ShowingPos", {10, 10}, {kX2ShownX * kWorldToCanvas, 0}).transform();
    offer.hidingPos = UiFactory::MakeObject(hudRoot, "X2HidingPos", {10, 10}, {kX2HiddenX * kWorldToCanvas, 0}).transform();
    // Without this the badge would start at its default place instead of the hidden one. At 680
    // its 220 units of width begin at 570, and the halo at its widest, 280, begins at 540, the
    // edge of a 1080-wide canvas centred on the same origin.
    static_cast<engine::RectTransform&>(badge.transform()).SetAnchoredPosition({kX2HiddenX * kWorldToCanvas, 0});
    return offer;
}

// The key is the manager's own constant, so the registered path and the one the manager declares
// cannot drift apart.
void RegisterX2BoosterPopupTemplate(engine::Templates& templates) {
    templates.Register(X2BoosterManager::kPopupPath, engine::Prefab{"X2BoosterPopup", BuildX2BoosterPopup});
}

}  // namespace content::features
