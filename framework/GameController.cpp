/*
 * Keeps the coin balance in memory while a wallet lives and hands it over to the store when the
 * wallet goes. Awake loads the fields, AddCoin and SpendCoin change the balance and raise the
 * event, and AutoSave and OnDestroy write it back. The file-level counters tell Deposit which of
 * the two holds the true balance at that moment.
 */
#include "framework/GameController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameSetting.h"

namespace {

// The wallet's life as Deposit sees it: it must work while every handle to the wallet reads empty.
int wallets = 0;              // awake and not yet torn down
bool balanceInStore = false;  // the last wallet went and wrote its balance to the store
double heldForWallet = 0;     // deposited while a wallet is being torn down

engine::StaticState::Registration resetInstance([] {
    GameController::instance.Reset();
    wallets = 0;
    balanceInStore = false;
    heldForWallet = 0;
});

// Keeps NaN and infinity out of the balance, where no later addition or spend could bring it back
// to a normal number.
bool IsUsableAmount(double amount) { return std::isfinite(amount) && amount >= 0; }

}  // namespace

void GameController::Awake() {
    instance = *this;
    ++wallets;
    // The fields now hold the truth; coins added to the store instead would be overwritten by the
    // next autosave.
    balanceInStore = false;
    currentCoin = GameSetting::GetCoin();
    treeUnlockVideoCount = GameSetting::TreeUnlockVideoCount();
    lastTreeUnlockedIndex = GameSetting::LastTreeUnlockedIndex();
    boardUnlockVideoCount = GameSetting::BoardUnlockVideoCount();
    lastBoardUnlockIndex = GameSetting::LastBoardUnlockedIndex();
}

void GameController::Start() { StartRoutine(AutoSave(*this)); }

void GameController::OnDestroy() {
    const bool held = heldForWallet > 0;
    // Held coins must join the balance before SetCoin: 100 with 20 held is stored as 120.
    currentCoin += heldForWallet;
    heldForWallet = 0;
    SetCoin();
    if (held && engine::World::HasCurrent()) engine::World::Current().preferences().Save();
    // If a new wallet wakes before the old one goes, the count drops from 2 to 1 and the store is
    // not yet taken as the truth. The reset to 0 covers a teardown that follows a static reset.
    if (--wallets <= 0) {
        wallets = 0;
        balanceInStore = true;
    }
}

bool GameController::Deposit(double amount) {
    if (GameController* wallet = instance.Get()) {
        wallet->AddCoin(amount);
        return true;
    }
    // Reported as handled, since there is nothing to credit; AddCoin ignores the same amounts.
    if (!IsUsableAmount(amount)) return true;
    if (wallets > 0) {
        heldForWallet += amount;
        return true;
    }
    if (!balanceInStore) return false;
    GameSetting::SetCoin(GameSetting::GetCoin() + amount);
    return true;
}

// Static, with a Ref in place of this, because the component may be destroyed during a wait. The
// handle is therefore tested again after each one.
engine::Routine GameController::AutoSave(engine::Ref<GameController> self) {
    if (!self) co_return;
    const float delay = static_cast<float>(self->timeDelayToSaveCoin);
    while (true) {
        co_await engine::WaitForSeconds(delay);
        if (!self) co_return;
        self->SetCoin();
    }
}

void GameController::AddCoin(double amount) {
    if (!IsUsableAmount(amount)) return;
    currentCoin += amount;
    RaiseCoinChanged();
}

void GameController::SpendCoin(double amount) {
    // Without the second test, spending 10 from a balance of -50 would lift it to 0.
    if (!IsUsableAmount(amount) || currentCoin < 0) return;
    currentCoin = std::max(currentCoin - amount, 0.0);
    RaiseCoinChanged();
}

void GameController::RaiseCoinChanged() const {
    EventDispacher<double>::Dispatch(EventName::On_Coin_Changed, currentCoin);
}

void GameController::SetCoin() const { GameSetting::SetCoin(currentCoin); }
void GameController::Save() const { SetCoin(); }

void GameController::SetTreeUnlockVideoCount(int value) {
    treeUnlockVideoCount = value;
    GameSetting::SetTreeUnlockVideoCount(value);
}

void GameController::SetLastTreeUnlockedIndex(int value) {
    lastTreeUnlockedIndex = value;
    GameSetting::SetLastTreeUnlockedIndex(value);
}

void GameController::SetBoardUnlockVideoCount(int value) {
    boardUnlockVideoCount = value;
    GameSetting::SetBoardUnlockVideoCount(value);
}

void GameController::SetLastBoardUnlockedIndex(int value) {
    lastBoardUnlockIndex = value;
    GameSetting::SetLastBoardUnlockedIndex(value);
}
