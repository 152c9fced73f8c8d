#pragma once
// InterstitialAd: the kit's interstitial unit, a facade over one platform client (made by
// MyAppClientFactory). Same rules as BannerAd: Create with the unit id, every client report passed
// on with the facade as sender, each operation forwarded; without a client (or when the Java call
// fails, logged) nothing happens and IsLoaded is false.

#include <memory>
#include <string>

#include "publisher/EventRelays.h"
#include "publisher/IInterstitialAdClient.h"

namespace MyApp::Api {

class InterstitialAd {
public:
    explicit InterstitialAd(std::string unitId);

    std::shared_ptr<Common::IInterstitialAdClient> client;
    std::string adUnitId;

    AdEvent<> OnAdLoaded;
    AdEvent<FailedEventArgs> OnAdFailed;
    AdEvent<> OnAdOpened;
    AdEvent<> OnAdClicked;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;

    void LoadAd();
    bool IsLoaded();
    void ShowAd();
    void Destroy();

private:
    EventRelays relays_;
};

}  // namespace MyApp::Api
