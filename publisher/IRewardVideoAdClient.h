#pragma once
// IRewardVideoAdClient: what the rewarded-video facade asks of a platform's client, and the reports
// the client raises (sender: the client).

#include <string>

#include "publisher/AdEvent.h"
#include "publisher/AdEventArgs.h"

namespace MyApp::Common {

class IRewardVideoAdClient {
public:
    virtual ~IRewardVideoAdClient() = default;

    AdEvent<> OnAdLoaded;
    AdEvent<Api::FailedEventArgs> OnAdFailed;
    AdEvent<> OnAdOpened;
    AdEvent<> OnAdStarted;
    AdEvent<Api::Reward> OnAdRewarded;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;
    AdEvent<> OnAdCompleted;

    virtual void Create(const std::string& adUnitId) = 0;
    virtual void LoadAd() = 0;
    virtual bool IsLoaded() = 0;
    virtual void ShowAd() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

}  // namespace MyApp::Common
