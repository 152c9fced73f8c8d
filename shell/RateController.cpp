/*
 * Keeps the stored flag for the rate prompt and builds and opens the store page address. The flag
 * and store methods are static and work without a controller; the flag needs a running world for
 * its preferences.
 */
#include "shell/RateController.h"

#include "board/LevelManager.h"
#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/GameConfigManager.h"
#include "framework/GameSetting.h"

engine::Ref<RateController> RateController::instance;

namespace {

const engine::StaticState::Registration resetRateController([] { RateController::instance.Reset(); });

}  // namespace

bool RateController::RateShow() {
    // With no world there are no preferences to read, so the stored default, true, is returned.
    if (!engine::World::HasCurrent()) return true;
    return GameSetting::ReadBool(engine::World::Current().preferences(), Rate_Show_Key, true);
}

void RateController::ClearRateShow() {
    if (!engine::World::HasCurrent()) {
        engine::Log::Error("RateController: no running world, the rate flag stays as it is");
        return;
    }
    GameSetting::WriteBool(engine::World::Current().preferences(), Rate_Show_Key, false);
}

std::string RateController::StorePageUrl() {
    return std::string(kStoreWebAddress) + "/store/apps/details?id=" + kApplicationIdentifier;
}

bool RateController::OpenStorePage() { return engine::Application::OpenURL(StorePageUrl()); }

void RateController::Awake() { instance = *this; }

void RateController::OnDestroy() {
    // Compares ids, so a controller that has been replaced as the instance doesn't clear its
    // successor.
    if (instance.Id() == Id()) instance.Reset();
}

void RateController::CheckAndShowRatePopup() {
    const GameConfig& config = GameConfigManager::Config();
    // The level must be strictly above the limit: with a limit of 5, level index 5 returns here
    // and 6 goes on.
    if (LevelManager::Instance().CurrentLevel().Index() <= config.levelAllowShowPopupRate) return;
    // The draw and the two tuning values would decide a prompt; the game shows none.
    const int draw = engine::Random::Range(0, 100);
    (void)draw;
    (void)config.percentShowRatePopup;
    (void)config.stepRate;
}
