#pragma once
// BannerAdClient: the banner over the publisher's Android SDK.
//
//   operation           Java call on Helper            arguments
//   LoadAd              "loadBannerAd"                 activity, the position field, this listener
//   IsLoaded            "isBannerAdLoaded"             activity
//   ShowAd              "showBannerAd"                 activity
//   ShowAd(position)    "showBannerAd"                 activity, that position's field
//   HideAd              "hideBannerAd"                 activity
//   Destroy             "destroyBannerAd"              activity
//
// The position field is the static field of "com.merulin.base.AdPosition" named after the position
// in upper case (Bottom: BOTTOM). Create only stores the position; the unit id is not used.
// Callbacks: onAdLoaded, onAdFailed(reason: code 0, the reason as message), onAdOpened, onAdClosed
// and onAdLeftApplication raise the matching event; onAdOpening is ignored.

#include "publisher/AndroidJavaClient.h"
#include "publisher/IBannerAdClient.h"

namespace MyApp::Android {

class BannerAdClient : public AndroidJavaClient, public Common::IBannerAdClient {
public:
    BannerAdClient() : AndroidJavaClient(kAdListener) {}

    Api::AdPosition position = Api::AdPosition::Bottom;

    void Create(Api::AdPosition adPosition, const std::string& adUnitId) override;
    void LoadAd() override;
    bool IsLoaded() override;
    void ShowAd() override;
    void ShowAd(Api::AdPosition adPosition) override;
    void HideAd() override;
    void Destroy() override;

    void Invoke(const std::string& method, const engine::JavaArgs& args) override;

private:
    static engine::JavaValue PositionField(Api::AdPosition adPosition);
};

}  // namespace MyApp::Android
