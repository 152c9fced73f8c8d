#pragma once
// RewardVideoAdClient: the rewarded video over the publisher's Android SDK.
//
//   operation   Java call on Helper          arguments
//   LoadAd      "loadRewardVideoAd"          activity, this listener
//   IsLoaded    "isRewardVideoAdLoaded"      activity
//   ShowAd      "showRewardVideoAd"          activity
//   Destroy     "destroyRewardVideoAd"       activity (not part of its interface)
//
// Create and SetUserId do nothing. Every event starts with one handler that does nothing.
// Callbacks: onAdLoaded, onAdFailed(reason), onAdOpened, onAdStarted, onAdClosed,
// onAdLeftApplication, onAdCompleted raise the matching event; onAdOpening is ignored.
//
// Reward amount: the first amount the SDK ever reports is kept in the float preference "r_amount"
// (default -1; stored without a flush) and reported for every later reward instead of what the SDK
// says, across restarts, until the store is cleared. An amount of exactly -1 is never stored.
// onAdRewarded(type, amount) raises OnAdRewarded with {type, the used amount as a double}.

#include "publisher/AndroidJavaClient.h"
#include "publisher/IRewardVideoAdClient.h"

namespace MyApp::Android {

class RewardVideoAdClient : public AndroidJavaClient, public Common::IRewardVideoAdClient {
public:
    static constexpr const char* RewardAmountKey = "r_amount";

    RewardVideoAdClient();

    void Create(const std::string& adUnitId) override;
    void LoadAd() override;
    bool IsLoaded() override;
    void ShowAd() override;
    void SetUserId(const std::string& userId) override;
    void Destroy();

    void Invoke(const std::string& method, const engine::JavaArgs& args) override;

private:
    void OnRewarded(const engine::JavaArgs& args);
};

}  // namespace MyApp::Android
