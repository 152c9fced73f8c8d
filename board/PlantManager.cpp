/*
 * Holds the one tree that waits for a slot and keeps the board's highlighting in step with it.
 * Highlight or HighlightPlace stores the tree and raises its flag, slot views read both through
 * the seam, and Normal or NormalPlace clears them again. The two modes have separate flags but
 * share plantTree, so a later choice replaces the earlier tree.
 */
#include "board/PlantManager.h"

#include "board/BoardView.h"
#include "board/BoxTreeManager.h"
#include "board/PlantTree.h"
#include "board/Seam.h"
#include "board/Tree.h"
#include "engine/log/Log.h"
#include "shell/GameSceneLinks.h"
#include "shell/Tab.h"

void PlantManager::Awake() {
    instance = engine::Ref<PlantManager>(*this);
    Seam<PlantChoiceHooks>::Register(*this);
    GameSceneLinks& links = GameSceneLinks::Get();
    links.PlantNormal = [self = engine::Ref<PlantManager>(*this)] {
        if (PlantManager* live = self.Get()) live->Normal();
    };
    links.PlantNormalPlace = [self = engine::Ref<PlantManager>(*this)] {
        if (PlantManager* live = self.Get()) live->NormalPlace();
    };
}

void PlantManager::OnDestroy() {
    Seam<PlantChoiceHooks>::Unregister(*this);
    GameSceneLinks& links = GameSceneLinks::Get();
    links.PlantNormal = nullptr;
    links.PlantNormalPlace = nullptr;
}

std::shared_ptr<PlantTree> PlantManager::PlantTree() {
    if (plantTree == nullptr) engine::Log::Error("Plant Tree Null");
    return plantTree;
}

void PlantManager::Highlight(Tree& tree) {
    // A species at generation 2 gives a waiting copy with seed 3, the value PlantTree::Planting
    // compares against.
    plantTree = std::make_shared<::PlantTree>(&tree, tree.Seed() + 1);
    if (Tab* tab = Tab::instance.Get()) tab->OnCloseButtonClick();
    if (BoardView* board = BoardView::instance.Get()) board->Highlight();
    isHighlighting = true;
}

void PlantManager::Normal() {
    // Guards the shared tree: without this, ending a mode that is off would drop a tree waiting
    // for the other one.
    if (!isHighlighting) return;
    plantTree = nullptr;
    if (BoardView* board = BoardView::instance.Get()) board->Normal();
    isHighlighting = false;
}

void PlantManager::HighlightPlace(std::shared_ptr<::PlantTree> boxedTree) {
    plantTree = std::move(boxedTree);
    if (BoardView* board = BoardView::instance.Get()) board->HighlightPlace();
    isHighlightPlace = true;
}

void PlantManager::NormalPlace() {
    if (!isHighlightPlace) return;
    plantTree = nullptr;
    if (BoardView* board = BoardView::instance.Get()) board->NormalPlace();
    isHighlightPlace = false;
}

void PlantManager::RemovePlantTreeFromBox(const std::shared_ptr<::PlantTree>& tree) {
    if (BoxTreeManager* box = BoxTreeManager::Instance()) box->RemovePlantTreeFromBox(tree);
}
