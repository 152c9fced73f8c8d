/*
 * Maps banner operations onto static helper calls and passes the SDK's callbacks through Invoke to
 * the client's events. Create should come before LoadAd, which reads the stored position and would
 * otherwise use Bottom.
 */
#include "publisher/BannerAdClient.h"

#include "engine/device/JavaBridge.h"
#include "publisher/AdListenerReports.h"

namespace MyApp::Android {

engine::JavaValue BannerAdClient::PositionField(Api::AdPosition adPosition) {
    return engine::JavaBridge::Current().GetStatic("com.merulin.base.AdPosition", Api::AdPositionJavaName(adPosition));
}

void BannerAdClient::Create(Api::AdPosition adPosition, const std::string&) { position = adPosition; }

void BannerAdClient::LoadAd() { CallHelper("loadBannerAd", {activity, PositionField(position), Listener()}); }

bool BannerAdClient::IsLoaded() { return CallHelper("isBannerAdLoaded", {activity}).AsBool(); }

void BannerAdClient::ShowAd() { CallHelper("showBannerAd", {activity}); }

// The position applies to this call alone: the stored one is unchanged, so a later LoadAd still
// sends the value given to Create.
void BannerAdClient::ShowAd(Api::AdPosition adPosition) { CallHelper("showBannerAd", {activity, PositionField(adPosition)}); }

void BannerAdClient::HideAd() { CallHelper("hideBannerAd", {activity}); }

void BannerAdClient::Destroy() { CallHelper("destroyBannerAd", {activity}); }

void BannerAdClient::Invoke(const std::string& method, const engine::JavaArgs& args) {
    RaiseSharedAdReport(*this, method, args);
}

}  // namespace MyApp::Android
