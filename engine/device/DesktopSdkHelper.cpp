/*
 * Turns the SDK's static calls, named as text, into work on the World's DesktopDevice. A call is
 * first looked up in a table of ad methods, whose rows give a unit and an action; the chain of
 * name comparisons runs only when no row matches. Ad loads and the exit question carry a listener
 * that gets its reports later through the bridge, so these calls do not wait for an outcome. Calls
 * with nothing to answer return the default JavaValue.
 */
#include "engine/device/DesktopSdkHelper.h"

#include <array>
#include <utility>

#include "engine/core/World.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/DesktopJava.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

struct AdMethod {
    const char* name;
    AdKind kind;
    enum Action { Load, IsLoaded, Show, Hide, Destroy } action;
};

// The size must equal the number of rows: with fewer rows, the rest would have null names, which
// CallAds would compare with a std::string.
constexpr std::array<AdMethod, 17> kAdMethods = {{
    {"loadBannerAd", AdKind::Banner, AdMethod::Load},
    {"isBannerAdLoaded", AdKind::Banner, AdMethod::IsLoaded},
    {"showBannerAd", AdKind::Banner, AdMethod::Show},
    {"hideBannerAd", AdKind::Banner, AdMethod::Hide},
    {"destroyBannerAd", AdKind::Banner, AdMethod::Destroy},
    {"loadInterstitialAd", AdKind::Interstitial, AdMethod::Load},
    {"isInterstitialAdLoaded", AdKind::Interstitial, AdMethod::IsLoaded},
    {"showInterstitialAd", AdKind::Interstitial, AdMethod::Show},
    {"destroyInterstitialAd", AdKind::Interstitial, AdMethod::Destroy},
    {"loadFullScreenAd", AdKind::FullScreen, AdMethod::Load},
    {"isFullScreenAdLoaded", AdKind::FullScreen, AdMethod::IsLoaded},
    {"showFullScreenAd", AdKind::FullScreen, AdMethod::Show},
    {"destroyFullScreenAd", AdKind::FullScreen, AdMethod::Destroy},
    {"loadRewardVideoAd", AdKind::RewardVideo, AdMethod::Load},
    {"isRewardVideoAdLoaded", AdKind::RewardVideo, AdMethod::IsLoaded},
    {"showRewardVideoAd", AdKind::RewardVideo, AdMethod::Show},
    {"destroyRewardVideoAd", AdKind::RewardVideo, AdMethod::Destroy},
}};

// The listener is the last argument of every load call.
std::shared_ptr<JavaProxy> ListenerOf(const JavaArgs& args) {
    return args.empty() ? nullptr : args.back().AsProxy();
}

// Reads one argument as text; a missing one, or one that gives no string, becomes "", so callers
// need no length check.
std::string Arg(const JavaArgs& args, size_t index) {
    return index < args.size() ? args[index].AsString().value_or("") : "";
}

}  // namespace

DesktopSdkHelper::DesktopSdkHelper(World& world) : JavaClass(DesktopJava::kHelperClass), world_(world) {}

// Returns whether the method is an ad method, not whether the ad action had an effect; a Show of a
// unit that is not loaded still gives true.
bool DesktopSdkHelper::CallAds(const std::string& method, const JavaArgs& args, JavaValue& result) {
    DesktopAdNetwork& ads = world_.GetSystem<DesktopDevice>().ads();
    for (const AdMethod& entry : kAdMethods) {
        if (method != entry.name) continue;
        switch (entry.action) {
            case AdMethod::Load: ads.Load(entry.kind, ListenerOf(args)); break;
            // The one action that writes the result; the others leave it as the caller made it.
            case AdMethod::IsLoaded: result = ads.IsLoaded(entry.kind); break;
            case AdMethod::Show: ads.Show(entry.kind); break;
            // Ignores the row's kind, so only a banner row may use Hide.
            case AdMethod::Hide: ads.HideBanner(); break;
            case AdMethod::Destroy: ads.Destroy(entry.kind); break;
        }
        return true;
    }
    return false;
}

JavaValue DesktopSdkHelper::CallStatic(JavaBridge&, const std::string& method, const JavaArgs& args) {
    JavaValue result;
    if (CallAds(method, args, result)) return result;
    DesktopDevice& device = world_.GetSystem<DesktopDevice>();
    if (method == "onExit") {
        device.exitDialog().Open(ListenerOf(args));
    } else if (method == "showToast") {
        device.toasts().Show(Arg(args, 1));
    } else if (method == "getAppInfo") {
        const auto found = device.appInfo.find(Arg(args, 1));
        // An unknown key leaves the default result instead of an empty string, so the caller can
        // tell it from a key stored with "".
        if (found != device.appInfo.end()) result = found->second;
    } else if (method == "getConfig") {
        result = device.configText;
    } else if (method == "getChannel") {
        result = device.channel;
    } else if (method == "getAppName") {
        result = device.appName;
    } else if (method == "getPackageName") {
        result = device.packageName;
    } else if (method == "getAppVersionName") {
        result = device.versionName;
    } else if (method == "getAppVersionCode") {
        result = device.versionCode;
    } else if (method == "logEvent") {
        // Arguments "level" and "3" are kept as "level 3"; without data the entry is "level" and a
        // trailing space.
        device.loggedEvents.push_back(Arg(args, 0) + " " + Arg(args, 1));
    } else if (method == "showFloatAd") {
        // The position is the second argument; when it is missing, the field gets -1, the same
        // value that hideFloatAd sets.
        device.floatAdPosition = args.size() > 1 ? args[1].AsInt(-1) : -1;
    } else if (method == "hideFloatAd") {
        device.floatAdPosition = -1;
    } else if (method == "isStartFromGameCenter") {
        result = false;
    } else if (method == "init" || method == "openTerms" || method == "openPrivacy" || method == "onMoreGame" ||
               method == "startFromGameCenter") {
        Log::Info("Desktop SDK: " + method + " (nothing to do on the desktop)");
    } else {
        // Names reach this point only after both the table and the chain have failed, so a new SDK
        // method needs a row or a branch.
        NoSuchMethod(method);
    }
    return result;
}

}  // namespace engine
