/*
 * Carries rewarded-video requests to the Java helper and turns the SDK's named callbacks into
 * events. LoadAd passes this object along as the listener, and callbacks come back through Invoke.
 * Invoke offers each one to the shared ad reports first and handles three more names itself,
 * sending rewards through OnRewarded and the stored amount.
 */
#include "publisher/RewardVideoAdClient.h"

#include "engine/core/World.h"
#include "publisher/AdListenerReports.h"

namespace MyApp::Android {

namespace {

constexpr float kNoAmount = -1.0f;

engine::Preferences& Prefs() { return engine::World::Current().preferences(); }

}  // namespace

RewardVideoAdClient::RewardVideoAdClient() : AndroidJavaClient(kAdListener) {
    auto nothing = [](EventSender, const EventArgs&) {};
    OnAdLoaded.Add(nothing);
    OnAdFailed.Add([](EventSender, const Api::FailedEventArgs&) {});
    OnAdOpened.Add(nothing);
    OnAdStarted.Add(nothing);
    OnAdRewarded.Add([](EventSender, const Api::Reward&) {});
    OnAdClosed.Add(nothing);
    OnAdLeavingApplication.Add(nothing);
    OnAdCompleted.Add(nothing);
}

void RewardVideoAdClient::Create(const std::string&) {}

void RewardVideoAdClient::LoadAd() {
    (void)Prefs().GetFloat(RewardAmountKey, kNoAmount);  // read and unused, as the kit always did
    CallHelper("loadRewardVideoAd", {activity, Listener()});
}

bool RewardVideoAdClient::IsLoaded() { return CallHelper("isRewardVideoAdLoaded", {activity}).AsBool(); }

void RewardVideoAdClient::ShowAd() { CallHelper("showRewardVideoAd", {activity}); }

void RewardVideoAdClient::SetUserId(const std::string&) {}

void RewardVideoAdClient::Destroy() { CallHelper("destroyRewardVideoAd", {activity}); }

void RewardVideoAdClient::OnRewarded(const engine::JavaArgs& args) {
    // A missing type becomes an empty string and a missing amount becomes 0, which counts as a
    // real amount because only -1 means none.
    const std::string type = args.empty() ? "" : args[0].AsString().value_or("");
    const float reported = args.size() > 1 ? args[1].AsFloat() : 0.0f;
    // With nothing stored, a report of 10 is saved and raised as 10; a later report of 25 finds
    // the 10 and raises 10 again.
    float used = Prefs().GetFloat(RewardAmountKey, kNoAmount);
    if (used == kNoAmount) {
        if (reported != kNoAmount) Prefs().SetFloat(RewardAmountKey, reported);
        used = reported;
    }
    Api::Reward reward;
    reward.Type = type;
    reward.Amount = static_cast<double>(used);
    OnAdRewarded.Raise(this, reward);
}

void RewardVideoAdClient::Invoke(const std::string& method, const engine::JavaArgs& args) {
    // True means the callback has been dealt with, so it must not be matched again below.
    if (RaiseSharedAdReport(*this, method, args)) return;
    if (method == "onAdStarted") {
        OnAdStarted.Raise(this);
    } else if (method == "onAdRewarded") {
        OnRewarded(args);
    } else if (method == "onAdCompleted") {
        OnAdCompleted.Raise(this);
    }
}

}  // namespace MyApp::Android
