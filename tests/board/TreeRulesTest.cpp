// A species' buying gates, its video offer, the bug check after upgrades, and its stored record.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "board/LevelManager.h"
#include "board/PlantTreeData.h"
#include "board/Tree.h"
#include "board/TreeBug.h"
#include "board/TreeStorage.h"
#include "engine/log/Log.h"
#include "engine/random/RandomSource.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/RecordJson.h"
#include "framework/RecordJsonWriter.h"
#include "tests/board/EconomyFixture.h"

namespace {

using economy_test::BugStep;
using economy_test::EconomyTest;

TEST_F(EconomyTest, ASpecialTreeNeedsItsCardsAndNoCoins) {
    auto tree = MakeTree(4);
    tree->specialTree = true;
    // Nine of ten cards fail even with 1e12 coins, and ten cards pass once those coins are spent,
    // so the two halves show that cards decide and coins do not.
    tree->cardRequire = 10;
    wallet->AddCoin(1e12);
    tree->SetCollectCard(9);
    EXPECT_FALSE(tree->CanUnlocked());
    wallet->SpendCoin(1e12);
    tree->SetCollectCard(10);
    EXPECT_TRUE(tree->CanUnlocked());
    // A design that lowers the card count keeps a collected tree complete.
    tree->SetCollectCard(14);
    EXPECT_TRUE(tree->MaxCollectCard());
    EXPECT_TRUE(tree->CanUnlocked());
    // CollectedCard brings a surplus down to the requirement: 14 cards become 10.
    tree->CollectedCard();
    EXPECT_EQ(tree->CollectCard(), 10);
}

TEST_F(EconomyTest, ALevelGateHoldsUntilTheVideoOfferIsCompleted) {
    auto tree = MakeTree(4);
    tree->levelUnlocked = 10;
    wallet->AddCoin(1e12);
    // The gate stands at level 10, so the refusals below depend on the current level being lower.
    ASSERT_EQ(LevelManager::Instance().CurrentLevel().Index(), 1);
    EXPECT_FALSE(tree->CanUnlocked());
    // Hiding the video button is how a completed offer is recorded. It opens the level gate here
    // although the current level is still 1.
    tree->SetShowUnlockVideoButton(false);
    EXPECT_TRUE(tree->CanUnlocked());
    // A completed offer counts just while the tuning allows video unlocking; with the flag off the
    // level gate closes again.
    Tuning().unlockTreeWithVideo = false;
    EXPECT_FALSE(tree->CanUnlocked());
    Tuning().unlockTreeWithVideo = true;
    wallet->SpendCoin(1e12);
    // One coin short is refused and the exact price is enough, so the comparison with the cost
    // includes equality.
    wallet->AddCoin(tree->UnlockedCost() - 1);
    EXPECT_FALSE(tree->CanUnlocked());  // past the gate, the coins decide
    wallet->AddCoin(1);
    EXPECT_TRUE(tree->CanUnlocked());
}

TEST_F(EconomyTest, OnlyTheOfferedNormalSpeciesShowsTheVideoOffer) {
    auto tree = MakeTree(4);
    EXPECT_FALSE(tree->CanShowUnlockWithVideoUI());  // no tutorial sequencer
    MakeTutorial(true, false);
    // The offer belongs to the species whose index equals the last unlocked index: 4 matches this
    // tree and 5 does not. Below, each condition is broken singly and then put back, so a failure
    // points at one of them.
    wallet->SetLastTreeUnlockedIndex(4);
    EXPECT_TRUE(tree->CanShowUnlockWithVideoUI());
    wallet->SetLastTreeUnlockedIndex(5);
    EXPECT_FALSE(tree->CanShowUnlockWithVideoUI());
    wallet->SetLastTreeUnlockedIndex(4);
    tree->giftTree = true;
    EXPECT_FALSE(tree->CanShowUnlockWithVideoUI());
    tree->giftTree = false;
    tree->SetShowUnlockVideoButton(false);
    EXPECT_FALSE(tree->CanShowUnlockWithVideoUI());
}

// Records what a species raises during one upgrade.
struct Heard {
    // The callbacks are declared further down but exist by now, since all members are initialised
    // before the constructor body runs.
    Heard() {
        EventDispacher<TreeBug>::AddListener(EventName::On_Invoke_Bug, onBug);
        EventDispacher<PlantTreeData>::AddListener(EventName::On_Upgrade_Tree, onUpgrade);
    }
    // The callbacks write into this object's vectors, so they must be unregistered before it goes;
    // a later event would otherwise reach destroyed memory.
    ~Heard() {
        EventDispacher<TreeBug>::RemoveListener(EventName::On_Invoke_Bug, onBug);
        EventDispacher<PlantTreeData>::RemoveListener(EventName::On_Upgrade_Tree, onUpgrade);
    }
    std::vector<TreeBug> bugs;
    std::vector<PlantTreeData> upgrades;
    // The lambda captures this, so a Heard must stay where it was built; a copy's callbacks would
    // go on filling the original.
    Callback<TreeBug> onBug{[this](const TreeBug& bug) { bugs.push_back(bug); }};
    Callback<PlantTreeData> onUpgrade{[this](const PlantTreeData& data) { upgrades.push_back(data); }};
};

// Nothing means no bug event at all. NoBug means an event that says false whatever the percent.
// Bug means an event whose answer comes from a roll or is forced to true.
enum class Verdict { Nothing, NoBug, Bug };

// One upgrade and the bug event it should raise. index is the species and seed its generation;
// index 1 in generation 1 is the tutorial tree's special case, unless special is set.
struct BugRow {
    const char* what;
    int index;
    bool special;
    int seed;
    int fromLevel;
    int count;  // 0: a single upgrade
    bool bugTutorial;
    Verdict expected;
};

// Rolls come out as "bug" with the percent at 100, so a forced bug, a roll and "no bug" all differ
// when the percent is 0 as well.
TEST_F(EconomyTest, TheBugCheckAfterAnUpgrade) {
    // For an x10 the landing level matters: from 5 it lands on 15 and rolls, while from 12 it
    // lands on 22 and from 0 on exactly 10, and neither of those rolls.
    const BugRow rows[] = {
        {"normal 9->10 rolls", 2, false, 1, 9, 0, false, Verdict::Bug},
        {"special 9->10 rolls", 1, true, 1, 9, 0, false, Verdict::Bug},
        {"tutorial tree 9->10 says no bug", 1, false, 1, 9, 0, false, Verdict::NoBug},
        {"tutorial tree gen 2 rolls", 1, false, 2, 9, 0, false, Verdict::Bug},
        {"tutorial tree gen 0 is silent", 1, false, 0, 9, 0, false, Verdict::Nothing},
        {"10->11 rolls nothing", 2, false, 1, 10, 0, false, Verdict::Nothing},
        {"bug tutorial forces above 9", 2, false, 1, 11, 0, true, Verdict::Bug},
        {"bug tutorial forces the tutorial tree too", 1, false, 1, 9, 0, true, Verdict::Bug},
        {"bug tutorial waits below 10", 2, false, 1, 3, 0, true, Verdict::Nothing},
        {"x10 from 5 to 15 rolls", 2, false, 1, 5, 10, false, Verdict::Bug},
        {"x10 from 12 to 22 rolls nothing", 2, false, 1, 12, 10, false, Verdict::Nothing},
        {"x10 from 0 to 10 rolls nothing", 2, false, 1, 0, 10, false, Verdict::Nothing},
        {"x10 into 11..19 under the bug tutorial forces", 2, false, 1, 5, 10, true, Verdict::Bug},
        {"x10 of the tutorial tree under the bug tutorial rolls", 1, false, 1, 5, 10, true, Verdict::Bug},
    };
    BugStep& step = MakeTutorial(true, false);
    // At 100 a roll and a forced bug both read true. At 0 a roll reads false and a forced bug
    // still true, so the second pass tells them apart.
    for (int percent : {100, 0}) {
        Tuning().percentTreeHasBug = percent;
        for (const BugRow& row : rows) {
            step.canShow = row.bugTutorial;
            // A fresh tree for every row keeps the level and generation of one case from leaking
            // into the next. The 50 is the maximum level, high enough for all the rows.
            auto tree = MakeTree(row.index, 50);
            tree->specialTree = row.special;
            SetState(*tree, row.seed, row.fromLevel);
            // Listening starts after the state is set, so what is heard comes from the upgrade
            // alone. The listeners go away at the end of each pass through the loop.
            Heard heard;
            row.count == 0 ? tree->Upgrade() : tree->UpgradeX10(row.count);
            // Even ten levels bought together raise a single upgrade event, marked by its
            // upgradeX10 flag.
            ASSERT_EQ(heard.upgrades.size(), 1u) << row.what;
            EXPECT_EQ(heard.upgrades[0].upgradeX10, row.count != 0) << row.what;
            EXPECT_EQ(heard.upgrades[0].seed, row.seed) << row.what;
            // The optional keeps silence apart from an event that says false; a plain bool would
            // merge Nothing and NoBug.
            std::optional<bool> bug;
            if (!heard.bugs.empty()) bug = heard.bugs.back().bug;
            EXPECT_LE(heard.bugs.size(), 1u) << row.what;
            // Under the bug tutorial a bug is forced, except for an x10 of the tutorial tree in
            // its first generation, which still rolls. At percent 0 that row expects false, while
            // the same tree going from 9 to 10 singly expects true.
            const bool forced = row.bugTutorial && row.expected == Verdict::Bug &&
                                !(row.count != 0 && row.index == 1 && row.seed == 1);
            switch (row.expected) {
                // This tests whether the optional is empty, so an event that says "no bug" fails
                // here too.
                case Verdict::Nothing: EXPECT_FALSE(bug) << row.what; break;
                case Verdict::NoBug: EXPECT_EQ(bug, false) << row.what; break;
                case Verdict::Bug: EXPECT_EQ(bug, forced || percent == 100) << row.what; break;
            }
        }
    }
}

// A roll is one draw from 0 to 99 off the World's random source; a copy of the source tells which
// number comes next, so the percent can be put right at it or one above it.
TEST_F(EconomyTest, ARollBugsATreeExactlyWhenTheDrawIsBelowThePercent) {
    MakeTutorial(true, false);
    for (int round = 0; round < 8; ++round) {
        for (int above : {0, 1}) {
            auto tree = MakeTree(2, 50);
            SetState(*tree, 1, 9);
            // The copy has to be taken after the tree is set up and right before the upgrade, so
            // that it stands at the same point of the sequence. Drawing from it does not advance
            // the World's own source.
            engine::RandomSource next = test.world().random();
            const int draw = next.Range(0, 100);
            // With a draw of 42, for example, a percent of 42 must give no bug and 43 must give
            // one.
            Tuning().percentTreeHasBug = draw + above;
            Heard heard;
            tree->Upgrade();
            ASSERT_EQ(heard.bugs.size(), 1u);
            EXPECT_EQ(heard.bugs[0].bug, above == 1) << "draw " << draw << ", percent " << draw + above;
        }
    }
}

TEST_F(EconomyTest, AnUpgradeChargesTheWalletBeforeItsListenersRun) {
    auto tree = MakeTree(2, 50);
    SetState(*tree, 1, 1);
    const double price = tree->upgrader.GetCost();
    // The five spare coins are what should remain after the charge, so hearing 5 inside the
    // listener proves that the price had already been taken.
    wallet->AddCoin(price + 5);
    // A starting value no balance here can have, so a listener that was not called fails the check
    // below.
    double balanceHeard = -1;
    Callback<PlantTreeData> onUpgrade([&](const PlantTreeData& data) {
        balanceHeard = wallet->GetCoin();
        EXPECT_EQ(data.key, tree->Key());
        EXPECT_EQ(data.avatar, tree->AvatarSkeleton(2));
    });
    EventDispacher<PlantTreeData>::AddListener(EventName::On_Upgrade_Tree, onUpgrade);
    EXPECT_EQ(tree->Upgrade(), price);
    // The callback refers to locals of this test by reference, so it has to be removed before they
    // go out of scope.
    EventDispacher<PlantTreeData>::RemoveListener(EventName::On_Upgrade_Tree, onUpgrade);
    EXPECT_EQ(balanceHeard, 5);
    EXPECT_EQ(tree->UpgradeX10(0), 0);  // no step, nothing raised, nothing charged
    EXPECT_EQ(wallet->GetCoin(), 5);
}

TEST_F(EconomyTest, TheStoredTextOfASpecies) {
    auto tree = MakeTree(1);
    SetState(*tree, 2, 7);
    tree->SetCollectCard(3);
    tree->SetPlantting(true);
    // The save holds the opposite of this setter's argument: hiding the button is stored as
    // canUnlockWithVideo true.
    tree->SetShowUnlockVideoButton(false);
    const RecordValue value = RecordJsonWriter::ToValue(*tree->GetPersistentData(), {});
    // The whole text is compared, so the order of the fields, the indentation and the $type names
    // are all part of what is fixed here.
    EXPECT_EQ(*RecordJson::Print(value).text,
              "{\n"
              "    \"collectCard\": 3,\n"
              "    \"indexShowUI\": -1,\n"
              "    \"plantting\": true,\n"
              "    \"giftTreeActive\": false,\n"
              "    \"canUnlockWithVideo\": true,\n"
              "    \"upgraderData\": {\n"
              "        \"seed\": 2,\n"
              "        \"currentLevel\": 7,\n"
              "        \"$type\": \"TreeUpgrader+TreePersistentData\"\n"
              "    },\n"
              "    \"$type\": \"Tree+PersistentData\"\n"
              "}");
}

TEST_F(EconomyTest, BindingRestoresTheLiveStateAndClampsTheLevel) {
    auto tree = MakeTree(3, 40);
    Tree::PersistentData record;
    record.collectCard = 12;
    record.indexShowUI = 2;
    record.plantting = true;
    record.giftTreeActive = true;
    record.canUnlockWithVideo = true;
    auto upgrade = std::make_unique<TreeUpgrader::TreePersistentData>();
    upgrade->seed = 3;
    // Level 99 lies above this species' maximum of 40, so binding must bring it down to 40.
    upgrade->currentLevel = 99;
    record.upgraderData = std::move(upgrade);
    tree->BindPersistentData(record);
    EXPECT_EQ(tree->CurrentLevel(), 40);
    EXPECT_EQ(tree->Seed(), 3);
    EXPECT_EQ(tree->CollectCard(), 12);
    EXPECT_EQ(tree->IndexShowUI(), 2);
    EXPECT_TRUE(tree->Plantting());
    EXPECT_FALSE(tree->GiftTreeActive());  // not a gift species
    EXPECT_FALSE(tree->ShowUnlockVideoButton());
    // The income has to be worked out again from the clamped level 40, not from the 99 in the
    // record.
    EXPECT_EQ(tree->baseDpsValue, tree->CalculateDps(40));
    // A record of another class leaves the species as it was.
    engine::LogCapture log;
    // An upgrader's record is handed to the species itself. It must be refused with a log line,
    // and the generation stays 3.
    tree->BindPersistentData(TreeUpgrader::TreePersistentData{});
    EXPECT_EQ(tree->Seed(), 3);
    EXPECT_TRUE(log.Contains("ignoring"));
}

}  // namespace
