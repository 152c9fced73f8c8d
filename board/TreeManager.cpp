/*
 * Builds the species lists from the catalogue asset and the stored records, then answers look-ups,
 * hands out cards and gifts, orders the special tab and writes the records back. Load fills the
 * lists with plain pointers to the trees that resource owns, so a change made through one list
 * shows in the others. A random card takes two calls, RandomCollectCard to choose and
 * ReceiveCollectCardValue to grant, joined by currentCollectCardTree. Gift claims pass through
 * UngrantedGift and ActivateGiftTree, and effects on tabs, badges and the daily reward leave
 * through collaborators.
 */
#include "board/TreeManager.h"

#include <algorithm>

#include "board/LevelManager.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameController.h"
#include "framework/GameSetting.h"
#include "shell/Tab.h"

TreeManager::Collaborators TreeManager::collaborators;

namespace {

std::unique_ptr<TreeManager> theInstance;
// Catalogues forgotten by ReleaseInstance stay alive until the World ends: species are referred to by
// the board and the box for the whole run.
std::vector<std::unique_ptr<TreeManager>> released;

// Clearing released destroys the parked catalogues together with their species, so no Tree pointer
// may be used after this reset.
engine::StaticState::Registration resetStatics([] {
    theInstance.reset();
    released.clear();
    TreeManager::collaborators.Clear();
});

}  // namespace

// --- instance ---------------------------------------------------------------------------------

void TreeManager::InitInstance() {
    if (theInstance) {
        engine::Log::Error("Instance already existed");
        return;
    }
    std::unique_ptr<TreeResources> resource = TreeResources::Load(TreeResources::kPath);
    // An empty catalogue stands in for a failed load, so Load can use resource without a null
    // test; the lists then stay empty and the video offer becomes -1.
    if (!resource) resource = std::make_unique<TreeResources>();
    theInstance = std::make_unique<TreeManager>(std::move(resource));
    theInstance->Load();
}

TreeManager* TreeManager::Instance() { return theInstance.get(); }

void TreeManager::ReleaseInstance() {
    if (!theInstance) return;
    // Whoever still holds the old pointer finds no normal species from here on, while the Tree
    // objects live on through resource.
    theInstance->trees.clear();
    // The move leaves theInstance null, which lets InitInstance build a new catalogue later.
    released.push_back(std::move(theInstance));
}

// Takes ownership only: the lists stay empty and loaded stays false until Load runs.
TreeManager::TreeManager(std::unique_ptr<TreeResources> catalogue)
    : resource(std::move(catalogue)), storage(std::make_unique<TreeStorage>()) {}

void TreeManager::Load() {
    if (loaded) engine::Log::Error("TreeManager is + loaded");
    // A repeated call is logged but still carried out, so each list is emptied before it is
    // refilled; otherwise species would appear twice.
    treeAlls.clear();
    for (const auto& tree : resource->trees) treeAlls.push_back(tree.get());
    // Records are bound before the video offer is worked out below, because the offer depends on
    // which species are unlocked.
    for (Tree* tree : treeAlls) {
        if (const AbstractPersistentData* record = storage->Get(tree->Key())) tree->BindPersistentData(*record);
    }
    trees.clear();
    specialTrees.clear();
    giftTrees.clear();
    for (Tree* tree : treeAlls) {
        // The lists follow catalogue order, which the video offer, the fake special tree and
        // LastUnlockedTree rely on. A species with both flags would land in two lists; the
        // catalogue reader prevents that by dropping the special flag.
        if (!tree->SpecialTree() && !tree->GiftTree()) trees.push_back(tree);
        if (tree->SpecialTree()) specialTrees.push_back(tree);
        if (tree->GiftTree()) giftTrees.push_back(tree);
    }
    UpdateLastUnlockIndex();
    loaded = true;
}

Tree* TreeManager::GetTree(const std::string& idString) const {
    for (Tree* tree : treeAlls) {
        if (tree->Key() == idString) return tree;
    }
    engine::Log::Error("Nothing tree ???");
    return nullptr;
}

// --- video offer ------------------------------------------------------------------------------

void TreeManager::UpdateLastUnlockIndex() const {
    // With a player level index of 12 and locked species gated at 10, 15 and 20, the first fails
    // because 10 > 12 is false, and 15 is offered if its video button still shows.
    const int playerLevel = LevelManager::Instance().CurrentLevel().Index();
    int offered = -1;
    for (const Tree* tree : trees) {
        if (!tree->Unlocked() && tree->LevelUnlocked() > playerLevel && tree->ShowUnlockVideoButton()) {
            // The species' own index is stored, not its position in trees.
            offered = tree->Index();
            break;
        }
    }
    if (GameController* wallet = GameController::instance.Get()) {
        // Written even when it is -1, so an offer that has ended is also removed from the wallet.
        wallet->SetLastTreeUnlockedIndex(offered);
    } else {
        engine::Log::Error("TreeManager: no wallet to hold the tree video offer");
    }
}

// --- cards ----------------------------------------------------------------------------------------

bool TreeManager::CanReceivedCardTree() const {
    return std::any_of(specialTrees.begin(), specialTrees.end(), [](const Tree* tree) { return !tree->MaxCollectCard(); });
}

Tree* TreeManager::RandomCollectCard() {
    Tree* pick = nullptr;
    // The empty test must come before front(), which is undefined on an empty vector.
    if (GameSetting::FakeSpecialTree() && !specialTrees.empty() && !specialTrees.front()->MaxCollectCard()) {
        pick = specialTrees.front();
        engine::Log::Info("fake tree " + pick->Name());
    } else {
        std::vector<Tree*> candidates;
        for (Tree* tree : specialTrees) {
            if (!tree->Unlocked() && !tree->MaxCollectCard()) candidates.push_back(tree);
        }
        if (candidates.empty()) return nullptr;
        const int count = static_cast<int>(candidates.size());
        // The draw indexes candidates, so with 3 of them it has to be 0, 1 or 2. Without a current
        // World the first candidate is taken.
        const int drawn = engine::World::HasCurrent() ? engine::World::Current().random().Range(0, count) : 0;
        pick = candidates[static_cast<size_t>(drawn)];
    }
    // Choosing grants nothing yet; the pointer is kept so that ReceiveCollectCardValue pays out to
    // the same species that was shown to the caller.
    currentCollectCardTree = pick;
    return pick;
}

// Before the first pick the pointer is null, and GrantCard then logs an empty key and changes
// nothing.
void TreeManager::ReceiveCollectCardValue() { GrantCard(currentCollectCardTree, {}); }

void TreeManager::CollectedCard(const std::string& key) {
    Tree* found = nullptr;
    // Only special species are searched, so the key of a normal or gift species ends in
    // GrantCard's error as an unknown one does.
    for (Tree* tree : specialTrees) {
        if (tree->Key() == key) {
            found = tree;
            break;
        }
    }
    GrantCard(found, key);
}

void TreeManager::GrantCard(Tree* tree, const std::string& keyAsked) {
    if (tree == nullptr) {
        engine::Log::Error("Not Tree With key " + keyAsked);
        return;
    }
    // The card is added before the event and before the completion test, so both see the species
    // after the grant.
    tree->CollectedCard();
    // Only the special-tree tab's rows listen, so without the tab nobody hears it.
    EventDispacher<std::string>::Dispatch(EventName::On_Collected_Card, tree->Key());
    // Once the setting is off, the next RandomCollectCard goes to the random draw.
    if (tree->MaxCollectCard() && GameSetting::FakeSpecialTree()) {
        GameSetting::SetFakeSpecialTree(false);
        engine::Log::Info("Fake Tree MaxCollected Card");
    }
    engine::Log::Info(tree->AssetName());
}

void TreeManager::ActivateSpecialTree(const std::string& name) {
    Tree* found = nullptr;
    for (Tree* tree : specialTrees) {
        // Matches the display name, unlike CollectedCard, which matches the key.
        if (tree->Name() == name) {
            found = tree;
            break;
        }
    }
    if (found == nullptr || found->MaxCollectCard()) {
        engine::Log::Error("Cannot Activate Special Tree");
        return;
    }
    // Sets the full count in one step: with cardRequire 10 and 3 cards held, it becomes 10 at
    // once. No On_Collected_Card event is raised here, so the sort hook below is what tells the
    // tab.
    found->SetCollectCard(found->cardRequire);
    collaborators.SortListSpecialTree();
    engine::Log::Info("Activate " + found->AssetName());
    collaborators.ShowSpecialTreeNotification();
}

// --- gifts ------------------------------------------------------------------------------------------

Tree* TreeManager::FindGift(const std::string& name) const {
    for (Tree* tree : giftTrees) {
        if (tree->Name() == name) return tree;
    }
    return nullptr;
}

// Null means either that no such gift exists or that it is granted already, so callers need a
// single test for both.
Tree* TreeManager::UngrantedGift(const std::string& name) const {
    Tree* gift = FindGift(name);
    return gift != nullptr && !gift->GiftTreeActive() ? gift : nullptr;
}

Tree* TreeManager::NextDailyGift() const {
    // The turn is read from the gifts' own flags, with no separate counter. If the catalogue lacks
    // "OLLY", "C-PAIN" is next straight away.
    if (Tree* olly = UngrantedGift("OLLY")) return olly;
    return UngrantedGift("C-PAIN");
}

Tree* TreeManager::GetTreeDailyReward() const {
    if (Tree* gift = NextDailyGift()) return gift;
    engine::Log::Error("Cannot get Tree Reward");
    return nullptr;
}

void TreeManager::ClaimTreeDailyReward() {
    // The gift is fetched once and kept, because after the grant NextDailyGift would answer the
    // following one.
    Tree* gift = NextDailyGift();
    if (gift == nullptr) {
        engine::Log::Error("Cannot collect Tree Reward");
        return;
    }
    ActivateGiftTree(gift->Name());
    // Highlighting comes after the grant, since SortSpecialTreeList lists a gift only once it is
    // active.
    HighLight(gift->Key());
}

Tree* TreeManager::GetVideoTree() const {
    if (Tree* octus = UngrantedGift("OCTUS")) return octus;
    engine::Log::Error("Cannot get Video Tree");
    return nullptr;
}

bool TreeManager::HasVideoTree() const { return UngrantedGift("OCTUS") != nullptr; }

void TreeManager::ClaimVideoTree() {
    // Tested here as well as in ActivateGiftTree, which returns no result; otherwise the badge
    // would show for a failed claim.
    if (UngrantedGift("OCTUS") == nullptr) {
        engine::Log::Error("Cannot collect Tree Reward");
        return;
    }
    ActivateGiftTree("OCTUS");
    collaborators.ShowSpecialTreeNotification();
}

void TreeManager::ActivateGiftTree(const std::string& name) {
    Tree* gift = UngrantedGift(name);
    if (gift == nullptr) {
        engine::Log::Error("Gift Tree null or already unlocked");
        return;
    }
    // The flag has to be set before the sort hook runs, or the sorted list would still leave this
    // gift out.
    gift->SetGiftTreeActive(true);
    collaborators.SortListSpecialTree();
    engine::Log::Info("Activate " + gift->AssetName());
    collaborators.SaveDayReward();
}

// --- special tab ------------------------------------------------------------------------------------

void TreeManager::SortSpecialTreeList() {
    auto byPosition = [](const Tree* a, const Tree* b) { return a->IndexShowUI() < b->IndexShowUI(); };
    std::vector<Tree*> granted;
    for (Tree* tree : giftTrees) {
        if (tree->GiftTreeActive()) granted.push_back(tree);
    }
    std::vector<Tree*> unlocked;
    std::vector<Tree*> rest;
    // The conditional yields a reference to one of the two vectors, so each special species goes
    // into exactly one of them.
    for (Tree* tree : specialTrees) (tree->Unlocked() ? unlocked : rest).push_back(tree);
    std::stable_sort(granted.begin(), granted.end(), byPosition);
    std::stable_sort(unlocked.begin(), unlocked.end(), byPosition);
    // Species with equal card counts keep their catalogue order.
    std::stable_sort(rest.begin(), rest.end(),
                     [](const Tree* a, const Tree* b) { return a->CollectCard() > b->CollectCard(); });

    specialTreesSort.clear();
    specialTreesSort.insert(specialTreesSort.end(), granted.begin(), granted.end());
    specialTreesSort.insert(specialTreesSort.end(), unlocked.begin(), unlocked.end());
    specialTreesSort.insert(specialTreesSort.end(), rest.begin(), rest.end());
    // Positions change only after all sorting is done, as the sorts read the old ones. A granted
    // gift at 4, unlocked species at 2 and 0 and others with 3 and 7 cards become: gift 0, the
    // unlocked ones 2 and 1, then 7 cards at 3 and 3 cards at 4.
    for (size_t position = 0; position < specialTreesSort.size(); ++position) {
        specialTreesSort[position]->SetIndexShowUI(static_cast<int>(position));
    }
}

void TreeManager::HighLight(const std::string& treeKey) const {
    const auto found = std::find_if(treeAlls.begin(), treeAlls.end(), [&](const Tree* tree) { return tree->Key() == treeKey; });
    if (found == treeAlls.end()) return;
    const Tree& tree = **found;
    const bool special = tree.SpecialTree() || tree.GiftTree();
    // The tree tab opens first (an open one closes: the tab bar's own rule), then its row shows. The
    // special-tree tab's own highlight opens that tab.
    if (!special) {
        if (Tab* tab = Tab::instance.Get()) tab->OpenTab(Tab::TabState::Tree);
    }
    const auto& hook = special ? collaborators.HighLightSpecialTree : collaborators.HighLightTree;
    hook(treeKey);
}

// --- saving -------------------------------------------------------------------------------------------

void TreeManager::Save() {
    for (const Tree* tree : treeAlls) storage->Set(tree->Key(), tree->GetPersistentData());
    storage->Save();
}

bool TreeManager::SafeData() {
    storage = std::make_unique<TreeStorage>();
    // The comparison uses a second catalogue, so binding records to it leaves the live species
    // untouched.
    std::unique_ptr<TreeResources> copy = TreeResources::Load(TreeResources::kPath);
    if (!copy) copy = std::make_unique<TreeResources>();
    for (const auto& tree : copy->trees) {
        if (const AbstractPersistentData* record = storage->Get(tree->Key())) tree->BindPersistentData(*record);
    }
    // The counts must agree first, because the loop below indexes copy->trees with positions from
    // treeAlls.
    if (copy->trees.size() != treeAlls.size()) {
        engine::Log::Error("Count diverse");
        return false;
    }
    for (size_t i = 0; i < treeAlls.size(); ++i) {
        const Tree& stored = *copy->trees[i];
        const Tree& live = *treeAlls[i];
        // Only level and seed are compared; a difference in cards or gift state is not reported.
        if (stored.CurrentLevel() != live.CurrentLevel() || stored.Seed() != live.Seed()) {
            engine::Log::Error("Tree Data Item Diverse " + live.Name());
            return false;
        }
    }
    return true;
}

// --- queries ------------------------------------------------------------------------------------------

std::vector<Tree*> TreeManager::SpecialActiveTrees() const {
    std::vector<Tree*> found;
    for (Tree* tree : specialTrees) {
        if (tree->CollectCard() > 0) found.push_back(tree);
    }
    return found;
}

int TreeManager::TotalLevels() const {
    int total = 0;
    // Counts normal species only; levels of special and gift species are not included.
    for (const Tree* tree : trees) total += tree->CurrentLevel();
    return total;
}

int TreeManager::TotalUnlockedTrees() const {
    // The error does not stop the count, which is 0 while trees is still empty.
    if (!loaded) engine::Log::Error("TreeManager is not loaded");
    return static_cast<int>(std::count_if(trees.begin(), trees.end(), [](const Tree* tree) { return tree->Unlocked(); }));
}

std::vector<Tree*> TreeManager::ActiveTrees() const {
    std::vector<Tree*> found;
    for (Tree* tree : trees) {
        if (tree->Activated) found.push_back(tree);
    }
    return found;
}

Tree* TreeManager::HighestDpsTree() const {
    Tree* best = nullptr;
    for (Tree* tree : ActiveTrees()) {
        // The strict comparison keeps the earlier species on a tie: with 5, 9 and 9 the second one
        // wins. With no active species the result is null.
        if (best == nullptr || tree->GetBaseDps() > best->GetBaseDps()) best = tree;
    }
    return best;
}

Tree* TreeManager::LastUnlockedTree() const {
    const std::vector<Tree*> active = ActiveTrees();
    // This is the last active species in catalogue order, whatever the order in time in which they
    // were unlocked.
    return active.empty() ? nullptr : active.back();
}
