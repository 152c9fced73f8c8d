/*
 * Sends a reward through the fly effect or straight to the wallet, and on both routes runs the
 * caller's record before the final save.
 */
#include "features/offline/CoinReward.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/FlyViewManager.h"
#include "framework/GameController.h"
#include "shell/Menu.h"

void CoinReward::Pay(double amount, engine::Vector3 from, bool bigCoin, const std::function<void()>& record) {
    FlyViewManager* fly = FlyViewManager::instance.Get();
    const Menu* menu = Menu::instance.Get();
    engine::GameObject* target = menu != nullptr ? menu->coinFlyTargetObject.Get() : nullptr;
    engine::Text* counter = menu != nullptr ? menu->coinFlyTargetText.Get() : nullptr;
    GameController* wallet = GameController::instance.Get();
    // The flight needs all three parts; with one missing, the whole amount takes the wallet route.
    const bool flies = fly != nullptr && target != nullptr && counter != nullptr;
    if (flies) {
        fly->StoreSth(*counter);
        fly->SetTargetTran(target->transform());
        fly->FlyObjParent(fly->transform());
        fly->Collect(amount, from, bigCoin, {});
    } else if (wallet != nullptr) {
        wallet->AddCoin(amount);
    } else {
        engine::Log::Error("CoinReward: no wallet; the reward is not paid");
        // Leaves before the record runs, so an unpaid reward is not marked as given.
        return;
    }
    if (record) record();
    if (flies) {
        fly->PayOwedNow();
        return;
    }
    // Only the direct route gets here, and it has already found the wallet non-null.
    wallet->SetCoin();
    if (engine::World::HasCurrent()) engine::World::Current().preferences().Save();
}
