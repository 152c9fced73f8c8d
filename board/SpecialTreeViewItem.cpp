/*
 * Draws one row for a special tree species and turns its buttons into actions on that species.
 * Init binds the species, and UpdateUI redraws the whole row from the species' state, choosing one
 * of five looks: planting, plantable, max level, upgradable or cards missing. Events carrying a
 * species key and coin changes lead back to UpdateUI, so the row keeps no copy of the state it
 * shows. The skip video is the exception: its result waits in isVideoCompleted and videoTreeKey_
 * until Update raises the event.
 */
#include "board/SpecialTreeViewItem.h"

#include <algorithm>

#include "ads/AdsGameManager.h"
#include "board/BoardView.h"
#include "board/PlantManager.h"
#include "board/Tree.h"
#include "board/TreeRowParts.h"
#include "engine/render/Sprites.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameController.h"
#include "framework/GameSetting.h"
#include "framework/SoundManager.h"
#include "framework/StringExtension.h"
#include "shell/NotificationCenter.h"
#include "shell/Tab.h"

namespace {

constexpr const char* kLevelColour = "<color=#FFCA7E> LV.</color>";
constexpr const char* kPerSecond = "<color=#FFCA7E>/sec</color>";
constexpr const char* kNotYet = "Not yet";

}  // namespace

// These events reach every listening row whatever the species, so each handler compares the key
// with its own tree before acting.
void SpecialTreeViewItem::Start() {
    EventDispacher<std::string>::AddListener(EventName::On_Stop_Plant_Waitting,
                                             Callback<std::string>(*this, &SpecialTreeViewItem::OnStopPlantWaitting));
    EventDispacher<std::string>::AddListener(EventName::On_Start_Plant_Waitting,
                                             Callback<std::string>(*this, &SpecialTreeViewItem::OnStartPlantWaitting));
    EventDispacher<std::string>::AddListener(EventName::On_Collected_Card,
                                             Callback<std::string>(*this, &SpecialTreeViewItem::OnCollectedCard));
    hideByOptimize = false;
}

// Mirrors Start: a listener added there needs its matching removal here, with the same event,
// object and method.
void SpecialTreeViewItem::OnDestroy() {
    EventDispacher<std::string>::RemoveListener(EventName::On_Stop_Plant_Waitting,
                                                Callback<std::string>(*this, &SpecialTreeViewItem::OnStopPlantWaitting));
    EventDispacher<std::string>::RemoveListener(EventName::On_Start_Plant_Waitting,
                                                Callback<std::string>(*this, &SpecialTreeViewItem::OnStartPlantWaitting));
    EventDispacher<std::string>::RemoveListener(EventName::On_Collected_Card,
                                                Callback<std::string>(*this, &SpecialTreeViewItem::OnCollectedCard));
}

void SpecialTreeViewItem::Init(Tree& species) {
    // A row re-bound to another species must not keep the old one's x10 offer.
    if (tree != &species) TreeRowParts::Show(x10Button.Get(), false);
    tree = &species;
    UpdateUI();
}

engine::GameObject* SpecialTreeViewItem::GetDescriptionText() const { return TreeRowParts::ObjectOf(descriptionlockedText.Get()); }

// --- drawing ------------------------------------------------------------------------------------------

void SpecialTreeViewItem::UpdateUI() {
    if (tree == nullptr) return;
    const bool gift = tree->GiftTree();
    const bool unlocked = tree->Unlocked();
    // The real icon and name appear for a gift tree, an unlocked tree or one with at least one
    // card; otherwise the row stays a "?" with the locked picture.
    DrawLooks(gift || unlocked || tree->CollectCard() > 0);
    if (gift) {
        TreeRowParts::Show(cardIcon.Get(), false);
        TreeRowParts::Show(descriptionlockedText.Get(), false);
        // A gift tree is not opened by collecting cards, so its locked row swaps the card icon and
        // card count text for the seed label.
        TreeRowParts::Show(giftTreeSeedLockedText.Get(), !unlocked);
    } else {
        TreeRowParts::Show(giftTreeSeedLockedText.Get(), false);
        // A locked special row shows its cards and how many it needs; an unlocked one neither.
        TreeRowParts::Show(cardIcon.Get(), !unlocked);
        TreeRowParts::Show(descriptionlockedText.Get(), !unlocked);
        if (!unlocked) {
            TreeRowParts::SetText(descriptionlockedText.Get(),
                    "Collect <color=#FFFED7>" + std::to_string(tree->cardRequire) + "</color> pieces to unlock");
            TreeRowParts::SetText(cardText.Get(), std::to_string(tree->CollectCard()));
        }
    }
    // While planting there is no income to show, so its coin goes too (as in the tree tab).
    TreeRowParts::Show(dpsContainer.Get(), unlocked && !tree->Plantting());
    TreeRowParts::Show(levelText.Get(), unlocked);
    DrawLevelLine();
    const bool earning = unlocked && !tree->Plantting();
    TreeRowParts::SetText(dpsText.Get(), earning ? StringExtension::ToCurrency(tree->GetCurrentEffectiveDps()) + kPerSecond : "");

    // The order of these cases matters. Planting comes first because it overrides the other states
    // whether or not the tree is unlocked. A locked gift tree is plantable without asking
    // CanUnlocked, and the max level test must precede the plain unlocked case, which would
    // otherwise offer an upgrade that does not exist.
    if (tree->Plantting()) {
        DrawPlanting();
    } else if (!unlocked && (gift || tree->CanUnlocked())) {
        DrawPlantable();
    } else if (unlocked && tree->upgrader.MaxUpgraded()) {
        DrawMaxLevel();
    } else if (unlocked) {
        DrawUpgradable();
    } else {
        DrawCardsMissing();
    }
}

void SpecialTreeViewItem::DrawLooks(bool known) {
    if (engine::Image* picture = icon.Get()) {
        // The icon is looked up by level, so a redraw after an upgrade also picks up a changed
        // look.
        picture->SetSprite(known ? engine::Sprites::Find(tree->Icon(tree->CurrentLevel())) : lockedAndDontHaveCardSprite);
    }
    TreeRowParts::SetText(nameText.Get(), known ? tree->AssetName() : "?");
}

void SpecialTreeViewItem::DrawLevelLine() {
    if (tree->Plantting() || !tree->Unlocked()) {
        TreeRowParts::SetText(levelText.Get(), tree->GiftTree() ? "Seed" : "");
        return;
    }
    // The generation fills both sides of the slash: generation 3 at level 12 reads "3/3 LV.12",
    // with only the LV. part coloured.
    const std::string generation = std::to_string(tree->Seed());
    TreeRowParts::SetText(levelText.Get(), generation + "/" + generation + kLevelColour + std::to_string(tree->CurrentLevel()));
}

// Shows one of the main actions (or none) and hides the others, the x10 offer with them.
void SpecialTreeViewItem::ShowOnly(engine::GameObject* shown) {
    for (engine::GameObject* part : {TreeRowParts::ObjectOf(upgradeButton.Get()), TreeRowParts::ObjectOf(watchVideoButton.Get()),
                                     TreeRowParts::ObjectOf(plantButton.Get()), maxUpgradeObj.Get()}) {
        // The null test matters when shown is null too: an unset part would otherwise compare
        // equal to it and count as the one to show.
        TreeRowParts::Show(part, part != nullptr && part == shown);
    }
    // With the upgrade button shown, the x10 button is left as it was, because CheckX10 decides
    // about it separately. This keeps an offer on screen through the redraws that coin changes
    // cause.
    if (shown == nullptr || shown != TreeRowParts::ObjectOf(upgradeButton.Get())) TreeRowParts::Show(x10Button.Get(), false);
}

void SpecialTreeViewItem::DrawPlanting() { ShowOnly(TreeRowParts::ObjectOf(watchVideoButton.Get())); }

void SpecialTreeViewItem::DrawPlantable() {
    // The badge depends on CanUnlocked alone, so a gift tree that is plantable without it raises
    // none. It is also skipped while the special tab is open, where the row can be seen already; a
    // missing Tab counts as not open.
    if (tree->CanUnlocked() && NotificationCenter::CanShowNotification()) {
        Tab* tab = Tab::instance.Get();
        const bool specialTabOpen = tab != nullptr && tab->tabState == Tab::TabState::SpecialTree;
        NotificationCenter* badges = NotificationCenter::instance.Get();
        if (!specialTabOpen && badges != nullptr) {
            badges->UpdateNotification(true, NotificationCenter::NotificationType::SpecialTreeNotification);
        }
    }
    ShowOnly(TreeRowParts::ObjectOf(plantButton.Get()));
    TreeRowParts::SetButtonSprite(plantButton.Get(), canUnlockAndPlantNewSprite);
    if (PlantButton* widget = plantButtonScript.Get()) widget->UpdateSpecialTreeUI(PlantButton::SpecialPlantState::CanUnlockSpecial, "");
    TreeRowParts::SetInteractable(plantButton.Get(), true);
}

void SpecialTreeViewItem::DrawMaxLevel() { ShowOnly(maxUpgradeObj.Get()); }

void SpecialTreeViewItem::DrawUpgradable() {
    ShowOnly(TreeRowParts::ObjectOf(upgradeButton.Get()));
    // One call both draws the price and reports whether it can be paid, so the look and the
    // clickable state come from the same answer.
    const bool affordable = TreeRowParts::ShowUpgradePrice(
        *tree, {coinIcon.Get(), upgradeText.Get(), upgradeTittleText.Get(), upgradeButton.Get(), canUpgradeSprite, cannotUpgradeSprite});
    TreeRowParts::SetInteractable(upgradeButton.Get(), affordable);
}

void SpecialTreeViewItem::DrawCardsMissing() {
    ShowOnly(TreeRowParts::ObjectOf(plantButton.Get()));
    if (PlantButton* widget = plantButtonScript.Get()) {
        widget->UpdateSpecialTreeUI(PlantButton::SpecialPlantState::NotCollectedEnoughCard, kNotYet);
    }
    TreeRowParts::SetButtonSprite(plantButton.Get(), canNotUnlockAndPlantNewSprite);
    // The plant button stays visible to carry the "Not yet" text but takes no clicks, unlike in
    // DrawPlantable.
    TreeRowParts::SetInteractable(plantButton.Get(), false);
}

void SpecialTreeViewItem::OnCoinChanged(const double& coin) {
    (void)coin;
    // The amount passed in is not used, and locked rows are skipped because they wait for cards or
    // planting, not coins.
    if (tree == nullptr || !tree->Unlocked()) return;
    UpdateUI();
    engine::Button* x10 = x10Button.Get();
    // Checked after UpdateUI, which may just have hidden the offer. Coin changes only refresh an
    // x10 offer already on screen; a new one starts from an upgrade.
    if (x10 != nullptr && x10->gameObject().activeInHierarchy()) CheckX10();
}

void SpecialTreeViewItem::CheckX10() {
    if (tree == nullptr || !tree->Unlocked() || tree->Plantting()) return;
    TreeRowParts::ShowX10(*tree, x10Button.Get(), upgradeMultiText.Get(), upgradeMultiTittle.Get());
}

// --- actions ------------------------------------------------------------------------------------------

void SpecialTreeViewItem::OnPlantButtonClick() {
    // The click itself leaves the tree unchanged: the board is resized before PlantManager
    // highlights the species, and this row redraws once the planting event arrives.
    if (tree == nullptr) return;
    if (BoardView* board = BoardView::instance.Get()) board->ResizeWhenPlantTree();
    if (PlantManager* plant = PlantManager::instance.Get()) plant->Highlight(*tree);
}

void SpecialTreeViewItem::OnUpgrade() {
    // Upgrades are held back while the grown popup is pending, and affordability is tested again
    // here instead of relying on the button's state.
    if (tree == nullptr || GameSetting::WaittingToShowGrowPopup || !tree->CanUpgrade(1, TreeRowParts::Coins())) return;
    tree->Upgrade();
    CheckX10();
}

void SpecialTreeViewItem::OnUpgradeX10() {
    if (tree == nullptr || GameSetting::WaittingToShowGrowPopup) return;
    const int affordable = tree->upgrader.GetMaxLevelsCanUpgrade(TreeRowParts::Coins());
    if (affordable < 1) return;
    // Buys as many levels as the coins allow, up to ten: 7 affordable levels give 7, and 25 give
    // 10.
    tree->UpgradeX10(std::min(affordable, 10));
    CheckX10();
}

void SpecialTreeViewItem::OnStartPlantWaitting(const std::string& key) {
    if (tree == nullptr || tree->Key() != key) return;
    // The flag must change before the redraw, since UpdateUI reads Plantting to choose the row's
    // look.
    tree->SetPlantting(true);
    UpdateUI();
}

void SpecialTreeViewItem::OnStopPlantWaitting(const std::string& key) {
    if (tree == nullptr || tree->Key() != key) return;
    tree->SetPlantting(false);
    UpdateUI();
}

void SpecialTreeViewItem::OnCollectedCard(const std::string& key) {
    // Cards only affect a locked row, so an unlocked one needs no redraw.
    if (tree == nullptr || tree->Key() != key || tree->Unlocked()) return;
    UpdateUI();
}

// --- the skip video -----------------------------------------------------------------------------------

void SpecialTreeViewItem::OnWatchVideo() {
    if (tree == nullptr) return;
    // The key is kept from the click, because the row may be bound to another species before the
    // video ends and the reward belongs to the tree that was clicked.
    videoTreeKey_ = tree->Key();
    if (BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get()) {
        ads->CheckReloadVideo(Callback<>(*this, &SpecialTreeViewItem::PlaySkipVideo), {});
    }
}

void SpecialTreeViewItem::PlaySkipVideo() {
    BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get();
    if (ads == nullptr || !ads->IsVideoReady()) return;
    ads->ShowVideo(Callback<bool>(*this, &SpecialTreeViewItem::OnSkipVideoWatched), {});
}

void SpecialTreeViewItem::OnSkipVideoWatched(const bool& watched) { isVideoCompleted = watched; }

void SpecialTreeViewItem::Update() {
    if (!isVideoCompleted) return;
    // Flag and key are both reset before the event goes out, so one watched video raises it once
    // and a listener that starts another video does not have its key wiped.
    isVideoCompleted = false;
    if (videoTreeKey_.empty()) return;
    const std::string key = std::move(videoTreeKey_);
    // A moved-from string has an unspecified value, so it is emptied explicitly for the check
    // above.
    videoTreeKey_.clear();
    EventDispacher<std::string>::Dispatch(EventName::On_Watch_Video_Completed_From_TreeView, key);
}

// --- looks and sounds -----------------------------------------------------------------------------

void SpecialTreeViewItem::PlaySoundButtonUpgrade() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButtonUpgrade();
    TreeRowParts::Vibrate(kVibrationMilliseconds);
}

void SpecialTreeViewItem::PlaySoundButtonX10() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButtonX10();
    TreeRowParts::Vibrate(kVibrationMilliseconds);
}

void SpecialTreeViewItem::PlaySoundButtonClick() {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySoundButton();
}

void SpecialTreeViewItem::HighLight() {
    engine::Image* background = thisImage.Get();
    if (background == nullptr) return;
    highlightTween_.Kill(true);  // a flash still fading ends on its own colour first
    // Read only after the earlier flash was finished; taken mid-fade, a blended colour would
    // become the row's resting colour. The highlight then holds for half a second and fades back
    // over one second.
    const engine::Color back = background->color();
    background->SetColor(hightLightColor);
    highlightTween_ = engine::UiTweens::ColorTo(*background, back, 1.0f).SetDelay(0.5f);
}

void SpecialTreeViewItem::SetColor(engine::Color colour) {
    // Stops a running flash first, as its next step would overwrite the new colour.
    highlightTween_.Kill();
    if (engine::Image* background = thisImage.Get()) background->SetColor(colour);
}
