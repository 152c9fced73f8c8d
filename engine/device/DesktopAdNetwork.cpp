/*
 * Plays the part of an ad network with timers and reports each event to a listener through the
 * bridge, under the callback names game code expects. Each kind of ad has a unit that goes from
 * Idle through Loading and Loaded to Showing and back, while at most one card (any kind but the
 * banner) is open at a time. Tick moves both the loading waits and the open card forward, and the
 * chosen AdFill decides how loads and videos turn out. Closing a card starts the next load.
 */
#include "engine/device/DesktopAdNetwork.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/device/JavaBridge.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr std::array<std::pair<AdFill, const char*>, 5> kFillNames = {{
    {AdFill::Fill, "fill"},
    {AdFill::NoFill, "nofill"},
    {AdFill::Failure, "fail"},
    {AdFill::Offline, "offline"},
    {AdFill::Instant, "instant"},
}};

// Failure counts as a fill: the ad loads normally, and a video then breaks in TickCard while
// playing.
bool LoadsFill(AdFill fill) { return fill == AdFill::Fill || fill == AdFill::Failure || fill == AdFill::Instant; }

}  // namespace

// The match is exact, including case; an unknown name gives nullopt so the caller can choose what
// to do.
std::optional<AdFill> ParseAdFill(std::string_view name) {
    for (const auto& [fill, text] : kFillNames) {
        if (name == text) return fill;
    }
    return std::nullopt;
}

const char* AdFillName(AdFill fill) {
    for (const auto& [value, text] : kFillNames) {
        if (value == fill) return text;
    }
    return "fill";
}

void DesktopAdNetwork::SetFill(AdFill fill) {
    settings_.fill = fill;
    // Offline is the one setting that also makes the application see no network; any other brings
    // it back.
    Application::SetNetworkReachable(fill != AdFill::Offline);
}

void DesktopAdNetwork::Report(AdKind kind, std::string method, JavaArgs args) {
    bridge_.Deliver(UnitOf(kind).listener, std::move(method), std::move(args));
}

void DesktopAdNetwork::Load(AdKind kind, const std::shared_ptr<JavaProxy>& listener) {
    Unit& unit = UnitOf(kind);
    // A null listener keeps the earlier one, which EndCard relies on when it reloads.
    if (listener) unit.listener = listener;
    // Loading, Loaded and Showing units take the new listener but do not start a second load.
    if (unit.state != UnitState::Idle) return;
    unit.state = UnitState::Loading;
    unit.wait = settings_.fill == AdFill::Instant ? 0.0f : settings_.loadSeconds;
    // With no wait the load finishes inside this call. NoFill and Offline go through Tick even
    // then, so a failure is reported from there.
    if (unit.wait <= 0.0f && LoadsFill(settings_.fill)) FinishLoad(kind);
}

void DesktopAdNetwork::FinishLoad(AdKind kind) {
    Unit& unit = UnitOf(kind);
    if (LoadsFill(settings_.fill)) {
        unit.state = UnitState::Loaded;
        Report(kind, "onAdLoaded");
        return;
    }
    // Example: with retrySeconds at 5, onAdFailed is reported about every 5 seconds until the
    // setting allows a fill.
    unit.wait = settings_.retrySeconds;  // stays Loading: the next try comes by itself
    Report(kind, "onAdFailed", {settings_.fill == AdFill::Offline ? "No network connection" : "No fill"});
}

bool DesktopAdNetwork::IsLoaded(AdKind kind) const {
    const Unit& unit = UnitOf(kind);
    return unit.state == UnitState::Loaded || (kind == AdKind::Banner && unit.state == UnitState::Showing);
}

void DesktopAdNetwork::Show(AdKind kind) {
    Unit& unit = UnitOf(kind);
    if (kind == AdKind::Banner) {
        // Only a wish: it may come before the load has finished, and BannerVisible also asks for a
        // Loaded unit.
        unit.bannerShown = true;
        return;
    }
    if (unit.state != UnitState::Loaded || shown_) {
        Log::Info("Desktop ads: nothing to show");
        return;
    }
    OpenCard(kind);
}

void DesktopAdNetwork::OpenCard(AdKind kind) {
    UnitOf(kind).state = UnitState::Showing;
    const bool video = kind == AdKind::RewardVideo;
    const float seconds = video ? settings_.videoSeconds : settings_.interstitialSeconds;
    shown_ = ShownAd{kind, seconds, seconds, false, video};
    shownFor_ = 0.0f;
    Report(kind, "onAdOpened");
    if (video) Report(kind, "onAdStarted");
    // Runs the whole ad within Show. An interstitial reports onAdOpened, onAdClosed and then
    // onAdLoaded, because EndCard loads the next one at once.
    if (settings_.fill == AdFill::Instant) {
        shown_->secondsLeft = 0.0f;
        TickCard(0.0f);
        Close();
    }
}

void DesktopAdNetwork::HideBanner() { UnitOf(AdKind::Banner).bannerShown = false; }

void DesktopAdNetwork::Destroy(AdKind kind) {
    Unit& unit = UnitOf(kind);
    // The card vanishes without onAdClosed and no new load follows; the listener is kept for a
    // later Load.
    if (shown_ && shown_->kind == kind) shown_.reset();
    unit.state = UnitState::Idle;
    unit.bannerShown = false;
}

bool DesktopAdNetwork::BannerVisible() const {
    const Unit& banner = UnitOf(AdKind::Banner);
    return banner.bannerShown && banner.state == UnitState::Loaded;
}

void DesktopAdNetwork::Tick(float realSeconds) {
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::FullScreen, AdKind::RewardVideo}) {
        TickLoading(kind, realSeconds);
    }
    if (shown_) TickCard(realSeconds);
}

void DesktopAdNetwork::TickLoading(AdKind kind, float seconds) {
    Unit& unit = UnitOf(kind);
    if (unit.state != UnitState::Loading) return;
    // Example: a wait of 2 seconds with ticks of 0.5 ends on the fourth tick.
    unit.wait -= seconds;
    if (unit.wait <= 0.0f) FinishLoad(kind);
}

void DesktopAdNetwork::TickCard(float seconds) {
    ShownAd& card = *shown_;
    shownFor_ += seconds;
    card.secondsLeft = std::max(0.0f, card.secondsLeft - seconds);
    if (card.kind != AdKind::RewardVideo) {
        // Other cards can be closed once their time is up; a video card keeps the value it was
        // opened with.
        card.closable = card.secondsLeft <= 0.0f;
        return;
    }
    // Tested before the reward, so if both fall due in one tick the video fails and no reward is
    // given.
    if (settings_.fill == AdFill::Failure && shownFor_ >= settings_.failAfterSeconds) {
        Report(AdKind::RewardVideo, "onAdFailed", {"Video could not be played"});
        EndCard(false);
        return;
    }
    if (!card.rewarded && card.secondsLeft <= 0.0f) {
        // Keeps the reward to one per card, as the card stays open and ticking until Close.
        card.rewarded = true;
        Report(AdKind::RewardVideo, "onAdRewarded", {settings_.rewardType, settings_.rewardAmount});
        Report(AdKind::RewardVideo, "onAdCompleted");
    }
}

void DesktopAdNetwork::EndCard(bool reportClose) {
    // Copied because the reset below destroys the card.
    const AdKind kind = shown_->kind;
    shown_.reset();
    if (reportClose) Report(kind, "onAdClosed");
    // Load ignores a unit that is not Idle, so this must come first.
    UnitOf(kind).state = UnitState::Idle;
    Load(kind, nullptr);  // the network loads the next ad by itself
}

bool DesktopAdNetwork::Close() {
    if (!shown_ || !shown_->closable) return false;
    EndCard(true);
    return true;
}

// The card stays open after a click, and its timer goes on with the next Tick.
bool DesktopAdNetwork::Click() {
    if (!shown_) return false;
    if (shown_->kind != AdKind::RewardVideo) Report(shown_->kind, "onAdOpening");
    Report(shown_->kind, "onAdLeftApplication");
    return true;
}

}  // namespace engine
