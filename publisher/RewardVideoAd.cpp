/*
 * Gives one rewarded-video client a front that checks for null and logs Java failures. The
 * constructor obtains the client, hands it the unit id and wires its eight events to the facade's
 * own. From then on, operations go down to the client and its reports come back up through the
 * relays.
 */
#include "publisher/RewardVideoAd.h"

#include "engine/core/StaticState.h"
#include "publisher/MyAppClientFactory.h"
#include "publisher/SafeJavaCall.h"

namespace MyApp::Api {

namespace {

// The reset is registered on the first call. It destroys the unit together with its relays, so a
// reference from Instance() must not be kept across it.
std::unique_ptr<RewardVideoAd>& Shared() {
    static std::unique_ptr<RewardVideoAd> shared;
    static engine::StaticState::Registration reset([] { shared.reset(); });
    return shared;
}

}  // namespace

RewardVideoAd::RewardVideoAd(std::string unitId)
    : client(MyAppClientFactory::GetRewardVideoAdClient()), adUnitId(std::move(unitId)) {
    // adUnitId is already set here, but without a client no event is wired.
    if (!client) return;
    client->Create(adUnitId);
    relays_.Relay(client->OnAdLoaded, OnAdLoaded, this);
    relays_.Relay(client->OnAdFailed, OnAdFailed, this);
    relays_.Relay(client->OnAdOpened, OnAdOpened, this);
    relays_.Relay(client->OnAdStarted, OnAdStarted, this);
    relays_.Relay(client->OnAdClosed, OnAdClosed, this);
    relays_.Relay(client->OnAdRewarded, OnAdRewarded, this);
    relays_.Relay(client->OnAdLeavingApplication, OnAdLeavingApplication, this);
    relays_.Relay(client->OnAdCompleted, OnAdCompleted, this);
}

RewardVideoAd& RewardVideoAd::Instance() {
    auto& shared = Shared();
    if (!shared) shared = std::make_unique<RewardVideoAd>("");
    return *shared;
}

void RewardVideoAd::LoadAd() {
    if (client) SafeJavaCall("RewardVideo LoadAd", [&] { client->LoadAd(); });
}

bool RewardVideoAd::IsLoaded() {
    return client && SafeJavaCall("RewardVideo IsLoaded", false, [&] { return client->IsLoaded(); });
}

void RewardVideoAd::ShowAd() {
    if (client) SafeJavaCall("RewardVideo ShowAd", [&] { client->ShowAd(); });
}

void RewardVideoAd::SetUserId(const std::string&) {}

}  // namespace MyApp::Api
