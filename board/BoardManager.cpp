/*
 * Owns the rows of the board and moves them between storage and memory. The first call of Instance
 * builds the single manager and loads its rows, which needs the tree catalogue to exist already.
 * Rows are kept in index order, and new ones are added at the end. After a load or a new row,
 * UpdateLastUnlockIndex works out again which row offers the video unlock and leaves the answer in
 * the wallet, where other code can read it.
 */
#include "board/BoardManager.h"

#include <cassert>

#include "board/LevelManager.h"
#include "board/TreeManager.h"
#include "engine/core/StaticState.h"
#include "engine/log/Log.h"
#include "framework/GameController.h"

BoardManager::Collaborators BoardManager::collaborators;

namespace {

std::unique_ptr<BoardManager> theInstance;

// Destroys the board before clearing the collaborators; the next call of Instance then loads a new
// one.
engine::StaticState::Registration resetStatics([] {
    theInstance.reset();
    BoardManager::collaborators.Clear();
});

}  // namespace

BoardManager* BoardManager::Instance() {
    if (!theInstance) {
        if (TreeManager::Instance() == nullptr) {
            // Bound now, every planted slot would find no species; refuse rather than lose them.
            engine::Log::Error("BoardManager: asked for before the tree catalogue exists; the board is not built yet");
            // The negated text is always false, so a build with asserts stops here, while one
            // without them goes on and returns null. Callers have to expect that null.
            assert(!"BoardManager::Instance before TreeManager::InitInstance");
            return nullptr;
        }
        auto store = std::make_unique<BoardStorage>();
        theInstance = std::make_unique<BoardManager>(std::move(store), BoardData::Load());
        // Runs after theInstance is set, so code reached from Load that asks for the manager gets
        // this one instead of building a second.
        theInstance->Load();
    }
    return theInstance.get();
}

bool BoardManager::Exists() { return theInstance != nullptr; }

BoardManager::BoardManager(std::unique_ptr<BoardStorage> store, BoardData data)
    : storage(std::move(store)), boardData(data) {}

void BoardManager::Load() {
    boardItems.clear();
    const int count = boardData.CurrentBoardCount();
    // A negative count would turn into a huge size in the cast, so it is raised to 0 first; the
    // loop below then adds no rows.
    boardItems.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int row = 0; row < count; ++row) {
        auto item = std::make_unique<BoardItem>(row);
        // On a first start stored records are not read. Later, a row without a record keeps the
        // state its constructor gave it.
        if (!boardData.Board_First_Init) {
            if (const AbstractPersistentData* record = storage->Get(item->Key())) item->BindPersistentData(*record);
        }
        boardItems.push_back(std::move(item));
    }
    UpdateLastUnlockIndex();
}

BoardItem* BoardManager::GetBoardItem(const std::string& key) const {
    for (const auto& item : boardItems) {
        if (item->Key() == key) return item.get();
    }
    return nullptr;
}

std::optional<BoardIndex> BoardManager::GetBoardItemSlotIndex(const BoardItemSlot& slot) const {
    for (const auto& item : boardItems) {
        for (const BoardItemSlot& candidate : item->Slots()) {
            // Compares addresses, because slot indices repeat from row to row. A copy of a slot is
            // therefore not found and gives nullopt.
            if (&candidate == &slot) return BoardIndex{item->Index(), candidate.Index()};
        }
    }
    return std::nullopt;
}

void BoardManager::CreateNewBoardItem() {
    if (!boardData.UnlockedNewItem()) return;
    // The old size is the new index: with rows 0 to 4 present, the new row gets 5.
    boardItems.push_back(std::make_unique<BoardItem>(static_cast<int>(boardItems.size())));
    // The offer is brought up to date before the collaborators hear of the new row.
    UpdateLastUnlockIndex();
    collaborators.UnlockedNewItem(*boardItems.back());
}

void BoardManager::UpdateLastUnlockIndex() const {
    const int playerLevel = LevelManager::Instance().CurrentLevel().Index();
    int offered = -1;
    for (const auto& item : boardItems) {
        // Takes the first locked row whose gate is still above the player's level. At level 6 with
        // locked gates 5, 8 and 12, the row with gate 5 is passed over and the one with 8 is
        // offered if it allows the video button. With no match the index stays -1.
        if (!item->UnLocked() && item->LevelUnlocked() > playerLevel && item->ShowUnlockVideoButton()) {
            offered = item->Index();
            break;
        }
    }
    GameController* wallet = GameController::instance.Get();
    if (wallet == nullptr) {
        engine::Log::Error("BoardManager: no wallet to hold the row video offer");
        return;
    }
    wallet->SetLastBoardUnlockedIndex(offered);
    wallet->SetLastBoardIndex(static_cast<int>(boardItems.size()) - 1);
}

double BoardManager::TotalPlantTreeDps() const {
    double total = collaborators.BoxTreeDps();
    for (const auto& item : boardItems) {
        for (const BoardItemSlot& slot : item->Slots()) {
            // The Looked test also guards the pointer, since an empty slot may hold no copy at
            // all.
            if (!slot.Looked()) total += slot.GetPlantTree()->GetOxigen();
        }
    }
    return total;
}

void BoardManager::Save() {
    // Each row's current record is handed to the storage before the storage itself is saved; the
    // board data follows last.
    for (const auto& item : boardItems) storage->Set(item->Key(), item->GetPersistentData());
    storage->Save();
    boardData.Save();
}
