/*
 * Keeps a handle to the bug and a timer for each planted-tree view it has met, and moves the tree
 * between the two. Timer expiry or an upgrade verdict sets the tree's bug flag and calls SpawnBug,
 * which drops the timer; enough taps or Anti Bug lead to KillBug, which clears the flag and starts
 * a fresh timer. Binding and boxing attach and release this state around a tree's stay in a view.
 * Delayed work captures handles and looks things up again when it runs, because the view, its tree
 * or the bug may have changed by then.
 */
#include "board/TreeBugs.h"

#include <algorithm>

#include "ads/FirebaseEventName.h"
#include "ads/MyFirebase.h"
#include "board/BoardView.h"
#include "board/Bug.h"
#include "board/EffectPool.h"
#include "board/PlantTree.h"
#include "board/PlantTreeView.h"
#include "board/Seam.h"
#include "board/Tree.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/random/RandomSource.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameConfigManager.h"
#include "framework/GameSetting.h"
#include "framework/ObjectPoolManager.h"
#include "framework/TaskUtil.h"
#include "framework/Timer.h"
#include "shell/Tab.h"
#include "shell/TutorialManager.h"

namespace {

TutorialManager* Tutorial() { return TutorialManager::instance.Get(); }

// The bug tutorial may still be shown (whatever is current, even before the tutorial is done).
bool BugTutorialCanShow() {
    TutorialManager* tutorial = Tutorial();
    return tutorial != nullptr && tutorial->CanActivate(TutorialType::BugTutorial, true, true);
}

bool AnyStepOnScreen() {
    TutorialManager* tutorial = Tutorial();
    return tutorial != nullptr && tutorial->TutorialShow() && tutorial->CurrentTutorialType() != TutorialType::None &&
           !tutorial->TutorialDone();
}

// A missing manager counts as done, so timer expiry can still settle a bug where no tutorial
// exists.
bool TutorialDone() {
    TutorialManager* tutorial = Tutorial();
    return tutorial == nullptr || tutorial->TutorialDone();
}

int TotalTapRemoveBug() {
    GameConfigManager* config = GameConfigManager::Instance();
    return config != nullptr ? config->TotalTapRemoveBug() : GameConfigManager::Config().totalTapRemoveBug;
}

float TimeToDiedBugByAntibug() {
    GameConfigManager* config = GameConfigManager::Instance();
    return config != nullptr ? config->TimeToDiedBugByAntibug() : GameConfigManager::Config().timeToDiedBugByAntibug;
}

// Stricter than LiveBug, which does not look at animState: a dying bug still linked to its view
// passes LiveBug but fails here, so it does not block a new spawn.
bool Alive(const Bug* bug) { return bug != nullptr && bug->animState != Bug::BugAnimState::Died; }

}  // namespace

// --- lifecycle ---------------------------------------------------------------------------------------

void TreeBugs::Awake() {
    Seam<TreeBugHooks>::Register(*this);
    EventDispacher<TreeBug>::AddListener(EventName::On_Invoke_Bug, Callback<TreeBug>(*this, &TreeBugs::OnInvokeBug));
}

void TreeBugs::OnDestroy() {
    EventDispacher<TreeBug>::RemoveListener(EventName::On_Invoke_Bug, Callback<TreeBug>(*this, &TreeBugs::OnInvokeBug));
    Seam<TreeBugHooks>::Unregister(*this);
}

// Species "Oak" at generation 3 gives "Bug_Timer_KeyOak3". Timers are stored under this text, so a
// changed format would no longer find them. Callers treat an empty key as no tree to time.
std::string TreeBugs::TimerKey(const PlantTreeView& view) {
    const PlantTree* tree = view.PlantedTree();
    if (tree == nullptr || tree->tree == nullptr) return {};
    return std::string(Bug_Timer_Key) + tree->tree->Key() + std::to_string(tree->seed);
}

// Finds or creates the view's entry after pruning those whose view is gone. The reference points
// into entries_, so a later call that adds or erases can invalidate it; KillBug finishes with its
// own before calling InitBugTimer.
TreeBugs::Entry& TreeBugs::EntryOf(PlantTreeView& view) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.view.Get() == nullptr; });
    for (Entry& entry : entries_) {
        if (entry.view.Is(&view)) return entry;
    }
    entries_.push_back({engine::Ref<PlantTreeView>(view), {}, {}});
    return entries_.back();
}

const TreeBugs::Entry* TreeBugs::FindEntry(const PlantTreeView& view) const {
    for (const Entry& entry : entries_) {
        if (entry.view.Is(&view)) return &entry;
    }
    return nullptr;
}

Bug* TreeBugs::LiveBug(const PlantTreeView& view) const {
    const Entry* entry = FindEntry(view);
    if (entry == nullptr) return nullptr;
    Bug* bug = entry->bug.Get();
    // A bug that went back to the pool (or to another tree) is no longer this tree's.
    return bug != nullptr && bug->plantTreeView.Is(&view) ? bug : nullptr;
}

Timer* TreeBugs::BugTimer(const PlantTreeView& view) const {
    const Entry* entry = FindEntry(view);
    return entry != nullptr && entry->timer && entry->timer->isActive ? entry->timer.get() : nullptr;
}

bool TreeBugs::HasLiveBug(const PlantTreeView& view) const { return LiveBug(view) != nullptr; }

// --- timers ------------------------------------------------------------------------------------------

void TreeBugs::DropTimer(Entry& entry) {
    // Invalidate also deletes the stored keys, whereas Detach in Bound leaves them for the tree's
    // next bind.
    if (entry.timer) entry.timer->Invalidate();
    entry.timer.reset();
}

// Needed after each Timer::Create, since the listener belongs to that one timer object. The
// captured handles keep nothing alive: if either side is gone at expiry, nothing happens.
void TreeBugs::WatchTimer(PlantTreeView& view, Entry& entry) {
    engine::Ref<TreeBugs> self(*this);
    engine::Ref<PlantTreeView> target(view);
    entry.timer->OnComplete += Callback<>(view, [self, target] {
        TreeBugs* bugs = self.Get();
        PlantTreeView* live = target.Get();
        if (bugs != nullptr && live != nullptr) bugs->OnBugTimerCompleted(*live);
    });
}

void TreeBugs::InitBugTimer(PlantTreeView& view) {
    const std::string key = TimerKey(view);
    if (key.empty()) return;
    Entry& entry = EntryOf(view);
    // The old timer goes before the new one is created: both usually share one key, and
    // invalidating later would delete the new timer's stored keys.
    DropTimer(entry);
    entry.timer = Timer::Create(view, key, true);
    WatchTimer(view, entry);
    GameConfigManager* config = GameConfigManager::Instance();
    const int seconds = config != nullptr ? config->BugTimerRemaining() : GameConfigManager::Config().bugTimerRemaining;
    // Widening before the multiplication keeps a long delay in ticks from overflowing an int.
    entry.timer->ScheduleTimer(static_cast<int64_t>(seconds) * engine::kTicksPerSecond);
}

void TreeBugs::Bound(PlantTreeView& view) {
    Entry& entry = EntryOf(view);
    // The timer of the tree this view showed before goes on in the store (that tree is elsewhere now).
    if (entry.timer) entry.timer->Detach();
    entry.timer.reset();
    // Only the handle is forgotten; the bug object itself is not killed here.
    entry.bug.Reset();
    const std::string key = TimerKey(view);
    if (key.empty()) return;
    entry.timer = Timer::Create(view, key);
    WatchTimer(view, entry);
    if (!view.PlantedTree()->bug) return;
    engine::Ref<TreeBugs> self(*this);
    engine::Ref<PlantTreeView> target(view);
    // This raw pointer is compared with the view's current tree before it is read, so a tree
    // replaced during the delay is not dereferenced.
    const PlantTree* boundTree = view.PlantedTree();
    TaskUtil::Schedule(view, Callback<>([self, target, boundTree] {
                           TreeBugs* bugs = self.Get();
                           PlantTreeView* live = target.Get();
                           if (bugs == nullptr || live == nullptr || live->PlantedTree() != boundTree) return;
                           // During the delay Anti Bug may have started, the flag may have been
                           // cleared, or another path may have spawned the bug already.
                           if (GameSetting::antiBugActive || !boundTree->bug || bugs->HasLiveBug(*live)) return;
                           bugs->SpawnBug(*live);
                       }),
                       kStoredBugDelay);
}

// --- verdicts and timer expiry -----------------------------------------------------------------------

void TreeBugs::OnInvokeBug(const TreeBug& verdict) {
    for (PlantTreeView* view : world().FindObjectsOfType<PlantTreeView>(true)) OnBugChanged(*view, verdict);
}

void TreeBugs::OnBugChanged(PlantTreeView& view, const TreeBug& verdict) {
    PlantTree* tree = view.PlantedTree();
    if (!view.HoldsSpecies() || tree == nullptr || tree->tree == nullptr) return;
    if (tree->tree->Key() != verdict.key || tree->seed != verdict.seed) return;
    if (verdict.bug && !GameSetting::antiBugActive) {
        tree->AddBug(true);
        if (!Alive(LiveBug(view))) SpawnBug(view);
        return;
    }
    // Also reached by a bug verdict that Anti Bug refuses. Restarting the timer does not clear a
    // flag the tree already carries.
    InitBugTimer(view);
}

void TreeBugs::OnBugTimerCompleted(PlantTreeView& view) {
    PlantTree* tree = view.PlantedTree();
    if (tree == nullptr) return;
    GameConfigManager* config = GameConfigManager::Instance();
    const int percent = config != nullptr ? config->PercentTreeHasBug() : GameConfigManager::Config().percentTreeHasBug;
    // With percent 30, rolls 0 to 29 hit and 30 to 99 miss; 0 can't hit and 100 can't miss. The
    // roll is the left operand, so a number is drawn even when the tutorial blocks the hit.
    const bool hit = Bug::Random().Range(0, 100) < percent && !BugTutorialCanShow();
    // Logs the roll before the remaining conditions, so "True" does not prove that a bug settled.
    engine::Log::Info(std::string("Bug Time Completed ") + (hit ? "True" : "False"));
    if (hit && !GameSetting::antiBugActive && !tree->bug && !AnyStepOnScreen() && TutorialDone()) {
        tree->AddBug(true);
        SpawnBug(view);
        return;
    }
    // A miss or a refused hit must start the timer again, or this tree would get no further roll
    // from it.
    InitBugTimer(view);
}

// --- spawning and removal ----------------------------------------------------------------------------

void TreeBugs::SpawnBug(PlantTreeView& view) {
    // Does not touch the tree's flag: OnBugChanged and OnBugTimerCompleted set it first, while
    // Bound and DeActivateAntiBug require it. Tapped ignores hits on an unflagged tree.
    engine::Log::Info("Spawn Bug");
    Entry& entry = EntryOf(view);
    engine::GameObject* spawned =
        EffectPool::SpawnUnder(Bug::kPoolName, &ObjectPoolManager::bugPrefab, {0.0f, 0.0f, 0.0f}, view.transform());
    if (Bug* bug = spawned != nullptr ? spawned->GetComponent<Bug>() : nullptr) {
        spawned->transform().SetLocalRotation(0.0f);
        entry.bug = *bug;
        bug->Init(view);
    }
    StartBugTutorial(view);
    // No timer runs beside the new bug; KillBug starts the next one.
    DropTimer(entry);
}

void TreeBugs::StartBugTutorial(PlantTreeView& view) {
    TutorialManager* tutorial = Tutorial();
    // Only from a quiet tutorial: a current step is never overwritten, and the step starts once.
    if (tutorial == nullptr || !BugTutorialCanShow() || tutorial->CurrentTutorialType() != TutorialType::None) return;
    // Claimed before the waits below, so a second bug spawning meanwhile finds a current step and
    // does not start the sequence again.
    tutorial->SetCurrentTutorialType(TutorialType::BugTutorial);
    tutorial->SetTreeButtonShow(false);
    tutorial->SetPowerUpButtonShow(false);
    tutorial->SetSpinButtonShow(false);
    tutorial->SetSpecialButtonShow(false);
    tutorial->SetTopBannerButtonShow(false);
    EventDispacher<>::Dispatch(EventName::On_Button_Show);
    engine::Ref<PlantTreeView> target(view);
    Tab* tab = Tab::instance.Get();
    if (tab != nullptr && tab->tabState != Tab::TabState::Hide) {
        // The bar closes first; a bar that refuses (sliding, wheel spinning) gets the hidden-bar timing.
        if (tab->Close(Callback<>([target] { FocusForTutorial(target, 0.5f); }))) return;
    }
    FocusForTutorial(target, 2.0f);
}

// Both waits run on the tutorial manager and look up the view and board again at each stage. A
// view without a row skips the scroll but still goes on to the second stage.
void TreeBugs::FocusForTutorial(engine::Ref<PlantTreeView> target, float delay) {
    TutorialManager* tutorial = Tutorial();
    if (tutorial == nullptr) return;
    TaskUtil::Schedule(*tutorial, Callback<>([target] {
                           PlantTreeView* live = target.Get();
                           BoardView* board = BoardView::instance.Get();
                           TutorialManager* manager = Tutorial();
                           if (live == nullptr || board == nullptr || manager == nullptr) return;
                           if (BoardItemView* row = live->rowView.Get()) board->MoveToItemForTutorial(*row);
                           TaskUtil::Schedule(*manager, Callback<>([target] {
                                                  PlantTreeView* tree = target.Get();
                                                  BoardView* again = BoardView::instance.Get();
                                                  TutorialManager* steps = Tutorial();
                                                  if (tree == nullptr || again == nullptr || steps == nullptr) return;
                                                  // The slot is recorded before Activate, so the board
                                                  // already knows the tree when the step starts.
                                                  if (tree->slot) again->SetSlotWithBugForTutorial(*tree->slot, *tree);
                                                  steps->Activate(TutorialType::BugTutorial);
                                              }),
                                              0.5f);
                       }),
                       delay);
}

void TreeBugs::KillBug(PlantTreeView& view) {
    Entry& entry = EntryOf(view);
    if (PlantTree* tree = view.PlantedTree()) tree->RemoveBug();
    engine::Vector3 point{};
    if (engine::Transform* anchor = view.bugDiedPos.Get()) point = anchor->localPosition();
    // Must come before the reset below, because LiveBug finds the bug through entry.bug. Without
    // an anchor the point stays (0, 0, 0), the same as the spawn position.
    if (Bug* bug = LiveBug(view)) bug->Died(point);
    entry.bug.Reset();
    view.totalTapForBug = 0;
    InitBugTimer(view);
}

// A linked bug takes the tap even when it does not count, for instance while not Flying, so true
// does not mean a hit.
bool TreeBugs::Tapped(PlantTreeView& view) {
    PlantTree* tree = view.PlantedTree();
    Bug* bug = LiveBug(view);
    if (tree == nullptr || bug == nullptr) return false;
    if (tree->bug && bug->animState == Bug::BugAnimState::Flying) {
        ++view.totalTapForBug;
        bug->Hit();
    }
    // With a total of 3, the first two taps only hit; the third hits and then kills the bug within
    // the same call.
    if (view.totalTapForBug == TotalTapRemoveBug() && !GameSetting::antiBugActive) {
        TutorialManager* tutorial = Tutorial();
        // Only a bug step that is on screen moves on; one still waiting to start is left alone. The
        // step usually shows after the guided run is done, so "on screen" does not ask for an
        // unfinished tutorial.
        if (tutorial != nullptr && tutorial->IsShowing(TutorialType::BugTutorial)) {
            if (TutorialStep* step = tutorial->CurrentTutorialStep()) step->NextStep();
        }
        if (MyFirebase* firebase = MyFirebase::Instance.Get()) firebase->SendLogEvent(std::string(FirebaseEventName::TAP_BUG));
        KillBug(view);
    }
    return true;
}

// Unlike KillBug, this does not call RemoveBug or start a timer. If the flag is still set when the
// tree is bound again, Bound spawns a bug for it.
void TreeBugs::Boxed(PlantTreeView& view) {
    Entry& entry = EntryOf(view);
    if (Bug* bug = LiveBug(view)) {
        bug->DiedWhenMoveTreeToBox();
    } else {
        DropTimer(entry);
    }
    // The tree left this view: its stored timer stays for when it is placed again.
    if (entry.timer) entry.timer->Detach();
    entry.timer.reset();
    entry.bug.Reset();
    view.totalTapForBug = 0;
}

// --- Anti Bug ----------------------------------------------------------------------------------------

void TreeBugs::ActivateAntiBug(PlantTreeView& view) {
    PlantTree* tree = view.PlantedTree();
    Bug* bug = LiveBug(view);
    if (!view.HoldsSpecies() || tree == nullptr || !tree->bug || !Alive(bug)) return;
    engine::Ref<TreeBugs> self(*this);
    engine::Ref<PlantTreeView> target(view);
    engine::Ref<Bug> doomed(*bug);
    TaskUtil::Schedule(view, Callback<>([self, target, doomed] {
                           TreeBugs* bugs = self.Get();
                           PlantTreeView* live = target.Get();
                           if (bugs == nullptr || live == nullptr) return;
                           Bug* current = bugs->LiveBug(*live);
                           // A bug tapped away during the delay, or replaced by another, is left
                           // alone: only the one present when Anti Bug began is killed.
                           if (current == nullptr || !doomed.Is(current)) return;
                           // The bug step's own bug killed by Anti Bug moves the step on as the taps
                           // would: the screen is not left dimmed over a bug that is gone.
                           TutorialManager* tutorial = Tutorial();
                           if (live->bugTutorialShowByThis && tutorial != nullptr &&
                               tutorial->IsShowing(TutorialType::BugTutorial)) {
                               if (TutorialStep* step = tutorial->CurrentTutorialStep()) step->NextStep();
                           }
                           // The fresh timer this starts also runs under Anti Bug; an expiry
                           // meanwhile is refused in OnBugTimerCompleted and starts it again.
                           bugs->KillBug(*live);
                       }),
                       TimeToDiedBugByAntibug());
}

// Covers trees whose stored bug Bound held back while Anti Bug was active. A dying bug does not
// count as present.
void TreeBugs::DeActivateAntiBug(PlantTreeView& view) {
    PlantTree* tree = view.PlantedTree();
    if (!view.HoldsSpecies() || tree == nullptr || !tree->bug || Alive(LiveBug(view))) return;
    SpawnBug(view);
}
