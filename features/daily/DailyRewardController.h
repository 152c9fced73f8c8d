#pragma once
// DailyRewardController: the daily reward's scheduler. A Singleton (its first instance survives
// scene loads), so the decision to show is taken once per application run, when it starts.
//
// Rules:
// - Start: isShowDaily = false; the decision is DailyRewardTrack::Decide, or offered anyway while
//   the developer's fake-next-day switch is on and a day is left (TestNextDayForReward::IsFake,
//   logged as a warning). When offered, "canShow = True" is logged and every
//   0.5 s it tests whether the game is free: a game scene with its popup owner and the 14-day panel,
//   no popup or dim panel up, the tutorial done and no tutorial step showing. Then isShowDaily =
//   true and the panel shows, once; it keeps testing for as long as the run lasts.
// - A claim recorded after the decision (the level-up video tree) does not withdraw the waiting
//   panel: it then offers the day after the recorded one, and when no such day is left the panel
//   is not shown at all.
// - SaveDayReward records a claim (DailyRewardTrack::RecordClaim, flushed) and returns the new
//   count. It also answers the tree catalogue's gift-tree hook (TreeManager::collaborators
//   .SaveDayReward), registered from Start.
// - OpenGiftPopup(gift, x2): the panel's claim opens the gift popup 0.25 s of game time later. The
//   delay and the queued opening are hosted here, since the panel is switched off at the claim: the
//   popup waits until no other popup's panel is up, so the claim is never lost to the drop rule.
// - OpenVideoTreeGift answers the level-up popup's gift-tree video
//   (LevelUpBonusPopUp::collaborators.OpenVideoTreeGift, registered from Start) with the same queued
//   gift popup, in its video-tree form.
// - Destroyed: the singleton's instance is cleared (and that is logged).

#include "board/HookRegistration.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/daily/ItemDailyReward.h"
#include "framework/Singleton.h"

class DailyRewardManager;

class DailyRewardController : public Singleton<DailyRewardController> {
public:
    static constexpr const char* KEY_SAVE_TIME = "KEY_SAVE_TIME";
    static constexpr const char* KEY_COUNT_DAY = "KEY_COUNT_DAY";
    static constexpr float kWaitSeconds = 0.5f;
    static constexpr float kGiftPopupDelay = 0.25f;

    engine::Ref<DailyRewardManager> dailyRewardManager;  // set in the scene; else the scene's panel
    int64_t _dateOld = 0;  // local wall-clock ticks of the last claim, read at start
    bool _canShow = false;
    bool isShowDaily = false;

    int SaveDayReward();
    void OpenGiftPopup(const ItemDailyReward& gift, bool x2);
    void OpenVideoTreeGift();

    void Start() override;
    void OnDestroy() override;

protected:
    void InitInAwake() override {}

private:
    DailyRewardManager* Panel() const;
    bool GameIsFree() const;
    void QueueGiftPopup(const ItemDailyReward& gift, bool x2);
    static engine::Routine IeWaitToShow(engine::Ref<DailyRewardController> self);

    HookRegistration treeClaimHook_;
    HookRegistration videoTreeHook_;
};
