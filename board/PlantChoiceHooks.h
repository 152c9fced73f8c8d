#pragma once
// PlantChoiceHooks: the hand-off from a slot view to the planting choice (the tab's plant buttons
// and the tree box highlight the slots and hold the tree waiting for one). The planting manager
// implements it and registers through Seam<PlantChoiceHooks>; without it no slot is highlighted and
// a tap on a slot does nothing.
//
// - IsHighlighting(): empty slots are offered for a new tree; IsHighlightPlace(): slots are offered
//   for a tree from the box.
// - PlantTree(): the tree waiting for a slot (new or boxed); none when nothing waits.
// - Normal(), NormalPlace(): end the highlighting of that kind.
// - RemovePlantTreeFromBox(tree): a boxed tree was placed on the board.

#include <memory>

class PlantTree;

class PlantChoiceHooks {
public:
    virtual ~PlantChoiceHooks() = default;
    virtual bool IsHighlighting() const = 0;
    virtual bool IsHighlightPlace() const = 0;
    virtual std::shared_ptr<::PlantTree> PlantTree() = 0;
    virtual void Normal() = 0;
    virtual void NormalPlace() = 0;
    virtual void RemovePlantTreeFromBox(const std::shared_ptr<::PlantTree>& tree) = 0;
};
