/*
 * Assembles slots, rows, fillers and effect objects by hand, wires the references between their
 * components, and hands these builders to the pools and the board as prefabs. The fixture's
 * constructor sets up the pump, the pools and the trees before a board exists. A test then shapes
 * the model through the tree manager, the board manager, the level or the wallet, and afterwards
 * asks for a board, because the view is built over the model as it stands. Model helpers and view
 * helpers take the same row and slot indices, so a test can plant in the model and read the result
 * in the view.
 */
#pragma once
// A World with a small board on screen: the economy fixture's tuning, wallet and analytics, the timer
// pump, the effect pools ("Oxigen", "Bubble", "FxTap", "ParticlePlantTree"), the shipped catalogue,
// and a board view built from plain row and slot templates (no looks: trees draw nothing).

#include <memory>
#include <string>
#include <vector>

#include "board/BoardItemSlotView.h"
#include "board/BoardItemView.h"
#include "board/BoardManager.h"
#include "board/BoardView.h"
#include "board/BubbleView.h"
#include "board/FxTap.h"
#include "board/LevelManager.h"
#include "board/OxigenView.h"
#include "board/ParticlePlantTree.h"
#include "board/PlantTreeView.h"
#include "board/PlantWaitting.h"
#include "board/TreeManager.h"
#include "board/UIOptimizeHolder.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/Excute.h"
#include "framework/ObjectPoolManager.h"
#include "framework/Pool.h"
#include "tests/board/EconomyFixture.h"

namespace board_view_test {

using engine::GameObject;
using engine::UiFactory;

// Rows and the default fillers share this height. With the bottom filler below row 0, row i starts
// at 300 * (i + 1): row 4 at 1500.
inline constexpr float kRowHeight = 300.0f;

// One slot: its view, the tree view (tappable) with its avatar holder and its countdown panel.
inline BoardItemSlotView& MakeSlot(GameObject& row, int index) {
    // Slot centres lie 260 apart and symmetric about the row's middle: -390, -130, 130 and 390 for
    // indices 0 to 3. A slot is 250 wide, so neighbours keep a gap of 10.
    GameObject& slotObject = UiFactory::MakeObject(row, "Slot" + std::to_string(index), {250, 280},
                                                   {-390.0f + 260.0f * static_cast<float>(index), 0});
    auto& slotView = slotObject.AddComponent<BoardItemSlotView>();
    slotView.backgroundImage = UiFactory::MakeImage(slotObject, "Background", {240, 270});
    GameObject& button = UiFactory::MakeImage(slotObject, "PlantButton", {200, 200}).gameObject();
    slotView.plantButton = button;
    slotView.plantHereImage = *button.GetComponent<engine::Image>();
    // The tree gets a raycast receiver of the background's size instead of an image, so it can be
    // hit although it has nothing to draw.
    GameObject& treeObject = UiFactory::MakeRaycastReceiver(slotObject, "Tree", {240, 270}).gameObject();
    auto& tree = treeObject.AddComponent<PlantTreeView>();
    tree.avatarObject = UiFactory::MakeObject(treeObject, "Avatar");
    GameObject& panelObject = UiFactory::MakeObject(treeObject, "Waitting");
    auto& panel = panelObject.AddComponent<PlantWaitting>();
    panel.progressText = UiFactory::MakeText(panelObject, "Time", "", 30, {200, 40});
    panel.progressImage = UiFactory::MakeImage(panelObject, "Fill", {200, 20});
    // Panel and tree view refer to each other. Both links have to be set: tests reach the running
    // timer from the tree view through plantWaitting.
    panel.plantTreeView = tree;
    panelObject.SetActive(false);
    tree.plantWaitting = panel;
    slotView.plantTreeView = tree;
    return slotView;
}

// Prefab builder for one row. It fetches the RectTransform without a null check, so the root must
// already carry one.
inline void BuildRow(GameObject& root) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    // Anchor and pivot both sit at the bottom centre, so anchoredPosition().y is the distance from
    // the content's bottom to the row's lower edge. The layout tests compare exactly that number.
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta({1080, kRowHeight});
    auto& row = root.AddComponent<BoardItemView>();
    row.groundImage = UiFactory::MakeImage(root, "Ground", {1080, kRowHeight});
    // The two tones must differ, because the layout test tells alternating rows apart by colour.
    row.ground2Color = engine::Color::Bytes(120, 180, 80);
    row.ground3Color = engine::Color::Bytes(100, 160, 70);
    GameObject& lock = UiFactory::MakeObject(root, "Lock", {1080, kRowHeight});
    // Panel, text and both buttons are children of this object, so deactivating it takes the whole
    // lock off the screen in one go.
    row.lockObject = lock;
    row.lockPanelImage = UiFactory::MakeImage(lock, "Panel", {600, 250});
    row.requireLevelText = UiFactory::MakeText(lock, "Text", "", 40, {400, 200});
    GameObject& coinButton = UiFactory::MakeImage(lock, "UnlockButton", {300, 100}).gameObject();
    auto& button = coinButton.AddComponent<engine::Button>();
    row.unlockedButton = button;
    GameObject& video = UiFactory::MakeImage(lock, "VideoButton", {200, 100}).gameObject();
    row.unlockVideoButton = video;
    row.unlockWithVideoText = UiFactory::MakeText(video, "Count", "", 30, {200, 40});
    row.unlockWithVideoProgressImage = UiFactory::MakeImage(video, "Fill", {200, 10});
    // Slots are appended in index order; TreeView() and the tests rely on itemSlotsView[i] being
    // slot i.
    for (int i = 0; i < 4; ++i) row.itemSlotsView.emplace_back(MakeSlot(root, i));
    auto& holder = root.AddComponent<UIOptimizeHolder>();
    row.uiOptimizeHolder = holder;
}

// Anchored and pivoted like a row, so rows and fillers stack in the same coordinates. The tall
// filler test calls this first and then overrides the size.
inline void BuildFiller(GameObject& root) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta({1080, kRowHeight});
}

inline void BuildOxigen(GameObject& root) {
    auto& view = root.AddComponent<OxigenView>();
    view.oxigenText = root.AddComponent<engine::Text>();
}
inline void BuildBubble(GameObject& root) { root.AddComponent<BubbleView>(); }
inline void BuildFxTap(GameObject& root) { root.AddComponent<FxTap>(); }
inline void BuildPlantParticle(GameObject& root) { root.AddComponent<ParticlePlantTree>(); }

class BoardViewTest : public economy_test::EconomyTest {
protected:
    // Order matters here: MakePool reads the prefabs and parents its objects to the canvas, so
    // both must be set before the first pool is made.
    BoardViewTest() {
        engine::World& w = test.world();
        w.CreateObject("Excute").AddComponent<Excute>();
        pools = &w.CreateObject("ObjectPoolManager").AddComponent<ObjectPoolManager>();
        pools->oxigenPrefab = {"OxigenView", BuildOxigen};
        pools->bubblePrefab = {"BubbleView", BuildBubble};
        pools->fxTapPrefab = {"FxTap", BuildFxTap};
        pools->particlePlantTreePrefab = {"ParticlePlantTree", BuildPlantParticle};
        canvas = &UiFactory::MakeCanvas(w, "Canvas");
        MakePool("Oxigen", pools->oxigenPrefab);
        MakePool("Bubble", pools->bubblePrefab);
        MakePool("FxTap", pools->fxTapPrefab);
        MakePool("ParticlePlantTree", pools->particlePlantTreePrefab);
        TreeManager::InitInstance();
    }

    // Makes a pool with a single option entry, which is why OutOf() can look at the front entry
    // alone. The build scope stays open until that entry has been added.
    void MakePool(const std::string& name, const engine::Prefab& prefab) {
        engine::World::BuildScope building(test.world());
        auto& pool = UiFactory::MakeObject(*canvas, name).AddComponent<Pool>();
        PoolOptions option;
        option.prefab = prefab;
        option.count = 2;
        pool._PoolOptions.push_back(option);
    }

    // Builds the board view over the board model as it stands, and lets it start. With `insets` (top,
    // bottom) the board leaves room for a HUD and a tab bar and is pivoted at its top edge, as in the
    // game scene.
    BoardView& MakeBoard(engine::Vector2 insets = {}) {
        // The scope covers all the wiring below. The board reads its prefabs on the first step, so
        // a caller may still replace one between this function and that step.
        engine::World::BuildScope building(test.world());
        GameObject& boardObject = UiFactory::MakeObject(*canvas, "Board", {1080, 1920});
        auto* boardRect = boardObject.GetComponent<engine::RectTransform>();
        UiFactory::Stretch(*boardRect);
        // Insets of {200, 236} make the board 436 units shorter than the canvas. With the pivot on
        // the top edge, a later change of height moves the bottom and leaves the top where it is.
        if (insets != engine::Vector2{}) {
            boardRect->SetPivot({0.5f, 1.0f});
            boardRect->SetOffsetMax({0, -insets.x});
            boardRect->SetOffsetMin({0, insets.y});
        }
        auto& scroll = boardObject.AddComponent<engine::ScrollRect>();
        GameObject& contentObject = UiFactory::MakeObject(boardObject, "Content", {1080, 0});
        auto* contentRect = contentObject.GetComponent<engine::RectTransform>();
        // The content spans the board's width and hangs on its bottom edge, so added height grows
        // upward. It starts at height zero, and the board sets the real height when it starts.
        contentRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        contentRect->SetPivot({0.5f, 0.0f});
        contentRect->SetSizeDelta({0, 0});
        scroll.SetContent(contentRect);
        scroll.SetHorizontal(false);
        auto& board = boardObject.AddComponent<BoardView>();
        board.content = *contentRect;
        board.mScrollRect = scroll;
        board.boardItemPrefab = {"Row", BuildRow};
        board.fakeboardItemBottomPrefab = {"Bottom", BuildFiller};
        board.fakeboardItemTopPrefab = {"Top", BuildFiller};
        return board;
    }

    // The single step creates the row views, so boardViewItems may be indexed after this call but
    // not straight after MakeBoard().
    BoardView& StartedBoard(engine::Vector2 insets = {}) {
        BoardView& board = MakeBoard(insets);
        test.Step();
        return board;
    }

    // Positions and rows are used as plain indices without a range check; the caller must stay
    // within the catalogue and the model.
    Tree& Species(size_t position) { return *TreeManager::Instance()->Trees()[position]; }
    BoardItem& Row(int row) { return *BoardManager::Instance()->boardItems[static_cast<size_t>(row)]; }
    // A grown copy of the species' current generation in a slot of the model.
    std::shared_ptr<PlantTree> Grow(int row, int slot, Tree& tree) {
        // A species at seed 0 is planted first. The copy then takes the species' own seed, which
        // makes it count as grown.
        if (tree.Seed() == 0) tree.Plant();
        auto copy = std::make_shared<PlantTree>(&tree, tree.Seed());
        Row(row).Slots()[static_cast<size_t>(slot)].AddTree(copy);
        return copy;
    }
    // A copy waiting for the species' next generation.
    std::shared_ptr<PlantTree> Seedling(int row, int slot, Tree& tree) {
        // The copy is one generation ahead of its species, for example 1 while the species is at
        // 0, and that difference is what makes it a seedling rather than a grown tree.
        tree.SetPlantting(true);
        auto copy = std::make_shared<PlantTree>(&tree, tree.Seed() + 1);
        Row(row).Slots()[static_cast<size_t>(slot)].AddTree(copy);
        return copy;
    }
    PlantTreeView& TreeView(BoardView& board, int row, int slot) {
        return *board.boardViewItems[static_cast<size_t>(row)]->itemSlotsView[static_cast<size_t>(slot)]->plantTreeView.Get();
    }
    // Counts the objects currently handed out. An unknown pool name gives 0 just as an idle pool
    // does, so a check for 0 depends on the name being spelled right.
    size_t OutOf(const std::string& pool) {
        Pool* found = pools->FindPool(pool);
        return found != nullptr ? found->_PoolOptions.front().active.size() : 0;
    }

    // Plain observers of objects that live in the test's world; the fixture does not delete them.
    ObjectPoolManager* pools = nullptr;
    GameObject* canvas = nullptr;
};

}  // namespace board_view_test
