/*
 * Builds the Android clients and returns them as interface pointers. Every construction runs
 * inside SafeJavaCall with an empty pointer as the fallback, which is why callers must test the
 * result before using it. Four clients share the Make template; the helper client takes its own
 * route.
 */
#include "publisher/MyAppClientFactory.h"

#include "publisher/BannerAdClient.h"
#include "publisher/FullScreenAdClient.h"
#include "publisher/InterstitialAdClient.h"
#include "publisher/OvHelperClient.h"
#include "publisher/RewardVideoAdClient.h"
#include "publisher/SafeJavaCall.h"

namespace MyApp {

namespace {

template <class Interface, class Client>
std::shared_ptr<Interface> Make(const char* what) {
    // The lambda converts to the interface pointer itself, so its result has the same type as the
    // fallback.
    return SafeJavaCall(what, std::shared_ptr<Interface>(), [] { return std::shared_ptr<Interface>(std::make_shared<Client>()); });
}

}  // namespace

std::shared_ptr<Common::IOvHelperClient> MyAppClientFactory::GetHelperClient() {
    // OvHelperClient::Make also records the client as the one OnExitListener and OnInitListener
    // look up; a plain make_shared would leave their reports without a receiver.
    return SafeJavaCall("Building the SDK helper client failed", std::shared_ptr<Common::IOvHelperClient>(),
                        [] { return std::shared_ptr<Common::IOvHelperClient>(Android::OvHelperClient::Make()); });
}

std::shared_ptr<Common::IBannerAdClient> MyAppClientFactory::GetBannerAdClient() {
    return Make<Common::IBannerAdClient, Android::BannerAdClient>("Building the banner client failed");
}

std::shared_ptr<Common::IInterstitialAdClient> MyAppClientFactory::GetInterstitialAdClient() {
    return Make<Common::IInterstitialAdClient, Android::InterstitialAdClient>("Building the interstitial client failed");
}

std::shared_ptr<Common::IFullScreenAdClient> MyAppClientFactory::GetFullScreenAdClient() {
    return Make<Common::IFullScreenAdClient, Android::FullScreenAdClient>("Building the full-screen client failed");
}

std::shared_ptr<Common::IRewardVideoAdClient> MyAppClientFactory::GetRewardVideoAdClient() {
    return Make<Common::IRewardVideoAdClient, Android::RewardVideoAdClient>("Building the rewarded-video client failed");
}

}  // namespace MyApp
