// The planting choice (which slots are offered, when the offer ends, who pays) and the tree tab's
// rows (which action a row offers, paying once, refreshing only the rows in view).

#include <gtest/gtest.h>

#include "board/PlantButton.h"
#include "board/PlantManager.h"
#include "board/TreeViewItem.h"
#include "board/TreeViewManager.h"
#include "engine/ui/RectMask.h"
#include "framework/StringExtension.h"
#include "shell/GameSceneLinks.h"
#include "shell/Tab.h"
#include "tests/board/BoardViewFixture.h"

namespace {

using board_view_test::BoardViewTest;
using engine::GameObject;
using engine::UiFactory;

// Rows and windows are both measured with this, so a window of 2 rows is 400 high and shows two
// rows at a time.
constexpr float kTabRowHeight = 200.0f;

// The name matters beyond the hierarchy: the row test tells which action is offered by comparing
// the shown button's object name with "Plant", "Skip" or "Upgrade".
engine::Button& MakeButton(GameObject& row, const std::string& name) {
    return UiFactory::MakeImage(row, name, {200, 100}).gameObject().AddComponent<engine::Button>();
}

// A plain tab row: every part the row draws, no looks.
void BuildTabRow(GameObject& root) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    // The row hangs from the top centre of its parent, matching the content it is placed in.
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetSizeDelta({900, kTabRowHeight});
    auto& item = root.AddComponent<TreeViewItem>();
    item.thisImage = UiFactory::MakeImage(root, "Background", {900, kTabRowHeight});
    item.icon = UiFactory::MakeImage(root, "Icon", {100, 100});
    item.nameText = UiFactory::MakeText(root, "Name", "", 30, {300, 40});
    item.levelText = UiFactory::MakeText(root, "Level", "", 30, {300, 40});
    // The one text with fixed wording. It takes the place of the level line while a species has
    // not begun to grow.
    item.levelTextWhenLocked = UiFactory::MakeText(root, "LevelLocked", "Seed", 30, {300, 40});
    item.dpsText = UiFactory::MakeText(root, "Dps", "", 30, {300, 40});
    item.dpsIcon = UiFactory::MakeObject(root, "DpsIcon");
    item.upgradeButton = MakeButton(root, "Upgrade");
    item.upgradeText = UiFactory::MakeText(item.upgradeButton->gameObject(), "Price", "", 30, {200, 40});
    item.coinIcon = UiFactory::MakeImage(item.upgradeButton->gameObject(), "Coin", {40, 40});
    item.watchVideoButton = MakeButton(root, "Skip");
    item.x10Button = MakeButton(root, "X10");
    item.upgradeMultiText = UiFactory::MakeText(item.x10Button->gameObject(), "Price", "", 30, {200, 40});
    item.upgradeMultiTittle = UiFactory::MakeText(item.x10Button->gameObject(), "Title", "", 30, {200, 40});
    item.unlockWithVideoButton = MakeButton(root, "UnlockVideo");
    item.unlockWithVideoProgressText = UiFactory::MakeText(item.unlockWithVideoButton->gameObject(), "Count", "", 30, {200, 40});
    item.plantButton = MakeButton(root, "Plant");
    GameObject& plant = item.plantButton->gameObject();
    // The widget sits on the same object as the plant button, which is why it can take that
    // object's own image as its background.
    auto& widget = plant.AddComponent<PlantButton>();
    widget.thisImage = *plant.GetComponent<engine::Image>();
    widget.coinIcon = UiFactory::MakeImage(plant, "Coin", {40, 40});
    widget.plantCostText = UiFactory::MakeText(plant, "Price", "", 30, {200, 40});
    widget.plantTittleText = UiFactory::MakeText(plant, "Title", "", 30, {200, 40});
    widget.unlockLevelText = UiFactory::MakeText(plant, "Centre", "", 30, {200, 40});
    item.plantButtonScript = widget;
}

class TreeTabTest : public BoardViewTest {
protected:
    // The manager is made in the constructor, so it is already there when a test builds its board
    // or list.
    TreeTabTest() { plant = &test.world().CreateObject("PlantManager").AddComponent<PlantManager>(); }

    // The tree list in a window `rows` rows high, started.
    TreeViewManager& MakeList(float windowRows = 100.0f) {
        // BuildList just assembles the list; the frame stepped afterwards starts it, and tests
        // rely on listTreeViews being filled when they get it.
        TreeViewManager& list = BuildList(windowRows);
        test.Step();
        return list;
    }
    TreeViewManager& BuildList(float windowRows) {
        engine::World::BuildScope building(test.world());
        const float height = kTabRowHeight * windowRows;
        GameObject& window = UiFactory::MakeImage(*canvas, "TreeList", {900, height}).gameObject();
        window.AddComponent<engine::RectMask>();
        GameObject& rows = UiFactory::MakeObject(window, "Rows", {900, 0});
        auto* content = rows.GetComponent<engine::RectTransform>();
        // Anchored and pivoted at its top edge with no height of its own, the content grows
        // downwards from the top of the window as rows are added.
        content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetAnchoredPosition({0, 0});
        auto& scroll = window.AddComponent<engine::ScrollRect>();
        scroll.SetContent(content);
        scroll.SetHorizontal(false);
        auto& list = window.AddComponent<TreeViewManager>();
        list.treeViewPrefab = {"Row", BuildTabRow};
        list.content = *content;
        list.scrollRect = scroll;
        // The two marks stand one row height beyond the window's edges. For 2 rows that is 200 +
        // 200 = 400 above the centre, and the same distance below it.
        list.topHidePos = UiFactory::MakeObject(window, "Top", {1, 1}, {0, height / 2 + kTabRowHeight}).transform();
        list.bottomHidePos = UiFactory::MakeObject(window, "Bottom", {1, 1}, {0, -height / 2 - kTabRowHeight}).transform();
        return list;
    }
    TreeViewItem& RowOf(TreeViewManager& list, size_t position) { return *list.listTreeViews[position].Get(); }
    // A missing part counts as not shown. The flag read is the object's own, so a child of a
    // hidden button can still count as shown.
    static bool Shown(const engine::Component* part) { return part != nullptr && part->gameObject().activeSelf(); }
    // A slot counts as offered while its plant button is active, whether or not a tap on it would
    // be accepted.
    static bool SlotOffered(BoardView& board, int row, int slot) {
        return board.boardViewItems[static_cast<size_t>(row)]->itemSlotsView[static_cast<size_t>(slot)]->plantButton->activeSelf();
    }
    BoardItemSlotView& SlotView(BoardView& board, int row, int slot) {
        return *board.boardViewItems[static_cast<size_t>(row)]->itemSlotsView[static_cast<size_t>(slot)];
    }

    PlantManager* plant = nullptr;
};

TEST_F(TreeTabTest, ChoosingASpeciesOffersTheEmptySlotsUntilOneTakesTheTreeOrTheChoiceEnds) {
    Tree& grown = Species(0);
    // Slot 0 is filled so that the same row has an occupied slot and empty ones to compare.
    Grow(0, 0, grown);
    BoardView& board = StartedBoard();
    Tree& chosen = Species(1);

    plant->Highlight(chosen);
    ASSERT_TRUE(plant->IsHighlighting());
    EXPECT_EQ(plant->PlantTree()->tree, &chosen);
    // The tree on offer is of the generation after the current one, since planting is what begins
    // the next generation.
    EXPECT_EQ(plant->PlantTree()->seed, chosen.Seed() + 1);
    EXPECT_FALSE(SlotOffered(board, 0, 0)) << "an occupied slot is not offered";
    EXPECT_TRUE(SlotOffered(board, 0, 1));

    // Tapping an occupied slot keeps the offer; tapping a tab button (the shell's link) ends it.
    SlotView(board, 0, 0).OnPlantClick();
    EXPECT_TRUE(plant->IsHighlighting());
    // The link is run the way the shell runs it, so this also checks that the manager has
    // registered itself there.
    GameSceneLinks::Run(GameSceneLinks::Get().PlantNormal, "the planting highlight");
    EXPECT_FALSE(plant->IsHighlighting());
    EXPECT_FALSE(SlotOffered(board, 0, 1));
    EXPECT_EQ(plant->PlantTree(), nullptr);
    SlotView(board, 0, 1).OnPlantClick();
    // IsLock still being true shows that the slot has taken no tree.
    EXPECT_TRUE(SlotView(board, 0, 1).IsLock()) << "with the offer ended a tap plants nothing";
    plant->Normal();  // ending an ended offer does nothing
    EXPECT_FALSE(plant->IsHighlighting());

    // Chosen again: the empty slot takes it and the offer ends.
    plant->Highlight(chosen);
    SlotView(board, 0, 1).OnPlantClick();
    EXPECT_FALSE(SlotView(board, 0, 1).IsLock());
    EXPECT_FALSE(plant->IsHighlighting());
    // Slot 2 was offered as well. One slot taking the tree must withdraw the offer from the
    // others.
    EXPECT_FALSE(SlotOffered(board, 0, 2));

    // Place highlighting is its own mode and ends only through its own exit.
    plant->HighlightPlace(std::make_shared<PlantTree>(&grown, grown.Seed()));
    EXPECT_TRUE(plant->IsHighlightPlace());
    // Normal ends the species offer and must leave the place mode on; NormalPlace then clears both
    // the mode and the tree held for it.
    plant->Normal();
    EXPECT_TRUE(plant->IsHighlightPlace());
    plant->NormalPlace();
    EXPECT_FALSE(plant->IsHighlightPlace());
    EXPECT_EQ(plant->plantTree, nullptr);
}

TEST_F(TreeTabTest, APlantingIsPaidOnceByTheRowWhenTheSlotTakesTheTree) {
    BoardView& board = StartedBoard();
    TreeViewManager& list = MakeList();
    Tree& first = Species(0);
    const double price = first.UnlockedCost();
    // The spare 1000 keeps the planting affordable, and the exact balances below would show a
    // second charge.
    wallet->AddCoin(price + 1000);
    const double before = wallet->GetCoin();

    plant->Highlight(first);
    // Choosing and leaving is tried first because the price is due when a slot takes the tree, not
    // when the species is chosen.
    plant->Normal();
    EXPECT_EQ(wallet->GetCoin(), before) << "choosing and leaving costs nothing";

    // The choice is made through the row this time, because the row is what pays once the slot has
    // accepted the tree.
    RowOf(list, 0).OnPlantButtonClick();
    SlotView(board, 0, 0).OnPlantClick();
    EXPECT_EQ(wallet->GetCoin(), before - price);
    EXPECT_TRUE(first.Plantting());
    EXPECT_TRUE(Shown(RowOf(list, 0).watchVideoButton.Get())) << "a planting species offers only the skip";
    EXPECT_FALSE(Shown(RowOf(list, 0).plantButton.Get()));

    // The countdown ends: the species begins its generation and the next planting is free.
    SlotView(board, 0, 0).plantTreeView->OnPlantProgressCompleted();
    EXPECT_FALSE(first.Plantting());
    EXPECT_EQ(first.Seed(), 1);
    // The cost drops to zero after the first generation, and the unchanged balance below shows
    // that finishing the countdown charges nothing either.
    EXPECT_EQ(first.PlantCost(), 0);
    EXPECT_EQ(wallet->GetCoin(), before - price);
}

TEST_F(TreeTabTest, EachRowOffersTheActionOfTheFirstStateThatHolds) {
    TreeViewManager& list = MakeList();
    // Looks for the first species that needs a level above 1, as the first case can only be locked
    // by level behind such a gate.
    size_t gated = 0;
    while (gated < list.listTreeViews.size() && RowOf(list, gated).tree->LevelUnlocked() <= 1) ++gated;
    ASSERT_LT(gated, list.listTreeViews.size()) << "a species behind a level gate";
    TreeViewItem& row = RowOf(list, gated);
    Tree& tree = *row.tree;
    const std::string gate = "Plant at \nLv." + std::to_string(tree.LevelUnlocked());
    // One state of the species and wallet, with what the row should show for it. An empty centred
    // text means that the text is not compared, not that it must be blank.
    struct Case {
        const char* name;
        int seed, level;
        bool planting;
        double coins;
        const char* shown;  // the main button
        std::string centred;  // the plant button's centred text, when it shows one
        bool interactable;
        bool generationLine;  // the generation text shows, and the locked "Seed" does not
    };
    const int top = tree.MaxLevel();
    // The cases share one row and one tree, so their order matters: each redraw has to undo what
    // the case before it left. The first has 1e12 coins and is still refused, as coins do not open
    // the level gate.
    const std::vector<Case> cases = {
        {"locked below its level", 0, 0, false, 1e12, "Plant", gate, false, false},
        {"planting", 0, 0, true, 1e12, "Skip", "", false, false},
        // right after a planting row: the maximum level must not keep the planting's level line
        {"maximum level", 1, top, false, 0, "Plant", "Plant New", true, true},
        {"upgradable and affordable", 1, 5, false, 1e12, "Upgrade", "", true, true},
        {"upgradable, not affordable", 1, 5, false, 0, "Upgrade", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetState(tree, c.seed, c.level);
        tree.SetPlantting(c.planting);
        // The wallet is emptied first so that the case's coins are the whole balance and not an
        // addition to the last case's.
        wallet->SpendCoin(wallet->GetCoin());
        wallet->AddCoin(c.coins);
        row.UpdateUI();
        engine::Button* main = nullptr;
        // At most one of the three may be shown. Two would fail inside the loop, and none is
        // caught by the assertion after it.
        for (engine::Button* button : {row.upgradeButton.Get(), row.watchVideoButton.Get(), row.plantButton.Get()}) {
            if (Shown(button)) {
                EXPECT_EQ(main, nullptr) << "one main action at a time";
                main = button;
            }
        }
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->gameObject().name(), c.shown);
        if (!c.centred.empty()) {
            EXPECT_EQ(row.plantButtonScript->unlockLevelText->text(), c.centred);
        }
        // The skip button's interactable state is not compared, so that flag has no bearing on the
        // planting case.
        if (main != row.watchVideoButton.Get()) {
            EXPECT_EQ(main->interactable(), c.interactable);
        }
        EXPECT_EQ(Shown(row.levelText.Get()), c.generationLine);
        // Exactly one of the two level lines may show, as they share the same place; the flags
        // must differ in every case.
        EXPECT_NE(Shown(row.levelTextWhenLocked.Get()), c.generationLine) << "the two level lines overlap";
    }
    // Level line and income of a growing species.
    SetState(tree, 1, 37);
    tree.SetPlantting(false);
    row.UpdateUI();
    EXPECT_EQ(row.levelText->text(), "1/1<color=#FFCA7E> Lv.</color>37");
    // Just the unit after the income is looked for, since the figure itself depends on the
    // species' numbers.
    EXPECT_NE(row.dpsText->text().find("<color=#FFCA7E>/sec</color>"), std::string::npos);
}

TEST_F(TreeTabTest, TheFirstSpeciesIsOfferedForItsUnlockPrice) {
    TreeViewManager& list = MakeList();
    TreeViewItem& row = RowOf(list, 0);
    wallet->AddCoin(row.tree->UnlockedCost() + 1);
    row.UpdateUI();
    ASSERT_TRUE(row.tree->CanUnlocked());
    EXPECT_TRUE(Shown(row.plantButton.Get()));
    EXPECT_TRUE(row.plantButton->interactable());
    PlantButton& widget = *row.plantButtonScript.Get();
    // The price comes from the species' data and may be zero. A free species shows the centred
    // word, and a priced one shows the price with the centred text hidden.
    if (row.tree->UnlockedCost() == 0) {
        EXPECT_EQ(widget.unlockLevelText->text(), "Plant");
    } else {
        EXPECT_EQ(widget.plantCostText->text(), StringExtension::ToCurrency(row.tree->UnlockedCost()));
        EXPECT_FALSE(Shown(widget.unlockLevelText.Get()));
    }
}

TEST_F(TreeTabTest, UpgradesChargeOnceAndX10BuysAtMostTenLevels) {
    TreeViewManager& list = MakeList();
    TreeViewItem& row = RowOf(list, 0);
    Tree& tree = *row.tree;
    SetState(tree, 1, 5);
    const double one = tree.upgrader.GetCost();
    // This is the price of ten levels from level 5. The x10 below starts at level 6, where the sum
    // may differ, so twice the amount is put in the wallet.
    const double ten = tree.upgrader.GetTotalCost(10);
    wallet->AddCoin(one + ten * 2);
    const double before = wallet->GetCoin();
    row.OnUpgrade();
    EXPECT_EQ(tree.CurrentLevel(), 6);
    EXPECT_EQ(wallet->GetCoin(), before - one);
    // The x10 button is brought up to date by CheckX10, so it has to run before the button and its
    // title are looked at.
    row.CheckX10();
    ASSERT_TRUE(Shown(row.x10Button.Get()));
    EXPECT_EQ(row.upgradeMultiTittle->text(), "x10");
    // Worked out again at level 6, because this is the sum that the purchase up to level 16 must
    // charge.
    const double x10 = tree.upgrader.GetTotalCost(10);
    row.OnUpgradeX10();
    EXPECT_EQ(tree.CurrentLevel(), 16);
    EXPECT_EQ(wallet->GetCoin(), before - one - x10);

    // With an empty wallet both handlers are called directly, past any disabled button, so they
    // have to check the balance themselves.
    wallet->SpendCoin(wallet->GetCoin());
    const int level = tree.CurrentLevel();
    row.OnUpgrade();
    row.OnUpgradeX10();
    EXPECT_EQ(tree.CurrentLevel(), level) << "nothing happens the wallet cannot pay";
}

TEST_F(TreeTabTest, ACoinChangeRedrawsOnlyTheRowsInViewAndOnlyWhileTheTreeTabIsOpen) {
    // The window is two rows high while at least six species are required below, so some rows must
    // lie out of view.
    TreeViewManager& list = MakeList(2.0f);
    ASSERT_GE(list.listTreeViews.size(), 6u);
    auto& tab = test.world().CreateObject("Tab").AddComponent<Tab>();
    test.Step();
    // Called by hand so that the split into rows in view and hidden rows is settled before any
    // redraw is counted.
    list.OnValueChanged();
    // A blanked name serves as the probe: a redraw writes the name again, so a name that is still
    // empty means the row was left alone.
    auto clearNames = [&] {
        for (auto& row : list.listTreeViews) row->nameText->SetText("");
    };
    clearNames();
    wallet->AddCoin(1);
    for (auto& row : list.listTreeViews) EXPECT_EQ(row->nameText->text(), "") << "the tab is closed";

    // The state is set directly instead of opening the tab, so that the redraw seen next comes
    // from the coin change and not from the opening.
    tab.tabState = Tab::TabState::Tree;
    // No frame is stepped between this and the checks, so the redraw has to happen within the coin
    // change itself.
    wallet->AddCoin(1);
    size_t redrawn = 0;
    for (auto& row : list.listTreeViews) {
        const bool drew = !row->nameText->text().empty();
        EXPECT_EQ(drew, !row->hideByOptimize) << row->tree->Name();
        EXPECT_EQ(row->gameObject().activeSelf(), !row->hideByOptimize);
        redrawn += drew ? 1 : 0;
    }
    // Both bounds are needed: the loop above would also pass if every row were hidden, or if none
    // were.
    EXPECT_GT(redrawn, 0u);
    EXPECT_LT(redrawn, list.listTreeViews.size());

    clearNames();
    // Unlike the coin change, this call has to redraw the hidden rows too, or they would show old
    // values when scrolled into view.
    list.OnCoinChangedPublic(wallet->GetCoin());
    for (auto& row : list.listTreeViews) EXPECT_FALSE(row->nameText->text().empty()) << "opening the tab redraws all";
}

}  // namespace
