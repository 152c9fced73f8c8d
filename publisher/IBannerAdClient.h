#pragma once
// IBannerAdClient: what the banner facade asks of a platform's banner client, and the reports the
// client raises (sender: the client).

#include <string>

#include "publisher/AdEvent.h"
#include "publisher/AdEventArgs.h"
#include "publisher/AdPosition.h"

namespace MyApp::Common {

class IBannerAdClient {
public:
    virtual ~IBannerAdClient() = default;

    AdEvent<> OnAdLoaded;
    AdEvent<Api::FailedEventArgs> OnAdFailed;
    AdEvent<> OnAdOpened;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;

    virtual void Create(Api::AdPosition position, const std::string& adUnitId) = 0;
    virtual void LoadAd() = 0;
    virtual bool IsLoaded() = 0;
    virtual void ShowAd() = 0;
    virtual void ShowAd(Api::AdPosition position) = 0;
    virtual void HideAd() = 0;
    virtual void Destroy() = 0;
};

}  // namespace MyApp::Common
