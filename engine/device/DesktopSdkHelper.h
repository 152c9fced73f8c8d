#pragma once
// DesktopSdkHelper: the desktop stand-in of the publisher SDK's class "com.merulin.base.Helper".
// Its static methods take the same arguments as on a device and forward to the DesktopDevice:
// the ad units' load/isLoaded/show/hide/destroy calls to its ad network, "onExit" to its exit
// dialog, "showToast" to its toasts, "getAppInfo", "getConfig", "getChannel" and the app names to
// its settings; "logEvent" and the float-ad calls are recorded; "init", "openTerms",
// "openPrivacy", "onMoreGame" and "startFromGameCenter" are logged and do nothing.

#include "engine/device/JavaClass.h"

namespace engine {

class World;

class DesktopSdkHelper : public JavaClass {
public:
    explicit DesktopSdkHelper(World& world);

    JavaValue CallStatic(JavaBridge& bridge, const std::string& method, const JavaArgs& args) override;

private:
    bool CallAds(const std::string& method, const JavaArgs& args, JavaValue& result);
    World& world_;
};

}  // namespace engine
