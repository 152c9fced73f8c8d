#pragma once
// PowerUpViewManager: the controller of the power-up panel. It owns the upgrade rows, the use buttons
// and the particles, and answers the power-ups' view hooks while it lives (`instance`).
//
// Rules:
// - Start: Init, then the power-up badge is checked once badges may be shown (tutorial done).
// - Init binds row i to entry i of the registry (odd rows oddColor, even rows evenColor, counting from
//   the first as even) and every use button to the power-up of its kind; nothing with an empty
//   registry.
// - Hooks: Miracle Rain starts and stops the board's auto-tap through the timer pump; Anti Bug and Be
//   Like Bee start the buffed tree animation, which stops only when no booster flag is left. The
//   first particle of a kind plays while its effect runs. After the refill video every use button
//   refreshes.
// - The tutorial may leave only Miracle Rain's use button tappable (DisableItemByTutorial).

#include <vector>

#include "board/HookRegistration.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "features/powerups/PowerUpType.h"

namespace engine {
class Button;
}
class PowerUpItemView;
class PowerUpRemainer;
class PowerupParticle;

class PowerUpViewManager : public engine::Component {
public:
    static inline engine::Ref<PowerUpViewManager> instance;

    engine::Ref<engine::Button> watchVideoButton;
    std::vector<engine::Ref<PowerUpRemainer>> powerUpRemainer;
    std::vector<engine::Ref<PowerupParticle>> powerUpParticle;
    std::vector<engine::Ref<PowerUpItemView>> listPowerupViews;
    engine::Color evenColor = engine::Color::White();
    engine::Color oddColor = engine::Color::White();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    PowerUpItemView* GetMiracleRainItem() const;
    void DisableItemByTutorial();
    void EnableItemByTutorial();
    void OnWatchVideoCompleted();
    void PlaySoundButtonClick();

    void ActivateView(PowerUpType kind);
    void DeActivateView(PowerUpType kind);
    void ActivateParticle(PowerUpType kind, float seconds);
    void DeActivateParticle(PowerUpType kind);

private:
    void SetOtherButtonsInteractable(bool interactable);
    PowerupParticle* ParticleOf(PowerUpType kind) const;

    std::vector<HookRegistration> hooks_;
};
