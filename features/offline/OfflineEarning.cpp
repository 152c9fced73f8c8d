/*
 * Turns the gap between a stored leaving moment and the present into coins and queues a popup that
 * offers them. Check drives this: it reads the moment, gets the seconds from AwaySeconds and the
 * coins from Earning, and calls Offer when the result is positive. Pausing, quitting and leaving
 * the scene write the moment through SaveDurably. offerOpen_ ties the two ends together, holding
 * Check back until the popup is released.
 */
#include "features/offline/OfflineEarning.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/text/NumberText.h"
#include "engine/time/Clock.h"
#include "engine/time/WallTime.h"
#include "features/offline/OfflineGoldPopUp.h"
#include "features/powerups/PowerUpManager.h"
#include "framework/GameConfigManager.h"
#include "shell/BaseScene.h"
#include "shell/Menu.h"

namespace {

double TicksToSeconds(int64_t ticks) { return static_cast<double>(ticks) / static_cast<double>(engine::kTicksPerSecond); }

}  // namespace

void OfflineEarning::Awake() { instance = *this; }

// Leaving the game scene for another scene ends the time measured as played here: without this, a
// return to the game scene would count the play since the last pause as time away.
void OfflineEarning::OnDestroy() {
    // The shared reference is cleared only if it still points here, so another instance that has
    // since registered keeps its place.
    if (instance.Is(this)) instance.Reset();
    // Before Start has run, the stored absence has not been evaluated; saving then would overwrite
    // it and lose the away time.
    if (started_ && !world().IsShutDown()) SaveDurably();
}

void OfflineEarning::Start() {
    started_ = true;
    Check();
}

void OfflineEarning::OnApplicationPause(bool paused) {
    if (paused) {
        SaveDurably();
    } else {
        Check();
    }
}

void OfflineEarning::OnApplicationQuit() { SaveDurably(); }

// The save-all may already have run for this pause: the leaving moment is flushed by itself, so a
// game killed in the background still measures its absence from this moment.
void OfflineEarning::SaveDurably() {
    Save();
    if (!world().preferences().Save()) engine::Log::Error("OfflineEarning: the leaving moment could not be saved yet");
}

int64_t OfflineEarning::ReadTimestamp(const engine::Preferences& prefs, const engine::Clock& clock) {
    const int64_t now = clock.LocalNowTicks();
    if (!prefs.HasKey(KeyOfflineEarning)) return now;
    const std::string text = prefs.GetString(KeyOfflineEarning, "");
    const std::optional<long long> binary = engine::NumberText::ParseInt64(text);
    if (!binary) {
        engine::Log::Error("OfflineEarning: the stored leaving moment \"" + text + "\" is not a number; read as now");
        return now;
    }
    const int64_t ticks = engine::WallTime::FromBinary(*binary);
    if (ticks < engine::kUnixEpochTicks || ticks > engine::kMaxTicks) {
        engine::Log::Error("OfflineEarning: the stored leaving moment \"" + text + "\" is out of range; read as now");
        return now;
    }
    return ticks;
}

int64_t OfflineEarning::Timestamp() const { return ReadTimestamp(world().preferences(), world().clock()); }

void OfflineEarning::SetTimestamp(int64_t localTicks) {
    // The ticks are local wall-clock ticks despite the name of the conversion, and ReadTimestamp
    // takes them back as local. Converting on one side only would shift each absence by the zone
    // offset.
    world().preferences().SetString(KeyOfflineEarning, std::to_string(engine::WallTime::ToBinaryUtc(localTicks)));
}

void OfflineEarning::Save() { SetTimestamp(world().clock().LocalNowTicks()); }

// Sets the value without flushing it, so it becomes durable with the next save of the store.
void OfflineEarning::Paid() { Save(); }

double OfflineEarning::AwaySeconds(const engine::Clock& clock, int64_t storedLocalTicks) {
    const int64_t nowUtc = clock.UtcNowTicks();
    // Today's offset gives a first estimate of the stored instant in UTC, and the offset in force
    // at that estimate gives the final one. With 12:00 stored at UTC+1 and today at UTC+2, the
    // estimate is 10:00, the offset there is one hour, and the result is 11:00 UTC.
    const int64_t storedUtc = storedLocalTicks - clock.LocalOffsetTicksAt(storedLocalTicks - clock.LocalOffsetTicks());
    int64_t span = 0;
    // The difference is redone in doubles when it does not fit in 64 bits. The lost precision does
    // not matter, since such a span is far beyond the cap or far below zero.
    if (__builtin_sub_overflow(nowUtc, storedUtc, &span)) return TicksToSeconds(nowUtc) - TicksToSeconds(storedUtc);
    return TicksToSeconds(span);
}

double OfflineEarning::Earning(double awaySeconds, double minimumMinutes, double rate) {
    // The negated test also returns 0 for a NaN. With a minimum of 10 and a rate of 0.5, 3,600 s
    // is 60 minutes and earns 1,800; three days, 259,200 s, are cut to 172,800 s and earn 86,400.
    if (!(awaySeconds / 60.0 >= minimumMinutes)) return 0;
    const double counted = awaySeconds > kMaxAwaySeconds ? kMaxAwaySeconds : awaySeconds;
    const double earning = counted * rate;
    return earning > 0 ? earning : 0;
}

void OfflineEarning::Check() {
    if (offerOpen_) {
        engine::Log::Info(gameObject().name() + "\tan away offer is already up; not evaluated again");
        return;
    }
    const double away = AwaySeconds(world().clock(), Timestamp());
    engine::Log::Info(gameObject().name() + "\timeSpan.TotalMinutes = " + std::to_string(away / 60.0));
    const PowerUpManager* registry = PowerUpManager::Instance();
    // Without a registry the rate is 0, which makes the earning 0 and ends the check with no
    // offer.
    const double rate = registry != nullptr ? registry->ScareCrowValue() : 0;
    _earning = Earning(away, GameConfigManager::Config().timeOfflineEarning, rate);
    if (_earning <= 0) return;
    Offer();
}

void OfflineEarning::Offer() {
    const Menu* menu = Menu::instance.Get();
    BaseScene* scene = menu != nullptr ? menu->baseScene.Get() : nullptr;
    if (scene == nullptr) {
        engine::Log::Error("OfflineEarning: no popup owner; the away coins are offered at the next evaluation");
        return;
    }
    // Copied into the callback because the popup may open much later; it then shows the amount
    // evaluated here, whatever _earning holds by that time.
    const double earning = _earning;
    const engine::RoutineHandle wait =
        scene->QueuePopup<OfflineGoldPopUp>(*this, OfflineGoldPopUp::kPath, Callback<OfflineGoldPopUp&>(*this, [this, earning](OfflineGoldPopUp& popup) {
                                                // Release clears the flag, not collection, so a
                                                // popup that goes away unpaid leaves the next Check
                                                // free to offer again.
                                                popup.onReleased += Callback<>(*this, [this] { offerOpen_ = false; });
                                                popup.OnOpen(earning);
                                            }));
    // The flag goes up only for a valid handle; otherwise no popup would come to clear it, and
    // Check would stay blocked.
    offerOpen_ = wait.IsValid();
}
