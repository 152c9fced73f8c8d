#include "publisher/InterstitialAdClient.h"

#include "publisher/AdListenerReports.h"

namespace MyApp::Android {

void InterstitialAdClient::Create(const std::string&) {}

void InterstitialAdClient::LoadAd() { CallHelper("loadInterstitialAd", {activity, Listener()}); }

bool InterstitialAdClient::IsLoaded() { return CallHelper("isInterstitialAdLoaded", {activity}).AsBool(); }

void InterstitialAdClient::ShowAd() { CallHelper("showInterstitialAd", {activity}); }

void InterstitialAdClient::Destroy() { CallHelper("destroyInterstitialAd", {activity}); }

void InterstitialAdClient::Invoke(const std::string& method, const engine::JavaArgs& args) {
    if (method == "onAdLoaded") {
        OnAdLoaded.Raise(this);
    } else if (method == "onAdFailed") {
        OnAdFailed.Raise(this, FailureFromJava(args));
    } else if (method == "onAdOpened") {
        OnAdOpened.Raise(this);
    } else if (method == "onAdOpening") {
        OnAdClicked.Raise(this);
    } else if (method == "onAdClosed") {
        OnAdClosed.Raise(this);
    } else if (method == "onAdLeftApplication") {
        OnAdLeavingApplication.Raise(this);
    }
}

}  // namespace MyApp::Android
