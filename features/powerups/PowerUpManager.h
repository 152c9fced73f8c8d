#pragma once
// PowerUpManager: the power-up registry of the run. It loads the definitions asset, binds every
// power-up to its record in the store "KEY_PowerUpData" (the upgrade level), saves the levels, and
// answers what the views, the reminders, the x2 offer, the spin wheel, the bird and the away earnings
// ask about the power-ups. A plain object with one instance.
//
// Rules:
// - InitInstance (the game-scene bootstrap, once, after the timer pump and the wallet exist) loads
//   "PowerUpResource" (waking every power-up: levels 1, countdowns restored), makes the store and
//   binds the stored levels (a power-up without a record stays at level 1). A second call logs
//   "Instance already existed" and keeps the first registry. A missing asset gives an empty list.
// - Load again logs "PowerUpManager is already loaded" and binds again.
// - Save stores every power-up's record under its id, in list order, and writes the store; it does
//   not flush (the save-all does). False when the store could not be written.
// - Look-ups are by exact class, first in list order (Get<MiracleRainPowerUp>()), or by kind
//   (Get(PowerUpType)); never by name or id. A missing power-up is none, and every query about it
//   answers 0 or false.
// - Times are whole seconds of Timer::GetTimeLeft (which counts the second under way), 0 when the
//   countdown does not run: AntibugActivateTime (Anti Bug's effect), MiracleRainRemainerTime,
//   AntiBugRemainerTime, BeLikeBeeRemainerTime (their recharges).
// - AllPowerupRemaining: every timed power-up recharges (false without any). AnyPowerupActive: some
//   timed power-up's effect runs. Scarecrow counts for neither.
// - CheckNotification: the first power-up, in list order, whose recharge runs hides the power-up
//   badge; when none recharges the badge is shown. It does not ask whether badges may be shown.
// - ResetWatchingTimer ends every recharge at once without firing it (running effects go on), then
//   the tab controller refreshes its use buttons.
// - ReleaseInstance forgets the registry; its power-ups stay alive (and their countdowns run) until
//   the World ends, since views may still point at them.

#include <memory>
#include <typeinfo>
#include <vector>

#include "features/powerups/AbstractPowerup.h"
#include "features/powerups/PowerUpResource.h"
#include "features/powerups/PowerUpStorage.h"
#include "features/powerups/PowerUpType.h"
#include "features/powerups/TimedPowerup.h"

class PowerUpManager {
public:
    static void InitInstance();
    // The registry, or none before InitInstance.
    static PowerUpManager* Instance();
    static void ReleaseInstance();

    explicit PowerUpManager(std::unique_ptr<PowerUpResource> resource);
    PowerUpManager(const PowerUpManager&) = delete;
    PowerUpManager& operator=(const PowerUpManager&) = delete;

    std::unique_ptr<PowerUpResource> resource;
    std::unique_ptr<PowerUpStorage> storage;
    std::vector<AbstractPowerup*> powerups;
    bool loaded = false;

    const std::vector<AbstractPowerup*>& Powerups() const { return powerups; }

    void Load();
    bool Save();
    void PersistAllData();
    void SetDataDirty(const AbstractPowerup& powerUp);

    // The first power-up of exactly class T, or none.
    template <class T>
    T* Get() const {
        for (AbstractPowerup* powerUp : powerups) {
            if (typeid(*powerUp) == typeid(T)) return static_cast<T*>(powerUp);
        }
        return nullptr;
    }
    // The timed power-up of a kind (MiracleRain -> MiracleRainPowerUp, ...), or none.
    TimedPowerup* Get(PowerUpType kind) const;

    double ScareCrowValue() const;
    int AntibugActivateTime() const;
    int MiracleRainRemainerTime() const;
    int AntiBugRemainerTime() const;
    int BeLikeBeeRemainerTime() const;
    bool AllPowerupRemaining() const;
    bool AnyPowerupActive() const;
    void CheckNotification() const;
    void ResetWatchingTimer() const;

private:
    static int WholeSecondsLeft(const Timer* countdown);
    std::vector<TimedPowerup*> TimedPowerups() const;
};
