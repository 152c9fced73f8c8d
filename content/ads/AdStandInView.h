#pragma once
// AdStandInView: draws the desktop device (engine/device/DesktopDevice.h) on a canvas above
// everything of the game: the ad card while the network shows one, the banner strip while the
// banner shows, the toast on screen, and the exit dialog while it is open. The player's taps go back
// to the device: the card's close button closes the ad, its install button clicks it; the dialog's
// Yes and No (or the Y and N keys) answer it.
//
// It follows the device once per frame (late update), so what it shows lags a report by at most a
// frame. InstallDeviceLook makes one in the persistent scene of a World.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class World;
}

namespace content::ads {

class AdStandInView : public engine::Component {
public:
    // Built by InstallDeviceLook.
    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::Text> cardHeadline;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::GameObject> timerBadge;
    engine::Ref<engine::Text> timerBadgeText;
    engine::Ref<engine::GameObject> banner;
    engine::Ref<engine::GameObject> toast;
    engine::Ref<engine::Text> toastText;
    engine::Ref<engine::GameObject> exitDialog;

    void Update() override;
    void LateUpdate() override;

private:
    void SyncCard();
    void FitBanner();
};

// The device's look on a persistent canvas of its own ("DeviceOverlay"); one per World.
AdStandInView& InstallDeviceLook(engine::World& world);

}  // namespace content::ads
