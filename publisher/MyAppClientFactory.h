#pragma once
// MyAppClientFactory: makes the platform clients of the publisher kit. Every build makes the
// Android clients: on the desktop the Java bridge answers them with its stand-ins. A client whose
// construction fails across the bridge is logged and none is returned; the facades then do
// nothing and answer false.

#include <memory>

#include "publisher/IBannerAdClient.h"
#include "publisher/IFullScreenAdClient.h"
#include "publisher/IInterstitialAdClient.h"
#include "publisher/IOvHelperClient.h"
#include "publisher/IRewardVideoAdClient.h"

namespace MyApp {

class MyAppClientFactory {
public:
    static std::shared_ptr<Common::IOvHelperClient> GetHelperClient();
    static std::shared_ptr<Common::IBannerAdClient> GetBannerAdClient();
    static std::shared_ptr<Common::IInterstitialAdClient> GetInterstitialAdClient();
    static std::shared_ptr<Common::IFullScreenAdClient> GetFullScreenAdClient();
    static std::shared_ptr<Common::IRewardVideoAdClient> GetRewardVideoAdClient();
};

}  // namespace MyApp
