/*
 * Mirrors the desktop device's state onto UI objects once per frame and keeps no ad state of its
 * own. Update passes the Y and N keys to an open exit dialog; LateUpdate runs afterwards and
 * copies the card, banner, toast and dialog state to the canvas, so it reads the state left once
 * the keys were handled. InstallDeviceLook creates the canvas and the view, and the builders it
 * calls fill in the view's references. Those references are checked for null before use, so a
 * partly built view still runs.
 */
#include "content/ads/AdStandInView.h"

#include <cmath>

#include "content/ads/AdPieces.h"
#include "engine/core/World.h"
#include "engine/render/DrawSystem.h"
#include "engine/ui/RectTransform.h"
#include "publisher/AdsController.h"
#include "engine/device/DesktopDevice.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"

namespace content::ads {

namespace {

constexpr int kOverlayOrder = 1000;  // above the game's flying icons

// Tolerates an empty reference and skips a change to the state the object already has, so the
// calls made every frame switch an object only when its state differs.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get(); o != nullptr && o->activeSelf() != active) o->SetActive(active);
}

// Rounds up, so a running countdown reads at least 1 until it ends: 2.1 gives "3", 0.2 gives "1"
// and 0 gives "0".
std::string WholeSeconds(float seconds) { return std::to_string(static_cast<int>(std::ceil(seconds))); }

}  // namespace

void AdStandInView::Update() {
    engine::DesktopExitDialog& dialog = world().GetSystem<engine::DesktopDevice>().exitDialog();
    if (!dialog.IsOpen()) return;
    const engine::Input& input = engine::Input::Current();
    if (input.GetKeyDown(engine::Key::Y)) dialog.Answer(true);
    if (input.GetKeyDown(engine::Key::N)) dialog.Answer(false);
}

void AdStandInView::LateUpdate() {
    engine::DesktopDevice& device = world().GetSystem<engine::DesktopDevice>();
    SyncCard();
    SetActive(banner, device.ads().BannerVisible());
    // Has to follow the banner's SetActive, because FitBanner returns early for an inactive strip;
    // the other way round, a new banner would show one frame at its old height.
    FitBanner();
    const auto& current = device.toasts().Current();
    SetActive(toast, current.has_value());
    if (current && toastText) toastText->SetText(*current);
    SetActive(exitDialog, device.exitDialog().IsOpen());
}

// The ad kit reports its banner in screen pixels, as a phone's banner is; the strip is drawn that many
// pixels tall, so whatever the game lifts by the reported height sits right on top of it.
void AdStandInView::FitBanner() {
    engine::GameObject* strip = banner.Get();
    if (strip == nullptr || !strip->activeSelf()) return;
    auto* rect = strip->GetComponent<engine::RectTransform>();
    const engine::Camera& camera = world().GetSystem<engine::DrawSystem>().camera();
    if (rect == nullptr || camera.screenHeight() <= 0) return;
    const float height = MyApp::Utils::AdsController::kBannerHeight * camera.CanvasUnitsPerPixel();
    // The same inputs give exactly the same product, so comparing floats for equality is enough to
    // avoid resizing the strip every frame.
    if (rect->sizeDelta().y != height) rect->SetSizeDelta({rect->sizeDelta().x, height});
}

void AdStandInView::SyncCard() {
    const auto& shown = world().GetSystem<engine::DesktopDevice>().ads().Shown();
    SetActive(card, shown.has_value());
    if (!shown) return;
    const bool video = shown->kind == engine::AdKind::RewardVideo;
    // Keeps the division below defined when the ad has no duration; with 5 seconds in total and 2
    // left, the bar fills to 1 - 2/5 = 0.6.
    const float total = shown->totalSeconds > 0 ? shown->totalSeconds : 1.0f;
    if (progress) progress->SetFillAmount(1.0f - shown->secondsLeft / total);
    if (cardHeadline) cardHeadline->SetText(video ? "Sponsored video" : "Sponsored");
    SetActive(closeButton, shown->closable);
    SetActive(timerBadge, !shown->closable);
    if (timerBadgeText) timerBadgeText->SetText(WholeSeconds(shown->secondsLeft));
    if (!countdown) return;
    if (!video) {
        countdown->SetText(shown->closable ? "Thanks for watching" : "Skip in " + WholeSeconds(shown->secondsLeft) + " s");
    } else if (shown->rewarded) {
        countdown->SetText("Reward earned!");
    } else {
        countdown->SetText("Reward in " + WholeSeconds(shown->secondsLeft) + " s");
    }
}

AdStandInView& InstallDeviceLook(engine::World& world) {
    if (auto* existing = world.FindObjectOfType<AdStandInView>(true)) return *existing;
    world.GetSystem<engine::EventSystem>();
    engine::GameObject& canvas = engine::UiFactory::MakeCanvas(world, "DeviceOverlay", "FlyAnim", kOverlayOrder);
    world.DontDestroyOnLoad(canvas);
    AdStandInView& view = canvas.AddComponent<AdStandInView>();
    BuildBanner(canvas, view);
    BuildAdCard(canvas, view);
    BuildExitDialog(canvas, view);
    BuildToast(canvas, view);
    return view;
}

}  // namespace content::ads
