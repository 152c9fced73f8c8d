#pragma once
// PowerUpRemainer: the use button of one timed power-up, with its recharge countdown.
//
// Rules:
// - Init binds the power-up of its kind (missing: "PowerUp Null") and follows its recharge countdown,
//   which lives for the whole run, so one subscription suffices.
// - Ready (recharge not running): tappable, the ready icon, no text; the power-up badge is checked
//   (badges allowed and the power-up panel not open) and "Booster_Remaining_Ready" is raised on every
//   refresh into ready. Charging: not tappable, the waiting icon and the time left as "HH:MM:SS".
// - Use: the effect starts and the recharge with it, then the booster's analytics event and
//   "Booster_Remaining_Used".

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/powerups/PowerUpType.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine
class AbstractPowerup;

class PowerUpRemainer : public engine::Component {
public:
    engine::Ref<engine::Button> thisButton;
    engine::Ref<engine::Text> remainingText;
    engine::Ref<engine::Image> icon;
    const engine::Sprite* remainingSprite = nullptr;
    const engine::Sprite* readySprite = nullptr;
    PowerUpType type = PowerUpType::MiracleRain;
    AbstractPowerup* powerUp = nullptr;  // owned by the registry

    void Init(AbstractPowerup* bound);
    void UpdateUI();
    void Check() { UpdateUI(); }
    void Use();
    void DisableClick();
    void EnableClick();

    // "HH:MM:SS" of a whole number of seconds: the hours, minutes and seconds of the day part (whole
    // days are not shown; no recharge lasts that long).
    static std::string FormatTimeLeft(long long seconds);

private:
    void SetCharging();
    void SetReady();
    void OnTimerUpdate();
    void OnTimerComplete();
};
