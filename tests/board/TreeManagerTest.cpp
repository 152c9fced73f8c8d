// The tree catalogue at run time: loading and the store, the video offer, cards, gifts, the
// special-tab order, and what the catalogue asset may not hold.

#include "board/TreeManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/RandomSource.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "tests/board/EconomyFixture.h"

namespace {

using economy_test::EconomyTest;

// Builds one catalogue entry. Key, display name and asset name are kept distinct ("key-S1", "S1",
// "S1 asset"), so a test can tell which of them a call takes or a log line prints.
nlohmann::json Species(const std::string& name, int index, bool special = false, bool gift = false) {
    return {{"name", name},
            {"assetName", name + " asset"},
            {"idString", "key-" + name},
            {"specialTree", special},
            {"giftTree", gift},
            {"treeAvatars", {{{"icon", "i"}, {"skeletonDataAsset", "r"}}}},
            {"upgrader", {{"id", name}, {"maxLevel", 50}, {"index", index}}}};
}

// Runs the manager on a small catalogue made by hand, so results don't depend on the shipped
// asset. The collaborator hooks are replaced by counters, which lets a test see how often a claim
// reached the rest of the game, and that a refused one did not.
class CatalogueTest : public EconomyTest {
protected:
    // Normal N1 and N2, specials S1..S3 (10 cards each), gifts OLLY, C-PAIN, OCTUS.
    TreeManager& Make() {
        // Indexes repeat across kinds, as with N2 and S1 at 2 or S2 and OLLY at 3, so an index
        // alone does not identify a species here.
        nlohmann::json asset = {{"trees",
                                 {Species("N1", 1), Species("N2", 2), Species("S1", 2, true), Species("S2", 3, true),
                                  Species("S3", 4, true), Species("OLLY", 3, false, true),
                                  Species("C-PAIN", 5, false, true), Species("OCTUS", 4, false, true)}}};
        auto resources = TreeResources::FromJson(asset, "fixture");
        resources->Init();
        // The manager takes ownership of the resources; tests reach the species through the
        // manager from here on.
        manager = std::make_unique<TreeManager>(std::move(resources));
        manager->Load();
        // Registered after Load, so the counters record what the test does and not what loading
        // does.
        hooks.push_back(TreeManager::collaborators.SaveDayReward.Register([this] { ++dayClaims; }));
        hooks.push_back(TreeManager::collaborators.ShowSpecialTreeNotification.Register([this] { ++badges; }));
        hooks.push_back(TreeManager::collaborators.SortListSpecialTree.Register([this] { ++sorts; }));
        hooks.push_back(TreeManager::collaborators.HighLightSpecialTree.Register(
            [this](const std::string& key) { highlighted.push_back(key); }));
        return *manager;
    }
    // Dereferences the look-up without a check, so the name must be one that Make put in the
    // catalogue.
    Tree& Get(const std::string& name) { return *manager->GetTree("key-" + name); }
    // Reads the special tab's list as it stands and does not sort it; a test that changes
    // positions or cards must have the list sorted first.
    std::vector<std::string> SortedNames() {
        std::vector<std::string> names;
        for (const Tree* tree : manager->SpecialTreesSort()) names.push_back(tree->Name());
        return names;
    }

    std::unique_ptr<TreeManager> manager;
    std::vector<HookRegistration> hooks;
    int dayClaims = 0;
    int badges = 0;
    int sorts = 0;
    std::vector<std::string> highlighted;
};

TEST_F(EconomyTest, AFirstRunStartsEveryShippedSpeciesLockedAndSavesThemAll) {
    TreeManager::InitInstance();
    TreeManager& catalogue = *TreeManager::Instance();
    // Keeps the loops below from passing on an empty catalogue.
    ASSERT_GT(catalogue.TreeAlls().size(), 10u);
    for (const Tree* tree : catalogue.TreeAlls()) EXPECT_FALSE(tree->Unlocked()) << tree->Name();
    // The first normal species gated above level 1 is offered for video unlocking.
    const Tree* offered = nullptr;
    for (const Tree* tree : catalogue.Trees()) {
        if (tree->LevelUnlocked() > 1) {
            offered = tree;
            break;
        }
    }
    ASSERT_NE(offered, nullptr);
    // The wallet is compared with the gated species found by the loop above, so the test holds
    // when the shipped order or gates change.
    EXPECT_EQ(wallet->LastTreeUnlockedIndex(), offered->Index());

    catalogue.Save();
    // A fresh storage reads back what Save wrote, so the check does not look at the manager's own
    // copy.
    TreeStorage reread;
    EXPECT_EQ(reread.Data().size(), catalogue.TreeAlls().size());
    for (const Tree* tree : catalogue.TreeAlls()) EXPECT_NE(reread.Get(tree->Key()), nullptr) << tree->Name();

    engine::LogCapture log;
    // A second InitInstance must leave the first manager in place and merely log, since pointers
    // to its trees may be held elsewhere.
    TreeManager::InitInstance();
    EXPECT_TRUE(log.Contains("Instance already existed"));
    EXPECT_EQ(TreeManager::Instance(), &catalogue);
}

TEST_F(EconomyTest, TheStoredStateComesBackAndUnknownRecordsSurvive) {
    TreeManager::InitInstance();
    Tree& first = *TreeManager::Instance()->Trees().front();
    first.Plant();
    first.upgrader.Upgrade(6);
    first.SetCollectCard(2);
    // A record under a key that no species in the catalogue has, as a removed species would leave
    // behind. Loading must not trip over it, and saving must not drop it.
    TreeManager::Instance()->storage->Set("retired-species", first.GetPersistentData());
    TreeManager::Instance()->Save();
    const std::string text = test.prefs().GetString("KEY_TreeData");

    testing_support::TestWorld next;  // a new run
    next.world().CreateObject("GameController").AddComponent<GameController>();
    // The saved text has to be in the new world's preferences before InitInstance, because that
    // call loads the stored state.
    next.prefs().SetString("KEY_TreeData", text);
    TreeManager::InitInstance();
    const Tree& again = *TreeManager::Instance()->Trees().front();
    EXPECT_EQ(again.Seed(), 1);
    // Planting gives level 1 and the upgrade adds 6.
    EXPECT_EQ(again.CurrentLevel(), 7);
    EXPECT_EQ(again.CollectCard(), 2);
    // The cached income is not refreshed by a level change in this run, so loading itself must
    // bring it in line with the restored level 7.
    EXPECT_EQ(again.baseDpsValue, again.CalculateDps(7));
    TreeManager::Instance()->Save();
    // Checked after the second run has saved, which proves that the unknown record went through a
    // full load and save.
    EXPECT_NE(TreeStorage().Get("retired-species"), nullptr);
}

TEST_F(CatalogueTest, ListsAndLookUps) {
    TreeManager& catalogue = Make();
    EXPECT_EQ(catalogue.Trees().size(), 2u);
    EXPECT_EQ(catalogue.SpecialTrees().size(), 3u);
    EXPECT_EQ(catalogue.GiftTrees().size(), 3u);
    engine::LogCapture log;
    // Keys are case sensitive: this one differs from a real key in case alone, and gives null with
    // a log line.
    EXPECT_EQ(catalogue.GetTree("KEY-N1"), nullptr);
    EXPECT_TRUE(log.Contains("Nothing tree ???"));
    EXPECT_EQ(catalogue.GetTree("key-N1")->Name(), "N1");
}

TEST_F(CatalogueTest, TheFirstSpecialTreeTakesEveryCardUntilItIsComplete) {
    TreeManager& catalogue = Make();
    std::vector<std::string> heard;
    Callback<std::string> onCard([&](const std::string& key) { heard.push_back(key); });
    // The callback holds a reference to a local vector, so it has to be removed from the static
    // dispatcher before the test ends.
    EventDispacher<std::string>::AddListener(EventName::On_Collected_Card, onCard);
    for (int card = 1; card <= 10; ++card) {
        // A card takes two steps: RandomCollectCard chooses the species and remembers it, then
        // ReceiveCollectCardValue credits the card to that choice.
        EXPECT_EQ(catalogue.RandomCollectCard(), &Get("S1")) << card;
        // Read before the card is credited, so on the tenth pass S1 holds nine cards and the flag
        // must still be set. The tenth card clears it.
        EXPECT_EQ(GameSetting::FakeSpecialTree(), true) << card;
        catalogue.ReceiveCollectCardValue();
    }
    EXPECT_EQ(Get("S1").CollectCard(), 10);
    EXPECT_FALSE(GameSetting::FakeSpecialTree());
    EXPECT_EQ(heard, std::vector<std::string>(10, "key-S1"));
    // Now a random special species that is neither unlocked nor complete.
    Get("S2").Plant();
    // S1 is complete and S2 is planted, which leaves S3 as the one candidate. The cards are drawn
    // but never credited, so S3 stays incomplete through all five draws.
    for (int card = 0; card < 5; ++card) EXPECT_EQ(catalogue.RandomCollectCard(), &Get("S3"));
    EventDispacher<std::string>::RemoveListener(EventName::On_Collected_Card, onCard);
}

// The draw is a whole number below the candidate count, taken from the World's random source; a copy
// of the source tells which number comes next.
TEST_F(CatalogueTest, ACardGoesToTheDrawnOneOfSeveralCandidates) {
    TreeManager& catalogue = Make();
    // With the flag set every draw would go to S1, so it is switched off to reach the random
    // choice.
    GameSetting::SetFakeSpecialTree(false);
    struct Case {
        std::vector<const char*> unlocked;
        std::vector<const char*> complete;
        std::vector<const char*> candidates;
    };
    // Both cases run on the same catalogue, so the second adds to the first: planting S1 and
    // completing S2 leaves S3 alone.
    for (const Case& setup : {Case{{}, {}, {"S1", "S2", "S3"}}, Case{{"S1"}, {"S2"}, {"S3"}}}) {
        for (const char* name : setup.unlocked) Get(name).Plant();
        for (const char* name : setup.complete) Get(name).SetCollectCard(10);
        std::set<std::string> picked;
        for (int card = 0; card < 20; ++card) {
            // The copy must be taken afresh on each pass, before the real draw moves the World's
            // source on. The upper bound of Range is exclusive, so three candidates give 0, 1 or
            // 2.
            engine::RandomSource next = test.world().random();
            const int drawn = next.Range(0, static_cast<int>(setup.candidates.size()));
            Tree* pick = catalogue.RandomCollectCard();
            ASSERT_EQ(pick, &Get(setup.candidates[static_cast<size_t>(drawn)])) << card;
            EXPECT_EQ(catalogue.currentCollectCardTree, pick);
            picked.insert(pick->Name());
        }
        // Twenty draws must reach every candidate, so a choice stuck on one species fails in the
        // first case.
        EXPECT_EQ(picked.size(), setup.candidates.size());
    }
}

TEST_F(CatalogueTest, ACardWithNowhereToGoChangesNothing) {
    TreeManager& catalogue = Make();
    for (const char* name : {"S1", "S2", "S3"}) Get(name).SetCollectCard(10);
    EXPECT_FALSE(catalogue.CanReceivedCardTree());
    // Turned off so that the null below comes from the random choice running out of candidates,
    // not from the rule that favours the first special species.
    GameSetting::SetFakeSpecialTree(false);
    EXPECT_EQ(catalogue.RandomCollectCard(), nullptr);
    engine::LogCapture log;
    // Nothing was chosen, so crediting must cope with an empty choice.
    catalogue.ReceiveCollectCardValue();
    // N1 is in the catalogue, yet cards are accepted for special species alone; the call logs and
    // leaves its count at 0.
    catalogue.CollectedCard("key-N1");  // not a special species
    EXPECT_TRUE(log.Contains("Not Tree With key key-N1"));
    EXPECT_EQ(Get("N1").CollectCard(), 0);
}

TEST_F(CatalogueTest, DailyGiftsComeInOrderAndEachRecordsADailyClaim) {
    TreeManager& catalogue = Make();
    EXPECT_EQ(catalogue.GetTreeDailyReward(), &Get("OLLY"));
    // The claim names no species: it grants the one that GetTreeDailyReward reports at that
    // moment, so each claim moves the sequence on.
    catalogue.ClaimTreeDailyReward();
    EXPECT_TRUE(Get("OLLY").GiftTreeActive());
    EXPECT_EQ(catalogue.GetTreeDailyReward(), &Get("C-PAIN"));
    catalogue.ClaimTreeDailyReward();
    EXPECT_TRUE(Get("C-PAIN").GiftTreeActive());
    engine::LogCapture log;
    // OCTUS is still unclaimed here, but it belongs to the video offer and must not turn up as a
    // daily gift.
    EXPECT_EQ(catalogue.GetTreeDailyReward(), nullptr);
    catalogue.ClaimTreeDailyReward();
    EXPECT_TRUE(log.Contains("Cannot get Tree Reward"));
    EXPECT_TRUE(log.Contains("Cannot collect Tree Reward"));
    // Claim was called three times. The refused third call must not record a day, sort the list or
    // highlight anything.
    EXPECT_EQ(dayClaims, 2);
    EXPECT_EQ(sorts, 2);
    EXPECT_EQ(highlighted, (std::vector<std::string>{"key-OLLY", "key-C-PAIN"}));
}

TEST_F(CatalogueTest, TheVideoGiftRecordsADailyClaimAndShowsTheBadge) {
    TreeManager& catalogue = Make();
    EXPECT_EQ(catalogue.GetVideoTree(), &Get("OCTUS"));
    catalogue.ClaimVideoTree();
    EXPECT_TRUE(Get("OCTUS").GiftTreeActive());
    // The video gift reports through the same SaveDayReward hook as the daily gifts, so it counts
    // as a claim too.
    EXPECT_EQ(dayClaims, 1);
    EXPECT_EQ(badges, 1);
    engine::LogCapture log;
    // A repeated claim finds OCTUS already active and is refused before the hook, which keeps the
    // count at 1.
    catalogue.ClaimVideoTree();
    EXPECT_TRUE(log.Contains("Cannot collect Tree Reward"));
    EXPECT_EQ(dayClaims, 1);
}

TEST_F(CatalogueTest, SpecialTabOrder) {
    TreeManager& catalogue = Make();
    Get("OLLY").SetGiftTreeActive(true);
    Get("OLLY").SetIndexShowUI(0);
    Get("C-PAIN").SetGiftTreeActive(true);  // granted now: position -1
    Get("S3").Plant();
    Get("S1").SetCollectCard(2);
    Get("S2").SetCollectCard(5);
    catalogue.SortSpecialTreeList();
    // Active gifts come first by position, so C-PAIN at -1 precedes OLLY at 0. Then come the
    // unlocked specials, then the locked ones with more cards first, 5 before 2. OCTUS is not
    // active and is left out.
    EXPECT_EQ(SortedNames(), (std::vector<std::string>{"C-PAIN", "OLLY", "S3", "S2", "S1"}));
    for (size_t i = 0; i < catalogue.SpecialTreesSort().size(); ++i) {
        // Sorting also renumbers the entries from 0, which turns C-PAIN's -1 into 0 and makes room
        // for the next newcomer at the front.
        EXPECT_EQ(catalogue.SpecialTreesSort()[i]->IndexShowUI(), static_cast<int>(i));
    }
    // A special species that finished planting is put in front of the unlocked ones.
    Get("S1").Plant();
    // The previous sort left S3 at position 2, so 0 puts S1 ahead of it. C-PAIN also stands at 0,
    // but gifts are ranked as a group before positions are compared with the specials.
    Get("S1").SetIndexShowUI(0);
    catalogue.SortSpecialTreeList();
    EXPECT_EQ(SortedNames(), (std::vector<std::string>{"C-PAIN", "OLLY", "S1", "S3", "S2"}));
}

TEST_F(CatalogueTest, GrantsLogTheSpeciesAssetName) {
    TreeManager& catalogue = Make();
    engine::LogCapture log;
    catalogue.RandomCollectCard();
    catalogue.ReceiveCollectCardValue();
    catalogue.ClaimVideoTree();
    catalogue.ActivateSpecialTree("S3");
    // Log lines carry the asset name, while the calls above take a display name or no name at all.
    EXPECT_TRUE(log.Contains("S1 asset"));
    EXPECT_TRUE(log.Contains("Activate OCTUS asset"));
    EXPECT_TRUE(log.Contains("Activate S3 asset"));
    EXPECT_EQ(Get("S1").AssetName(), "S1 asset");
    EXPECT_EQ(Get("S1").Name(), "S1");
}

TEST_F(CatalogueTest, TheVideoGiftIsAskedForSilently) {
    TreeManager& catalogue = Make();
    engine::LogCapture log;
    EXPECT_TRUE(catalogue.HasVideoTree());
    catalogue.ClaimVideoTree();
    EXPECT_FALSE(catalogue.HasVideoTree());
    // Counting lines before and after catches any output at all, not just one known message.
    const size_t linesBefore = log.Lines().size();
    EXPECT_FALSE(catalogue.HasVideoTree());
    EXPECT_EQ(log.Lines().size(), linesBefore);
    EXPECT_EQ(catalogue.GetVideoTree(), nullptr);  // the loud query still says why
    EXPECT_TRUE(log.Contains("Cannot get Video Tree"));

    // A catalogue without "OCTUS" says no, silently too.
    TreeManager bare(TreeResources::FromJson({{"trees", {Species("N1", 1)}}}, "fixture"));
    bare.Load();
    const size_t before = log.Lines().size();
    // The look-up by key logs when it finds nothing, so this query has to reach its answer without
    // that log line.
    EXPECT_FALSE(bare.HasVideoTree());
    EXPECT_EQ(log.Lines().size(), before);
}

TEST_F(CatalogueTest, TheDeveloperCompletionOfASpecialTree) {
    TreeManager& catalogue = Make();
    // Takes the display name, not the key. It fills the cards up to the maximum and shows the
    // badge; a species already complete or not special is refused with a log line, so the badge
    // count stays at 1.
    catalogue.ActivateSpecialTree("S2");
    EXPECT_TRUE(Get("S2").MaxCollectCard());
    EXPECT_EQ(badges, 1);
    engine::LogCapture log;
    catalogue.ActivateSpecialTree("S2");
    catalogue.ActivateSpecialTree("N1");
    EXPECT_EQ(badges, 1);
    EXPECT_TRUE(log.Contains("Cannot Activate Special Tree"));
}

TEST(CatalogueAsset, SpeciesThatBreakTheRulesAreMendedOrLeftOut) {
    testing_support::TestWorld test;
    nlohmann::json noAvatars = Species("Bare", 1);
    noAvatars.erase("treeAvatars");
    // Claims to be special and gift at once. The entry is kept as a gift and loses the special
    // flag.
    nlohmann::json both = Species("OLLY", 3, true, true);
    nlohmann::json unnamed = Species("N", 2);
    unnamed.erase("assetName");
    // Opened before the asset is parsed, because the complaints are logged during FromJson.
    engine::LogCapture log;
    auto resources = TreeResources::FromJson({{"trees", {noAvatars, both, unnamed}}}, "fixture");
    // Three entries go in and the one without avatars is dropped, so OLLY moves up to index 0 and
    // the entry without an asset name to index 1.
    ASSERT_EQ(resources->trees.size(), 2u);
    EXPECT_EQ(resources->trees[1]->AssetName(), "N");  // the name stands in, with a log line
    EXPECT_TRUE(log.Contains("has no assetName"));
    EXPECT_TRUE(log.Contains("Bare has no avatars"));
    EXPECT_FALSE(resources->trees[0]->specialTree);
    EXPECT_TRUE(resources->trees[0]->giftTree);
    // The gift species are looked for by name, and OLLY is the one present, so the other two are
    // each reported without making the load fail.
    EXPECT_TRUE(log.Contains("gift tree C-PAIN is missing"));
    EXPECT_TRUE(log.Contains("gift tree OCTUS is missing"));
    // A root that is not an object yields null rather than an empty catalogue, so callers can tell
    // a bad asset from one with no species.
    EXPECT_EQ(TreeResources::FromJson(nlohmann::json::array(), "fixture"), nullptr);
}

}  // namespace
