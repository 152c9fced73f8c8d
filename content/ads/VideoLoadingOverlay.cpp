/*
 * Builds a persistent controller object and, beneath it, a hidden canvas with a dimmed backdrop
 * and a framed card. The controller and the view are wired together by references: the view knows
 * its three message objects, and the controller knows the overlay's root and the view. A tap on
 * the backdrop goes to the view's TapHide.
 */
#include "content/ads/VideoLoadingOverlay.h"

#include "ads/ControlLoadingVideo.h"
#include "ads/LoadingVideo.h"
#include "content/popups/PopupKit.h"
#include "content/popups/PopupLook.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace content::ads {

namespace {

constexpr int kOverlayOrder = 900;  // above the game, below the device's own ads and dialogs

// The three messages share one position and size, so they would overlap if shown together. The
// object is returned, not the text, because the view holds the messages as whole objects.
engine::GameObject& Message(engine::GameObject& card, const char* name, const char* text) {
    engine::Text& body = content::popups::MakeBodyText(card, text, {0, -90}, {640, 150});
    body.gameObject().SetName(name);
    return body.gameObject();
}

}  // namespace

BaseCorvane::ControlLoadingVideo& BuildVideoLoadingOverlay(engine::World& world) {
    engine::GameObject& holder = world.CreateObject("ControlLoadingVideo");
    auto& control = holder.AddComponent<BaseCorvane::ControlLoadingVideo>();
    control.timeShowLoading = 3;
    control.timeShowLoadingFailed = 2;
    control.timeShowNotConnectNetwork = 2;

    engine::GameObject& overlay =
        engine::UiFactory::MakeCanvas(world, "LoadingVideoOverlay", "FlyAnim", kOverlayOrder, &holder);
    engine::Image& dim = engine::UiFactory::MakeImage(overlay, "Dim", {0, 0}, engine::Color(0, 0, 0, 0.55f));
    engine::UiFactory::Stretch(*dim.rectTransform());
    auto& view = overlay.AddComponent<BaseCorvane::LoadingVideo>();
    dim.gameObject().AddComponent<engine::Button>().onClick.AddSceneListener(
        [ref = engine::Ref<BaseCorvane::LoadingVideo>(view)] {
            if (auto* v = ref.Get()) v->TapHide();
        });

    engine::GameObject& card = engine::UiFactory::MakeObject(overlay, "Panel", {0, 0});
    engine::GameObject& frame = content::popups::MakeFrame(card, {760, 520}, {0, 0});
    content::popups::MakeIcon(frame, content::popups::kPlayVideoSprite, {150, 116}, {0, 110});
    view.messageLoadingVideo = Message(frame, "Loading", kLoadingVideoText);
    view.messageLoadingVideoFailed = Message(frame, "Failed", kLoadingVideoFailedText);
    view.messageLCheckNetwork = Message(frame, "Offline", kCheckNetworkText);

    control.overlayRoot = overlay;
    control.LoadingVideoScript = view;
    // Only the overlay is switched off; the holder with the controller stays active and can bring
    // the overlay back through overlayRoot.
    overlay.SetActive(false);
    return control;
}

}  // namespace content::ads
