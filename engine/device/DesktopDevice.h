#pragma once
// DesktopDevice: what stands in for the phone on the desktop, behind the Java bridge: the publisher
// SDK's ad network, exit dialog, app information and configuration, and the platform's toasts. The
// stand-in Java classes (DesktopJava.h) forward to it; the desktop program sets it up from its
// options, tests set it directly, and the look in content/ draws its card, banner, dialog and toast.
//
// Rules:
// - One per World, made on first use. It advances in the platform phase of every frame on real
//   time, so its delays go on while the game's time is frozen.
// - App information answers from `appInfo` (empty by default, so "demoAd" is off); the
//   configuration text is `configText` ("{}" by default); the channel is `channel` ("").
// - Every logEvent and float-ad call of the SDK is kept in order for tests.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/device/DesktopAdNetwork.h"
#include "engine/device/DesktopExitDialog.h"
#include "engine/device/DesktopToasts.h"

namespace engine {

class World;

class DesktopDevice : public WorldSystem {
public:
    explicit DesktopDevice(World& world);
    ~DesktopDevice() override;

    static DesktopDevice& Current();

    DesktopAdNetwork& ads() { return ads_; }
    DesktopToasts& toasts() { return toasts_; }
    DesktopExitDialog& exitDialog() { return exitDialog_; }

    std::map<std::string, std::string> appInfo;
    std::string configText = "{}";
    std::string channel;
    std::string appName = "Grove";
    std::string packageName = "org.grove.game";
    std::string versionName = "1.0";
    std::string versionCode = "1";
    std::vector<std::string> loggedEvents;  // "name data"
    int floatAdPosition = -1;               // -1: hidden

    void Tick(float realSeconds);

private:
    DesktopAdNetwork ads_;
    DesktopToasts toasts_;
    DesktopExitDialog exitDialog_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
