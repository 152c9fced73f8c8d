/*
 * Puts a full-screen ad behind a facade that guards each operation against a missing client and
 * raises the client's reports with itself as sender.
 */
#include "publisher/FullScreenAd.h"

#include "publisher/MyAppClientFactory.h"
#include "publisher/SafeJavaCall.h"

namespace MyApp::Api {

FullScreenAd::FullScreenAd(std::string unitId)
    : client(MyAppClientFactory::GetFullScreenAdClient()), adUnitId(std::move(unitId)) {
    // Without a client there is nothing to create or relay, so the facade stays inert and its
    // events are never raised from here.
    if (!client) return;
    client->Create(adUnitId);
    relays_.Relay(client->OnAdLoaded, OnAdLoaded, this);
    relays_.Relay(client->OnAdFailed, OnAdFailed, this);
    relays_.Relay(client->OnAdOpened, OnAdOpened, this);
    relays_.Relay(client->OnAdClosed, OnAdClosed, this);
    relays_.Relay(client->OnAdLeavingApplication, OnAdLeavingApplication, this);
}

void FullScreenAd::LoadAd() {
    if (client) SafeJavaCall("FullScreen LoadAd", [&] { client->LoadAd(); });
}

bool FullScreenAd::IsLoaded() {
    // The false argument is the result when the Java call fails, so a failure reads as not loaded.
    return client && SafeJavaCall("FullScreen IsLoaded", false, [&] { return client->IsLoaded(); });
}

void FullScreenAd::ShowAd() {
    if (client) SafeJavaCall("FullScreen ShowAd", [&] { client->ShowAd(); });
}

void FullScreenAd::Destroy() {
    if (client) SafeJavaCall("FullScreen Destroy", [&] { client->Destroy(); });
}

}  // namespace MyApp::Api
