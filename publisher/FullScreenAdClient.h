#pragma once
// FullScreenAdClient: the full-screen ad over the publisher's Android SDK.
//
//   operation   Java call on Helper          arguments
//   LoadAd      "loadFullScreenAd"           activity, this listener
//   IsLoaded    "isFullScreenAdLoaded"       activity
//   ShowAd      "showFullScreenAd"           activity
//   Destroy     "destroyFullScreenAd"        activity
//
// Create does nothing (the unit id is not used). Callbacks: onAdLoaded, onAdFailed(reason),
// onAdOpened, onAdClosed, onAdLeftApplication raise the matching event; onAdOpening is ignored.

#include "publisher/AndroidJavaClient.h"
#include "publisher/IFullScreenAdClient.h"

namespace MyApp::Android {

class FullScreenAdClient : public AndroidJavaClient, public Common::IFullScreenAdClient {
public:
    FullScreenAdClient() : AndroidJavaClient(kAdListener) {}

    void Create(const std::string& adUnitId) override;
    void LoadAd() override;
    bool IsLoaded() override;
    void ShowAd() override;
    void Destroy() override;

    void Invoke(const std::string& method, const engine::JavaArgs& args) override;
};

}  // namespace MyApp::Android
