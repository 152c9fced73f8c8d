/*
 * Forwards interstitial operations to one platform client and raises that client's reports again
 * as events of its own. The constructor gets the client, passes it the unit id and links the
 * events; the client is tested before each use, since the factory may answer none.
 */
#include "publisher/InterstitialAd.h"

#include "publisher/MyAppClientFactory.h"
#include "publisher/SafeJavaCall.h"

namespace MyApp::Api {

InterstitialAd::InterstitialAd(std::string unitId)
    : client(MyAppClientFactory::GetInterstitialAdClient()), adUnitId(std::move(unitId)) {
    // The relays need the client's events, so without a client none is linked.
    if (!client) return;
    client->Create(adUnitId);
    relays_.Relay(client->OnAdLoaded, OnAdLoaded, this);
    relays_.Relay(client->OnAdFailed, OnAdFailed, this);
    relays_.Relay(client->OnAdOpened, OnAdOpened, this);
    relays_.Relay(client->OnAdClicked, OnAdClicked, this);
    relays_.Relay(client->OnAdClosed, OnAdClosed, this);
    relays_.Relay(client->OnAdLeavingApplication, OnAdLeavingApplication, this);
}

void InterstitialAd::LoadAd() {
    if (client) SafeJavaCall("Interstitial LoadAd", [&] { client->LoadAd(); });
}

bool InterstitialAd::IsLoaded() {
    return client && SafeJavaCall("Interstitial IsLoaded", false, [&] { return client->IsLoaded(); });
}

void InterstitialAd::ShowAd() {
    if (client) SafeJavaCall("Interstitial ShowAd", [&] { client->ShowAd(); });
}

void InterstitialAd::Destroy() {
    if (client) SafeJavaCall("Interstitial Destroy", [&] { client->Destroy(); });
}

}  // namespace MyApp::Api
