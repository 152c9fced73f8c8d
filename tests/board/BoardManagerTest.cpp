// The board model: the first run, rows and their rules, buying a row, planted copies and their
// income, the board's income, and the stored text of a row.

#include "board/BoardManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>

#include "board/LevelManager.h"
#include "board/BoardStorage.h"
#include "board/TreeManager.h"
#include "engine/assets/JsonAssets.h"
#include "engine/log/Log.h"
#include "framework/GameSetting.h"
#include "framework/RecordJson.h"
#include "framework/RecordJsonWriter.h"
#include "tests/board/EconomyFixture.h"

namespace {

using economy_test::EconomyTest;

// Tests the board model without views: rows, slots, planted copies, income and saving. The fixture
// builds the tree catalogue first, because BoardManager refuses to exist without it; the board
// itself is created by the first call to Instance, which reads the stored preferences. Tests plant
// copies directly into slots and then read income or saved text. Restart tests carry that text
// into a second TestWorld, where the catalogue and the board are built again. Scratch assets and
// hand-filled BoardData cover the limits on the number of rows.
class BoardTest : public EconomyTest {
protected:
    BoardTest() { TreeManager::InitInstance(); }
    // The position counts from zero in the catalogue's list and is not checked against its size.
    Tree& Species(size_t normalPosition) { return *TreeManager::Instance()->Trees()[normalPosition]; }
    // Puts a copy straight into the slot, with no price or countdown. The copy takes the tree's
    // generation at this moment, so a test calls Plant on the tree first: after one Plant the seed
    // is 1, after two it is 2. The slot and the caller share the copy, so a bug added through the
    // returned pointer counts on the board.
    std::shared_ptr<PlantTree> PlantIn(int row, int slot, Tree& tree) {
        auto copy = std::make_shared<PlantTree>(&tree, tree.Seed());
        BoardManager::Instance()->boardItems[static_cast<size_t>(row)]->Slots()[static_cast<size_t>(slot)].AddTree(copy);
        return copy;
    }
};

TEST_F(BoardTest, TheFirstRunBuildsFiveRowsWithTwoOpen) {
    BoardManager& board = *BoardManager::Instance();
    ASSERT_EQ(board.BoardItems().size(), 5u);
    for (const auto& row : board.BoardItems()) {
        EXPECT_EQ(row->UnLocked(), row->Index() <= 1);
        ASSERT_EQ(row->Slots().size(), 4u);
        // Looked means that the slot holds no tree. It says nothing about the row being open: a
        // tree in a closed row makes it false as well.
        for (const BoardItemSlot& slot : row->Slots()) EXPECT_TRUE(slot.Looked());
    }
    EXPECT_TRUE(board.boardData.Board_First_Init);
    // With this mark stored, the next run loads the saved board instead of building the first one.
    EXPECT_EQ(test.prefs().GetInt("Board_Init_Key"), 1);
    EXPECT_EQ(test.prefs().GetInt("Current_Board_Count_Key"), 5);
    // Despite its name, this index points at the next row to open. Rows 0 and 1 are open, so it is
    // 2, and buying row 2 moves it to 3.
    EXPECT_EQ(wallet->LastBoardUnlockedIndex(), 2);
    EXPECT_EQ(wallet->LastBoardIndex(), 4);
}

TEST_F(BoardTest, RowRules) {
    struct Row {
        int index, level;
        double price;
        int videos;
    };
    // The prices follow 1250 times the index to the fourth power: row 3 costs 1250 * 81 = 101250.
    // The levels rise by 10 per row up to row 7 and by 20 after it, so row 8 needs 80 and row 10
    // needs 120. The videos fit 1 + index / 4 in whole numbers up to row 10, while row 40 gives 8
    // and not 11. Its price is also beyond a 32-bit int, which is why prices are doubles.
    for (const Row& row : {Row{0, 0, 0, 1}, Row{1, 0, 1250, 1}, Row{2, 10, 20000, 1}, Row{3, 20, 101250, 1},
                           Row{4, 30, 320000, 2}, Row{6, 50, 1620000, 2}, Row{7, 60, 3001250, 2}, Row{8, 80, 5120000, 3},
                           Row{10, 120, 12500000, 3}, Row{40, 720, 3200000000, 8}}) {
        BoardItem item(row.index);
        EXPECT_EQ(item.LevelUnlocked(), row.level) << row.index;
        EXPECT_EQ(item.UnlockedCost(), row.price) << row.index;
        EXPECT_EQ(item.UnlockVideoCountRequire(), row.videos) << row.index;
    }
    Tuning().boardEquilibriumConstant = 0;  // a broken asset divides by one instead
    // With a divisor of 1 the rule gives 1 + 5 / 1 = 6.
    EXPECT_EQ(BoardItem(5).UnlockVideoCountRequire(), 6);
}

TEST_F(BoardTest, ARowAboveThePlayersLevelOpensOnlyAfterItsVideo) {
    BoardItem& row = *BoardManager::Instance()->boardItems[2];
    // The balance is far above the price of 20000, so the first refusal can only come from the
    // level.
    wallet->AddCoin(1e9);
    EXPECT_FALSE(row.CanUnlock());
    // Hiding the video button is how the row records that its video was watched, and that replaces
    // the level requirement.
    row.SetShowUnlockVideoButton(false);
    EXPECT_TRUE(row.CanUnlock());
    row.SetShowUnlockVideoButton(true);
    // Argument 9 is enough for row 2 although its LevelUnlocked is 10, so the two numbers cannot
    // be compared directly.
    LevelManager::Instance().UpgradeToLevel(9);
    EXPECT_TRUE(row.CanUnlock());
    wallet->SpendCoin(1e9);
    // The level is reached by now, so the one coin missing from 20000 is the only reason left to
    // refuse.
    wallet->AddCoin(19999);
    EXPECT_FALSE(row.CanUnlock());
}

TEST_F(BoardTest, OnlyTheOfferedRowShowsItsVideoOffer) {
    BoardManager& board = *BoardManager::Instance();
    MakeTutorial(true, false);
    // Row 2 is the one LastBoardUnlockedIndex points at, and only that row may offer its video.
    EXPECT_TRUE(board.boardItems[2]->CanShowUnlockWithVideoUI());
    EXPECT_FALSE(board.boardItems[3]->CanShowUnlockWithVideoUI());
    wallet->SetLastBoardUnlockedIndex(4);  // the last row never offers
    EXPECT_FALSE(board.boardItems[4]->CanShowUnlockWithVideoUI());
}

TEST_F(BoardTest, BuyingARowChargesItAndAppendsTheNextLockedRow) {
    BoardManager& board = *BoardManager::Instance();
    // No row has index -1, so a hook that did not run would show.
    int shown = -1;
    const HookRegistration hook = BoardManager::collaborators.UnlockedNewItem.Register([&](BoardItem& row) { shown = row.Index(); });
    wallet->AddCoin(25000);
    // The purchase takes 20000 from 25000, opens row 2 and appends row 5, whose index is the old
    // row count. The hook receives the appended row, not the one that was bought.
    board.boardItems[2]->UnlockedItem();
    EXPECT_TRUE(board.boardItems[2]->UnLocked());
    EXPECT_EQ(wallet->GetCoin(), 5000);
    ASSERT_EQ(board.BoardItems().size(), 6u);
    EXPECT_FALSE(board.boardItems[5]->UnLocked());
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(test.prefs().GetInt("Current_Board_Count_Key"), 6);
    // The event counts rows from one, so row index 2 is sent as 0003.
    EXPECT_EQ(Named(), std::vector<std::string>{"OPEN_BOARD_0003"});
    EXPECT_EQ(wallet->LastBoardUnlockedIndex(), 3);
    EXPECT_EQ(wallet->LastBoardIndex(), 5);

    engine::LogCapture log;
    // The remaining 5000 could not pay for the row again, so the balance alone would not tell the
    // two refusals apart. The log line shows that the row was refused for being open already.
    board.boardItems[2]->UnlockedItem();
    EXPECT_TRUE(log.Contains("Board Item 2has been unlocked"));
    EXPECT_EQ(wallet->GetCoin(), 5000);
    EXPECT_EQ(board.BoardItems().size(), 6u);
}

TEST_F(BoardTest, ABuggedCopyEarnsLessUnlessAntiBugIsActive) {
    Tree& tree = Species(0);
    tree.Plant();
    auto copy = PlantIn(0, 0, tree);
    const double base = tree.GetCurrentEffectiveDps(tree.CurrentLevel(), copy->seed);
    // With an income of zero every comparison below would pass, whatever the bug does.
    ASSERT_GT(base, 0);
    EXPECT_EQ(copy->GetOxigen(), base);
    copy->AddBug(true);
    // This is the float 0.6 widened to double. The comparison is exact, so a plain 0.6 here would
    // fail.
    EXPECT_EQ(copy->GetOxigen(), base * 0.6000000238418579);
    // Anti-bug only hides the loss while it is active; the copy keeps its bug. The setting is
    // static, so it is switched off again below, and the last check can then show the effect of
    // RemoveBug alone.
    GameSetting::antiBugActive = true;
    EXPECT_EQ(copy->GetOxigen(), base);
    GameSetting::antiBugActive = false;
    copy->RemoveBug();
    EXPECT_EQ(copy->GetOxigen(), base);
}

TEST_F(BoardTest, CopiesOfOlderGenerationsEarnAsFullyGrownAndPlantingCopiesWait) {
    Tree& tree = Species(1);
    tree.Plant();
    auto older = PlantIn(0, 0, tree);
    // At its highest level the tree can be planted again, which starts the next generation at
    // level 1. The older copy has seed 1, behind the tree's 2, and so counts as fully grown.
    tree.upgrader.SetCurrentLevel(tree.MaxLevel());
    tree.Plant();  // generation 2 at level 1
    EXPECT_EQ(older->CurrentLevel(), tree.MaxLevel());
    EXPECT_EQ(older->GetOxigen(), Tree::DpsAt(tree.Index(), tree.MaxLevel()));
    // Seed 3 is one ahead of the tree's generation 2. Such a copy is planting only while the tree
    // itself is in its planting countdown; the older copy is not affected by it.
    auto planting = std::make_shared<PlantTree>(&tree, 3);
    EXPECT_FALSE(planting->Planting());
    tree.SetPlantting(true);
    EXPECT_TRUE(planting->Planting());
    EXPECT_FALSE(older->Planting());
    // A copy without a tree earns nothing, so the income code must test the pointer first.
    EXPECT_EQ(PlantTree().GetOxigen(), 0);
    EXPECT_EQ(PlantTree(&tree).seed, 0);
}

TEST_F(BoardTest, TheBoardsIncomeSumsTheBoxAndEveryFilledSlot) {
    BoardManager& board = *BoardManager::Instance();
    EXPECT_EQ(board.TotalPlantTreeDps(), 0);
    Tree& first = Species(0);
    Tree& second = Species(1);
    first.Plant();
    second.Plant();
    PlantIn(0, 0, first);
    PlantIn(1, 3, second);
    auto removed = PlantIn(0, 2, second);
    board.boardItems[0]->Slots()[2].RemoveTree();
    // The test still holds this copy, which shows that RemoveTree clears the tree inside the copy
    // and does not merely drop it from the slot.
    EXPECT_EQ(removed->tree, nullptr);
    const double slots = first.GetCurrentEffectiveDps(1, 1) + second.GetCurrentEffectiveDps(1, 1);
    EXPECT_EQ(board.TotalPlantTreeDps(), slots);
    // The sum above passed with no hook registered, so a missing box counts as zero.
    const HookRegistration hook = BoardManager::collaborators.BoxTreeDps.Register([] { return 7.0; });
    EXPECT_EQ(board.TotalPlantTreeDps(), slots + 7.0);
    // A copy still in its planting countdown counts too, at the generation it is waiting for.
    second.SetPlantting(true);
    auto seedling = PlantIn(1, 0, second);
    // The tree is at generation 1, so seed 2 marks the copy as one still waiting. Its income is
    // taken at level 1 of generation 2.
    seedling->seed = 2;
    ASSERT_TRUE(seedling->Planting());
    EXPECT_EQ(board.TotalPlantTreeDps(), slots + 7.0 + second.GetCurrentEffectiveDps(1, 2));
}

TEST_F(BoardTest, SlotPositionsAreFoundOnlyOnTheBoard) {
    BoardManager& board = *BoardManager::Instance();
    const std::optional<BoardIndex> found = board.GetBoardItemSlotIndex(board.boardItems[3]->Slots()[2]);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->boardItemIndex, 3);
    EXPECT_EQ(found->BoardItemSlotIndex, 2);
    // This slot has position 0 like the first slot of each row, but it is another object. The
    // search goes by identity, not by position.
    BoardItemSlot elsewhere(0);
    EXPECT_FALSE(board.GetBoardItemSlotIndex(elsewhere));
    EXPECT_EQ(board.GetBoardItem("4"), board.boardItems[4].get());
    // Keys are compared as text, so "04" does not name row 4.
    EXPECT_EQ(board.GetBoardItem("04"), nullptr);
    EXPECT_EQ(board.boardItems[1]->GetSlot("3"), &board.boardItems[1]->Slots()[3]);
}

TEST_F(BoardTest, TheStoredTextOfARow) {
    Tree& tree = Species(0);
    tree.Plant();
    auto copy = PlantIn(1, 2, tree);
    copy->AddBug(true);
    const RecordValue value = RecordJsonWriter::ToValue(*BoardManager::Instance()->boardItems[1]->GetPersistentData(), {});
    // An empty map prints as braces around a blank line. The spaces before the closing brace fit
    // this nesting depth only.
    const std::string empty = "{\n\n            }";
    // Compares the whole text, so field order, indentation and type names are all fixed by it.
    // Slots are keyed by position, and a planted tree sits under its species key together with its
    // seed and bug. Saved boards are read back from these names, so renaming one affects existing
    // saves.
    EXPECT_EQ(*RecordJson::Print(value).text,
              "{\n"
              "    \"key\": \"1\",\n"
              "    \"unlocked\": true,\n"
              "    \"canUnlockWithVideo\": false,\n"
              "    \"slots\": {\n"
              "        \"0\": {\n"
              "            \"plantTree\": " + empty + ",\n"
              "            \"$type\": \"BoardItemSlot+PersistentData\"\n"
              "        },\n"
              "        \"1\": {\n"
              "            \"plantTree\": " + empty + ",\n"
              "            \"$type\": \"BoardItemSlot+PersistentData\"\n"
              "        },\n"
              "        \"2\": {\n"
              "            \"plantTree\": {\n"
              "                \"" + tree.Key() + "\": {\n"
              "                    \"seed\": 1,\n"
              "                    \"bug\": true,\n"
              "                    \"$type\": \"PlantTree+PersistentData\"\n"
              "                }\n"
              "            },\n"
              "            \"$type\": \"BoardItemSlot+PersistentData\"\n"
              "        },\n"
              "        \"3\": {\n"
              "            \"plantTree\": " + empty + ",\n"
              "            \"$type\": \"BoardItemSlot+PersistentData\"\n"
              "        }\n"
              "    },\n"
              "    \"$type\": \"BoardItem+PersistentData\"\n"
              "}");
}

// Points the asset root at a scratch folder holding one "BoardData" for as long as it lives.
struct ScratchBoardAsset {
    // Read before the constructor body changes the root, so the destructor can put the old value
    // back.
    std::string savedRoot = engine::JsonAssets::Root();
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("board-asset-" + std::to_string(::getpid()));

    explicit ScratchBoardAsset(const std::string& text) {
        std::filesystem::create_directories(root);
        // The temporary stream closes at the end of this statement, so the text is written before
        // the root points at the folder.
        std::ofstream(root / "BoardData.json") << text;
        engine::JsonAssets::SetRoot(root.string());
    }
    ~ScratchBoardAsset() {
        // The old root comes back first, so it does not point at a folder that is already removed.
        engine::JsonAssets::SetRoot(savedRoot);
        std::filesystem::remove_all(root);
    }
};

TEST(BoardRowCount, NeverPassesBoardMax) {
    struct Row {
        const char* what;
        const char* asset;  // none: the shipped asset (boardMax 3000)
        std::optional<int> stored;
        int rows;
        bool logged;
    };
    const Row rows[] = {
        {"a flipped bit in the stored count", nullptr, INT_MAX, 3000, true},
        {"a stored count above a small maximum", R"({"boardMax": 8, "initialBoardCount": 5})", 9, 8, true},
        {"an initial count above the maximum", R"({"boardMax": 50, "initialBoardCount": 2147483647})", std::nullopt, 50, true},
        {"a stored count at the maximum", R"({"boardMax": 8, "initialBoardCount": 5})", 8, 8, false},
    };
    for (const Row& row : rows) {
        // Declared before the World, so the asset is in place when the World is built and is
        // removed only after the World is gone. A row without an asset text leaves this empty and
        // uses the shipped one.
        std::optional<ScratchBoardAsset> asset;
        if (row.asset != nullptr) asset.emplace(row.asset);
        testing_support::TestWorld world;
        // Rows without a stored count leave the init mark unset as well, and the count then comes
        // from initialBoardCount.
        if (row.stored) {
            world.prefs().SetInt("Board_Init_Key", 1);
            world.prefs().SetInt("Current_Board_Count_Key", *row.stored);
        }
        engine::LogCapture log;
        EXPECT_EQ(BoardData::Load().CurrentBoardCount(), row.rows) << row.what;
        // The limit itself is allowed: 8 rows of 8 load without a message, while 9 are cut to 8
        // and logged.
        EXPECT_EQ(log.Contains("above boardMax"), row.logged) << row.what;
    }
}

TEST_F(BoardTest, AFullBoardOpensItsLastRowWithoutAddingOne) {
    BoardData full;
    full.boardMax = 3;
    full.currentBoardCount = 3;
    // Built directly from the prepared data and not through Instance, so the small maximum applies
    // to this board alone.
    BoardManager board(std::make_unique<BoardStorage>(), full);
    board.Load();
    int shown = 0;
    const HookRegistration hook = BoardManager::collaborators.UnlockedNewItem.Register([&](BoardItem&) { ++shown; });
    engine::LogCapture log;
    board.CreateNewBoardItem();
    EXPECT_EQ(board.BoardItems().size(), 3u);
    EXPECT_EQ(board.CurrentBoardCount(), 3);
    // The hook must stay silent too, or a listener would be told of a row that does not exist.
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(log.Contains("no row is added"));
    // The counter itself cannot run past the largest int either.
    BoardData huge;
    huge.boardMax = INT_MAX;
    huge.currentBoardCount = INT_MAX;
    // Raising the largest int by one is undefined in C++, so the limit has to be tested before the
    // count is changed.
    EXPECT_FALSE(huge.UnlockedNewItem());
    EXPECT_EQ(huge.CurrentBoardCount(), INT_MAX);
}

// Carries the stored board and trees of one World into a new one, as a restart would.
struct Restart {
    explicit Restart(engine::Preferences& from) {
        // The order matters to the tests that damage a save: texts[0] holds the trees and texts[1]
        // the board. The texts are copies and stay valid when the old World's data is replaced.
        for (const char* key : {"KEY_TreeData", "KEY_BoardData"}) texts.emplace_back(key, from.GetString(key));
        // -1 stands for a count that was not stored, and Into then leaves the key unset.
        count = from.GetInt("Current_Board_Count_Key", -1);
    }
    void Into(testing_support::TestWorld& next) const {
        for (const auto& [key, text] : texts) next.prefs().SetString(key, text);
        // Without this mark the new World would count as a first run and build a fresh board.
        next.prefs().SetInt("Board_Init_Key", 1);
        if (count >= 0) next.prefs().SetInt("Current_Board_Count_Key", count);
        next.world().CreateObject("GameController").AddComponent<GameController>();
        // The catalogue is built after the texts are in place, so it reads the carried trees. The
        // board waits for the first call to Instance in the test.
        TreeManager::InitInstance();
    }
    std::vector<std::pair<std::string, std::string>> texts;
    int count;
};

TEST_F(BoardTest, ABuggedTreeComesBackFromTheStore) {
    Tree& tree = Species(2);
    tree.Plant();
    tree.upgrader.Upgrade(4);
    // Row 3 is still closed. Planting through the model does not ask for an open row, and the tree
    // must be saved all the same.
    PlantIn(3, 2, tree)->AddBug(true);
    BoardManager::Instance()->boardItems[3]->SetShowUnlockVideoButton(false);
    TreeManager::Instance()->Save();
    BoardManager::Instance()->Save();
    const Restart restart(test.prefs());
    // Copied now, because the tree belongs to the catalogue that ends when the next World is made.
    const std::string key = tree.Key();

    testing_support::TestWorld next;  // the old catalogue and board are gone from here on
    restart.Into(next);
    BoardManager& board = *BoardManager::Instance();
    ASSERT_EQ(board.BoardItems().size(), 5u);
    EXPECT_FALSE(board.boardData.Board_First_Init);
    const BoardItemSlot& slot = board.boardItems[3]->Slots()[2];
    ASSERT_FALSE(slot.Looked());
    // The store holds only the species key, so the loaded copy must point at the tree of the new
    // catalogue.
    EXPECT_EQ(slot.GetPlantTree()->tree, TreeManager::Instance()->GetTree(key));
    EXPECT_EQ(slot.GetPlantTree()->seed, 1);
    EXPECT_TRUE(slot.GetPlantTree()->bug);
    EXPECT_FALSE(board.boardItems[3]->ShowUnlockVideoButton());
    EXPECT_TRUE(board.boardItems[3]->Slots()[1].Looked());
}

TEST_F(BoardTest, ADamagedStoreStillLeavesALockedRowAndKeepsRowsInPlace) {
    Tree& tree = Species(0);
    tree.Plant();
    PlantIn(4, 0, tree);
    BoardManager::Instance()->Save();
    Restart restart(test.prefs());
    // The count claims two rows while the board text holds five; loading must keep all five.
    restart.count = 2;
    // Row 4's record now claims to be row 9, and one species key is unknown.
    std::string& boardText = restart.texts[1].second;
    // 10 is the length of the replaced text, quotes and space included, so the rest of the record
    // stays as it was.
    boardText.replace(boardText.find("\"key\": \"4\""), 10, "\"key\": \"9\"");

    testing_support::TestWorld next;
    engine::LogCapture log;
    restart.Into(next);
    BoardManager& board = *BoardManager::Instance();
    ASSERT_EQ(board.BoardItems().size(), 5u);
    EXPECT_FALSE(board.boardItems[4]->UnLocked());
    // The row's place in the stored list decides its index, not the key inside its record, so row
    // 4 keeps its planted tree and the list has no gap.
    EXPECT_EQ(board.boardItems[4]->Index(), 4);
    EXPECT_FALSE(board.boardItems[4]->Slots()[0].Looked());
    EXPECT_TRUE(log.Contains("kept as row 4"));
    EXPECT_EQ(next.prefs().GetInt("Current_Board_Count_Key"), 2);  // untouched until the next save
}

TEST_F(BoardTest, AnUnknownSpeciesLeavesItsSlotEmptyButKeepsItsStoredTree) {
    Tree& tree = Species(0);
    tree.Plant();
    PlantIn(0, 1, tree)->AddBug(true);
    BoardManager::Instance()->Save();
    Restart restart(test.prefs());
    std::string& boardText = restart.texts[1].second;
    // Only one tree is planted, so the first match of its key is the one in this slot.
    boardText.replace(boardText.find(tree.Key()), tree.Key().size(), "no-such-species");

    testing_support::TestWorld next;
    engine::LogCapture log;
    restart.Into(next);
    BoardManager& board = *BoardManager::Instance();
    BoardItemSlot& slot = board.boardItems[0]->Slots()[1];
    // A kept record does not count as a tree: the slot reads as empty and can be planted.
    EXPECT_TRUE(slot.Looked());
    EXPECT_TRUE(log.Contains("Nothing tree ???"));
    // The species may come back with a later catalogue: the tree is saved exactly as it was read.
    board.Save();
    EXPECT_EQ(next.prefs().GetString("KEY_BoardData"), boardText);
    // Planting in the empty slot replaces the kept tree.
    slot.AddTree(std::make_shared<PlantTree>(TreeManager::Instance()->Trees()[0], 1));
    board.Save();
    EXPECT_EQ(next.prefs().GetString("KEY_BoardData").find("no-such-species"), std::string::npos);
}

// Saved before the catalogue existed, a board would find no species for any slot.
TEST_F(BoardTest, APlantedBoardSurvivesASaveMadeBeforeTheCatalogue) {
    Tree& first = Species(0);
    Tree& second = Species(1);
    first.Plant();
    second.Plant();
    second.Plant();
    PlantIn(0, 0, first);
    PlantIn(1, 3, second)->AddBug(true);
    TreeManager::Instance()->Save();
    BoardManager::Instance()->Save();
    const Restart restart(test.prefs());
    const std::string savedBoard = restart.texts[1].second;
    const std::string secondKey = second.Key();

    testing_support::TestWorld next;
    // Restart::Into is not used here because it would build the catalogue, and this board has to
    // load without one.
    for (const auto& [key, text] : restart.texts) next.prefs().SetString(key, text);
    next.prefs().SetInt("Board_Init_Key", 1);
    next.world().CreateObject("GameController").AddComponent<GameController>();
    {
        // The constructor is called directly because Instance refuses to build a board at this
        // point. The inner scope ends this board before the real one is created.
        BoardManager early(std::make_unique<BoardStorage>(), BoardData::Load());  // no catalogue yet
        early.Load();
        early.Save();
    }
    // No species could be found, so the equal text shows that each slot wrote back the record it
    // had read.
    EXPECT_EQ(next.prefs().GetString("KEY_BoardData"), savedBoard);

    TreeManager::InitInstance();
    BoardManager& board = *BoardManager::Instance();
    const PlantTree& kept = *board.boardItems[1]->Slots()[3].GetPlantTree();
    EXPECT_EQ(kept.tree, TreeManager::Instance()->GetTree(secondKey));
    // The second species was planted twice before the save, so its copy belongs to generation 2.
    EXPECT_EQ(kept.seed, 2);
    EXPECT_TRUE(kept.bug);
    EXPECT_FALSE(board.boardItems[0]->Slots()[0].Looked());
}

// Uses the plain economy fixture, since BoardTest would build the catalogue in its constructor.
// Release builds log and return null; debug builds stop the process.
TEST_F(EconomyTest, TheBoardRefusesToBeBuiltBeforeTheCatalogue) {
#ifdef NDEBUG
    engine::LogCapture log;
    EXPECT_EQ(BoardManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("before the tree catalogue exists"));
    EXPECT_FALSE(BoardManager::Exists());
    // The refusal comes before anything is written; a mark left here would make the next run skip
    // its first setup.
    EXPECT_FALSE(test.prefs().HasKey("Board_Init_Key"));
#else
    // This style runs the test binary again for the child process instead of only forking, which
    // suits a process that may have other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(BoardManager::Instance(), "TreeManager::InitInstance");
#endif
}

// Where the row count and the level become durable: a crash right after keeps them.
TEST_F(BoardTest, TheRowCountAndTheLevelAreFlushedWhereTheyAreWritten) {
    LevelManager& levels = LevelManager::Instance();
    levels.Save();  // level 1, durable
    BoardManager& board = *BoardManager::Instance();
    wallet->AddCoin(25000);
    board.boardItems[2]->UnlockedItem();
    // Drops what was written since the last flush. The count of 6 survives, so buying a row
    // flushes by itself.
    test.prefs().SimulateCrash();
    EXPECT_EQ(test.prefs().GetInt("Current_Board_Count_Key"), 6);

    levels.NextLevel();  // writes the new level without a flush
    test.prefs().SimulateCrash();
    // Only the store falls back to level 1; the LevelManager object is still at level 2, and its
    // next Save writes that.
    EXPECT_EQ(test.prefs().GetInt("currentLevelIndexKey"), 1);
    levels.AddOxigen(12.5);
    levels.Save();
    test.prefs().SimulateCrash();
    EXPECT_EQ(test.prefs().GetInt("currentLevelIndexKey"), 2);
    EXPECT_EQ(test.prefs().GetString("currentLevelOxigenKey"), "12.5");

    board.Save();
    test.prefs().SimulateCrash();
    EXPECT_TRUE(test.prefs().HasKey("KEY_BoardData"));
}

}  // namespace

namespace {

// A view keeps the slot object it was bound to; a drop or a swap puts a new object in the row.
TEST_F(BoardTest, ReplacingASlotLeavesTheOldObjectShowingItsOwnTree) {
    Tree& first = Species(0);
    Tree& second = Species(1);
    first.Plant();
    second.Plant();
    BoardManager& board = *BoardManager::Instance();
    BoardItem& row = *board.boardItems[1];
    PlantIn(1, 2, first);
    const std::shared_ptr<BoardItemSlot> heldByView = row.GetSharedSlot("2");
    ASSERT_EQ(heldByView.get(), &row.Slots()[2]);

    auto newcomer = std::make_shared<BoardItemSlot>(2);
    // The newcomer is filled before it goes into the row, so the row does not show an empty slot
    // in between.
    newcomer->AddTree(std::make_shared<PlantTree>(&second, second.Seed()));
    // The slot that was replaced is handed back, so the caller can still use it. The row's own
    // lookups find the newcomer from here on.
    const std::shared_ptr<BoardItemSlot> replaced = row.ReplaceSlot(2, newcomer);

    EXPECT_EQ(replaced, heldByView);
    EXPECT_EQ(heldByView->GetPlantTree()->tree, &first);  // the view is not silently shown another tree
    EXPECT_EQ(row.Slots()[2].GetPlantTree()->tree, &second);
    EXPECT_EQ(row.GetSlot("2"), newcomer.get());
    // The old object still has position 2 and a tree, but it is no longer part of a row, so it has
    // no board position.
    EXPECT_FALSE(board.GetBoardItemSlotIndex(*heldByView));
    ASSERT_TRUE(board.GetBoardItemSlotIndex(*newcomer));
    EXPECT_EQ(board.GetBoardItemSlotIndex(*newcomer)->boardItemIndex, 1);
    const auto record = row.GetPersistentData();
    const auto& slots = static_cast<const BoardItem::PersistentData&>(*record).slots;
    const auto& stored = static_cast<const BoardItemSlot::PersistentData&>(*slots.at("2"));
    // The saved record is made from the slots now in the row, so the newcomer's species is stored
    // under "2".
    EXPECT_EQ(stored.plantTree.count(second.Key()), 1u);
}

TEST_F(BoardTest, AReplacementWithoutSlotOrOutsideTheRowChangesNothing) {
    BoardItem& row = *BoardManager::Instance()->boardItems[0];
    const BoardItemSlot* before = &row.Slots()[3];
    engine::LogCapture log;
    EXPECT_EQ(row.ReplaceSlot(3, nullptr), nullptr);
    // A row has four slots, so 3 is the last valid position and 4 the first beyond it; -1 covers
    // the other end. Each refusal returns null, and the slot at 3 stays the same object.
    EXPECT_EQ(row.ReplaceSlot(4, std::make_shared<BoardItemSlot>(4)), nullptr);
    EXPECT_EQ(row.ReplaceSlot(-1, std::make_shared<BoardItemSlot>(0)), nullptr);
    EXPECT_EQ(&row.Slots()[3], before);
    EXPECT_TRUE(log.Contains("no slot to put at position"));
}

}  // namespace
