#pragma once
// TreeBugHooks: the hand-off from a planted-tree view to the bugs (their timers, their spawning,
// their taps and their removal). The bugs' owner implements it and registers through
// Seam<TreeBugHooks>; without it a tree carries its bug flag (and its income cut) but shows no bug.
//
// The view calls, in this order of its life:
// - Bound(view): a grown tree was bound (the bug timer is made, a stored bug spawns 0.1 s later).
// - Tapped(view): a tap on the grown tree; true when a live bug took it (it plays its own sound).
// - Boxed(view): the tree went into the box (a live bug vanishes, the timer stops).
// - ActivateAntiBug(view), DeActivateAntiBug(view): the board passes Anti Bug on.
// - SpawnBug(view): the board seeds a bug before the bug reminder.
// - InitBugTimer(view): a tree was placed from the box: its bug timer starts afresh.
// - HasLiveBug(view): a bug is on the tree right now.

class PlantTreeView;

class TreeBugHooks {
public:
    virtual ~TreeBugHooks() = default;
    virtual void Bound(PlantTreeView& view) = 0;
    virtual bool Tapped(PlantTreeView& view) = 0;
    virtual void Boxed(PlantTreeView& view) = 0;
    virtual void ActivateAntiBug(PlantTreeView& view) = 0;
    virtual void DeActivateAntiBug(PlantTreeView& view) = 0;
    virtual void SpawnBug(PlantTreeView& view) = 0;
    virtual void InitBugTimer(PlantTreeView& view) = 0;
    virtual bool HasLiveBug(const PlantTreeView& view) const = 0;
};
