#pragma once
// DesktopAdNetwork: the desktop stand-in of the publisher's ad network behind its SDK class. It
// behaves like a real network so that every path of the game's ad code can be reached: ads load
// after a delay, can have no fill or fail, show as an in-window card with a countdown and a close
// button, and report to their listener in the order a real SDK does. Nothing is sent anywhere.
//
// Rules (all times are real seconds, so ads go on while the game's time is frozen):
// - Every report goes to the unit's listener through JavaBridge::Deliver, so it reaches game code
//   on the main thread at the start of a frame.
// - Load: a unit that is neither loaded, loading nor showing starts loading; after loadSeconds it
//   reports onAdLoaded (fills Fill, Failure, Instant: Instant loads at once). With NoFill it reports
//   onAdFailed("No fill") and with Offline onAdFailed("No network connection"), then tries again
//   every retrySeconds. The banner loads the same way.
// - Show of a loaded interstitial, full-screen ad or rewarded video opens its card and reports
//   onAdOpened (the video also onAdStarted). Show of a unit that is not loaded does nothing.
// - Rewarded video: when its countdown of videoSeconds ends it reports onAdRewarded(rewardType,
//   rewardAmount) and onAdCompleted. Close may be pressed at any time; closing before the end is a
//   skip (no reward). With fill Failure the video reports onAdFailed("Video could not be played")
//   failAfterSeconds after it opened and its card goes away without a close report.
// - Interstitial and full-screen ad: the close button comes after interstitialSeconds; Click
//   reports onAdOpening and then onAdLeftApplication.
// - Close reports onAdClosed; the unit then loads its next ad by itself.
// - Instant: a shown ad reports everything at once (opened, started, rewarded, completed, closed).
// - One card at a time; the banner is a separate strip that shows while it is loaded and shown.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/JavaProxy.h"

namespace engine {

class JavaBridge;

enum class AdFill { Fill, NoFill, Failure, Offline, Instant };
std::optional<AdFill> ParseAdFill(std::string_view name);  // "fill", "nofill", "fail", "offline", "instant"
const char* AdFillName(AdFill fill);

enum class AdKind { Banner, Interstitial, FullScreen, RewardVideo };

struct AdNetworkSettings {
    AdFill fill = AdFill::Fill;
    float loadSeconds = 1.0f;
    float retrySeconds = 4.0f;
    float videoSeconds = 5.0f;
    float interstitialSeconds = 3.0f;
    float failAfterSeconds = 1.0f;
    std::string rewardType = "coins";
    float rewardAmount = 10.0f;
};

// The card on screen, for the view that draws it and for tests.
struct ShownAd {
    AdKind kind = AdKind::Interstitial;
    float totalSeconds = 0.0f;
    float secondsLeft = 0.0f;
    bool rewarded = false;  // rewarded video: the countdown has ended
    bool closable = false;
};

class DesktopAdNetwork {
public:
    explicit DesktopAdNetwork(JavaBridge& bridge) : bridge_(bridge) {}

    AdNetworkSettings& settings() { return settings_; }
    // Also sets the device's network reachability: off for Offline, on otherwise.
    void SetFill(AdFill fill);

    void Load(AdKind kind, const std::shared_ptr<JavaProxy>& listener);
    bool IsLoaded(AdKind kind) const;
    void Show(AdKind kind);
    void HideBanner();
    void Destroy(AdKind kind);

    void Tick(float realSeconds);

    // The player's taps on the card. False when there is no card or it cannot be closed yet.
    bool Close();
    bool Click();

    const std::optional<ShownAd>& Shown() const { return shown_; }
    bool BannerVisible() const;

private:
    enum class UnitState { Idle, Loading, Loaded, Showing };
    struct Unit {
        UnitState state = UnitState::Idle;
        float wait = 0.0f;
        std::weak_ptr<JavaProxy> listener;
        bool bannerShown = false;
    };

    Unit& UnitOf(AdKind kind) { return units_[static_cast<size_t>(kind)]; }
    const Unit& UnitOf(AdKind kind) const { return units_[static_cast<size_t>(kind)]; }
    void Report(AdKind kind, std::string method, JavaArgs args = {});
    void TickLoading(AdKind kind, float seconds);
    void FinishLoad(AdKind kind);
    void TickCard(float seconds);
    void EndCard(bool reportClose);
    void OpenCard(AdKind kind);

    JavaBridge& bridge_;
    AdNetworkSettings settings_;
    std::array<Unit, 4> units_;
    std::optional<ShownAd> shown_;
    float shownFor_ = 0.0f;
};

}  // namespace engine
