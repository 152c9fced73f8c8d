/*
 * Builds the spin panel's objects and hands references to them to the components that run it. The
 * controller, its scene links and its looks sit on a host outside the content area, which holds
 * what is drawn, so hiding the content does not deactivate them. The segment list in SpinData
 * decides the wheel picture, the icons and the segment count given to SpinWheelView. Sprites are
 * registered before the first picture looks one up, and pictures made later are drawn over earlier
 * ones.
 */
#include "content/features/SpinPanel.h"

#include <cmath>
#include <numbers>

#include "content/features/FeatureLook.h"
#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/BaseScene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "features/spin/SpinData.h"
#include "features/spin/SpinManager.h"
#include "features/spin/SpinSceneLinks.h"
#include "features/spin/SpinTittleAnim.h"
#include "features/spin/SpinWheelView.h"

namespace content::features {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::UiFactory;
using popups::ButtonAction;

constexpr float kWheelSize = 640;
constexpr float kWheelY = -10;
// Icon centres lie on this circle, inside the wheel's radius of 320: an icon 120 wide reaches out
// to 218 + 60 = 278. The reward glow uses the same radius, so the two stay aligned when it
// changes.
constexpr float kIconRadius = 218;
constexpr float kIconSize = 120;
constexpr float kButtonsY = -420;

Image& MakePicture(GameObject& parent, const char* name, const std::string& sprite, engine::Vector2 size, engine::Vector2 at,
                   Color tint = Color::White()) {
    Image& image = UiFactory::MakeImage(parent, name, size, tint, engine::Sprites::Find(sprite), at);
    image.SetRaycastTarget(false);
    return image;
}

// The turning part: the painted segments on the container itself, and child i the icon of segment i,
// placed clockwise from the top so that turning the wheel by i segments brings it under the pointer.
engine::Transform& BuildWheel(GameObject& holder, const SpinData& data) {
    // With no segments the loop adds no icons, and the guards avoid a division by zero and ask for
    // the sprite of a one-segment wheel.
    const int count = static_cast<int>(data.spinItem.size());
    Image& wheel = MakePicture(holder, "Wheel", WheelSpriteFor(count > 0 ? count : 1), {kWheelSize, kWheelSize}, {0, 0});
    const float step = count > 0 ? 360.0f / static_cast<float>(count) : 0;
    for (int i = 0; i < count; ++i) {
        // With 8 segments the step is 45 degrees, so segment 2 lies at 90: sine 1 and cosine 0 put
        // it at (218, 0), right of the centre. Its own rotation of -90 is cancelled when the wheel
        // turns by +90, so the icon stands upright once it reaches the top.
        const float degrees = step * static_cast<float>(i);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        Image& icon = MakePicture(wheel.gameObject(), "Segment", data.spinItem[static_cast<size_t>(i)].icon, {kIconSize, kIconSize},
                                  {kIconRadius * std::sin(radians), kIconRadius * std::cos(radians)});
        icon.SetPreserveAspect(true);
        icon.transform().SetLocalRotation(-degrees);
    }
    return wheel.transform();
}

// The four buttons occupy the same place, so two active at once would overlap. The spin and video
// buttons call the manager; the other two get an empty action and just display a state.
void BuildButtons(GameObject& content, SpinManager& manager) {
    popups::KitButton spin = popups::MakePrimaryButton(content, "SPIN", {0, kButtonsY}, ButtonAction{Callback<>(manager, &SpinManager::Spin)},
                                                       {460, 120}, "SpinButton");
    manager.spinButton = spin.button;
    popups::KitButton video = popups::MakeVideoButton(content, "Spin again", {0, kButtonsY},
                                                      ButtonAction{Callback<>(manager, &SpinManager::SpinFromVideo)}, {460, 120},
                                                      "VideoSpinButton");
    manager.watchVideoButton = video.button;
    // As a child of the video button it hides with it; at y -88 it lies wholly below the button's
    // lower edge at -60.
    Text& videoCountdown = UiFactory::MakeText(video.button.gameObject(), "Countdown", "", 30, {400, 40}, popups::palette::Ink,
                                               engine::TextAnchor::MiddleCenter, {0, -88});
    videoCountdown.SetBold(true);
    manager.spinRemainingVideoText = videoCountdown;
    popups::KitButton turning = popups::MakeIconPillButton(content, "Spinning...", popups::kLeafSprite, {0, kButtonsY}, {}, {460, 120},
                                                           Color::Bytes(170, 162, 150), "SpinningButton");
    manager.spinningButton = turning.button;
    popups::KitButton waiting = popups::MakeIconPillButton(content, "Wait", popups::kLeafSprite, {0, kButtonsY}, {}, {460, 120},
                                                           Color::Bytes(170, 162, 150), "RemainingButton");
    manager.remainingButton = waiting.button;
    Text& countdown = UiFactory::MakeText(waiting.button.gameObject(), "Countdown", "", 40, {400, 50}, Color::White());
    manager.spinRemainingText = countdown;
    // All start hidden, so the panel shows no button until one is activated.
    for (GameObject* button : {&spin.button.gameObject(), &video.button.gameObject(), &turning.button.gameObject(),
                               &waiting.button.gameObject()}) {
        button->SetActive(false);
    }
}

}  // namespace

SpinManager& BuildSpinPanel(GameObject& controllerParent, GameObject& content, BaseScene& scene) {
    RegisterFeatureSprites();
    const SpinData& data = SpinData::Instance();
    GameObject& host = UiFactory::MakeObject(controllerParent, "SpinManager");
    SpinManager& manager = host.AddComponent<SpinManager>();
    host.AddComponent<SpinSceneLinks>().baseScene = scene;

    Text& title = UiFactory::MakeText(content, "Tittle", "Spin & Win!", 64, {700, 90}, popups::palette::GoldRim,
                                      engine::TextAnchor::MiddleCenter, {0, 452});
    title.SetBold(true);
    manager.tittleSkeleton = title.gameObject().AddComponent<SpinTittleAnim>();

    GameObject& holder = UiFactory::MakeObject(content, "WheelHolder", {kWheelSize, kWheelSize}, {0, kWheelY});
    MakePicture(holder, "Halo", popups::kGlowSprite, {kWheelSize + 160, kWheelSize + 160}, {0, 0}, popups::palette::Glow.WithAlpha(0.7f));
    manager.spinItemContainer = BuildWheel(holder, data);
    MakePicture(holder, "Rim", kWheelRimSprite, {kWheelSize + 60, kWheelSize + 60}, {0, 0});
    MakePicture(holder, "Hub", kWheelHubSprite, {120, 120}, {0, 0});
    // Sits on the holder rather than the wheel, so it stays at the top while the wheel turns and
    // marks whichever icon has stopped there.
    Image& glow = MakePicture(holder, "RewardGlow", popups::kGlowSprite, {260, 260}, {0, kIconRadius}, Color::Bytes(255, 255, 210, 230));
    glow.gameObject().SetActive(false);
    Image& pointer = MakePicture(holder, "Pointer", kPointerSprite, {96, 128}, {0, kWheelSize / 2 + 20});
    // The anchored position places the pivot, so it is set again after the pivot moves to 0.8 of
    // the height. About 102 of the 128 units then hang below y 376, which puts the lower end near
    // 274, some 46 units inside the wheel's edge. Rotation swings around the same point.
    pointer.rectTransform()->SetPivot({0.5f, 0.8f});
    pointer.rectTransform()->SetAnchoredPosition({0, kWheelSize / 2 + 56});

    SpinWheelView& looks = host.AddComponent<SpinWheelView>();
    looks.spinManager = manager;
    looks.pointer = pointer.transform();
    looks.rewardGlow = glow;
    looks.segments = static_cast<int>(data.spinItem.size());
    BuildButtons(content, manager);
    return manager;
}

}  // namespace content::features
