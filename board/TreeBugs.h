#pragma once
// TreeBugs: the bugs of the board's trees: each tree's bug timer, the bug verdicts of upgrades, the
// spawning, the taps that remove a bug and Anti Bug. It answers Seam<TreeBugHooks> for every
// PlantTreeView; the only lasting state is the tree's bug flag and its stored timer, the rest is view.
//
// Rules:
// - The bug timer of a tree is "Bug_Timer_Key" + species key + generation, owned by the tree view. A
//   bound grown tree resumes its stored timer (never schedules one). A fresh timer first invalidates
//   the view's old one, then starts anew for GameConfigManager::BugTimerRemaining seconds.
// - "On_Invoke_Bug" reaches every tree view holding that species and generation: a bug (unless Anti
//   Bug is active) sets the flag and spawns it; otherwise a fresh timer. A tree that already shows a
//   live bug only keeps its flag (never a second bug).
// - Timer expiry rolls [0, 99] < PercentTreeHasBug (no bug while the bug tutorial can still start):
//   with a hit, no Anti Bug, no bug yet, no tutorial step on screen and the tutorial done, the bug
//   settles; otherwise a fresh timer.
// - Spawning takes a Bug from pool "Bug" under the view at (0, 0, 0) and forgets the view's timer
//   (its stored keys deleted). The first bug while the bug tutorial can start (and no other step is
//   current) makes it current, hides the five HUD buttons, and 2 s later focuses the tree's row and
//   0.5 s after that records the tree and starts the step. An open tab bar is closed first and the
//   focus comes 0.5 s after it has closed; a bar that refuses to close gets the 2 s timing.
// - A tap counts only on a live Flying bug; the count reaching TotalTapRemoveBug without Anti Bug
//   removes it ("TAP_BUG", flag cleared, the bug dies at bugDiedPos, count 0, fresh timer).
// - Anti Bug start: every live bug that is not dying dies TimeToDiedBugByAntibug s later (if it is
//   still that tree's bug) the same way. Anti Bug end: flagged trees without a live bug spawn it.
// - Boxing a tree: its live bug vanishes at once, else its timer is invalidated.
// - Views are remembered by handle; a destroyed view is forgotten with its timer and delays.

#include <memory>
#include <string>
#include <vector>

#include "board/TreeBug.h"
#include "board/TreeBugHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Bug;
class PlantTreeView;
class Timer;

class TreeBugs : public engine::Component, public TreeBugHooks {
public:
    static constexpr const char* Bug_Timer_Key = "Bug_Timer_Key";
    static constexpr float kStoredBugDelay = 0.1f;

    // The timer key of the tree this view shows ("" without a species).
    static std::string TimerKey(const PlantTreeView& view);

    void OnBugChanged(PlantTreeView& view, const TreeBug& verdict);
    void OnBugTimerCompleted(PlantTreeView& view);

    // TreeBugHooks
    void InitBugTimer(PlantTreeView& view) override;
    void Bound(PlantTreeView& view) override;
    bool Tapped(PlantTreeView& view) override;
    void Boxed(PlantTreeView& view) override;
    void ActivateAntiBug(PlantTreeView& view) override;
    void DeActivateAntiBug(PlantTreeView& view) override;
    void SpawnBug(PlantTreeView& view) override;
    bool HasLiveBug(const PlantTreeView& view) const override;

    // The live bug on this view, or nullptr.
    Bug* LiveBug(const PlantTreeView& view) const;
    // The running bug timer of this view, or nullptr.
    Timer* BugTimer(const PlantTreeView& view) const;

    void Awake() override;
    void OnDestroy() override;

private:
    struct Entry {
        engine::Ref<PlantTreeView> view;
        engine::Ref<Bug> bug;
        std::shared_ptr<Timer> timer;
    };

    Entry& EntryOf(PlantTreeView& view);
    const Entry* FindEntry(const PlantTreeView& view) const;
    void OnInvokeBug(const TreeBug& verdict);
    void DropTimer(Entry& entry);
    void WatchTimer(PlantTreeView& view, Entry& entry);
    void KillBug(PlantTreeView& view);
    void StartBugTutorial(PlantTreeView& view);
    static void FocusForTutorial(engine::Ref<PlantTreeView> target, float delay);

    std::vector<Entry> entries_;
};
