/*
 * Turns the interstitial operations into Java helper calls by method name, and turns the SDK's
 * callbacks back into events through Invoke. LoadAd is the operation that hands over the listener.
 */
#include "publisher/InterstitialAdClient.h"

#include "publisher/AdListenerReports.h"

namespace MyApp::Android {

void InterstitialAdClient::Create(const std::string&) {}

void InterstitialAdClient::LoadAd() { CallHelper("loadInterstitialAd", {activity, Listener()}); }

bool InterstitialAdClient::IsLoaded() { return CallHelper("isInterstitialAdLoaded", {activity}).AsBool(); }

void InterstitialAdClient::ShowAd() { CallHelper("showInterstitialAd", {activity}); }

void InterstitialAdClient::Destroy() { CallHelper("destroyInterstitialAd", {activity}); }

void InterstitialAdClient::Invoke(const std::string& method, const engine::JavaArgs& args) {
    // A report handled there ends here; just the others reach the tap check.
    if (RaiseSharedAdReport(*this, method, args)) return;
    if (method == "onAdOpening") OnAdClicked.Raise(this);  // the player tapped the ad
}

}  // namespace MyApp::Android
