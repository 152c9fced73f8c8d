#pragma once
// TreeManager: the tree catalogue at run time. It loads the catalogue asset once at the start of the
// game scene, binds every species to its record in the tree store ("KEY_TreeData"), keeps the species
// in four lists (all, normal, special, gift) and the special-tree tab's order, answers look-ups by key,
// hands out special-tree cards, grants the gift trees, keeps the wallet's pointer to the next species
// offered for unlocking by video, and saves every species' record. A plain object with one instance.
//
// Rules:
// - InitInstance (the game-scene bootstrap, once, after the wallet exists) loads "TreeResource",
//   binds the stored records (a species without one stays locked), splits the lists and sets the video
//   offer. A second call logs "Instance already existed" and keeps the first catalogue. A missing
//   asset gives an empty catalogue.
// - GetTree(key): exact, case-sensitive; none with the log "Nothing tree ???".
// - Video offer (UpdateLastUnlockIndex): the index of the first normal species, in catalogue order,
//   that is locked, gated above the player's level and whose video offer is not completed; -1 when
//   there is none. Written into the wallet's LastTreeUnlockedIndex.
// - Cards: while the "FakeSpecialTree" setting holds and the first special species lacks cards, every
//   card goes to it (its completion clears the setting); afterwards a card goes to a random special
//   species that is neither unlocked nor complete. A grant raises "On_Collected_Card" (string: the
//   species key). A card with no species to go to logs "Not Tree With key " and changes nothing.
// - Gifts: the daily reward grants "OLLY", then "C-PAIN"; the level-up video grants "OCTUS". Granting
//   one records a daily-reward claim. A gift that is missing or granted already logs and changes
//   nothing. HasVideoTree asks, silently, whether "OCTUS" can still be offered.
// - The card grant and the gift and special completions log the species' asset name.
// - Special-tab order: granted gifts by tab position, unlocked specials by tab position, then the other
//   specials by cards descending (stable orders, ungranted gifts left out); the positions are then
//   renumbered 0, 1, 2, ...
// - Save writes every species' record (locked ones too) and the store to "KEY_TreeData"; it does not
//   flush (the save-all does).
// - What the catalogue asks of the tabs, the badges and the daily reward goes through the hooks of
//   `collaborators` (ModelHook: one owner each, registered with Register and ended by dropping the
//   returned HookRegistration); an empty hook is skipped (that part is not in the scene):
//     collaborators.SortListSpecialTree            void()                   the special-tree tab
//     collaborators.ShowSpecialTreeNotification    void()                   the tab badges
//     collaborators.SaveDayReward                  void()                   the daily reward
//     collaborators.HighLightSpecialTree           void(const std::string&) the special-tree tab
//     collaborators.HighLightTree                  void(const std::string&) the tree tab

#include <memory>
#include <string>
#include <vector>

#include "board/ModelHook.h"
#include "board/Tree.h"
#include "board/TreeResources.h"
#include "board/TreeStorage.h"

class TreeManager {
public:
    struct Collaborators {
        // The special-tree tab re-sorts its rows (SpecialTreeViewManager::SortListSpecialTree).
        ModelHook<void()> SortListSpecialTree{"TreeManager.SortListSpecialTree"};
        // The special-tree tab badge is shown (NotificationCenter, SpecialTreeNotification).
        ModelHook<void()> ShowSpecialTreeNotification{"TreeManager.ShowSpecialTreeNotification"};
        // A daily-reward claim is recorded (DailyRewardController::SaveDayReward).
        ModelHook<void()> SaveDayReward{"TreeManager.SaveDayReward"};
        // Opens the special-tree panel and highlights the species' row (the argument: its key).
        ModelHook<void(const std::string&)> HighLightSpecialTree{"TreeManager.HighLightSpecialTree"};
        // Opens the tree panel and highlights the species' row (the argument: its key).
        ModelHook<void(const std::string&)> HighLightTree{"TreeManager.HighLightTree"};

        void Clear() {
            SortListSpecialTree.Clear();
            ShowSpecialTreeNotification.Clear();
            SaveDayReward.Clear();
            HighLightSpecialTree.Clear();
            HighLightTree.Clear();
        }
    };
    static Collaborators collaborators;  // defined with the model

    static void InitInstance();
    // The catalogue, or none before InitInstance.
    static TreeManager* Instance();
    static void ReleaseInstance();

    explicit TreeManager(std::unique_ptr<TreeResources> resource);
    TreeManager(const TreeManager&) = delete;
    TreeManager& operator=(const TreeManager&) = delete;

    std::unique_ptr<TreeResources> resource;
    std::unique_ptr<TreeStorage> storage;
    std::vector<Tree*> treeAlls;
    std::vector<Tree*> trees;
    std::vector<Tree*> specialTrees;
    std::vector<Tree*> giftTrees;
    std::vector<Tree*> specialTreesSort;
    bool loaded = false;
    Tree* currentCollectCardTree = nullptr;

    void Load();

    const std::vector<Tree*>& Trees() const { return trees; }
    const std::vector<Tree*>& SpecialTrees() const { return specialTrees; }
    const std::vector<Tree*>& SpecialTreesSort() const { return specialTreesSort; }
    const std::vector<Tree*>& GiftTrees() const { return giftTrees; }
    const std::vector<Tree*>& TreeAlls() const { return treeAlls; }

    Tree* GetTree(const std::string& idString) const;

    bool CanReceivedCardTree() const;
    Tree* RandomCollectCard();
    void ReceiveCollectCardValue();
    void CollectedCard(const std::string& key);
    // Developer tools: completes the cards of the special species with that name.
    void ActivateSpecialTree(const std::string& name);

    void UpdateLastUnlockIndex() const;

    Tree* GetTreeDailyReward() const;
    void ClaimTreeDailyReward();
    Tree* GetVideoTree() const;
    // Whether the level-up video gift ("OCTUS", not yet granted) is there to offer; unlike
    // GetVideoTree it logs nothing, so a popup may ask every time it opens.
    bool HasVideoTree() const;
    void ClaimVideoTree();

    void SortSpecialTreeList();
    // Has the species' tab highlight its row (the special-tree tab for special and gift species, which
    // opens itself; the tree tab otherwise, opened here first); an unknown key does nothing.
    void HighLight(const std::string& treeKey) const;

    void Save();
    // Integrity check against a fresh read of the store; nothing calls it.
    bool SafeData();

    // Queries nothing in the game calls.
    std::vector<Tree*> SpecialActiveTrees() const;
    int TotalLevels() const;
    int TotalUnlockedTrees() const;
    std::vector<Tree*> ActiveTrees() const;
    Tree* HighestDpsTree() const;
    Tree* LastUnlockedTree() const;

private:
    Tree* FindGift(const std::string& name) const;
    Tree* UngrantedGift(const std::string& name) const;
    // The daily reward's gift: "OLLY" while it is not granted, then "C-PAIN"; none once both are.
    Tree* NextDailyGift() const;
    void GrantCard(Tree* tree, const std::string& keyAsked);
    void ActivateGiftTree(const std::string& name);
};
