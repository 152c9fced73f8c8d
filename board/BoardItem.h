#pragma once
// BoardItem: one row of the board, with its four slots (indices 0..3). Rows are counted from the
// bottom, from 0; rows 0 and 1 are open from the start.
//
// Rules:
// - LevelUnlocked: 0 for rows 0 and 1, (index - 1) * 10 for rows 2 to 6, (index - 4) * 20 from row 7
//   (rows 2..6 open at levels 10..50, rows 7..10 at 60, 80, 100, 120).
// - UnlockedCost = RHE(index^4 * 2500 * the tuning's board multiplier) (20000 for row 2 by default).
// - UnlockVideoCountRequire = min(boardVideoConstant, ceiling((index + 1) / boardEquilibriumConstant))
//   with the division in single precision and the divisor at least 1.
// - CanUnlock: locked, coins >= UnlockedCost and either the player's level reaches LevelUnlocked or
//   the row's video offer was completed while the tuning allows unlocking rows by video.
// - UnlockedItem buys the row: it opens, its price is charged, the board appends the next locked row
//   and "OPEN_BOARD_{0}" is named (index + 1, four digits at least). Buying an open row only logs
//   "Board Item <index>has been unlocked" and charges nothing.
// - Its record (BoardItem+PersistentData: key, unlocked, canUnlockWithVideo, slots) always lists all
//   four slots. Binding keeps the row's own position as its index: a record whose key differs is
//   logged and its contents still applied.
// - The slots are shared objects (SlotList). ReplaceSlot puts a new slot object in a position and
//   leaves the old one as it was, so a view holding the old slot keeps seeing the old slot's tree,
//   never the newcomer's. A missing slot or a position outside 0..3 is logged and changes nothing.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardItemSlot.h"
#include "board/SlotList.h"
#include "framework/AbstractPersistentData.h"
#include "framework/IDataPersistent.h"

class BoardItem : public IDataPersistent {
public:
    class PersistentData : public AbstractPersistentData {
    public:
        static constexpr std::string_view kTypeName = "BoardItem+PersistentData";

        std::string key;
        bool unlocked = false;
        bool canUnlockWithVideo = false;
        std::map<std::string, std::unique_ptr<AbstractPersistentData>> slots;

        std::string_view TypeName() const override { return kTypeName; }
        void WriteMembers(RecordJsonWriter& out) const override;
        void ReadMembers(RecordJsonReader& in) override;
    };

    static constexpr int kSlotCount = 4;

    explicit BoardItem(int rowIndex);

    std::string Key() const override { return std::to_string(index); }
    std::unique_ptr<AbstractPersistentData> GetPersistentData() const override;
    void BindPersistentData(const AbstractPersistentData& data) override;

    bool UnLocked() const { return unLocked; }
    void SetUnLocked(bool value) { unLocked = value; }
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    SlotList& Slots() { return slots; }
    const SlotList& Slots() const { return slots; }
    bool ShowUnlockVideoButton() const { return !dontShowUnlockVideoButton; }
    void SetShowUnlockVideoButton(bool value) { dontShowUnlockVideoButton = !value; }

    BoardItemSlot* GetSlot(const std::string& key);
    // The slot object whose index text is `key`, as the pointer a view keeps; empty when none.
    std::shared_ptr<BoardItemSlot> GetSharedSlot(const std::string& key) const;
    // Puts `slot` at `position` (0..3) and hands back the slot object that stood there.
    std::shared_ptr<BoardItemSlot> ReplaceSlot(int position, std::shared_ptr<BoardItemSlot> slot);
    int LevelUnlocked() const;
    double UnlockedCost() const;
    bool CanUnlock() const;
    int UnlockVideoCountRequire() const;
    bool CanShowUnlockWithVideoUI() const;
    void UnlockedItem();

    bool dontShowUnlockVideoButton = false;

private:
    bool unLocked;
    int index;
    SlotList slots;
};
