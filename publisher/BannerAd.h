#pragma once
// BannerAd: the kit's banner unit, a facade over one platform client (made by MyAppClientFactory).
//
// Rules:
// - Building it stores the position and unit id, makes the client, calls its Create with them, and
//   passes every client report on as its own event with itself as the sender.
// - Each operation forwards to the client. Without a client each does nothing and IsLoaded is false;
//   a failing Java call is logged and does the same.

#include <memory>
#include <string>

#include "publisher/AdPosition.h"
#include "publisher/EventRelays.h"
#include "publisher/IBannerAdClient.h"

namespace MyApp::Api {

class BannerAd {
public:
    BannerAd(AdPosition adPosition, std::string unitId);

    std::shared_ptr<Common::IBannerAdClient> client;
    std::string adUnitId;
    AdPosition position;

    AdEvent<> OnAdLoaded;
    AdEvent<FailedEventArgs> OnAdFailed;
    AdEvent<> OnAdOpened;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;

    void LoadAd();
    bool IsLoaded();
    void ShowAd();
    void ShowAd(AdPosition adPosition);
    void HideAd();
    void Destroy();

private:
    EventRelays relays_;
};

}  // namespace MyApp::Api
