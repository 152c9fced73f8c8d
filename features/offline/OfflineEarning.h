#pragma once
// OfflineEarning: pays coins for the time the player was away. It keeps the moment the player left
// ("KEY_OFFLINE_EARNING") and, when the game starts or comes back, offers the away time (at least
// the tuning's TimeOfflineEarning minutes, at most two days) times the Scarecrow's coins per second
// in "Popups/OfflineGoldPopup".
//
// The stored moment: the local wall-clock ticks in bits 0-61 with bit 62 set (the form a Timer keeps
// its instant in), written as decimal text; the kind bits are ignored on reading. A missing key, text
// that is not an integer, or a moment before 1970 reads as now (nothing is offered; logged).
//
// Rules:
// - Start: Check. Pause: Save. Back from a pause: Check. Quit: Save. Check itself never moves the
//   stored moment, so every evaluation until the next pause measures from the same moment. The
//   moment saved at a pause or quit is flushed at once (the save-all may have run before it), so a
//   game the system kills in the background still knows when the player left. Leaving the game
//   scene for another scene saves it too, so coming back does not count the play as time away.
// - AwaySeconds: now minus the stored moment, both taken back to UTC with the zone's offset at each
//   (so a daylight-saving change neither adds nor takes an hour; a clock without zone rules uses
//   today's offset for both, which is the plain local difference). Negative when the stored moment
//   lies ahead (a clock set back): then nothing is offered.
// - Earning(away, minimum, rate): 0 below `minimum` minutes; the away time is capped at 172,800 s;
//   then away seconds x rate (0 when the rate is 0 or less). Check offers it when it is above 0.
// - One offer at a time: Check does nothing while an away popup is waiting to open or is open (a
//   resume during the popup must not offer the same absence again). The popup waits for other
//   popups to close rather than being dropped.
// - Paid (called when the popup credits the coins): the stored moment becomes now, in the same save
//   as the coins, so the same absence is never paid twice, even when the game is killed before its
//   next pause. An offer that was shown but not collected (killed meanwhile) is offered again.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Clock;
class Preferences;
}  // namespace engine

class OfflineEarning : public engine::Component {
public:
    static inline engine::Ref<OfflineEarning> instance;
    static constexpr const char* KeyOfflineEarning = "KEY_OFFLINE_EARNING";
    static constexpr double kMaxAwaySeconds = 2 * 86400.0;

    double _earning = 0;

    // The stored moment in local wall-clock ticks (now when there is none that reads).
    int64_t Timestamp() const;
    void SetTimestamp(int64_t localTicks);
    void Save();
    void Check();
    void Paid();
    bool OfferOpen() const { return offerOpen_; }

    static int64_t ReadTimestamp(const engine::Preferences& prefs, const engine::Clock& clock);
    static double AwaySeconds(const engine::Clock& clock, int64_t storedLocalTicks);
    static double Earning(double awaySeconds, double minimumMinutes, double rate);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Offer();
    void SaveDurably();

    bool offerOpen_ = false;
    bool started_ = false;
};
