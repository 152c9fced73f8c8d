#pragma once
// BoardIndex: where a slot sits on the board: its row's index and its own index in the row.

struct BoardIndex {
    int boardItemIndex = 0;
    int BoardItemSlotIndex = 0;
};
