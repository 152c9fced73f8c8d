#pragma once
// A World with what the power-ups lean on: the timer pump, the default tuning and the wallet; the
// registry is made from the shipped definitions by each test (after it has seeded the store). Counts
// the booster events and can carry the stored power-ups into a new World, as a restart would.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/time/Clock.h"
#include "features/powerups/AntiBugPowerUp.h"
#include "features/powerups/BeLikeBeePowerUp.h"
#include "features/powerups/MiracleRainPowerUp.h"
#include "features/powerups/PowerUpManager.h"
#include "features/powerups/ScareCrowPowerUp.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/Excute.h"
#include "framework/GameConfigManager.h"
#include "framework/GameController.h"
#include "framework/GameSetting.h"
#include "tests/support/TestWorld.h"

namespace powerup_test {

// The pieces of a running game the power-ups need, in one World.
struct Scene {
    explicit Scene(testing_support::TestWorld& test) {
        engine::World& world = test.world();
        world.CreateObject("Excute").AddComponent<Excute>();
        world.CreateObject("GameConfigManager").AddComponent<GameConfigManager>().gameconfig = GameConfig{};
        wallet = &world.CreateObject("GameController").AddComponent<GameController>();
        EventDispacher<>::AddListener(EventName::Booster_Activate, Callback<>([this] { ++activations; }));
        EventDispacher<>::AddListener(EventName::Booster_Deactivate, Callback<>([this] { ++deactivations; }));
        test.Step();  // the pump ticks from its second frame on
    }
    GameController* wallet = nullptr;
    int activations = 0;
    int deactivations = 0;
};

class PowerUpTest : public ::testing::Test {
protected:
    PowerUpManager& Registry() {
        if (PowerUpManager::Instance() == nullptr) PowerUpManager::InitInstance();
        return *PowerUpManager::Instance();
    }
    MiracleRainPowerUp& Rain() { return *Registry().Get<MiracleRainPowerUp>(); }
    AntiBugPowerUp& AntiBug() { return *Registry().Get<AntiBugPowerUp>(); }
    BeLikeBeePowerUp& Bee() { return *Registry().Get<BeLikeBeePowerUp>(); }
    ScareCrowPowerUp& Scarecrow() { return *Registry().Get<ScareCrowPowerUp>(); }

    static void SetLevel(AbstractPowerup& powerUp, int level) { powerUp.upgrader->SetCurrentLevel(level); }
    // A use from the tab: the effect, then the recharge.
    static void Use(AbstractPowerup& powerUp) {
        powerUp.Activate(false);
        powerUp.StartWaiting();
    }
    static double SpanSeconds(const Timer& timer) {
        return static_cast<double>(timer.setTimeSpan) / static_cast<double>(engine::kTicksPerSecond);
    }
    // Moves the wall clock and runs a frame, so that the pump sees the new time.
    void Pass(double seconds) {
        test.AdvanceClock(seconds);
        test.Step();
    }

    // What a restart carries over: the saved store and every power-up countdown, and the moment of the
    // save. Take it before the next World is made (a new World forgets this one's registry).
    struct Saved {
        std::vector<std::pair<std::string, std::string>> texts;
        int64_t utcTicks = 0;
        // Seeds `next` with it; its clock stands `secondsLater` after the save.
        void Into(testing_support::TestWorld& next, double secondsLater) const {
            for (const auto& [key, text] : texts) next.prefs().SetString(key, text);
            next.clock().SetUtcTicks(utcTicks + static_cast<int64_t>(secondsLater * static_cast<double>(engine::kTicksPerSecond)));
        }
    };
    Saved SaveForRestart() {
        Registry().Save();
        Saved saved;
        saved.texts.emplace_back("KEY_PowerUpData", test.prefs().GetString("KEY_PowerUpData"));
        for (const AbstractPowerup* powerUp : Registry().Powerups()) {
            for (const char* timer : {"timer", "activeTimer"}) {
                for (const char* part : {"", "Timespan", "SubtractTime"}) {
                    const std::string key = powerUp->id + timer + part;
                    if (test.prefs().HasKey(key)) saved.texts.emplace_back(key, test.prefs().GetString(key));
                }
            }
        }
        saved.utcTicks = test.clock().UtcNowTicks();
        return saved;
    }

    testing_support::TestWorld test;
    Scene scene{test};
};

}  // namespace powerup_test
