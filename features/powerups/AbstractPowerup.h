#pragma once
// AbstractPowerup: one power-up of the definitions asset ("PowerUpResource"): its design values (icon,
// name, id), its upgrade level on an Upgrader of its own kind, and, for the three timed power-ups, two
// persisted countdowns: `timer`, the recharge (key id + "timer"), and `activedTimer`, the effect (key
// id + "activeTimer"). Kinds: MiracleRainPowerUp, AntiBugPowerUp, BeLikeBeePowerUp (TimedPowerup) and
// ScareCrowPowerUp (passive: its value is the away-earnings rate).
//
// Rules:
// - WakeUp (once, when the definitions load) makes the upgrader at level 1 and the timers, restoring
//   any countdown stored under their keys; a stored effect whose end has passed ends (DeActivate) on
//   the timer pump's first tick.
// - The level is the only state kept in the record store: GetPersistentData gives an
//   AbstractPowerup+PersistentData whose `upgradeData` is the upgrader's record (with its type tag);
//   BindPersistentData hands that on to the upgrader (level clamped to 0..maxLevel). A record of
//   another class, or one without upgrader data, is logged and ignored: the level stays as it was.
// - GetCurrentValue is GetValue at the current level. Upgrade takes one step, charges the wallet
//   (GameController::SpendCoin) with its price and returns it; callers test CanUpgrade(balance, 1)
//   first. At the maximum it charges and returns 0.
// - Every grant of a timed power-up is Activate(false) or ActivateXn(n), then StartWaiting, which
//   also starts the recharge.
// - The timers' handlers are bound to the power-up's own life: once it is destroyed they run no more.
// - Main thread only.

#include <memory>
#include <string>

#include "board/Upgrader.h"
#include "framework/AbstractPersistentData.h"
#include "framework/IDataPersistent.h"
#include "framework/Lifetime.h"
#include "framework/Timer.h"

class AbstractPowerup : public IDataPersistent {
public:
    class PersistentData : public AbstractPersistentData {
    public:
        static constexpr std::string_view kTypeName = "AbstractPowerup+PersistentData";

        std::unique_ptr<AbstractPersistentData> upgradeData;  // stored with its type tag

        std::string_view TypeName() const override { return kTypeName; }
        void WriteMembers(RecordJsonWriter& out) const override;
        void ReadMembers(RecordJsonReader& in) override;
    };

    // Design values.
    std::string icon;
    std::string name;
    std::string id;
    int maxLevel = Upgrader::kDefaultMaxLevel;  // handed to the upgrader when it is made

    std::shared_ptr<Timer> timer;         // recharge
    std::shared_ptr<Timer> activedTimer;  // effect; none for Scarecrow
    std::unique_ptr<Upgrader> upgrader;

    ~AbstractPowerup() override = default;
    AbstractPowerup(const AbstractPowerup&) = delete;
    AbstractPowerup& operator=(const AbstractPowerup&) = delete;

    std::string Key() const override { return id; }
    std::unique_ptr<AbstractPersistentData> GetPersistentData() const override;
    void BindPersistentData(const AbstractPersistentData& data) override;

    virtual std::string Description() const = 0;
    virtual void WakeUp() = 0;
    virtual double GetValue(int level) const = 0;
    // Effect and recharge lengths in seconds at the current level (before the fixed minutes).
    virtual double ActivedTime() const = 0;
    virtual double ReloadTime() const = 0;
    // Starts the effect (init false) or re-applies one whose countdown was restored running (init true).
    virtual void Activate(bool init) = 0;
    virtual void Activate(long second) = 0;
    virtual void DeActivate() = 0;
    virtual void StartWaiting() = 0;
    virtual void ActivateXn(int n);

    double GetCurrentValue() const;
    bool CanUpgrade(double money, int n) const;
    double Upgrade();
    int CurrentLevel() const;
    // Gives the power-up a new GUID id when it has none (a tool for the definitions asset).
    void InstanceID();

    // Whether the effect or the recharge countdown runs.
    bool EffectRunning() const { return activedTimer && activedTimer->isActive; }
    bool Recharging() const { return timer && timer->isActive; }

protected:
    AbstractPowerup() = default;

    // Makes the upgrader (level 1) and the recharge timer, restored from the store.
    void WakeUpgraderAndRecharge(std::unique_ptr<Upgrader> made);
    std::shared_ptr<Timer> MakeTimer(const std::string& suffix, bool forceInit) const;

    // The power-up's life: its timers' handlers are bound to it.
    Lifetime life_;
};
