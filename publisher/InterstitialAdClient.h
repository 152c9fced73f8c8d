#pragma once
// InterstitialAdClient: the interstitial over the publisher's Android SDK.
//
//   operation   Java call on Helper          arguments
//   LoadAd      "loadInterstitialAd"         activity, this listener
//   IsLoaded    "isInterstitialAdLoaded"     activity
//   ShowAd      "showInterstitialAd"         activity
//   Destroy     "destroyInterstitialAd"      activity
//
// Create does nothing (the unit id is not used). Callbacks: onAdLoaded, onAdFailed(reason),
// onAdOpened, onAdClosed, onAdLeftApplication raise the matching event; onAdOpening (the player
// tapped the ad) raises OnAdClicked.

#include "publisher/AndroidJavaClient.h"
#include "publisher/IInterstitialAdClient.h"

namespace MyApp::Android {

class InterstitialAdClient : public AndroidJavaClient, public Common::IInterstitialAdClient {
public:
    InterstitialAdClient() : AndroidJavaClient(kAdListener) {}

    void Create(const std::string& adUnitId) override;
    void LoadAd() override;
    bool IsLoaded() override;
    void ShowAd() override;
    void Destroy() override;

    void Invoke(const std::string& method, const engine::JavaArgs& args) override;
};

}  // namespace MyApp::Android
