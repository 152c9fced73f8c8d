#include "framework/GameController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StaticState.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameSetting.h"

namespace {

engine::StaticState::Registration resetInstance([] { GameController::instance.Reset(); });

bool IsUsableAmount(double amount) { return std::isfinite(amount) && amount >= 0; }

}  // namespace

void GameController::Awake() {
    instance = *this;
    currentCoin = GameSetting::GetCoin();
    treeUnlockVideoCount = GameSetting::TreeUnlockVideoCount();
    lastTreeUnlockedIndex = GameSetting::LastTreeUnlockedIndex();
    boardUnlockVideoCount = GameSetting::BoardUnlockVideoCount();
    lastBoardUnlockIndex = GameSetting::LastBoardUnlockedIndex();
}

void GameController::Start() { StartRoutine(AutoSave(*this)); }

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
