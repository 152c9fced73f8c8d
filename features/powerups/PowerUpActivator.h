#pragma once
// PowerUpActivator: the effect indicator of one timed power-up in the HUD: shown while the effect
// runs, its fill the elapsed share of the effect.
//
// Rules:
// - Init binds the power-up of its kind (missing: "PowerUp Null").
// - StartWaiting follows the effect countdown of this activation (each activation makes a new one)
//   and refreshes: shown and filled while it runs, hidden otherwise. During the tutorial step that
//   points at a running booster the indicator is lifted above the tutorial's dimming.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/powerups/PowerUpType.h"

namespace engine {
class Image;
}
class AbstractPowerup;
class Timer;

class PowerUpActivator : public engine::Component {
public:
    engine::Ref<engine::Image> progressImage;
    PowerUpType type = PowerUpType::MiracleRain;
    AbstractPowerup* powerUp = nullptr;  // owned by the registry

    void Init(AbstractPowerup* bound);
    void StartWaiting();
    void UpdateUI();
    void Check() { UpdateUI(); }

private:
    void SetCharging();
    void SetReady();
    void OnTimerUpdate();
    void OnTimerComplete();

    const Timer* followed_ = nullptr;  // the effect countdown already subscribed to
};
