// The tree box: its store's keys and the order it comes back in, entries it cannot use, the box
// panel's rows and colours, and a boxed tree put back on an occupied slot.

#include "board/BoxTreeManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BoxTreeItemView.h"
#include "board/BoxTreeUIManager.h"
#include "board/PlantManager.h"
#include "board/Seam.h"
#include "board/TreeBugHooks.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "tests/board/TreeMoverFixture.h"

namespace {

using engine::GameObject;
using engine::UiFactory;
using tree_mover_test::TreeMoverTest;

// Opens a store of its own, so the keys are what Save wrote and not the manager's live list. They
// come in the store's text order, which is why expected lists below are not sorted by position.
std::vector<std::string> StoredKeys() {
    BoxTreeStorage store;
    std::vector<std::string> keys;
    for (const auto& [key, record] : store.Data()) keys.push_back(key);
    return keys;
}

// Writes one record without going through the manager, as an earlier run would have left it. Each
// call reopens the store, adds to what is there and saves, so several calls add up; the same key
// again replaces its record. Call it before the manager first loads the box.
void Store(const std::string& key, int seed, bool bug) {
    BoxTreeStorage store;
    auto record = std::make_unique<PlantTree::PersistentData>();
    record->seed = seed;
    record->bug = bug;
    store.Data()[key] = std::move(record);
    store.Save();
}

class BoxTreeTest : public TreeMoverTest {
public:
    // The box panel with a plain row template (background, icon, two texts, a body).
    BoxTreeUIManager& MakePanel() {
        // The scope stays open until the function returns, so every reference of the panel and its
        // row template is set before building ends.
        const engine::World::BuildScope building(test.world());
        GameObject& root = UiFactory::MakeObject(*canvas, "BoxTreePanel", {1080, 1920});
        BoxTreeUIManager& panel = root.AddComponent<BoxTreeUIManager>();
        GameObject& content = UiFactory::MakeObject(root, "Rows", {900, 0});
        panel.content = *content.GetComponent<engine::RectTransform>();
        panel.container = UiFactory::MakeObject(root, "Body");
        panel.boxTreeNumberText = UiFactory::MakeText(root, "Count", "", 30, {100, 40});
        // The two greys are far apart, so a row with the wrong parity cannot compare equal to the
        // expected colour.
        panel.evenColor = engine::Color::Bytes(10, 10, 10);
        panel.oddColor = engine::Color::Bytes(200, 200, 200);
        // A prefab here is a name plus a function that builds one row. The lambda captures
        // nothing, so the panel can still call it for new rows long after MakePanel has returned.
        panel.boxTreeItemPrefab = {"Row", [](GameObject& row) {
                                       row.GetComponent<engine::RectTransform>()->SetSizeDelta({900, 150});
                                       auto& item = row.AddComponent<BoxTreeItemView>();
                                       item.thisImage = UiFactory::MakeImage(row, "Background", {900, 150});
                                       item.icon = UiFactory::MakeImage(row, "Icon", {100, 100});
                                       item.nameText = UiFactory::MakeText(row, "Name", "", 30, {300, 40});
                                       item.level = UiFactory::MakeText(row, "Level", "", 30, {300, 40});
                                       item.container = UiFactory::MakeObject(row, "Body");
                                   }};
        return panel;
    }
    // Reads the colour actually set on each row's background, top row first, so the result can be
    // compared with an even, odd, even sequence.
    static std::vector<engine::Color> Colours(const BoxTreeUIManager& panel) {
        std::vector<engine::Color> colours;
        for (const BoxTreeItemView* row : panel.RowsFromTop()) colours.push_back(row->thisImage->color());
        return colours;
    }
    // Returns raw pointers so that rows are compared by identity: two trees of the same species
    // and generation remain different entries. The pointers are borrowed, so the test must keep
    // the trees alive while it compares.
    static std::vector<const PlantTree*> Shown(const BoxTreeUIManager& panel) {
        std::vector<const PlantTree*> trees;
        for (const BoxTreeItemView* row : panel.RowsFromTop()) trees.push_back(row->PlantTree().get());
        return trees;
    }
};

// Positions count from the newest tree. Pushing a, b, a gives the last push position 0, b position
// 1 and the first push position 2.
TEST_F(BoxTreeTest, TheBoxIsSavedNewestFirstUnderSpeciesSeparatorPositionKeys) {
    Tree& a = Species(0);
    Tree& b = Species(1);
    a.Plant();
    b.Plant();
    BoxTreeManager& model = *BoxTreeManager::Instance();
    PlantTree oldest(&a, 1);
    // Two of the three records share species and generation, so the bug flag is the mark that
    // shows which of them ended up at position 2.
    oldest.bug = true;
    model.PushPlantTreeToBox(oldest);
    model.PushPlantTreeToBox(PlantTree(&b, 1));
    model.PushPlantTreeToBox(PlantTree(&a, 1));
    ASSERT_TRUE(model.Save());
    // Text order groups by species first, so a's positions 0 and 2 come before b's position 1.
    EXPECT_EQ(StoredKeys(), (std::vector<std::string>{a.Key() + "{0000}0", a.Key() + "{0000}2", b.Key() + "{0000}1"}));
    BoxTreeStorage store;
    EXPECT_TRUE(store.Get<PlantTree::PersistentData>(a.Key() + "{0000}2")->bug) << "the oldest kept its bug";
    EXPECT_FALSE(store.Get<PlantTree::PersistentData>(a.Key() + "{0000}0")->bug);
    // The board's total income counts the boxed trees.
    EXPECT_DOUBLE_EQ(BoardManager::Instance()->TotalPlantTreeDps(), model.TotalDps());
    // Without this check the equality above would also hold if both totals were zero.
    EXPECT_GT(model.TotalDps(), 0.0);
}

// Six records go in, written out of order. Positions 0, 1, 3 and 10 are usable and come back in
// that order; the unknown species at position 2 just leaves a gap that closes.
TEST_F(BoxTreeTest, LoadingRestoresTheSavedOrderAndSkipsWhatItCannotUse) {
    const std::string a = Species(0).Key();
    const std::string b = Species(1).Key();
    // The store's own order is by text ("a…10" before "a…2", species before position); the box's
    // order is the position.
    Store(b + "{0000}1", 2, false);
    Store(a + "{0000}0", 1, true);
    Store("no-such-species{0000}2", 1, false);
    // Position 10 tests that the number is read as a number: by text this key comes before both of
    // b's keys, yet the tree must load last.
    Store(a + "{0000}10", 3, false);
    Store(b + "{0000}3", 4, false);
    // This key cannot be split into a species and a position, so no tree can come from it.
    Store("no separator", 1, false);
    // Capturing has to begin before Instance() below, because the messages checked at the end are
    // logged while the box loads.
    engine::LogCapture log;
    const auto& items = BoxTreeManager::Instance()->PlanttreeItems();
    std::vector<std::pair<std::string, int>> loaded;
    // The usable records carry the seeds 1 to 4, each once, so a pair of key and seed tells
    // exactly which record landed in which place.
    for (const auto& tree : items) loaded.emplace_back(tree->tree->Key(), tree->seed);
    EXPECT_EQ(loaded, (std::vector<std::pair<std::string, int>>{{a, 1}, {b, 2}, {b, 4}, {a, 3}}));
    EXPECT_TRUE(items.front()->bug);
    EXPECT_TRUE(log.Contains("unknown species \"no-such-species\""));
    EXPECT_TRUE(log.Contains("Load Box Tree Instance"));
}

// Removal goes by the shared object and not by its contents: a twin with equal species and
// generation is refused and the box keeps its one entry.
TEST_F(BoxTreeTest, OnlyTheVeryCopyLeavesTheBox) {
    Tree& a = Species(0);
    a.Plant();
    BoxTreeManager& model = *BoxTreeManager::Instance();
    const auto first = model.PushPlantTreeToBox(PlantTree(&a, 1));
    const auto twin = std::make_shared<PlantTree>(&a, 1);  // same species and generation, not boxed
    EXPECT_FALSE(model.RemovePlantTreeFromBox(twin));
    EXPECT_EQ(model.PlanttreeItems().size(), 1u);
    EXPECT_TRUE(model.RemovePlantTreeFromBox(first));
    EXPECT_TRUE(model.PlanttreeItems().empty());
}

// Follows one panel through start, two pushes, a duplicate and a removal. Colours belong to the
// position from the top, not to the tree, so they must be dealt again whenever a row disappears.
TEST_F(BoxTreeTest, ThePanelListsEveryBoxedTreeNewestOnTopInAlternatingColours) {
    Tree& a = Species(0);
    Tree& b = Species(1);
    a.Plant();
    b.Plant();
    BoxTreeManager& model = *BoxTreeManager::Instance();
    const auto old = model.PushPlantTreeToBox(PlantTree(&b, 1));  // boxed before the panel starts
    BoxTreeUIManager& panel = MakePanel();
    // The first step starts the panel, which has to pick up the tree boxed before it existed.
    test.Step();
    ASSERT_EQ(panel.RowsFromTop().size(), 1u);
    EXPECT_FALSE(panel.container->activeSelf()) << "with rows the body waits for Open";

    const auto first = model.PushPlantTreeToBox(PlantTree(&a, 1));
    const auto second = model.PushPlantTreeToBox(PlantTree(&a, 1));  // the same species and generation
    // No step is taken after the pushes: the panel must already show the new rows, with the latest
    // push on top.
    EXPECT_EQ(Shown(panel), (std::vector<const PlantTree*>{second.get(), first.get(), old.get()}));
    EXPECT_EQ(panel.boxTreeNumberText->text(), "3");
    const auto even = panel.evenColor;
    const auto odd = panel.oddColor;
    EXPECT_EQ(Colours(panel), (std::vector<engine::Color>{even, odd, even}));
    EXPECT_EQ(panel.RowsFromTop().front()->level->text(), "<color=#FFCA7E> Lv.</color>" + std::to_string(a.CurrentLevel()));

    // The same copy twice gets one row.
    engine::LogCapture log;
    // Goes straight to the panel, since pushing to the box again would be a different case. The
    // log line ends in the generation, here 1.
    panel.PushNewItem(second);
    EXPECT_EQ(panel.RowsFromTop().size(), 3u);
    EXPECT_TRUE(log.Contains("Box Tree already this plantree " + a.Name() + " 1"));

    model.RemovePlantTreeFromBox(first);
    // After a removal the rows are read one step later, unlike after a push.
    test.Step();
    EXPECT_EQ(Shown(panel), (std::vector<const PlantTree*>{second.get(), old.get()}));
    // With the middle row gone, the oldest tree moves from index 2 to index 1 and so turns from
    // the even to the odd colour.
    EXPECT_EQ(Colours(panel), (std::vector<engine::Color>{even, odd}));
    EXPECT_EQ(panel.boxTreeNumberText->text(), "2");
    // The row of this tree is already gone, so a second removal finds nothing and just logs.
    panel.RemoveItem(first);
    EXPECT_TRUE(log.Contains("Box Tree nothing this plantree " + a.Name() + " 1"));
}

// Counts the fresh bug timers the views ask for.
class BugTimers : public engine::Component, public TreeBugHooks {
public:
    void Bound(PlantTreeView&) override {}
    bool Tapped(PlantTreeView&) override { return false; }
    void Boxed(PlantTreeView&) override {}
    void ActivateAntiBug(PlantTreeView&) override {}
    void DeActivateAntiBug(PlantTreeView&) override {}
    void SpawnBug(PlantTreeView&) override {}
    // Keeps the views in call order, repeats included, so the test sees both which view asked for
    // a timer and how often.
    void InitBugTimer(PlantTreeView& view) override { started.push_back(&view); }
    bool HasLiveBug(const PlantTreeView&) const override { return false; }
    std::vector<PlantTreeView*> started;
};

// Slot 1 holds Key(1) at first. Placing the boxed species there must swap the two: the boxed tree
// takes the slot and Key(1) goes into the box, in the model, the views, the panel and the store
// alike.
TEST_F(BoxTreeTest, ABoxedTreePlacedOnAnOccupiedSlotSendsTheOccupantToTheBox) {
    Start();
    BugTimers& bugs = test.world().CreateObject("Bugs").AddComponent<BugTimers>();
    // Registered after Start(), so timers asked for during that call are not in the list and the
    // final check can expect a single entry.
    Seam<TreeBugHooks>::Register(bugs);
    PlantManager& planting = test.world().CreateObject("PlantManager").AddComponent<PlantManager>();
    BoxTreeUIManager& panel = MakePanel();
    test.Step();
    Tree& boxedSpecies = Species(3);
    boxedSpecies.Plant();
    BoxTreeManager& model = *BoxTreeManager::Instance();
    const auto chosen = model.PushPlantTreeToBox(PlantTree(&boxedSpecies, 1));
    ASSERT_EQ(panel.RowsFromTop().size(), 1u);

    // Placing takes two clicks: this one switches to choosing a slot, and the click on the slot
    // below completes the move and ends that mode.
    panel.RowsFromTop().front()->OnPlaceButtonClick();
    EXPECT_TRUE(planting.IsHighlightPlace());
    board->boardViewItems[0]->itemSlotsView[1]->OnPlantClick();

    EXPECT_EQ(ModelRow(), (std::vector<std::string>{Key(0), boxedSpecies.Key(), Key(2), ""}));
    // Compares shared pointers, so a new tree with equal values in the slot would fail.
    EXPECT_EQ(Row(0).Slots()[1].GetPlantTree(), chosen) << "the slot holds the boxed copy itself";
    EXPECT_EQ(ViewRow(), ModelRow());
    EXPECT_EQ(BoxKeys(), (std::vector<std::string>{Key(1)}));
    // The count stays at one because the placed tree's row leaves while the occupant's row
    // arrives; the next line tells the two apart.
    EXPECT_EQ(Shown(panel).size(), 1u);
    EXPECT_EQ(Shown(panel).front()->tree, &Species(1));
    EXPECT_EQ(bugs.started, (std::vector<PlantTreeView*>{&View(1)})) << "the placed tree starts a fresh bug timer";
    EXPECT_FALSE(planting.IsHighlightPlace());
    // A count of one for each of the four species shows that the swap neither lost a tree nor
    // saved one twice.
    const std::map<std::string, int> once{{Key(0), 1}, {Key(1), 1}, {Key(2), 1}, {boxedSpecies.Key(), 1}};
    EXPECT_EQ(SavedCounts(), once);
}

}  // namespace
