/*
 * Decides once, at start, whether a daily gift is offered, then polls until the game is free and
 * shows the panel. The panel's claim comes back through OpenGiftPopup, which waits briefly and
 * queues the gift popup on the scene's popup owner. That popup calls SaveDayReward once the gift
 * is granted, so the stored count moves on only after the grant. Two hooks let the tree catalogue
 * and the level-up popup reach the same recording and popup code.
 */
#include "features/daily/DailyRewardController.h"

#include "board/LevelUpBonusPopUp.h"
#include "board/TreeManager.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/WallTime.h"
#include "features/daily/DailyRewardManager.h"
#include "features/daily/DailyRewardPopup.h"
#include "features/daily/DailyRewardTrack.h"
#include "framework/TaskUtil.h"
#include "shell/BaseScene.h"
#include "shell/Menu.h"
#include "shell/TutorialManager.h"
#include "shell/dev/TestNextDayForReward.h"

namespace {

// Looked up afresh at each call, because this controller outlives scenes while the menu and its
// scene may change. Null means there is nowhere to queue a popup.
BaseScene* PopupOwner() {
    const Menu* menu = Menu::instance.Get();
    return menu != nullptr ? menu->baseScene.Get() : nullptr;
}

}  // namespace

void DailyRewardController::Start() {
    _canShow = false;
    isShowDaily = false;
    // Both hooks are registered before the early return below, so tree claims are still recorded
    // in a run that offers no panel.
    treeClaimHook_ = TreeManager::collaborators.SaveDayReward.Register([this] { SaveDayReward(); });
    videoTreeHook_ = LevelUpBonusPopUp::collaborators.OpenVideoTreeGift.Register([this] { OpenVideoTreeGift(); });
    const engine::Preferences& prefs = world().preferences();
    _dateOld = DailyRewardTrack::LastClaimLocalTicks(prefs).value_or(engine::kUnixEpochTicks);
    _canShow = DailyRewardTrack::Decide(prefs, world().clock());
    // The developer's fake next day, while a day is left to give.
    if (TestNextDayForReward::IsFake() && DailyRewardTrack::Offerable(DailyRewardTrack::CountDay(prefs))) {
        engine::Log::Warning("TestNextDayForReward.Instance.isFake = True");
        _canShow = true;
    }
    if (!_canShow) return;
    engine::Log::Info("canShow = True");
    StartRoutine(IeWaitToShow(*this));
}

void DailyRewardController::OnDestroy() {
    if (Instance.Is(this)) engine::Log::Info("DailyRewardController: instance cleared");
    ClearInstance();
}

int DailyRewardController::SaveDayReward() {
    engine::Log::Info(gameObject().name() + "\nSaveDayReward");
    return DailyRewardTrack::RecordClaim(world().preferences(), world().clock());
}

// The scene's own reference wins; when it does not resolve, the panel that last registitself in
// Awake is used.
DailyRewardManager* DailyRewardController::Panel() const {
    if (DailyRewardManager* set = dailyRewardManager.Get()) return set;
    return DailyRewardManager::instance.Get();
}

// A missing scene, tutorial or panel counts as busy, so the wait loop simply tries again.
bool DailyRewardController::GameIsFree() const {
    const BaseScene* scene = PopupOwner();
    const TutorialManager* tutorial = TutorialManager::instance.Get();
    if (scene == nullptr || tutorial == nullptr || Panel() == nullptr) return false;
    return scene->currentPopups.empty() && scene->currentPanels.empty() && tutorial->TutorialDone() && !tutorial->TutorialShow();
}

engine::Routine DailyRewardController::IeWaitToShow(engine::Ref<DailyRewardController> self) {
    while (true) {
        co_await engine::WaitForSeconds(kWaitSeconds);
        DailyRewardController* controller = self.Get();
        // The controller may be gone after a wait, so the reference is resolved again before each
        // use.
        if (controller == nullptr) co_return;
        if (!controller->GameIsFree()) continue;
        // A claim recorded since the decision may have used up the last day.
        if (!DailyRewardTrack::Offerable(DailyRewardTrack::CountDay(controller->world().preferences()))) {
            engine::Log::Warning("DailyRewardController: no day left to offer; the panel is not shown");
            co_return;
        }
        controller->isShowDaily = true;
        controller->Panel()->Show();
        co_return;
    }
}

void DailyRewardController::OpenGiftPopup(const ItemDailyReward& gift, bool x2) {
    // The gift is captured by value, since the caller passes a reference into the panel's list and
    // the callback runs later.
    TaskUtil::Schedule(*this, Callback<>(*this, [this, gift, x2] { QueueGiftPopup(gift, x2); }), kGiftPopupDelay);
}

void DailyRewardController::QueueGiftPopup(const ItemDailyReward& gift, bool x2) {
    BaseScene* scene = PopupOwner();
    if (scene == nullptr) {
        engine::Log::Error("DailyRewardController: no popup owner; the daily gift is offered again at the next run");
        return;
    }
    scene->QueuePopup<DailyRewardPopup>(*this, DailyRewardPopup::kPath,
                                        Callback<DailyRewardPopup&>(*this, [gift, x2](DailyRewardPopup& popup) { popup.OnOpen(gift, x2); }));
}

void DailyRewardController::OpenVideoTreeGift() {
    BaseScene* scene = PopupOwner();
    if (scene == nullptr) {
        engine::Log::Error("DailyRewardController: no popup owner; the video tree gift is not shown");
        return;
    }
    scene->QueuePopup<DailyRewardPopup>(*this, DailyRewardPopup::kPath,
                                        Callback<DailyRewardPopup&>(*this, [](DailyRewardPopup& popup) { popup.OnOpenByReceivedTreeWithVideo(); }));
}
