/*
 * Holds what the power-up kinds share: saving and restoring the level, buying a step, and creating
 * the countdowns. Level questions are passed to `upgrader`, which exists only after
 * WakeUpgraderAndRecharge, so that must run before a stored record can be bound. Before then the
 * level reads as 0 and upgrading is refused.
 */
#include "features/powerups/AbstractPowerup.h"

#include "board/Tree.h"
#include "engine/log/Log.h"
#include "framework/GameController.h"
#include "framework/RecordJsonReader.h"
#include "framework/RecordJsonWriter.h"

void AbstractPowerup::PersistentData::WriteMembers(RecordJsonWriter& out) const {
    out.WriteRecord("upgradeData", upgradeData.get());
}

void AbstractPowerup::PersistentData::ReadMembers(RecordJsonReader& in) {
    std::unique_ptr<Upgrader::PersistentData> upgrade;
    in.ReadRecord("upgradeData", upgrade);
    // A record without this member leaves upgradeData as it was, which BindPersistentData then
    // checks for null.
    if (upgrade) upgradeData = std::move(upgrade);
}

std::unique_ptr<AbstractPersistentData> AbstractPowerup::GetPersistentData() const {
    auto data = std::make_unique<PersistentData>();
    if (upgrader) data->upgradeData = upgrader->GetPersistentData();
    return data;
}

void AbstractPowerup::BindPersistentData(const AbstractPersistentData& data) {
    const auto* record = dynamic_cast<const PersistentData*>(&data);
    if (record == nullptr || !record->upgradeData || !upgrader) {
        engine::Log::Error("PowerUp " + name + ": ignoring a " + std::string(data.TypeName()) + " record without its level");
        return;
    }
    upgrader->BindPersistentData(*record->upgradeData);
}

void AbstractPowerup::ActivateXn(int /*n*/) {}

double AbstractPowerup::GetCurrentValue() const { return GetValue(CurrentLevel()); }

int AbstractPowerup::CurrentLevel() const { return upgrader ? upgrader->CurrentLevel() : 0; }

bool AbstractPowerup::CanUpgrade(double money, int n) const { return upgrader && upgrader->CanUpgrade(money, n); }

double AbstractPowerup::Upgrade() {
    if (!upgrader) return 0.0;
    // The step is taken first because the upgrader returns the price that the wallet is then
    // charged.
    const double price = upgrader->Upgrade();
    if (GameController* wallet = GameController::instance.Get()) {
        wallet->SpendCoin(price);
    } else {
        engine::Log::Error("PowerUp " + name + ": upgraded without a wallet to charge");
    }
    return price;
}

void AbstractPowerup::InstanceID() {
    // An existing id is kept, since the record and both countdowns are stored under it.
    if (id.empty()) id = Tree::NewGuid();
}

void AbstractPowerup::WakeUpgraderAndRecharge(std::unique_ptr<Upgrader> made) {
    upgrader = std::move(made);
    // The id and the level limit are handed over before Wakeup, so it runs with both in place.
    upgrader->id = id;
    upgrader->maxLevel = maxLevel;
    upgrader->Wakeup();
    timer = MakeTimer("timer", false);
}

std::shared_ptr<Timer> AbstractPowerup::MakeTimer(const std::string& suffix, bool forceInit) const {
    // For an id of "abc" the recharge is keyed "abctimer".
    return Timer::Create(life_, id + suffix, forceInit);
}
