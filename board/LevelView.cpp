/*
 * Polls the level once a second and switches the HUD between a filling bar and a level-up button.
 * Refresh derives the display from the current Level, so the timer and the button tap can both
 * call it; showLevelUpFirstTime is the memory it keeps between calls.
 */
#include "board/LevelView.h"

#include <algorithm>

#include "board/LevelManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/SoundManager.h"
#include "shell/TutorialManager.h"

void LevelView::Start() {
    Refresh();
    StartRoutine(IERefresh(engine::Ref<LevelView>(*this)));
}

engine::Routine LevelView::IERefresh(engine::Ref<LevelView> self) {
    while (true) {
        // Resolved again after each wait, since the view may be destroyed during the second.
        LevelView* view = self.Get();
        if (view == nullptr) co_return;
        view->Refresh();
        co_await engine::WaitForSeconds(1.0f);
    }
}

void LevelView::Refresh() {
    const Level& level = LevelManager::Instance().CurrentLevel();
    engine::Text* text = levelText.Get();
    if (text != nullptr) text->SetText("Level " + std::to_string(level.Index()));
    const bool full = level.CanUpgrade();
    if (engine::GameObject* button = levelUpButton.Get()) button->SetActive(full);
    if (engine::GameObject* bar = progressParent.Get()) bar->SetActive(!full);
    if (text != nullptr) text->gameObject().SetActive(!full);
    if (full) {
        if (showLevelUpFirstTime) return;
        showLevelUpFirstTime = true;
        if (engine::SkeletonAnimation* glow = leveUpSkeletonAnimation.Get(); glow && glow->IsInitialized()) {
            glow->SetAnimation(0, levelUpAnimation, true);
        }
        if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayProgressCompleted();
        return;
    }
    // Re-arms the animation and sound for the next full bar.
    showLevelUpFirstTime = false;
    engine::Image* fill = progress.Get();
    if (fill == nullptr) return;
    const float share = std::clamp(level.PercentOxigen(), 0.0f, 1.0f);
    // An empty bar snaps to 0, so a level-up does not glide backwards; a share equal to the
    // present fill starts no tween.
    if (share <= 0.0f) {
        fill->SetFillAmount(share);
    } else if (share != fill->fillAmount()) {
        engine::UiTweens::Fill(*fill, share, kFillSeconds);
    }
}

void LevelView::OnLevelUpButtonClick() {
    TutorialManager* tutorial = TutorialManager::instance.Get();
    if (tutorial != nullptr && !tutorial->TutorialDone()) return;
    // The button can be up to a second stale, so fullness is checked again.
    if (!LevelManager::Instance().CurrentLevel().CanUpgrade()) return;
    LevelManager::Instance().NextLevel();
    Refresh();
}
