/*
 * Draws one board row and runs the two ways to open it, by coins or by rewarded videos. Init binds
 * the row and its slots, and from then on UpdateUI redraws the lock from the model on level and
 * coin events. A coin purchase runs in two steps, OnUnlockedButtonClick starting the lock
 * animation and FinishUnlock buying the row after it. A video goes from the button through the ad
 * callbacks to a flag that Update picks up. The highlight calls are passed on to the slot views.
 */
#include "board/BoardItemView.h"

#include <algorithm>

#include "ads/AdsGameManager.h"
#include "ads/FirebaseEventName.h"
#include "ads/MyFirebase.h"
#include "board/BoardItemSlotView.h"
#include "board/BoardManager.h"
#include "board/BoardView.h"
#include "board/LevelManager.h"
#include "board/PlantChoiceHooks.h"
#include "board/PlantTreeView.h"
#include "board/Seam.h"
#include "board/TreeMoverHooks.h"
#include "board/UIOptimizeHolder.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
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
#include "framework/TaskUtil.h"

void BoardItemView::Start() {
    EventDispacher<int>::AddListener(EventName::On_Level_Changed, Callback<int>(*this, &BoardItemView::OnLevelChanged));
    EventDispacher<double>::AddListener(EventName::On_Coin_Changed, Callback<double>(*this, &BoardItemView::OnCoinChanged));
    // UnLocked is also false while no row is bound, so a view started before Init gets the idle
    // animation too.
    if (!UnLocked()) {
        engine::Ref<engine::SkeletonAnimation> lock = lockObjectAnim;
        const std::string idle = idleLockAnim;
        // The random delay of 0 to 1 second keeps the locks of several rows from moving in step.
        // The lambda holds a Ref and resolves it when it runs, since the lock may be gone by then.
        TaskUtil::Schedule(*this, Callback<>(*this, [lock, idle] {
                               if (engine::SkeletonAnimation* live = lock.Get(); live && live->IsInitialized()) {
                                   live->SetAnimation(0, idle, true);
                               }
                           }),
                           engine::Random::Range(0.0f, 1.0f));
    }
}

void BoardItemView::OnDestroy() {
    EventDispacher<int>::RemoveListener(EventName::On_Level_Changed, Callback<int>(*this, &BoardItemView::OnLevelChanged));
    EventDispacher<double>::RemoveListener(EventName::On_Coin_Changed,
                                           Callback<double>(*this, &BoardItemView::OnCoinChanged));
}

void BoardItemView::OnLevelChanged(const int&) { UpdateUI(); }

void BoardItemView::OnCoinChanged(const double&) {
    // A coin change can also switch the glow on or off, which a level change alone does not do
    // here.
    UpdateUI();
    CheckShowUnlockAnim();
}

void BoardItemView::Init(BoardItem* item) {
    boardItem = item;
    if (item == nullptr) {
        engine::Log::Error("BoardItem null");
        return;
    }
    // Both texts are built before UpdateUI runs, because LockText returns a reference to one of
    // them. A gate of 5 gives "Unlock\nat\nlevel 5".
    priceText_ = "Unlock\nwith\n" + StringExtension::ToCurrency(item->UnlockedCost());
    gateText_ = "Unlock\nat\nlevel " + std::to_string(item->LevelUnlocked());
    for (size_t i = 0; i < itemSlotsView.size(); ++i) {
        BoardItemSlotView* slotView = itemSlotsView[i].Get();
        if (slotView == nullptr) continue;
        // The tree view learns its row before Init binds the slot, so the row is already known
        // when the tree data arrives.
        if (PlantTreeView* tree = slotView->plantTreeView.Get()) tree->rowView = *this;
        // The position in the list is the slot key: the view at position 2 is bound to slot "2".
        // The order of itemSlotsView therefore decides which tree appears where.
        slotView->Init(item->GetSharedSlot(std::to_string(i)));
    }
    if (engine::Image* ground = groundImage.Get()) {
        // Row 0 gets the ground2 look, row 1 the ground3 look, row 2 ground2 again.
        const bool even = item->Index() % 2 == 0;
        ground->SetSprite(even ? ground2Sprite : ground3Sprite);
        ground->SetColor(even ? ground2Color : ground3Color);
    }
    UpdateUI();
}

// Needs a bound row; UpdateUI checks that before calling. The three conditions are joined before
// the choice is made, so one is enough for the price. With gate 10 and level 7, a row that cannot
// unlock shows the gate text, unless its videos are done and the config still allows unlocking by
// video.
const std::string& BoardItemView::LockText() const {
    const int gate = boardItem->LevelUnlocked();
    const int level = LevelManager::Instance().CurrentLevel().Index();
    const bool lifted = boardItem->dontShowUnlockVideoButton && GameConfigManager::Config().unlockBoardWithVideo;
    return boardItem->CanUnlock() || level >= gate || lifted ? priceText_ : gateText_;
}

void BoardItemView::UpdateUI() {
    if (boardItem == nullptr) return;
    engine::Text* text = requireLevelText.Get();
    engine::GameObject* coinButton = unlockedButton ? &unlockedButton->gameObject() : nullptr;
    engine::GameObject* videoButton = unlockVideoButton.Get();
    // An open row hides the whole lock display and returns early, so the button and text rules
    // below deal with locked rows only.
    if (boardItem->UnLocked()) {
        if (engine::GameObject* lock = lockObject.Get()) lock->SetActive(false);
        if (text != nullptr) text->gameObject().SetActive(false);
        if (coinButton != nullptr) coinButton->SetActive(false);
        if (videoButton != nullptr) videoButton->SetActive(false);
        return;
    }
    if (boardItem->CanUnlock()) {
        if (videoButton != nullptr) videoButton->SetActive(false);
        if (coinButton != nullptr) coinButton->SetActive(true);
    } else {
        if (coinButton != nullptr) coinButton->SetActive(false);
        if (boardItem->CanShowUnlockWithVideoUI()) {
            ActiveWatchVideoToUnlockBoard();
        } else if (videoButton != nullptr) {
            videoButton->SetActive(false);
        }
    }
    if (text == nullptr) return;
    const std::string& wanted = LockText();
    // Coin events can come often, so the text is compared with the last one written and set again
    // only when it differs.
    if (wanted != currentCostText) {
        text->SetText(wanted);
        currentCostText = wanted;
    }
    if (!text->gameObject().activeSelf()) text->gameObject().SetActive(true);
}

// Fills in the video offer from the count kept in the wallet, so that count is shared by the rows
// and not held per row. Expects a bound row.
void BoardItemView::ActiveWatchVideoToUnlockBoard() {
    if (engine::GameObject* videoButton = unlockVideoButton.Get()) videoButton->SetActive(true);
    GameController* wallet = GameController::instance.Get();
    const int count = wallet != nullptr ? wallet->BoardUnlockVideoCount() : 0;
    const int required = boardItem->UnlockVideoCountRequire();
    if (engine::Text* text = unlockWithVideoText.Get()) {
        text->SetText(std::to_string(count) + "/" + std::to_string(required));
    }
    if (engine::Image* fill = unlockWithVideoProgressImage.Get()) {
        // Two videos of five fill 0.4 of the bar. A requirement of 0 counts as complete, which
        // avoids dividing by zero, and the clamp below keeps a count above the requirement at 1.
        const float share = required > 0 ? static_cast<float>(count) / static_cast<float>(required) : 1.0f;
        fill->SetFillAmount(std::clamp(share, 0.0f, 1.0f));
    }
}

// Switches text colour, panel, glow and animator together and records the result in
// lockedObjectAnimRunning, which CheckShowUnlockAnim relies on to know the look now shown.
void BoardItemView::ShowLockLook(bool unlockable) {
    if (engine::Text* text = requireLevelText.Get()) text->SetColor(unlockable ? canUnlockedColor : canNotUnlockedColor);
    if (engine::Image* panel = lockPanelImage.Get()) panel->SetSprite(unlockable ? canUnlockSprite : canNotUnlockSprite);
    if (engine::GameObject* glow = lockGradientLightObj.Get()) glow->SetActive(unlockable);
    if (engine::AnimatorFlags* flags = lockObjectAnimator.Get()) flags->SetBool("UnlockAnim", unlockable);
    lockedObjectAnimRunning = unlockable;
}

void BoardItemView::CheckShowUnlockAnim() {
    if (boardItem == nullptr) return;
    BoardView* board = BoardView::instance.Get();
    const bool can = board != nullptr && board->CanUnlock(*this);
    // Acts only when the look has to change: on when the row becomes unlockable, off when it opens
    // or stops being so. Repeated coin events in the same state leave the running animation alone.
    if (!boardItem->UnLocked() && can && !lockedObjectAnimRunning) {
        ShowLockLook(true);
    } else if (lockedObjectAnimRunning && (boardItem->UnLocked() || !can)) {
        ShowLockLook(false);
    }
}

void BoardItemView::OnUnlockedButtonClick() {
    BoardView* board = BoardView::instance.Get();
    if (board == nullptr || !board->CanUnlock(*this) || !_isClick) return;
    if (TreeMoverHooks* mover = Seam<TreeMoverHooks>::Get(); mover && mover->IsMoveMode()) return;
    // Cleared before the wait begins, so a second tap while the lock opens does nothing.
    // FinishUnlock sets it again only if the purchase falls through.
    _isClick = false;
    if (engine::Image* panel = lockPanelImage.Get()) panel->gameObject().SetActive(false);
    if (engine::GameObject* glow = lockGradientLightObj.Get()) glow->SetActive(false);
    // Stays 0 when there is no ready lock animation, and the purchase is then scheduled without a
    // wait.
    float openSeconds = 0.0f;
    if (engine::SkeletonAnimation* lock = lockObjectAnim.Get(); lock && lock->IsInitialized()) {
        lock->SetAnimation(0, activeLockAnim, false);
        openSeconds = lock->AnimationDuration(activeLockAnim);
    }
    TaskUtil::Schedule(*this, Callback<>(*this, &BoardItemView::FinishUnlock), openSeconds);
    // Ends whichever highlighting mode is on, so no slot stays on offer while the row opens.
    if (PlantChoiceHooks* choice = Seam<PlantChoiceHooks>::Get()) {
        if (choice->IsHighlighting()) {
            choice->Normal();
        } else if (choice->IsHighlightPlace()) {
            choice->NormalPlace();
        }
    }
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayUnlockBoard();
}

void BoardItemView::FinishUnlock() {
    BoardView* board = BoardView::instance.Get();
    // Coins spent while the lock opened: the row is not bought below its price.
    if (board == nullptr || !board->CanUnlock(*this)) {
        _isClick = true;
        if (engine::Image* panel = lockPanelImage.Get()) panel->gameObject().SetActive(true);
        // The tap switched the glow object off. With this flag down, the row can get the full
        // unlockable look again once it is affordable.
        lockedObjectAnimRunning = false;
        if (engine::SkeletonAnimation* lock = lockObjectAnim.Get(); lock && lock->IsInitialized()) {
            lock->SetAnimation(0, idleLockAnim, true);
        }
        UpdateUI();
        CheckShowUnlockAnim();
        return;
    }
    if (engine::GameObject* lock = lockObject.Get()) lock->SetActive(false);
    boardItem->UnlockedItem();
    // Opening this row can make the next one unlockable, so the whole board is checked and not
    // just this row.
    if (BoardView* live = BoardView::instance.Get()) live->CheckShowUnlockAnim();
}

void BoardItemView::OnWatchVideoUnlockButtonClick() {
    BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get();
    if (ads == nullptr) {
        engine::Log::Info("BoardItemView: no ad manager, the unlock video is not offered");
        return;
    }
    if (!GameSetting::IsAllowClickButton) return;
    // The flag is shared by the whole game, so every way out of the video flow has to set it
    // again: a failed reload, a video that is not ready, and both callbacks of ShowVideo.
    GameSetting::IsAllowClickButton = false;
    ads->CheckReloadVideo(Callback<>(*this, &BoardItemView::PlayUnlockVideo), Callback<>(*this, &BoardItemView::AllowClicks));
}

void BoardItemView::PlayUnlockVideo() {
    // The reload takes an unknown time, so the manager is fetched again and asked whether a video
    // is really ready.
    BaseCorvane::AdsGameManager* ads = BaseCorvane::AdsGameManager::Instance.Get();
    if (ads == nullptr || !ads->IsVideoReady()) {
        AllowClicks();
        return;
    }
    ads->ShowVideo(Callback<bool>(*this, &BoardItemView::OnUnlockVideoWatched), Callback<>(*this, &BoardItemView::AllowClicks));
}

// The ad callback changes no board state itself. It leaves a flag for Update, and a video without
// reward just gives the clicks back.
void BoardItemView::OnUnlockVideoWatched(bool rewarded) {
    if (rewarded) isVideoUnlockBoardCompleted = true;
    GameSetting::IsAllowClickButton = true;
}

void BoardItemView::AllowClicks() { GameSetting::IsAllowClickButton = true; }

void BoardItemView::Update() {
    if (!isVideoUnlockBoardCompleted) return;
    OnWatchVideoUnlockCompleted();
}

void BoardItemView::OnWatchVideoUnlockCompleted() {
    // Lowered first, so one reward is counted once even when the method returns early below.
    isVideoUnlockBoardCompleted = false;
    GameSetting::IsAllowClickButton = true;
    GameController* wallet = GameController::instance.Get();
    if (wallet == nullptr || boardItem == nullptr) return;
    // With 3 required and 2 stored, this video makes 3: the gate is lifted and the shared count
    // goes back to 0 for the next row on offer. With 1 stored it becomes 2 and the offer stays.
    const int count = wallet->BoardUnlockVideoCount() + 1;
    wallet->SetBoardUnlockVideoCount(count);
    if (count >= boardItem->UnlockVideoCountRequire()) {
        if (engine::GameObject* videoButton = unlockVideoButton.Get()) videoButton->SetActive(false);
        wallet->SetBoardUnlockVideoCount(0);
        // Set before UpdateLastUnlockIndex scans the rows, so the offer can move past this one,
        // and before UpdateUI, so LockText can switch to the price.
        boardItem->dontShowUnlockVideoButton = true;
        if (BoardManager* board = BoardManager::Instance()) board->UpdateLastUnlockIndex();
    }
    UpdateUI();
    if (MyFirebase* analytics = MyFirebase::Instance.Get()) {
        analytics->SendLogEvent(std::string(FirebaseEventName::WATCH_VIDEO_OPEN_BOARD));
    }
}

// Missing slot views are skipped, so a row without any views counts as full.
bool BoardItemView::IsFullSlot() const {
    for (const auto& slotView : itemSlotsView) {
        if (const BoardItemSlotView* view = slotView.Get(); view && view->IsLock()) return false;
    }
    return true;
}

void BoardItemView::HighLight() {
    for (const auto& slotView : itemSlotsView) {
        if (BoardItemSlotView* view = slotView.Get(); view && view->IsLock()) view->HighLight();
    }
}

// Reaches the slots that are empty now. One filled since HighLight is passed over and has to hide
// its own button, as PlantNewTree does.
void BoardItemView::Normal() {
    for (const auto& slotView : itemSlotsView) {
        if (BoardItemSlotView* view = slotView.Get(); view && view->IsLock()) view->Normal();
    }
}

// Unlike HighLight, this goes to occupied slots as well, because a boxed tree may replace a
// planted one. Each slot view decides for itself whether to accept.
void BoardItemView::HighLightPlace() {
    for (const auto& slotView : itemSlotsView) {
        if (BoardItemSlotView* view = slotView.Get()) view->HighLightPlace();
    }
}

void BoardItemView::NormalPlace() {
    for (const auto& slotView : itemSlotsView) {
        if (BoardItemSlotView* view = slotView.Get()) view->NormalPlace();
    }
}

// Rebuilds the holder's groups from the current tree views. Slots without a tree view add no
// group, so a position in the list need not equal the slot index.
void BoardItemView::ApplyNewOptimizeUIGroupItem() {
    UIOptimizeHolder* holder = uiOptimizeHolder.Get();
    if (holder == nullptr) return;
    std::vector<UIOptimizeContainerGroup> groups;
    for (const auto& slotView : itemSlotsView) {
        BoardItemSlotView* view = slotView.Get();
        PlantTreeView* tree = view != nullptr ? view->plantTreeView.Get() : nullptr;
        if (tree == nullptr) continue;
        groups.push_back({engine::Ref<engine::GameObject>(tree->AvatarObj()), engine::Ref<PlantTreeView>(*tree)});
    }
    holder->ChangedContainerGroupItem(std::move(groups));
}

bool BoardItemView::RemoveOptimizeUIGroupItem(const PlantTreeView& view) {
    UIOptimizeHolder* holder = uiOptimizeHolder.Get();
    if (holder == nullptr) return false;
    auto& groups = holder->containerGroup;
    // Matches by identity of the view object, not by the tree it shows. Returns false when there
    // is no holder or no such group.
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [&view](const UIOptimizeContainerGroup& group) { return group.plantTreeView.Is(&view); });
    if (found == groups.end()) return false;
    groups.erase(found);
    return true;
}
