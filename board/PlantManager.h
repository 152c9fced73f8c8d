#pragma once
// PlantManager: the game scene's planting choice. A species chosen in a tab waits here for a slot
// while the board offers its empty slots (plant highlighting); a tree taken from the box waits here
// while every slot of the unlocked rows is offered (place highlighting). It publishes itself in
// `instance` and answers the slot views through Seam<PlantChoiceHooks>.
//
// Rules:
// - Highlight(tree): the waiting tree is a fresh copy of the species for its next generation
//   (seed = generation + 1, no bug); the tab bar closes; the board shows the buttons of the empty
//   slots of its unlocked rows; plant highlighting is on.
// - Normal(): only with plant highlighting on: the waiting tree goes, the board hides the slot
//   buttons, plant highlighting is off. NormalPlace() does the same for place highlighting. Both may
//   be called at any time: with their mode off they do nothing.
// - HighlightPlace(tree): the boxed tree waits; the board offers every slot of the unlocked rows.
// - Choosing costs nothing: the species' tab row pays when the slot takes the tree.
// - PlantTree() with no tree waiting logs "Plant Tree Null" and gives none.
// - Nothing of the choice is saved.

#include <memory>

#include "board/PlantChoiceHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Tree;

class PlantManager : public engine::Component, public PlantChoiceHooks {
public:
    static inline engine::Ref<PlantManager> instance;

    std::shared_ptr<::PlantTree> plantTree;
    bool isHighlighting = false;
    bool isHighlightPlace = false;

    bool IsHighlighting() const override { return isHighlighting; }
    void SetIsHighlighting(bool value) { isHighlighting = value; }
    bool IsHighlightPlace() const override { return isHighlightPlace; }
    void SetIsHighlightPlace(bool value) { isHighlightPlace = value; }
    std::shared_ptr<::PlantTree> PlantTree() override;
    void SetPlantTree(std::shared_ptr<::PlantTree> tree) { plantTree = std::move(tree); }

    void Highlight(Tree& tree);
    void Normal() override;
    void HighlightPlace(std::shared_ptr<::PlantTree> boxedTree);
    void NormalPlace() override;
    void RemovePlantTreeFromBox(const std::shared_ptr<::PlantTree>& tree) override;

    void Awake() override;
    void OnDestroy() override;
};
