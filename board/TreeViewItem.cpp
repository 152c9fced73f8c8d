/*
 * Draws one species row and turns taps, planting events and video results into changes on the
 * species and the wallet. Init hands over the species; until then redraws and upgrades return at
 * once. UpdateUI writes the common texts and then picks one Draw method. Those methods share the
 * same buttons, so a look set by one lasts until another overwrites it. Upgrades change the
 * species first and re-check the x10 button afterwards. Video callbacks leave a flag, which Update
 * turns into an event or a counted unlock video.
 */
#include "board/TreeViewItem.h"

#include <algorithm>

#include "ads/AdsGameManager.h"
#include "ads/FirebaseEventName.h"
#include "ads/MyFirebase.h"
#include "board/BoardView.h"
#include "board/LevelManager.h"
#include "board/PlantManager.h"
#include "board/Tree.h"
#include "board/TreeRowParts.h"
#include "board/TreeManager.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprites.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameConfigManager.h"
#include "framework/GameController.h"
#include "framework/GameSetting.h"
#include "framework/SoundManager.h"
#include "framework/StringExtension.h"
#include "shell/NotificationCenter.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"

namespace {

constexpr const char* kLevelColour = "<color=#FFCA7E> Lv.</color>";
constexpr const char* kPerSecond = "<color=#FFCA7E>/sec</color>";
constexpr float kTutorialStepDelay = 0.5f;

// False without a tutorial manager, so code that got true here uses the instance without another
// null test.
bool IsShowingStep(TutorialType step) {
    TutorialManager* tutorial = TutorialManager::instance.Get();
    return tutorial != nullptr && tutorial->CanActivate(step, false, false);
}

}  // namespace

void TreeViewItem::Start() {
    // Both events carry a species key and reach every listening row; the handlers drop keys that
    // are not their own.
    EventDispacher<std::string>::AddListener(EventName::On_Stop_Plant_Waitting,
                                             Callback<std::string>(*this, &TreeViewItem::OnStopPlantWaitting));
    EventDispacher<std::string>::AddListener(EventName::On_Start_Plant_Waitting,
                                             Callback<std::string>(*this, &TreeViewItem::OnStartPlantWatting));
    hideByOptimize = false;
}

void TreeViewItem::OnDestroy() {
    // Each removal has to name the same event and method as its AddListener in Start, or the row
    // would stay subscribed.
    EventDispacher<std::string>::RemoveListener(EventName::On_Stop_Plant_Waitting,
                                                Callback<std::string>(*this, &TreeViewItem::OnStopPlantWaitting));
    EventDispacher<std::string>::RemoveListener(EventName::On_Start_Plant_Waitting,
                                                Callback<std::string>(*this, &TreeViewItem::OnStartPlantWatting));
}

void TreeViewItem::Init(Tree& species) {
    // The row keeps a plain pointer, so the species has to outlive it.
    tree = &species;
    UpdateUI();
}

// --- drawing ------------------------------------------------------------------------------------------

void TreeViewItem::UpdateUI() {
    if (tree == nullptr) return;
    if (engine::Image* picture = icon.Get()) picture->SetSprite(engine::Sprites::Find(tree->Icon(tree->CurrentLevel())));
    TreeRowParts::SetText(nameText.Get(), tree->Name());
    DrawLevelLine();
    // A locked or planting species earns nothing to show, so its income line is written as an
    // empty text.
    const bool earning = tree->Unlocked() && !tree->Plantting();
    line_.clear();
    if (earning) line_.append(StringExtension::ToCurrency(tree->GetCurrentEffectiveDps())).append(kPerSecond);
    TreeRowParts::SetText(dpsText.Get(), line_);
    // The planting mark is tested before the unlock and level tests, so a row that is already
    // planting does not offer the plant button again.
    if (tree->Plantting()) {
        DrawPlanting();
    } else if (!tree->Unlocked()) {
        if (tree->CanUnlocked()) {
            DrawCanUnlock();
        } else {
            DrawLocked();
        }
    } else if (tree->upgrader.MaxUpgraded()) {
        DrawMaxLevel();
    } else {
        DrawUpgradable();
    }
}

void TreeViewItem::DrawLevelLine() {
    if (!tree->Unlocked()) {
        TreeRowParts::SetText(levelText.Get(), "Seed");
        TreeRowParts::Show(levelText.Get(), false);
        TreeRowParts::Show(dpsIcon.Get(), false);
        TreeRowParts::Show(levelTextWhenLocked.Get(), true);
        return;
    }
    // Planting: "Seed" and the coming generation; otherwise (at the maximum level too, where the
    // generation text follows the seed text) the generation text. A row first drawn at the maximum
    // level (after a restart) still shows the generation text alone, never under the locked "Seed".
    if (tree->Plantting()) {
        // The count still names the old generation while the new one grows: a species at
        // generation 1 reads "Seed 2".
        line_.assign("Seed ").append(std::to_string(tree->Seed() + 1));
        TreeRowParts::SetText(levelText.Get(), line_);
    } else {
        const std::string generation = std::to_string(tree->Seed());
        // Generation 2 at level 37 reads "2/2 Lv.37", with the "Lv." part coloured.
        line_.assign(generation).append("/").append(generation).append(kLevelColour).append(std::to_string(tree->CurrentLevel()));
        TreeRowParts::SetText(levelText.Get(), line_);
        TreeRowParts::Show(levelText.Get(), true);
        TreeRowParts::Show(dpsIcon.Get(), true);
        TreeRowParts::Show(levelTextWhenLocked.Get(), false);
    }
}

// Shows one of the three main buttons (or none) and hides the others.
void TreeViewItem::ShowOnly(engine::Button* shown) {
    for (engine::Button* button : {upgradeButton.Get(), watchVideoButton.Get(), plantButton.Get()}) {
        // The null test matters when `shown` is null: a missing button would otherwise compare
        // equal and count as the one to show. Passing null hides all three.
        TreeRowParts::Show(button, button != nullptr && button == shown);
    }
}

void TreeViewItem::DrawPlanting() {
    // DrawLevelLine writes the planting text but leaves visibility alone, so the switch to the
    // locked label is made here. Its last branch switches back once the planting mark is gone.
    TreeRowParts::Show(levelText.Get(), false);
    TreeRowParts::Show(dpsIcon.Get(), false);
    TreeRowParts::Show(levelTextWhenLocked.Get(), true);
    ShowOnly(watchVideoButton.Get());
    TreeRowParts::Show(unlockWithVideoButton.Get(), false);
    TutorialManager* tutorial = TutorialManager::instance.Get();
    // The button stays visible but greyed until the tutorial allows it, and also when there is no
    // tutorial manager.
    TreeRowParts::SetInteractable(watchVideoButton.Get(), tutorial != nullptr && tutorial->VideoButtonShow());
}

void TreeViewItem::DrawCanUnlock() {
    BadgeCheck();
    ShowOnly(plantButton.Get());
    // DrawLocked puts the other sprite on this same button and greys it, so both the sprite and
    // the interactable state have to be set again here.
    TreeRowParts::SetButtonSprite(plantButton.Get(), canUnlockAndPlantNewSprite);
    if (PlantButton* widget = plantButtonScript.Get()) {
        widget->UpdateUI(PlantButton::PlantState::CanPlant, tree->UnlockedCost(), tree->LevelUnlocked());
    }
    TreeRowParts::SetInteractable(plantButton.Get(), true);
    TreeRowParts::Show(unlockWithVideoButton.Get(), false);
}

void TreeViewItem::DrawLocked() {
    const bool offerVideo = tree->CanShowUnlockWithVideoUI();
    TreeRowParts::Show(unlockWithVideoButton.Get(), offerVideo);
    if (offerVideo) {
        // Without a wallet the progress reads as 0 videos watched.
        const int watched = GameController::instance.Get() != nullptr ? GameController::instance.Get()->TreeUnlockVideoCount() : 0;
        const int required = tree->UnlockVideoCountRequire();
        TreeRowParts::SetText(unlockWithVideoProgressText.Get(), std::to_string(watched) + "/" + std::to_string(required));
        if (engine::Image* fill = unlockWithVideoProgressImage.Get()) {
            // The casts keep the fraction, so 2 of 3 videos fill about 0.67. A requirement of 0
            // divides by 1 instead, and the clamp holds a surplus of videos at a full bar.
            fill->SetFillAmount(std::clamp(static_cast<float>(watched) / static_cast<float>(std::max(required, 1)), 0.0f, 1.0f));
        }
    }
    ShowOnly(plantButton.Get());
    // Two ways pass the gate: the current level index has reached the species' level, or unlocking
    // by video is configured and the species no longer shows its video button. GrantUnlockVideo
    // switches that button off after the last required video.
    const bool levelPassed = LevelManager::Instance().levelData.currentLevelIndex >= tree->LevelUnlocked() ||
                             (!tree->ShowUnlockVideoButton() && GameConfigManager::Config().unlockTreeWithVideo);
    if (PlantButton* widget = plantButtonScript.Get()) {
        widget->UpdateUI(levelPassed ? PlantButton::PlantState::EnoughLevel : PlantButton::PlantState::NotEnoughlevel,
                         tree->UnlockedCost(), tree->LevelUnlocked());
    }
    TreeRowParts::SetButtonSprite(plantButton.Get(), canNotUnlockAndPlantNewSprite);
    // Greyed even in the EnoughLevel state, because UpdateUI comes here when CanUnlocked is false.
    TreeRowParts::SetInteractable(plantButton.Get(), false);
}

void TreeViewItem::DrawMaxLevel() {
    BadgeCheck();
    ShowOnly(plantButton.Get());
    TreeRowParts::Show(unlockWithVideoButton.Get(), false);
    if (PlantButton* widget = plantButtonScript.Get()) {
        // The price handed over is 0 in this state; the planting itself is charged later, in
        // OnStartPlantWatting.
        widget->UpdateUI(PlantButton::PlantState::CanPlantNew, 0, tree->LevelUnlocked());
    }
    TreeRowParts::SetInteractable(plantButton.Get(), true);
}

void TreeViewItem::DrawUpgradable() {
    TreeRowParts::Show(unlockWithVideoButton.Get(), false);
    // During the x10 tutorial step this method leaves the main buttons' visibility alone and does
    // not re-enable the upgrade button. That keeps the grey state OnUpgrade sets at its last
    // tutorial tap through later redraws. An unaffordable price still greys the button.
    const bool x10Step = IsShowingStep(TutorialType::TapToUpgradeX10Tree);
    if (!x10Step) ShowOnly(upgradeButton.Get());
    const bool affordable = TreeRowParts::ShowUpgradePrice(
        *tree, {coinIcon.Get(), upgradeText.Get(), upgradeTittleText.Get(), upgradeButton.Get(), canUpgradeSprite, cannotUpgradeSprite});
    if (!affordable) {
        TreeRowParts::SetInteractable(upgradeButton.Get(), false);
    } else if (!x10Step) {
        TreeRowParts::SetInteractable(upgradeButton.Get(), true);
    }
}

void TreeViewItem::BadgeCheck() {
    Tab* tab = Tab::instance.Get();
    const bool treeTabOpen = tab != nullptr && tab->tabState == Tab::TabState::Tree;
    if (canShowNotification && NotificationCenter::CanShowNotification() && !treeTabOpen) {
        if (NotificationCenter* badges = NotificationCenter::instance.Get()) {
            badges->UpdateNotification(true, NotificationCenter::NotificationType::TreeNotification);
        }
    }
    // Cleared whether or not a badge was raised. UpdateUI runs on coin changes, so without this
    // the same state would raise the badge again and again; the next upgrade arms it once more.
    canShowNotification = false;
}

void TreeViewItem::OnCoinChanged(const double& coin) {
    (void)coin;
    UpdateUI();
    engine::Button* x10 = x10Button.Get();
    // activeInHierarchy is also false when a parent is inactive, so a row inside a closed panel
    // skips the x10 work.
    if (x10 != nullptr && x10->gameObject().activeInHierarchy()) CheckX10();
}

void TreeViewItem::CheckX10() {
    if (tree == nullptr || !tree->Unlocked() || tree->Plantting()) return;
    if (IsShowingStep(TutorialType::TapToUpgradeTree)) return;
    TreeRowParts::ShowX10(*tree, x10Button.Get(), upgradeMultiText.Get(), upgradeMultiTittle.Get());
}

// --- actions ------------------------------------------------------------------------------------------

void TreeViewItem::OnPlantButtonClick() {
    // A click spends nothing and plants nothing: it highlights the species for planting and
    // resizes the board. The charge follows when the planting event arrives.
    if (tree == nullptr) return;
    if (PlantManager* plant = PlantManager::instance.Get()) plant->Highlight(*tree);
    if (BoardView* board = BoardView::instance.Get()) board->ResizeWhenPlantTree();
    TutorialManager* tutorial = TutorialManager::instance.Get();
    if (tutorial == nullptr) return;
    // Both tutorial steps lead to the slot step below, but the first has to be closed before the
    // next one opens.
    const bool choosing = IsShowingStep(TutorialType::TapHereToPlant);
    if (!choosing && !IsShowingStep(TutorialType::TapToSelectSlotToPlant)) return;
    if (choosing) tutorial->Deactivate(TutorialType::TapHereToPlant);
    // The lambda captures nothing and takes the manager as a parameter, because a coroutine copies
    // its parameters into its frame while captures would die with this temporary lambda. The Ref
    // is tested after the wait, since the manager may be gone by then.
    tutorial->StartRoutine([](engine::Ref<TutorialManager> self) -> engine::Routine {
        co_await engine::WaitForSeconds(kTutorialStepDelay);
        if (TutorialManager* live = self.Get()) live->Activate(TutorialType::TapToSelectSlotToPlant);
    }(engine::Ref<TutorialManager>(*tutorial)));
}

void TreeViewItem::OnUpgrade() {
    if (tree == nullptr || GameSetting::WaittingToShowGrowPopup || !tree->CanUpgrade(1, TreeRowParts::Coins())) return;
    tree->Upgrade();
    if (IsShowingStep(TutorialType::TapToUpgradeTree)) {
        ++totalTapToUpgradeButton;
        // Testing for equality makes the hand-over to the x10 step run once, on the ninth tap
        // counted while the step shows. The counter belongs to this row, so taps on other rows do
        // not add to it.
        if (totalTapToUpgradeButton == kTutorialUpgradeTaps) {
            TutorialManager* tutorial = TutorialManager::instance.Get();
            tutorial->Deactivate(TutorialType::TapToUpgradeTree);
            tutorial->Activate(TutorialType::TapToUpgradeX10Tree);
            TreeRowParts::SetInteractable(upgradeButton.Get(), false);
        }
    }
    // The level is read after the upgrade, so the step from 9 to 10 plays the x10 sound and the
    // step from 10 to 11 the ordinary one.
    if (tree->CurrentLevel() % 10 == 0) {
        PlaySoundButtonX10();
    } else {
        PlaySoundButtonUpgrade();
    }
    CheckX10();
    canShowNotification = true;
}

void TreeViewItem::OnUpgradeX10() {
    if (tree == nullptr || GameSetting::WaittingToShowGrowPopup) return;
    const int affordable = tree->upgrader.GetMaxLevelsCanUpgrade(TreeRowParts::Coins());
    if (affordable < 1) return;
    // The tutorial is advanced before the purchase, and the fourth tap still buys its levels
    // below.
    if (IsShowingStep(TutorialType::TapToUpgradeX10Tree)) {
        ++totalTapToUpgradeX10Button;
        if (totalTapToUpgradeX10Button == kTutorialX10Taps) {
            TutorialManager* tutorial = TutorialManager::instance.Get();
            tutorial->Deactivate(TutorialType::TapToUpgradeX10Tree);
            if (Tab* tab = Tab::instance.Get()) {
                // The spin menu step waits for the tab to report that it has closed. The manager
                // is held by Ref because it may be destroyed in the meantime.
                tab->Close(Callback<>(*tutorial, [ref = engine::Ref<TutorialManager>(*tutorial)] {
                    if (TutorialManager* live = ref.Get()) live->Activate(TutorialType::TapToOpenSpinMenu);
                }));
            }
        }
    }
    // A wallet good for 37 levels buys 10 here, one good for 4 buys 4.
    tree->UpgradeX10(std::min(affordable, 10));
    CheckX10();
    canShowNotification = true;
}

void TreeViewItem::OnStartPlantWatting(const std::string& key) {
    if (tree == nullptr || tree->Key() != key) return;
    // The mark is set before the spend, so a redraw caused by the coin change already finds the
    // species planting.
    tree->SetPlantting(true);
    if (GameController* wallet = GameController::instance.Get()) wallet->SpendCoin(tree->PlantCost());
    // Redrawn explicitly, because the list passes no coin changes to rows while another tab is
    // open or the row is scrolled out of view.
    UpdateUI();
}

void TreeViewItem::OnStopPlantWaitting(const std::string& key) {
    if (tree == nullptr || tree->Key() != key) return;
    tree->SetPlantting(false);
    UpdateUI();
}

// --- rewarded videos ------------------------------------------------------------------------------

void TreeViewItem::OnWatchVideo() {
    if (BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get()) {
        // PlaySkipVideo is handed over as the callback instead of being called here, so showing
        // the video is left to the ads manager's check.
        ads->CheckReloadVideo(Callback<>(*this, &TreeViewItem::PlaySkipVideo), {});
    }
}

void TreeViewItem::PlaySkipVideo() {
    BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get();
    // Readiness is tested again at the moment of showing; if no video is ready the tap has no
    // effect.
    if (ads == nullptr || !ads->IsVideoReady()) return;
    ads->ShowVideo(Callback<bool>(*this, &TreeViewItem::OnSkipVideoWatched), {});
}

// A false result leaves the flag clear, so Update has nothing to hand out.
void TreeViewItem::OnSkipVideoWatched(const bool& watched) { isVideoCompleted = watched; }

void TreeViewItem::OnWatchVideoToUnlockButtonClick() {
    if (BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get()) {
        ads->CheckReloadVideo(Callback<>(*this, &TreeViewItem::PlayUnlockVideo), {});
    }
}

void TreeViewItem::PlayUnlockVideo() {
    BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get();
    if (ads == nullptr || !ads->IsVideoReady()) return;
    ads->ShowVideo(Callback<bool>(*this, &TreeViewItem::OnUnlockVideoWatched), {});
}

// Kept apart from isVideoCompleted, so an unlock video cannot be taken for one that skips a
// planting.
void TreeViewItem::OnUnlockVideoWatched(const bool& watched) { isVideoUnlockTreeCompleted = watched; }

void TreeViewItem::Update() {
    if (isVideoCompleted) {
        // Cleared before the dispatch, so one video leads to one event even if a listener comes
        // back to this row.
        isVideoCompleted = false;
        // The row does not end the planting itself; it announces the species key and leaves the
        // rest to the listeners.
        if (tree != nullptr) EventDispacher<std::string>::Dispatch(EventName::On_Watch_Video_Completed_From_TreeView, tree->Key());
    }
    if (isVideoUnlockTreeCompleted) {
        isVideoUnlockTreeCompleted = false;
        GrantUnlockVideo();
    }
}

void TreeViewItem::GrantUnlockVideo() {
    GameController* wallet = GameController::instance.Get();
    if (tree == nullptr || wallet == nullptr) return;
    // The count is kept in the wallet, not in the row, so videos watched from different rows add
    // up. With 3 required, a count of 2 becomes 3 and the block below resets it to 0 for the next
    // species.
    wallet->SetTreeUnlockVideoCount(wallet->TreeUnlockVideoCount() + 1);
    if (wallet->TreeUnlockVideoCount() >= tree->UnlockVideoCountRequire()) {
        TreeRowParts::Show(unlockWithVideoButton.Get(), false);
        wallet->SetTreeUnlockVideoCount(0);
        tree->SetShowUnlockVideoButton(false);
        // Called after the species' video button is switched off, so the catalogue works from the
        // new state.
        if (TreeManager* catalogue = TreeManager::Instance()) catalogue->UpdateLastUnlockIndex();
    }
    // Comes after the count and the button have changed, since DrawLocked reads both.
    UpdateUI();
    if (MyFirebase* analytics = MyFirebase::Instance.Get()) analytics->SendLogEvent(std::string(FirebaseEventName::WATCH_VIDEO_OPEN_TREE));
}

// --- looks and sounds -----------------------------------------------------------------------------

void TreeViewItem::PlaySoundButtonUpgrade() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButtonUpgrade();
    // Vibration does not depend on the sound manager and runs without one too.
    TreeRowParts::Vibrate(kVibrationMilliseconds);
}

void TreeViewItem::PlaySoundButtonX10() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButtonX10();
    TreeRowParts::Vibrate(kVibrationMilliseconds);
}

void TreeViewItem::PlaySoundButtonClick() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButton();
}

void TreeViewItem::HighLight() {
    engine::Image* background = thisImage.Get();
    if (background == nullptr) return;
    const engine::Color back = background->color();
    highlightTween_.Kill();
    background->SetColor(hightLightColor);
    highlightTween_ = engine::UiTweens::ColorTo(*background, back, 1.0f).SetDelay(0.5f);
}

// Gives 0 while the row has no species.
double TreeViewItem::GetMaxUpgradeCost() const { return tree != nullptr ? tree->GetMaxUpgradeCost() : 0.0; }

void TreeViewItem::SetColor(engine::Color colour) {
    if (engine::Image* background = thisImage.Get()) background->SetColor(colour);
}
