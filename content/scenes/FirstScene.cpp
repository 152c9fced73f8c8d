// The first scene: the kept-alive services and the loading overlay.

#include "ads/AdsGameManager.h"
#include "ads/MyFirebase.h"
#include "content/ads/AdStandInView.h"
#include "content/ads/VideoLoadingOverlay.h"
#include "content/dev/DevTools.h"
#include "content/hud/HudLook.h"
#include "content/popups/PopupLook.h"
#include "content/scenes/SceneRigs.h"
#include "content/scenes/Scenes.h"
#include "content/sound/SoundManagerClips.h"
#include "engine/anim/Rigs.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Core.h"
#include "engine/render/Sprites.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "framework/GameConfigManager.h"
#include "framework/GetAllDataOld.h"
#include "framework/TimeManager.h"
#include "publisher/AdsController.h"
#include "publisher/GameConfig.h"
#include "publisher/OvHelperController.h"
#include "shell/LoadingObject.h"
#include "shell/LoadingScene.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::UiFactory;

constexpr float kTrackWidth = 640.0f;
constexpr float kTrackHeight = 44.0f;

RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

engine::Image& Sliced(GameObject& parent, std::string name, const char* sprite, engine::Vector2 size, engine::Vector2 at,
                      Color tint = Color::White()) {
    engine::Image& image = UiFactory::MakeImage(parent, std::move(name), size, tint, engine::Sprites::Find(sprite), at);
    image.SetType(engine::ImageType::Sliced);
    image.SetRaycastTarget(false);
    return image;
}

// The overlay every scene change goes behind: a sky, the leaf spinner, the staged bar. It draws over
// everything and catches every tap while shown.
void BuildLoadingOverlay(engine::World& world) {
    hud::RegisterHudSprites();
    RegisterSceneRigs();
    GameObject& canvas = UiFactory::MakeCanvas(world, "LoadingCanvas", "FlyAnim", 100);
    GameObject& group = UiFactory::MakeObject(canvas, "LoadingGroup");
    UiFactory::Stretch(RectOf(group));
    engine::Image& sky = UiFactory::MakeImage(group, "Sky", {0, 0}, Color::White(), engine::Sprites::Find(hud::kSkySprite));
    UiFactory::Stretch(*sky.rectTransform());  // also catches taps while loading
    UiFactory::MakeImage(group, "Hill", {1500, 620}, Color::White(), engine::Sprites::Find(hud::kHillSprite), {-260, -760})
        .SetRaycastTarget(false);
    UiFactory::MakeImage(group, "HillFront", {1500, 520}, Color::Bytes(230, 250, 220), engine::Sprites::Find(hud::kHillSprite),
                         {380, -820})
        .SetRaycastTarget(false);

    GameObject& animObject = UiFactory::MakeObject(group, "LoadingAnim", {300, 300}, {0, 120});
    engine::SkeletonAnimation& anim = animObject.AddComponent<engine::SkeletonAnimation>();
    anim.Initialize(engine::Rigs::Find(kLoadingRig));

    Sliced(group, "ProgressFrame", popups::kInsetSprite, {kTrackWidth + 36, kTrackHeight + 36}, {0, -140});
    GameObject& track = UiFactory::MakeObject(group, "ProgressTrack", {kTrackWidth, kTrackHeight}, {0, -140});
    engine::Image& fill = Sliced(track, "ProgressFill", hud::kBarFillSprite, {0, kTrackHeight}, {}, popups::palette::PrimaryButton);
    RectTransform& fillRect = *fill.rectTransform();
    fillRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    fillRect.SetPivot({0, 0.5f});
    fillRect.SetAnchoredPosition({0, 0});
    engine::Text& label = UiFactory::MakeText(group, "LoadingText", "Loading...", 52, {600, 80}, popups::palette::Ink,
                                              engine::TextAnchor::MiddleCenter, {0, -240});
    label.SetBold(true);

    LoadingScene& loader = canvas.AddComponent<LoadingScene>();
    loader.loadingGroup = group;
    loader.progressContainerTrans = RectOf(track);
    loader.progressImageTrans = fillRect;
    loader.loadingAnim = anim;
    loader.loadingAnimation = kLoadingAnimation;
    group.SetActive(false);
}

}  // namespace

void BuildFirstScene(engine::World& world) {
    world.GetSystem<engine::EventSystem>();
    // Services kept for the whole run, in the order the game reads them: the tuning first, then the
    // sound player, the publisher's layer, the analytics facade and the ad manager with its
    // video-loading overlay. The developer test switches go before the ad manager and the analytics
    // facade, which read them when they start.
    world.CreateObject("GameConfigManager").AddComponent<GameConfigManager>();
    dev::BuildBootDevTools(world);
    BuildSoundManager(world);
    world.CreateObject("AdsController").AddComponent<MyApp::Utils::AdsController>();
    world.CreateObject("OvHelperController").AddComponent<MyApp::Utils::OvHelperController>();
    world.CreateObject("PublisherConfig").AddComponent<MyApp::Utils::GameConfig>();
    world.CreateObject("MyFirebase").AddComponent<MyFirebase>();
    world.CreateObject("AdsGameManager").AddComponent<BaseCorvane::AdsGameManager>();
    ads::BuildVideoLoadingOverlay(world);
    ads::InstallDeviceLook(world);  // the desktop's stand-in for the phone's ads, toasts and dialogs
    world.CreateObject("TimeManager").AddComponent<TimeManager>();  // no address configured: a logged failure
    // Older save files move into the stores here, before the title screen may reset an unfinished game.
    world.CreateObject("GetAllDataOld").AddComponent<GetAllDataOld>();
    BuildLoadingOverlay(world);
    world.CreateObject("LoadingObject").AddComponent<LoadingObject>().homeScene = kHomeSceneName;
}

}  // namespace content
