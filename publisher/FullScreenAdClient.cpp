#include "publisher/FullScreenAdClient.h"

#include "publisher/AdListenerReports.h"

namespace MyApp::Android {

void FullScreenAdClient::Create(const std::string&) {}

void FullScreenAdClient::LoadAd() { CallHelper("loadFullScreenAd", {activity, Listener()}); }

bool FullScreenAdClient::IsLoaded() { return CallHelper("isFullScreenAdLoaded", {activity}).AsBool(); }

void FullScreenAdClient::ShowAd() { CallHelper("showFullScreenAd", {activity}); }

void FullScreenAdClient::Destroy() { CallHelper("destroyFullScreenAd", {activity}); }

void FullScreenAdClient::Invoke(const std::string& method, const engine::JavaArgs& args) {
    if (method == "onAdLoaded") {
        OnAdLoaded.Raise(this);
    } else if (method == "onAdFailed") {
        OnAdFailed.Raise(this, FailureFromJava(args));
    } else if (method == "onAdOpened") {
        OnAdOpened.Raise(this);
    } else if (method == "onAdClosed") {
        OnAdClosed.Raise(this);
    } else if (method == "onAdLeftApplication") {
        OnAdLeavingApplication.Raise(this);
    }
}

}  // namespace MyApp::Android
