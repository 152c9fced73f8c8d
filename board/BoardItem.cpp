/*
 * Holds the rules of one board row: what it costs, when it may be opened, and how it is saved and
 * restored. Buying runs through UnlockedItem, which changes the row, charges the wallet, has the
 * board add a row and reports the event, in that order. CanUnlock is a separate question that
 * UnlockedItem does not ask again. Saving and binding delegate to the slots, matched by their
 * keys, and the wallet, tuning, level and tutorial are looked up afresh at each call.
 */
#include "board/BoardItem.h"

#include <algorithm>
#include <cmath>

#include "ads/FirebaseEventName.h"
#include "ads/MyFirebase.h"
#include "board/BoardManager.h"
#include "board/LevelManager.h"
#include "board/Upgrader.h"
#include "engine/log/Log.h"
#include "framework/GameConfigManager.h"
#include "framework/GameController.h"
#include "framework/RecordJsonReader.h"
#include "framework/RecordJsonWriter.h"
#include "shell/TutorialManager.h"

void BoardItem::PersistentData::WriteMembers(RecordJsonWriter& out) const {
    out.Write("key", key);
    out.Write("unlocked", unlocked);
    out.Write("canUnlockWithVideo", canUnlockWithVideo);
    out.WriteRecordMap("slots", slots);
}

void BoardItem::PersistentData::ReadMembers(RecordJsonReader& in) {
    in.Read("key", key);
    in.Read("unlocked", unlocked);
    in.Read("canUnlockWithVideo", canUnlockWithVideo);
    // Read as slot records whether or not the values carry their type tag.
    std::map<std::string, std::unique_ptr<BoardItemSlot::PersistentData>> stored;
    // Reading into a separate typed map means a failed read leaves the slots already in this
    // record untouched. The loop below then moves each record into the map of base pointers.
    in.ReadRecordMap("slots", stored);
    if (in.Failed()) return;
    slots.clear();
    for (auto& [slotKey, slot] : stored) slots[slotKey] = std::move(slot);
}

BoardItem::BoardItem(int rowIndex) : unLocked(rowIndex <= 1), index(rowIndex) {
    slots.Reserve(kSlotCount);
    for (int slot = 0; slot < kSlotCount; ++slot) slots.Add(std::make_shared<BoardItemSlot>(slot));
}

std::unique_ptr<AbstractPersistentData> BoardItem::GetPersistentData() const {
    auto data = std::make_unique<PersistentData>();
    data->key = Key();
    data->unlocked = unLocked;
    // Despite its name, the saved canUnlockWithVideo holds the flag that hides the video button.
    // Binding reads it back the same way, so the two must change together.
    data->canUnlockWithVideo = dontShowUnlockVideoButton;
    for (const BoardItemSlot& slot : slots) data->slots[slot.Key()] = slot.GetPersistentData();
    return data;
}

void BoardItem::BindPersistentData(const AbstractPersistentData& data) {
    const auto* record = dynamic_cast<const PersistentData*>(&data);
    if (record == nullptr) {
        engine::Log::Error("BoardItem " + Key() + ": ignoring a " + std::string(data.TypeName()) + " record");
        return;
    }
    if (record->key != Key()) {
        engine::Log::Error("BoardItem " + Key() + ": its record says row \"" + record->key + "\"; kept as row " + Key());
    }
    unLocked = record->unlocked;
    dontShowUnlockVideoButton = record->canUnlockWithVideo;
    for (BoardItemSlot& slot : slots) {
        const auto stored = record->slots.find(slot.Key());
        // A slot that the record lacks, or lists without contents, keeps its present state.
        if (stored != record->slots.end() && stored->second) slot.BindPersistentData(*stored->second);
    }
}

BoardItemSlot* BoardItem::GetSlot(const std::string& key) {
    for (BoardItemSlot& slot : slots) {
        if (slot.Key() == key) return &slot;
    }
    return nullptr;
}

std::shared_ptr<BoardItemSlot> BoardItem::GetSharedSlot(const std::string& key) const {
    for (size_t position = 0; position < slots.size(); ++position) {
        if (slots[position].Key() == key) return slots.Shared(position);
    }
    return nullptr;
}

std::shared_ptr<BoardItemSlot> BoardItem::ReplaceSlot(int position, std::shared_ptr<BoardItemSlot> slot) {
    if (slot == nullptr || position < 0 || position >= static_cast<int>(slots.size())) {
        engine::Log::Error("BoardItem " + Key() + ": no slot to put at position " + std::to_string(position));
        return nullptr;
    }
    // The old slot object is handed back rather than destroyed, so the caller decides how long it
    // lives.
    return slots.Replace(static_cast<size_t>(position), std::move(slot));
}

int BoardItem::LevelUnlocked() const {
    if (index <= 1) return 0;
    if (index <= 6) return (index - 1) * 10;
    return (index - 4) * 20;
}

double BoardItem::UnlockedCost() const {
    const double multiplier = GameConfigManager::Config().GameBalancingUpgradesPricesMultiplayerForBoard;
    // The price grows with the fourth power: at a multiplier of 0.5, row 2 costs 16 × 2500 × 0.5 =
    // 20000 and row 3 costs 81 × 2500 × 0.5 = 101250.
    return Upgrader::RoundHalfToEven(std::pow(static_cast<double>(index), 4.0) * 2500.0 * multiplier);
}

bool BoardItem::CanUnlock() const {
    if (unLocked) return false;
    GameController* wallet = GameController::instance.Get();
    // A missing wallet counts as 0 coins, so a row with a price above 0 cannot be opened.
    const double coins = wallet != nullptr ? wallet->GetCoin() : 0.0;
    if (coins < UnlockedCost()) return false;
    const bool levelReached = LevelManager::Instance().CurrentLevel().Index() >= LevelUnlocked();
    // The video offer stands in for the level only. The price was already checked above and
    // applies either way.
    return levelReached || (dontShowUnlockVideoButton && GameConfigManager::Config().unlockBoardWithVideo);
}

int BoardItem::UnlockVideoCountRequire() const {
    const GameConfig& tuning = GameConfigManager::Config();
    const int equilibrium = std::max(1, tuning.boardEquilibriumConstant);
    // The casts come before the division, since whole-number division would drop the fraction that
    // ceil needs: with index 6 and a divisor of 4, 7 / 4 = 1.75 gives 2 videos, not 1.
    const float videos = std::ceil(static_cast<float>(index + 1) / static_cast<float>(equilibrium));
    return std::min(tuning.boardVideoConstant, static_cast<int>(videos));
}

// A pure check with no side effects. Without a tutorial manager or a wallet the offer stays
// hidden, because its conditions cannot be decided.
bool BoardItem::CanShowUnlockWithVideoUI() const {
    TutorialManager* tutorial = TutorialManager::instance.Get();
    GameController* wallet = GameController::instance.Get();
    if (tutorial == nullptr || wallet == nullptr) return false;
    return tutorial->TutorialDone() && GameConfigManager::Config().unlockBoardWithVideo &&
           index != wallet->LastBoardIndex() && index == wallet->LastBoardUnlockedIndex() && !dontShowUnlockVideoButton;
}

// Does not check coins or level, so callers should ask CanUnlock first.
void BoardItem::UnlockedItem() {
    if (unLocked) {
        engine::Log::Error("Board Item " + std::to_string(index) + "has been unlocked");
        return;
    }
    // Set before the calls below, so that if one of them leads back here, the row counts as open
    // and is not charged twice. A missing wallet is logged, and the row stays open without a
    // charge.
    unLocked = true;
    if (GameController* wallet = GameController::instance.Get()) {
        wallet->SpendCoin(UnlockedCost());
    } else {
        engine::Log::Error("BoardItem: no wallet to charge");
    }
    if (BoardManager* board = BoardManager::Instance()) board->CreateNewBoardItem();
    if (MyFirebase* analytics = MyFirebase::Instance.Get()) {
        // The event counts rows from 1, so index 2 is reported as 0003.
        analytics->SendLogEvent(
            FirebaseEventName::Fill(FirebaseEventName::OPEN_BOARD_KEY, FirebaseEventName::Padded4(index + 1)));
    }
}
