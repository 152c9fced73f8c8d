#pragma once
// GameController: the coin wallet of the game scene, and the video-unlock counters.
//
// Rules:
// - When created it publishes itself as `instance` (no duplicate check; `instance` reads empty once
//   this component is destroyed) and reads the balance and the counters from GameSetting. From then
//   on its fields are the truth.
// - AddCoin(amount): amounts below 0 and amounts that are not finite are ignored (no change, no
//   event). Otherwise the balance grows by the amount, with no upper limit, and "On_Coin_Changed"
//   (double: the new balance) is raised; crediting 0 raises it with the unchanged balance.
// - SpendCoin(amount): amounts below 0 and amounts that are not finite are ignored; so is any spend
//   while the balance is below 0. Otherwise balance = max(balance - amount, 0) and "On_Coin_Changed"
//   is raised. It does not check that the balance suffices: callers compare GetCoin() first.
// - The listeners of "On_Coin_Changed" run inside AddCoin and SpendCoin.
// - The four counter setters write the field and at once the key of the same name (no flush).
//   LastBoardIndex is never stored.
// - Autosave: from Start, as long as the component lives, every `timeDelayToSaveCoin` seconds of
//   game time (read once, at the first wait) the balance is written to "Key_Money" (no flush).
//   Save() (called by the save-all) and SetCoin() write it at once.
// - Torn down (the scene goes, or the game quits), the wallet writes its balance to the store, so a
//   scene change loses nothing earned since the last autosave.
// - Deposit(amount) is how coins paid late reach the balance: the live wallet's AddCoin; while a
//   scene is being torn down (every handle to the wallet reads empty before any OnDestroy runs, so
//   the order in which objects go does not matter) the coins are kept for the wallet, which writes
//   them with its balance when its OnDestroy runs and then saves the store; once the wallet has gone
//   they are added to the stored balance. False, and nothing credited, when no wallet was ever made.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameController : public engine::Component {
public:
    static inline engine::Ref<GameController> instance;

    // Seconds between two autosaves of the balance; a value set on the scene object replaces it.
    int timeDelayToSaveCoin = 10;

    void AddCoin(double amount);
    void SpendCoin(double amount);
    double GetCoin() const { return currentCoin; }
    void SetCoin() const;  // writes the balance to the store
    static bool Deposit(double amount);
    void Save() const;     // the same, for the save-all

    int TreeUnlockVideoCount() const { return treeUnlockVideoCount; }
    void SetTreeUnlockVideoCount(int value);
    int LastTreeUnlockedIndex() const { return lastTreeUnlockedIndex; }
    void SetLastTreeUnlockedIndex(int value);
    int BoardUnlockVideoCount() const { return boardUnlockVideoCount; }
    void SetBoardUnlockVideoCount(int value);
    int LastBoardUnlockedIndex() const { return lastBoardUnlockIndex; }
    void SetLastBoardUnlockedIndex(int value);
    int LastBoardIndex() const { return lastBoard; }
    void SetLastBoardIndex(int value) { lastBoard = value; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine AutoSave(engine::Ref<GameController> self);
    void RaiseCoinChanged() const;

    double currentCoin = 0;
    int treeUnlockVideoCount = 0;
    int lastTreeUnlockedIndex = 0;
    int boardUnlockVideoCount = 0;
    int lastBoardUnlockIndex = 0;
    int lastBoard = 0;
};
