/*
 * Forwards banner operations to a platform client and raises the client's reports again as the
 * facade's own. The constructor obtains the client, creates it and then connects the relays. Later
 * operations run through SafeJavaCall.
 */
#include "publisher/BannerAd.h"

#include "publisher/MyAppClientFactory.h"
#include "publisher/SafeJavaCall.h"

namespace MyApp::Api {

BannerAd::BannerAd(AdPosition adPosition, std::string unitId)
    : client(MyAppClientFactory::GetBannerAdClient()), adUnitId(std::move(unitId)), position(adPosition) {
    if (!client) return;
    client->Create(position, adUnitId);
    // Each relay holds references to both events and this pointer, so the facade must stay at one
    // address. relays_ is declared after client and is therefore destroyed first, while the
    // client's events can still be reached.
    relays_.Relay(client->OnAdLoaded, OnAdLoaded, this);
    relays_.Relay(client->OnAdFailed, OnAdFailed, this);
    relays_.Relay(client->OnAdOpened, OnAdOpened, this);
    relays_.Relay(client->OnAdClosed, OnAdClosed, this);
    relays_.Relay(client->OnAdLeavingApplication, OnAdLeavingApplication, this);
}

void BannerAd::LoadAd() {
    if (client) SafeJavaCall("Banner LoadAd", [&] { client->LoadAd(); });
}

bool BannerAd::IsLoaded() {
    return client && SafeJavaCall("Banner IsLoaded", false, [&] { return client->IsLoaded(); });
}

void BannerAd::ShowAd() {
    if (client) SafeJavaCall("Banner ShowAd", [&] { client->ShowAd(); });
}

void BannerAd::ShowAd(AdPosition adPosition) {
    if (client) SafeJavaCall("Banner ShowAd", [&] { client->ShowAd(adPosition); });
}

void BannerAd::HideAd() {
    if (client) SafeJavaCall("Banner HideAd", [&] { client->HideAd(); });
}

void BannerAd::Destroy() {
    if (client) SafeJavaCall("Banner Destroy", [&] { client->Destroy(); });
}

}  // namespace MyApp::Api
