/*
 * Connects the power-up models to the panel. Awake registers the view hooks, and Start binds
 * registry entries to the rows and use buttons. After that the models drive the view: each hook
 * call is routed by kind to the timer pump, the board animation or a particle. Scene objects are
 * resolved at each use, and a missing one is skipped.
 */
#include "features/powerups/PowerUpViewManager.h"

#include "board/BoardView.h"
#include "engine/ui/Button.h"
#include "features/powerups/PowerUpCollaborators.h"
#include "features/powerups/PowerUpItemView.h"
#include "features/powerups/PowerUpManager.h"
#include "features/powerups/PowerUpRemainer.h"
#include "features/powerups/PowerupParticle.h"
#include "framework/Excute.h"
#include "framework/GameSetting.h"
#include "framework/SoundManager.h"
#include "shell/NotificationCenter.h"

void PowerUpViewManager::Awake() {
    instance = this;
    PowerUpCollaborators& hooks = PowerUpCollaborators::Get();
    // The lambdas capture this Ref instead of a raw pointer and resolve it per call, so a hook
    // that runs after the panel is gone does nothing.
    engine::Ref<PowerUpViewManager> self(*this);
    hooks_.push_back(hooks.ViewActivate.Register([self](PowerUpType kind) {
        if (PowerUpViewManager* live = self.Get()) live->ActivateView(kind);
    }));
    hooks_.push_back(hooks.ViewDeActivate.Register([self](PowerUpType kind) {
        if (PowerUpViewManager* live = self.Get()) live->DeActivateView(kind);
    }));
    hooks_.push_back(hooks.ActivateParticle.Register([self](PowerUpType kind, float seconds) {
        if (PowerUpViewManager* live = self.Get()) live->ActivateParticle(kind, seconds);
    }));
    hooks_.push_back(hooks.DeActivateParticle.Register([self](PowerUpType kind) {
        if (PowerUpViewManager* live = self.Get()) live->DeActivateParticle(kind);
    }));
    hooks_.push_back(hooks.OnWatchVideoCompleted.Register([self] {
        if (PowerUpViewManager* live = self.Get()) live->OnWatchVideoCompleted();
    }));
}

void PowerUpViewManager::Start() {
    // Rows and buttons are bound before the badge check, whether or not badges may be shown yet.
    Init();
    if (NotificationCenter::CanShowNotification()) {
        if (const PowerUpManager* registry = PowerUpManager::Instance()) registry->CheckNotification();
    }
}

void PowerUpViewManager::OnDestroy() {
    hooks_.clear();
    // Only the panel that is still the current instance clears the static, so the late end of an
    // old panel does not wipe out a newer one's entry.
    if (instance.Get() == this) instance.Reset();
}

void PowerUpViewManager::Init() {
    const PowerUpManager* registry = PowerUpManager::Instance();
    if (registry == nullptr || registry->Powerups().empty()) return;
    const auto& powerups = registry->Powerups();
    // The shorter list sets the limit: with 3 rows and 4 power-ups, entries 0 to 2 are bound and
    // the last has no row. An empty row slot is skipped without shifting the others.
    for (size_t i = 0; i < listPowerupViews.size() && i < powerups.size(); ++i) {
        PowerUpItemView* row = listPowerupViews[i].Get();
        if (row == nullptr) continue;
        row->powerUp = powerups[i];
        row->UpdateUI();
        row->SetColor(i % 2 == 0 ? oddColor : evenColor);
    }
    for (const engine::Ref<PowerUpRemainer>& button : powerUpRemainer) {
        // Buttons are matched by their kind, not by position, so their order in the list is free.
        if (PowerUpRemainer* live = button.Get()) live->Init(registry->Get(live->type));
    }
}

// Relies on Miracle Rain being the first registry entry, since Init binds rows by index. Gives
// null when the list is empty or the first row is gone.
PowerUpItemView* PowerUpViewManager::GetMiracleRainItem() const {
    return listPowerupViews.empty() ? nullptr : listPowerupViews[0].Get();
}

void PowerUpViewManager::SetOtherButtonsInteractable(bool interactable) {
    for (const engine::Ref<PowerUpRemainer>& button : powerUpRemainer) {
        PowerUpRemainer* live = button.Get();
        // Miracle Rain's button is left as it is in both directions; neither locking nor unlocking
        // touches it.
        if (live == nullptr || live->type == PowerUpType::MiracleRain) continue;
        if (interactable) {
            live->EnableClick();
        } else {
            live->DisableClick();
        }
    }
    if (engine::Button* video = watchVideoButton.Get()) video->SetInteractable(interactable);
}

void PowerUpViewManager::DisableItemByTutorial() { SetOtherButtonsInteractable(false); }
void PowerUpViewManager::EnableItemByTutorial() { SetOtherButtonsInteractable(true); }

void PowerUpViewManager::OnWatchVideoCompleted() {
    for (const engine::Ref<PowerUpRemainer>& button : powerUpRemainer) {
        if (PowerUpRemainer* live = button.Get()) live->UpdateUI();
    }
}

void PowerUpViewManager::PlaySoundButtonClick() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButton();
}

void PowerUpViewManager::ActivateView(PowerUpType kind) {
    // Miracle Rain returns early, so it does not start the buffed animation; the other two kinds
    // fall through to it.
    if (kind == PowerUpType::MiracleRain) {
        if (Excute* pump = Excute::instance.Get()) pump->StartAutoTapOptimize();
        return;
    }
    if (BoardView* board = BoardView::instance.Get()) board->RunAnimBuffed();
}

void PowerUpViewManager::DeActivateView(PowerUpType kind) {
    if (kind == PowerUpType::MiracleRain) {
        if (Excute* pump = Excute::instance.Get()) pump->StopAutoTapOptimize();
        return;
    }
    // The ending kind has to clear its own flag before this hook runs, otherwise that flag alone
    // would keep the animation going. If Anti Bug ends while Be Like Bee runs, the animation
    // continues.
    if (GameSetting::antiBugActive || GameSetting::miracleRainActive || GameSetting::beLikeBeeActive) return;
    if (BoardView* board = BoardView::instance.Get()) board->StopAnimBuffed();
}

PowerupParticle* PowerUpViewManager::ParticleOf(PowerUpType kind) const {
    // List order decides when two particles share a kind: the first live one wins. Callers must
    // handle null, which means no live particle has this kind.
    for (const engine::Ref<PowerupParticle>& particle : powerUpParticle) {
        PowerupParticle* live = particle.Get();
        if (live != nullptr && live->powerUpType == kind) return live;
    }
    return nullptr;
}

void PowerUpViewManager::ActivateParticle(PowerUpType kind, float seconds) {
    if (PowerupParticle* particle = ParticleOf(kind)) particle->Activate(seconds);
}

void PowerUpViewManager::DeActivateParticle(PowerUpType kind) {
    if (PowerupParticle* particle = ParticleOf(kind)) particle->DeActivate();
}
