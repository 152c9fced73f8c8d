#pragma once
// IFullScreenAdClient: what the full-screen facade asks of a platform's client, and the reports
// the client raises (sender: the client).

#include <string>

#include "publisher/AdEvent.h"
#include "publisher/AdEventArgs.h"

namespace MyApp::Common {

class IFullScreenAdClient {
public:
    virtual ~IFullScreenAdClient() = default;

    AdEvent<> OnAdLoaded;
    AdEvent<Api::FailedEventArgs> OnAdFailed;
    AdEvent<> OnAdOpened;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;

    virtual void Create(const std::string& adUnitId) = 0;
    virtual void LoadAd() = 0;
    virtual bool IsLoaded() = 0;
    virtual void ShowAd() = 0;
    virtual void Destroy() = 0;
};

}  // namespace MyApp::Common
