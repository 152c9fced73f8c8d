/*
 * Supplies the Be Like Bee values and switches the income multiplier on and off. ApplyEffect and
 * DeActivate mirror each other over the view hooks, the multiplier and the active flag, which must
 * change together.
 */
#include "features/powerups/BeLikeBeePowerUp.h"

#include "engine/text/NumberText.h"
#include "features/powerups/BeLikeBeeUpgrader.h"
#include "features/powerups/PowerUpCollaborators.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameSetting.h"

std::string BeLikeBeePowerUp::Description() const {
    return "<color=#FDFFD7>X3</color><color=#FFCA7E> income in </color><color=#FDFFD7>" +
           engine::NumberText::FormatGeneral15(GetCurrentValue()) + "</color><color=#FFCA7E> secs</color>";
}

// Level 3 gives 12 s; level 0, read before an upgrader exists, gives 9.
double BeLikeBeePowerUp::GetValue(int level) const { return level + 9.0; }

std::unique_ptr<Upgrader> BeLikeBeePowerUp::MakeUpgrader() const { return std::make_unique<BeLikeBeeUpgrader>(); }

void BeLikeBeePowerUp::ApplyEffect(float particleTime) {
    PowerUpCollaborators& scene = PowerUpCollaborators::Get();
    if (scene.ViewActivate.IsSet()) {
        scene.ViewActivate(PowerUpType::BeLikeBee);
        scene.ActivateParticle(PowerUpType::BeLikeBee, particleTime);
    }
    GameSetting::boosterProduction = kProduction;
    GameSetting::beLikeBeeActive = true;
}

void BeLikeBeePowerUp::DeActivate() {
    PowerUpCollaborators& scene = PowerUpCollaborators::Get();
    // The view's end hook looks at the booster flags to decide whether the trees stay buffed, so
    // this one has to be down first.
    GameSetting::beLikeBeeActive = false;
    if (scene.ViewActivate.IsSet()) {
        scene.ViewDeActivate(PowerUpType::BeLikeBee);
        scene.DeActivateParticle(PowerUpType::BeLikeBee);
    }
    // Back to 1 before the event goes out, so a listener that recomputes income reads the normal
    // rate.
    GameSetting::boosterProduction = 1;
    EventDispacher<>::Dispatch(EventName::Booster_Deactivate);
}
