#pragma once
// The small board of BoardViewTest with move-trees mode in it: the mover on the canvas (searching the
// whole canvas under the finger), the tree-box button in the lower right corner, the long press and
// the box panel's model. The pointer is driven through the real Input, one finger.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardStorage.h"
#include "board/BoxTreeButton.h"
#include "board/BoxTreeManager.h"
#include "board/BoxTreeStorage.h"
#include "board/LongPress.h"
#include "board/PlantTreeMover.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "tests/board/BoardViewFixture.h"
#include "tests/support/UiDriver.h"

namespace tree_mover_test {

using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;

inline constexpr int kFinger = 7;

class TreeMoverTest : public board_view_test::BoardViewTest {
public:
    // Trees of species 0, 1 and 2 in row 0, slots 0, 1 and 2; slot 3 empty. The board, the mover and
    // the box button start.
    void BuildScene() {
        for (int slot = 0; slot < 3; ++slot) trees.push_back(Grow(0, slot, Species(static_cast<size_t>(slot))));
        board = &MakeBoard();
        const engine::World::BuildScope building(test.world());
        mover = &canvas->AddComponent<PlantTreeMover>();
        mover->raycaster = *canvas;
        mover->scrollRect = board->mScrollRect;
        GameObject& boxObject = UiFactory::MakeImage(*canvas, "BoxTreeButton", {160, 160}, engine::Color::White(), nullptr,
                                                     {420, -860}).gameObject();
        box = &boxObject.AddComponent<BoxTreeButton>();
        GameObject& pressObject = UiFactory::MakeObject(*canvas, "LongPress");
        press = &pressObject.AddComponent<LongPress>();
        GameObject& fillHolder = UiFactory::MakeObject(pressObject, "Container", {100, 100});
        press->container = fillHolder;
        press->processImage = UiFactory::MakeImage(fillHolder, "Fill", {100, 100});
        fillHolder.SetActive(false);
    }

    void Start() {
        BuildScene();
        test.Step();
        BoxTreeManager::Instance();
    }

    void Step(int frames = 1) { test.Step(frames); }
    engine::World& World() { return test.world(); }
    engine::Input& Input() { return test.world().GetSystem<engine::Input>(); }
    PlantTreeView& View(int slot) { return TreeView(*board, 0, slot); }
    Vector2 ScreenOf(const GameObject& object) { return testing_support::ScreenCentreOf(test, object); }
    Vector2 SlotPoint(int slot) { return ScreenOf(board->boardViewItems[0]->itemSlotsView[static_cast<size_t>(slot)]->gameObject()); }
    Vector2 BoxPoint() { return ScreenOf(box->gameObject()); }
    // Straight below slot 0, clear of every tree, on the way to the box.
    Vector2 BelowRow() { return {SlotPoint(0).x, SlotPoint(0).y - 200.0f}; }

    // Presses on the tree of a slot and moves the finger, a frame a step, through `via`.
    void PressAndMove(int fromSlot, const std::vector<Vector2>& via, int framesPerPoint = 4) {
        const Vector2 start = SlotPoint(fromSlot);
        Input().PointerDown(kFinger, start.x, start.y);
        test.Step();
        Vector2 at = start;
        for (const Vector2& target : via) {
            for (int i = 1; i <= framesPerPoint; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(framesPerPoint);
                Input().PointerMove(kFinger, at.x + (target.x - at.x) * t, at.y + (target.y - at.y) * t);
                test.Step();
            }
            at = target;
        }
    }
    void Release(Vector2 at) {
        Input().PointerUp(kFinger, at.x, at.y);
        test.Step();
    }

    // The species key standing in each slot of row 0 in the board model ("" when empty).
    std::vector<std::string> ModelRow() {
        std::vector<std::string> keys;
        for (const BoardItemSlot& slot : Row(0).Slots()) keys.push_back(slot.Looked() ? "" : slot.GetPlantTree()->tree->Key());
        return keys;
    }
    // The same as drawn: the species of the tree view each slot view holds.
    std::vector<std::string> ViewRow() {
        std::vector<std::string> keys;
        for (const auto& slotView : board->boardViewItems[0]->itemSlotsView) {
            const PlantTreeView* view = slotView->plantTreeView.Get();
            const PlantTree* tree = view != nullptr ? view->PlantedTree() : nullptr;
            keys.push_back(tree != nullptr && tree->tree != nullptr ? tree->tree->Key() : "");
        }
        return keys;
    }
    std::vector<std::string> BoxKeys() {
        std::vector<std::string> keys;
        for (const auto& tree : BoxTreeManager::Instance()->PlanttreeItems()) keys.push_back(tree->tree->Key());
        return keys;
    }
    // What a restart would find: the species keys in the saved board and the saved box.
    std::map<std::string, int> SavedCounts() {
        BoardManager::Instance()->Save();
        BoxTreeManager::Instance()->Save();
        std::map<std::string, int> counts;
        BoardStorage boardStore;
        for (const auto& [rowKey, row] : boardStore.Data()) {
            const auto* item = dynamic_cast<const BoardItem::PersistentData*>(row.get());
            if (item == nullptr) continue;
            for (const auto& [slotKey, slot] : item->slots) {
                const auto* record = dynamic_cast<const BoardItemSlot::PersistentData*>(slot.get());
                if (record == nullptr) continue;
                for (const auto& [species, tree] : record->plantTree) ++counts[species];
            }
        }
        BoxTreeStorage boxStore;
        for (const auto& [key, tree] : boxStore.Data()) ++counts[key.substr(0, key.find(BoxTreeManager::kKeySeparator))];
        return counts;
    }
    std::string Key(int species) { return Species(static_cast<size_t>(species)).Key(); }

    std::vector<std::shared_ptr<PlantTree>> trees;
    BoardView* board = nullptr;
    PlantTreeMover* mover = nullptr;
    BoxTreeButton* box = nullptr;
    LongPress* press = nullptr;
};

}  // namespace tree_mover_test
