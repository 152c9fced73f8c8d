#pragma once
// RewardVideoAd: the kit's rewarded-video unit, a facade over one platform client (made by
// MyAppClientFactory). Same rules as BannerAd: Create with the unit id, every client report passed
// on with the facade as sender, each operation forwarded; without a client (or when the Java call
// fails, logged) nothing happens and IsLoaded is false. SetUserId does nothing.
//
// Instance() is a unit of the kit's own with no unit id and a client of its own, made on first
// use and dropped with every new World; nothing loads through it.

#include <memory>
#include <string>

#include "publisher/EventRelays.h"
#include "publisher/IRewardVideoAdClient.h"

namespace MyApp::Api {

class RewardVideoAd {
public:
    explicit RewardVideoAd(std::string unitId);

    static RewardVideoAd& Instance();

    std::shared_ptr<Common::IRewardVideoAdClient> client;
    std::string adUnitId;

    AdEvent<> OnAdLoaded;
    AdEvent<FailedEventArgs> OnAdFailed;
    AdEvent<> OnAdOpened;
    AdEvent<> OnAdStarted;
    AdEvent<> OnAdClosed;
    AdEvent<Reward> OnAdRewarded;
    AdEvent<> OnAdLeavingApplication;
    AdEvent<> OnAdCompleted;

    void LoadAd();
    bool IsLoaded();
    void ShowAd();
    void SetUserId(const std::string& userId);

private:
    EventRelays relays_;
};

}  // namespace MyApp::Api
