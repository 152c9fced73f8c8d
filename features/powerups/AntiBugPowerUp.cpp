/*
 * Supplies the Anti Bug curves and switches its effect on and off. Starting and ending each tell
 * the board, then the tab controller's hooks, and keep GameSetting::antiBugActive in step.
 */
#include "features/powerups/AntiBugPowerUp.h"

#include <cmath>

#include "board/BoardView.h"
#include "features/powerups/AntiBugUpgrader.h"
#include "features/powerups/PowerUpCollaborators.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameSetting.h"
#include "framework/StringExtension.h"

std::string AntiBugPowerUp::Description() const {
    return "<color=#FFCA7E>No bug in </color><color=#FDFFD7>" + StringExtension::TimeToString(GetCurrentValue()) +
           "</color><color=#FFCA7E> while away</color>";
}

// Level 5 gives about 8.8 + 60, rounded up to 69 s; level 0, read before an upgrader exists, gives
// 60.
double AntiBugPowerUp::GetValue(int level) const { return std::ceil(std::pow(static_cast<double>(level), 1.35) + 60.0); }

double AntiBugPowerUp::ReloadTime() const { return std::pow(static_cast<double>(CurrentLevel()), 1.3); }

std::unique_ptr<Upgrader> AntiBugPowerUp::MakeUpgrader() const { return std::make_unique<AntiBugUpgrader>(); }

void AntiBugPowerUp::ApplyEffect(float particleTime) {
    PowerUpCollaborators& scene = PowerUpCollaborators::Get();
    // The registered hook takes precedence and the board view is only the fallback, so the board
    // is told once, not twice.
    if (scene.BoardActivateAntiBug.IsSet()) {
        scene.BoardActivateAntiBug();
    } else if (BoardView* board = BoardView::instance.Get()) {
        board->ActivateAntiBug();
    }
    if (scene.ViewActivate.IsSet()) {
        scene.ViewActivate(PowerUpType::AntiBug);
        scene.ActivateParticle(PowerUpType::AntiBug, particleTime);
    }
    GameSetting::antiBugActive = true;
}

void AntiBugPowerUp::DeActivate() {
    PowerUpCollaborators& scene = PowerUpCollaborators::Get();
    // Cleared before the view's end hook, which sends the trees back to idle only when no booster
    // flag is left; a flag still set would keep them buffed.
    GameSetting::antiBugActive = false;
    if (scene.BoardDeActivateAntiBug.IsSet()) {
        scene.BoardDeActivateAntiBug();
    } else if (BoardView* board = BoardView::instance.Get()) {
        board->DeActivateAntiBug();
    }
    if (scene.ViewActivate.IsSet()) {
        scene.ViewDeActivate(PowerUpType::AntiBug);
        scene.DeActivateParticle(PowerUpType::AntiBug);
    }
    // Raised last, so listeners find the flag cleared and the board and view already told.
    EventDispacher<>::Dispatch(EventName::Booster_Deactivate);
}
