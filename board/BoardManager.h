#pragma once
// BoardManager: the board model. It owns the rows (bottom first), builds them from the board asset and
// the board store ("KEY_BoardData") on first use, appends a new locked row each time a row is bought,
// keeps the wallet's pointer to the row offered for unlocking by video, sums the board's income per
// second and saves the rows. A plain object with one instance, made on first use.
//
// Rules:
// - The board is made only after the tree catalogue (TreeManager::InitInstance), because binding a
//   slot looks its species up by key. Asked for before that, Instance() logs "BoardManager: asked for
//   before the tree catalogue exists; the board is not built yet", builds nothing and returns none
//   (debug builds also stop on an assertion: the creation order is wrong).
// - The number of rows never exceeds the asset's boardMax (BoardData); at boardMax rows buying the
//   last row opens it and appends nothing.
// - First run: rows 0 .. count - 1 are made fresh (rows 0 and 1 open) and the store is not read.
//   Later runs make each row and bind the store's entry under its index text when there is one.
// - Video offer (UpdateLastUnlockIndex): the first row, bottom up, that is locked, gated above the
//   player's level and whose offer is not completed, else -1, into the wallet's
//   LastBoardUnlockedIndex; the wallet's LastBoardIndex becomes the index of the last row.
// - CreateNewBoardItem: the row count + 1 is saved (with a flush), the next locked row is appended, the
//   offer is recomputed and the board view is told (collaborators.UnlockedNewItem).
// - TotalPlantTreeDps: the sum of GetOxigen over the copies in the tree box (collaborators.
//   BoxTreeDps) and over every non-empty slot, rows bottom up, slots 0 to 3. Copies still planting
//   count; the boosters' production multiplier does not apply. It allocates nothing.
// - Save: every row's record under its index text, the store written to "KEY_BoardData", the row
//   count to "Current_Board_Count_Key", then a flush.
// - GetBoardItemSlotIndex answers none for a slot that is not on the board.
// - The board view and the tree box reach the board through the hooks of `collaborators`
//   (ModelHook: one owner each; Register returns the HookRegistration the owner keeps):
//     collaborators.UnlockedNewItem   void(BoardItem& row)   the board view shows a row just appended
//     collaborators.BoxTreeDps        double()               the tree box's income per second (0 without)

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardData.h"
#include "board/BoardIndex.h"
#include "board/BoardItem.h"
#include "board/BoardStorage.h"
#include "board/ModelHook.h"

class BoardManager {
public:
    struct Collaborators {
        // The board view adds and shows a row just appended (BoardView::UnlockedNewItem).
        ModelHook<void(BoardItem& row)> UnlockedNewItem{"BoardManager.UnlockedNewItem"};
        // The income per second of the copies in the tree box (BoxTreeManager); 0 without a box.
        ModelHook<double()> BoxTreeDps{"BoardManager.BoxTreeDps"};

        void Clear() {
            UnlockedNewItem.Clear();
            BoxTreeDps.Clear();
        }
    };
    static Collaborators collaborators;  // defined with the model

    // Made, loaded and published on first use once the tree catalogue exists; none before that.
    static BoardManager* Instance();
    // Whether the board has been made yet.
    static bool Exists();

    BoardManager(std::unique_ptr<BoardStorage> store, BoardData data);
    BoardManager(const BoardManager&) = delete;
    BoardManager& operator=(const BoardManager&) = delete;

    std::unique_ptr<BoardStorage> storage;
    BoardData boardData;
    std::vector<std::unique_ptr<BoardItem>> boardItems;

    void Load();

    const std::vector<std::unique_ptr<BoardItem>>& BoardItems() const { return boardItems; }
    int CurrentBoardCount() const { return boardData.CurrentBoardCount(); }
    BoardItem* GetBoardItem(const std::string& key) const;
    std::optional<BoardIndex> GetBoardItemSlotIndex(const BoardItemSlot& slot) const;
    void CreateNewBoardItem();
    void UpdateLastUnlockIndex() const;
    double TotalPlantTreeDps() const;
    void Save();
};
