/*
 * Puts the ad components, the loading overlay and the device look into a world, with a small
 * component that exercises them. AdsDemo polls every frame until the banner and the first video
 * are ready, so it needs no loading callbacks. The automatic play and the button both end in
 * PlayVideo, and OnWatched then updates the counter.
 */
#include "content/dev/AdsTestScene.h"

#include "ads/AdsGameManager.h"
#include "content/ads/AdStandInView.h"
#include "content/ads/VideoLoadingOverlay.h"
#include "content/dev/PopupTestScene.h"
#include "content/popups/PopupKit.h"
#include "engine/core/Core.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"
#include "publisher/AdsController.h"
#include "publisher/OvHelperController.h"

namespace content {
namespace {

using BaseCorvane::AdsGameManager;

// Shows the banner once it has loaded, plays one video as soon as one is ready, and plays another
// whenever the button asks; counts the rewards on screen.
class AdsDemo : public engine::Component {
public:
    engine::Ref<engine::Text> rewards;
    bool bannerShown = false;
    // Guards the automatic play alone; the button can play videos whatever its value.
    bool firstVideoPlayed = false;
    int granted = 0;

    void Update() override {
        AdsGameManager* ads = AdsGameManager::Instance.Get();
        if (ads == nullptr) return;
        // Polled because the banner loads in its own time. Once the flag is set the controller is
        // no longer asked.
        if (!bannerShown && MyApp::Utils::AdsController::Instance && MyApp::Utils::AdsController::Instance->IsBannerLoaded()) {
            ads->ShowBanner();
            bannerShown = true;
        }
        if (!firstVideoPlayed && ads->IsVideoReady()) {
            // Set before the call, so the automatic play is tried once and not again on later
            // frames.
            firstVideoPlayed = true;
            PlayVideo();
        }
    }
    // PlayVideo is handed over as a callback instead of being called here, so CheckReloadVideo
    // decides when it runs. With no manager the press does nothing.
    void Press() {
        if (AdsGameManager* ads = AdsGameManager::Instance.Get()) ads->CheckReloadVideo(Callback<>(*this, &AdsDemo::PlayVideo), {});
    }
    // Asks for readiness again because it is reached by two paths, from Update and as the button's
    // callback. When no video is ready it returns and the counter stays as it is.
    void PlayVideo() {
        AdsGameManager* ads = AdsGameManager::Instance.Get();
        if (ads == nullptr || !ads->IsVideoReady()) return;
        ads->ShowVideo(Callback<bool>(*this, &AdsDemo::OnWatched), {});
    }
    void OnWatched(bool) {
        ++granted;
        if (rewards) rewards->SetText("Rewards: " + std::to_string(granted));
    }
};

}  // namespace

void BuildAdsTestScene(engine::World& world) {
    world.GetSystem<engine::EventSystem>();
    world.CreateObject("AdsController").AddComponent<MyApp::Utils::AdsController>();
    world.CreateObject("OvHelperController").AddComponent<MyApp::Utils::OvHelperController>();
    world.CreateObject("AdsGameManager").AddComponent<AdsGameManager>();
    ads::BuildVideoLoadingOverlay(world);
    ads::InstallDeviceLook(world);

    engine::GameObject& canvas = engine::UiFactory::MakeCanvas(world, "Canvas");
    BuildGardenBackdrop(canvas);
    AdsDemo& demo = world.CreateObject("AdsDemo").AddComponent<AdsDemo>();
    // The text must start at the same value as `granted`, because it is rewritten only when a
    // reward arrives.
    demo.rewards = engine::UiFactory::MakeText(canvas, "Rewards", "Rewards: 0", 56, {700, 90}, engine::Color::White(),
                                               engine::TextAnchor::MiddleCenter, {0, 885});
    popups::MakeVideoButton(canvas, "Watch video", {0, -300}, {Callback<>(demo, &AdsDemo::Press)}, {640, 156},
                            "WatchButton");
}

}  // namespace content
