#pragma once
// BoardData: the board asset ("BoardData": boardMax, initialBoardCount) and the row count. The game
// works on a copy of the asset.
//
// Load rules:
// - When "Board_Init_Key" exists, the row count is "Current_Board_Count_Key", but never fewer than
//   initialBoardCount, so the board always keeps a locked row at its end even after a damaged store.
// - Otherwise this is the first run: Board_First_Init is set, the count is initialBoardCount and is
//   saved (with a flush), and "Board_Init_Key" is set to 1.
// - The count never exceeds boardMax: a larger stored count (a damaged save) or initialBoardCount (a
//   design slip) is logged and taken as boardMax, so a bad number cannot make millions of rows. The
//   stored text itself is left alone until the next save.
// - Save writes the count to "Current_Board_Count_Key" and flushes the preferences store.
// - UnlockedNewItem adds one row to the count and saves it, unless the count is at boardMax already
//   (logged; nothing changes).

#include <string_view>

class BoardData {
public:
    static constexpr const char* Board_Init_Key = "Board_Init_Key";
    static constexpr const char* Current_Board_Count_Key = "Current_Board_Count_Key";
    static constexpr std::string_view kPath = "BoardData";

    int boardMax = 3000;       // the most rows the board ever has
    int initialBoardCount = 5; // rows made on the first run
    int currentBoardCount = 0;
    bool Board_First_Init = false;

    static BoardData Load();
    void Save() const;

    int CurrentBoardCount() const { return currentBoardCount; }
    int BoardMax() const { return boardMax; }
    bool BoardFirstInit() const { return Board_First_Init; }

    // The first-run state, saved with a flush (Load calls it on the first run).
    void Begin();
    // One row more, saved with a flush (the board calls it when it appends a row); false, changing
    // nothing, at boardMax.
    bool UnlockedNewItem();
};
