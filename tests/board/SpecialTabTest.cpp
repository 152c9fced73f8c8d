// The special-tree tab: what a row offers for each state of its species, free plantings, the order
// the rows follow (gifts, unlocked specials, then by cards) as it changes, and refreshing on coins.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsGameManager.h"
#include "board/PlantManager.h"
#include "engine/device/DesktopDevice.h"
#include "engine/log/Log.h"
#include "framework/StringExtension.h"
#include "publisher/AdsController.h"
#include "shell/NotificationCenter.h"
#include "shell/Tab.h"
#include "tests/board/BoardViewFixture.h"
#include "tests/board/SpecialRowFixture.h"

namespace {

using board_view_test::BoardViewTest;
using special_tab_test::kSpecialRowHeight;

// A missing part counts as not shown. Only the part's own active flag is read, so a hidden parent
// does not change the answer.
bool Shown(const engine::Component* part) { return part != nullptr && part->gameObject().activeSelf(); }
bool Shown(const engine::GameObject* part) { return part != nullptr && part->activeSelf(); }

// Adds the special tab to the board scene. The tests change a species, then raise an event, call
// the model or call the row directly, and read the result from the row's parts. Rows belong to
// positions and are rebound to other species when the order changes, so a row reference kept
// across a sort may show a different tree.
class SpecialTabTest : public BoardViewTest {
protected:
    SpecialTabTest() {
        // Planting from a row goes through this object's static instance, so it has to exist
        // before a plant button is tapped.
        test.world().CreateObject("PlantManager").AddComponent<PlantManager>();
        catalogue = TreeManager::Instance();
    }

    // The default window of 100 rows keeps the whole list in view, so tests that are not about
    // scrolling see every row drawn. The step lets the list start and create its rows.
    SpecialTreeViewManager& MakeList(float windowRows = 100.0f) {
        SpecialTreeViewManager& list = special_tab_test::BuildSpecialList(test.world(), *canvas, windowRows);
        test.Step();
        return list;
    }
    // The badge object of the special tab, hidden, with the tutorial behind the player.
    engine::GameObject& MakeBadge() {
        MakeTutorial(true, false);
        auto& badges = test.world().CreateObject("NotificationCenter").AddComponent<NotificationCenter>();
        engine::GameObject& dot = engine::UiFactory::MakeObject(*canvas, "SpecialBadge");
        badges.specialTreeNotificationObject = dot;
        // Hidden to begin with, so a badge seen later must have been raised by the code under
        // test.
        dot.SetActive(false);
        test.Step();
        return dot;
    }
    // Finds the row by the species it shows at this moment. If none does, the failure is recorded
    // and the first row is returned so that the test can go on; the list must therefore not be
    // empty.
    static SpecialTreeViewItem& RowOf(SpecialTreeViewManager& list, const Tree& tree) {
        for (auto& row : list.listSpecialTreeViews) {
            if (row->tree == &tree) return *row.Get();
        }
        ADD_FAILURE() << "no row for " << tree.Name();
        return *list.listSpecialTreeViews.front().Get();
    }
    // Every row shows the species at its position of the catalogue's order, in its place and colour.
    void ExpectRowsFollowTheOrder(SpecialTreeViewManager& list) {
        const std::vector<Tree*>& order = catalogue->SpecialTreesSort();
        // Stops this helper before the loop could index past the shorter list. The calling test
        // still continues after it.
        ASSERT_EQ(list.listSpecialTreeViews.size(), order.size());
        for (size_t i = 0; i < order.size(); ++i) {
            SpecialTreeViewItem& row = *list.listSpecialTreeViews[i].Get();
            SCOPED_TRACE("row " + std::to_string(i));
            EXPECT_EQ(row.tree, order[i]);
            const auto* rect = row.gameObject().GetComponent<engine::RectTransform>();
            // Each row's centre is half a row below its top edge: row 0 is at -100, row 1 at -300,
            // row 2 at -500.
            EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -(kSpecialRowHeight / 2 + kSpecialRowHeight * static_cast<float>(i)));
            // Colours belong to positions, not species, so a tree that moves by one place changes
            // its shade.
            EXPECT_EQ(row.thisImage->color(), i % 2 == 0 ? list.evenColor : list.oddColor);
        }
        // The content has half a row of extra room at the end: five rows give 100 + 1000 = 1100.
        EXPECT_FLOAT_EQ(list.content->sizeDelta().y, kSpecialRowHeight / 2 + kSpecialRowHeight * static_cast<float>(order.size()));
    }
    // The position is in the catalogue's own list of special trees, which is not the order of the
    // rows.
    Tree& Special(size_t position) { return *catalogue->SpecialTrees()[position]; }
    // Looks through all gift trees, granted or not, by design name. It throws on an unknown name
    // because there is no tree to return a reference to.
    Tree& Gift(const std::string& name) {
        for (Tree* gift : catalogue->GiftTrees()) {
            if (gift->Name() == name) return *gift;
        }
        throw std::runtime_error("no gift " + name);
    }
    // Species events carry the tree's key, so a listener can tell whether the event concerns its
    // own species.
    void Raise(std::string_view event, const Tree& tree) { EventDispacher<std::string>::Dispatch(event, tree.Key()); }

    TreeManager* catalogue = nullptr;
};

TEST_F(SpecialTabTest, ALockedSpecialRowShowsItsCardsThenOffersAFreePlantingAndRaisesTheBadgeOnlyWithTheTabClosed) {
    engine::GameObject& badge = MakeBadge();
    SpecialTreeViewManager& list = MakeList();
    Tree& tree = Special(0);
    // The table below is written for ten cards; a changed requirement should stop the test here
    // instead of failing in every case.
    ASSERT_EQ(tree.cardRequire, 10);
    SpecialTreeViewItem& row = RowOf(list, tree);
    PlantButton& widget = *row.plantButtonScript.Get();
    struct Case {
        int cards;
        const char* name;
        bool lockedIcon;
        const char* centred;
        bool interactable, information, badge;
    };
    // With no card the species stays secret behind "?" and the unknown picture. From the first
    // card the name and picture show, and at ten the information button gives way to a usable
    // plant button.
    const std::vector<Case> cases = {
        {0, "?", true, "Not yet", false, true, false},
        {3, "Moonleaf", false, "Not yet", false, true, false},
        {10, "Moonleaf", false, "Plant", true, false, true},
    };
    // The order of the cases matters: cards only go up, and the badge must still be hidden after 0
    // and 3 cards before the tenth raises it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        tree.SetCollectCard(c.cards);
        // The row is redrawn by the event, so the new count has to be stored before it is raised.
        Raise(EventName::On_Collected_Card, tree);
        EXPECT_EQ(row.nameText->text(), c.name);
        EXPECT_EQ(row.icon->sprite() == special_tab_test::LockedSprite(), c.lockedIcon);
        EXPECT_EQ(row.cardText->text(), std::to_string(c.cards));
        EXPECT_EQ(row.descriptionlockedText->text(), "Collect <color=#FFFED7>10</color> pieces to unlock");
        EXPECT_TRUE(Shown(row.cardIcon.Get()));
        EXPECT_FALSE(Shown(row.levelText.Get()));
        EXPECT_TRUE(Shown(row.plantButton.Get()));
        EXPECT_FALSE(Shown(row.upgradeButton.Get()));
        EXPECT_EQ(widget.unlockLevelText->text(), c.centred);
        EXPECT_FALSE(Shown(widget.coinIcon.Get())) << "a special planting has no price";
        EXPECT_EQ(row.plantButton->interactable(), c.interactable);
        EXPECT_EQ(Shown(widget.informationButton.Get()), c.information);
        EXPECT_EQ(badge.activeSelf(), c.badge);
    }

    auto& tab = test.world().CreateObject("Tab").AddComponent<Tab>();
    test.Step();
    tab.tabState = Tab::TabState::SpecialTree;
    // The last case left the badge on. It is cleared by hand so that the redraw, with the tree
    // still plantable, would show it again if the open tab were ignored.
    badge.SetActive(false);
    row.UpdateUI();
    EXPECT_FALSE(badge.activeSelf()) << "no badge for the tab the player is looking at";
}

TEST_F(SpecialTabTest, PlantingASpecialTreeSpendsNothingAndItThenLeadsTheUnlockedSpecialsRightAfterTheGifts) {
    BoardView& board = StartedBoard();
    Tree& grown = Special(1);
    // One special is already grown, so the newly planted one has something to overtake.
    SetState(grown, 1, 4);
    catalogue->ClaimTreeDailyReward();  // "OLLY"
    Tree& planted = Special(0);
    // Exactly the required number of cards, the least that makes it plantable.
    planted.SetCollectCard(planted.cardRequire);
    SpecialTreeViewManager& list = MakeList();
    ExpectRowsFollowTheOrder(list);
    ASSERT_EQ(list.listSpecialTreeViews[0]->tree, &Gift("OLLY"));
    ASSERT_EQ(list.listSpecialTreeViews[1]->tree, &grown);
    // With a million coins in hand, an unchanged balance means the planting was free and not
    // merely too expensive.
    wallet->AddCoin(1e6);
    const double before = wallet->GetCoin();

    SpecialTreeViewItem& row = RowOf(list, planted);
    // Planting takes two steps: the row's button makes the plant manager highlight the board, then
    // a tap on a slot puts the tree there.
    row.OnPlantButtonClick();
    ASSERT_TRUE(PlantManager::instance->IsHighlighting());
    BoardItemSlotView& slot = *board.boardViewItems[0]->itemSlotsView[0];
    slot.OnPlantClick();
    EXPECT_TRUE(planted.Plantting());
    EXPECT_EQ(wallet->GetCoin(), before) << "the slot took the tree and nothing was paid";
    EXPECT_TRUE(Shown(row.watchVideoButton.Get()));
    EXPECT_FALSE(Shown(row.plantButton.Get()));
    // A first planting has no level to show yet, unlike a later generation, which reads "Seed".
    EXPECT_EQ(row.levelText->text(), "");

    // Ends the countdown directly, without stepping through the planting time. This unlocks the
    // species and so moves it in the order.
    slot.plantTreeView->OnPlantProgressCompleted();
    EXPECT_EQ(planted.Seed(), 1);
    EXPECT_FALSE(planted.Plantting());
    EXPECT_EQ(wallet->GetCoin(), before);
    ExpectRowsFollowTheOrder(list);
    EXPECT_EQ(list.listSpecialTreeViews[0]->tree, &Gift("OLLY"));
    EXPECT_EQ(list.listSpecialTreeViews[1]->tree, &planted) << "directly after the gift";
    EXPECT_EQ(list.listSpecialTreeViews[2]->tree, &grown);
    // Looked up again by position: the row that was tapped stood further down and now shows
    // another species, while this one showed the grown tree before.
    SpecialTreeViewItem& moved = *list.listSpecialTreeViews[1].Get();
    EXPECT_TRUE(Shown(moved.upgradeButton.Get()));
    EXPECT_FALSE(Shown(moved.watchVideoButton.Get())) << "the row now showing it knows the countdown ended";
    EXPECT_FALSE(Shown(moved.cardIcon.Get()));
    EXPECT_EQ(moved.levelText->text(), "1/1<color=#FFCA7E> LV.</color>1");
}

TEST_F(SpecialTabTest, EachGrantedGiftAddsOneRowAndEveryRowIsReboundToTheNewOrder) {
    SpecialTreeViewManager& list = MakeList();
    ASSERT_EQ(list.listSpecialTreeViews.size(), catalogue->SpecialTrees().size()) << "no gift granted yet";
    // Changing the cards does not move any row by itself; the gift claimed below brings about the
    // sort that uses them.
    Special(2).SetCollectCard(5);  // the most cards: first of the locked ones at the next sort
    {
        engine::LogCapture log;
        catalogue->ClaimTreeDailyReward();
        // The log gives the sizes before the new row is made: six species in the order against
        // five rows in the list.
        EXPECT_TRUE(log.Contains("New Count 6 count 5"));
    }
    EXPECT_EQ(list.listSpecialTreeViews[0]->thisImage->color(), list.listSpecialTreeViews[0]->hightLightColor)
        << "the daily gift's row is flashed";
    // The shade check below compares exact colours, so the flash has to be over first.
    test.StepSeconds(1.6);  // and fades back to its colour
    ExpectRowsFollowTheOrder(list);
    EXPECT_EQ(list.listSpecialTreeViews[0]->tree, &Gift("OLLY"));
    EXPECT_EQ(list.listSpecialTreeViews[1]->tree, &Special(2));

    catalogue->ClaimVideoTree();  // "OCTUS"
    // Checked without any wait, so the video gift's row must already have its normal colour:
    // unlike the daily gift, it is not flashed.
    ExpectRowsFollowTheOrder(list);
    EXPECT_EQ(list.listSpecialTreeViews[0]->tree, &Gift("OCTUS")) << "the new gift first";
    EXPECT_EQ(list.listSpecialTreeViews[1]->tree, &Gift("OLLY"));
}

TEST_F(SpecialTabTest, AnOrderTwoLongerThanTheListStillGetsExactlyOneRowPerPosition) {
    // The list is built while no gift is active and so has one row per special tree. Both gifts
    // are then switched on directly, and a single sort has to add two rows.
    SpecialTreeViewManager& list = MakeList();
    // Two gifts granted while the tab was not listening.
    Gift("OLLY").SetGiftTreeActive(true);
    Gift("C-PAIN").SetGiftTreeActive(true);
    list.SortListSpecialTree();
    ExpectRowsFollowTheOrder(list);
    EXPECT_EQ(list.listSpecialTreeViews.size(), catalogue->SpecialTrees().size() + 2);
    // Sorting again with nothing new must not add rows; the helper checks the count as well as the
    // bindings.
    list.SortListSpecialTree();
    ExpectRowsFollowTheOrder(list);
}

TEST_F(SpecialTabTest, GiftRowsShowTheirAssetNameAndSeedLineAndCanAlwaysBePlanted) {
    catalogue->ClaimTreeDailyReward();
    // Made after the claim, so the gift has its row from the start and is not flashed during the
    // checks.
    SpecialTreeViewManager& list = MakeList();
    Tree& gift = Gift("OLLY");
    SpecialTreeViewItem& row = RowOf(list, gift);
    EXPECT_EQ(row.nameText->text(), "Olly") << "the asset name, not the design name";
    EXPECT_TRUE(Shown(row.giftTreeSeedLockedText.Get()));
    EXPECT_FALSE(Shown(row.dpsContainer.Get()));
    EXPECT_FALSE(Shown(row.cardIcon.Get()));
    EXPECT_TRUE(Shown(row.plantButton.Get()));
    EXPECT_TRUE(row.plantButton->interactable()) << "a granted gift is plantable whatever the level";
    EXPECT_EQ(row.plantButtonScript->unlockLevelText->text(), "Plant");

    SetState(gift, 1, 8);
    // The state was set directly on the model, so the row is asked to redraw.
    row.UpdateUI();
    EXPECT_EQ(row.levelText->text(), "1/1<color=#FFCA7E> LV.</color>8");
    EXPECT_FALSE(Shown(row.giftTreeSeedLockedText.Get()));
    EXPECT_NE(row.dpsText->text().find("<color=#FFCA7E>/sec</color>"), std::string::npos);
    // Only the event is raised; the seed and level stay as they were, so the changed texts come
    // from the row learning that a planting has begun.
    Raise(EventName::On_Start_Plant_Waitting, gift);
    EXPECT_EQ(row.levelText->text(), "Seed") << "planting its next generation";
    EXPECT_EQ(row.dpsText->text(), "");
    EXPECT_FALSE(Shown(row.dpsContainer.Get())) << "no lone coin without an income";
    EXPECT_TRUE(Shown(row.watchVideoButton.Get()));

    // The level is set before the stop event, so the redraw at the end of the countdown already
    // finds the tree at its maximum. The "max" mark then replaces all three buttons.
    SetState(gift, 1, gift.MaxLevel());
    Raise(EventName::On_Stop_Plant_Waitting, gift);
    EXPECT_TRUE(Shown(row.maxUpgradeObj.Get()));
    for (const engine::Button* button : {row.upgradeButton.Get(), row.plantButton.Get(), row.watchVideoButton.Get()}) {
        EXPECT_FALSE(Shown(button)) << button->gameObject().name();
    }
}

TEST_F(SpecialTabTest, UpgradesAreGreyedWhenUnaffordableAndChargeWhenTapped) {
    Tree& tree = Special(0);
    SetState(tree, 1, 5);
    SpecialTreeViewManager& list = MakeList();
    SpecialTreeViewItem& row = RowOf(list, tree);
    const double one = tree.upgrader.GetCost();
    EXPECT_EQ(row.upgradeText->text(), StringExtension::ToCurrency(one));
    EXPECT_FALSE(row.upgradeButton->interactable());
    // The coin is dimmed along with the button, at half opacity, and returns to full once the
    // price can be paid.
    EXPECT_FLOAT_EQ(row.coinIcon->color().a, 0.5f);
    row.OnUpgrade();
    EXPECT_EQ(tree.CurrentLevel(), 5) << "an unaffordable tap does nothing";

    // Enough for the single upgrade and for the ten that follow it.
    wallet->AddCoin(one + tree.upgrader.GetTotalCost(11));  // a coin change redraws it only while the tab is open
    auto& tab = test.world().CreateObject("Tab").AddComponent<Tab>();
    test.Step();
    tab.tabState = Tab::TabState::SpecialTree;
    // A small credit made once the tab is open. It is the change that redraws the row, as the
    // large credit came while no tab existed.
    wallet->AddCoin(0.5);
    EXPECT_TRUE(row.upgradeButton->interactable());
    EXPECT_FLOAT_EQ(row.coinIcon->color().a, 1.0f);

    const double before = wallet->GetCoin();
    row.OnUpgrade();
    EXPECT_EQ(tree.CurrentLevel(), 6);
    EXPECT_EQ(wallet->GetCoin(), before - one);
    ASSERT_TRUE(Shown(row.x10Button.Get()));
    EXPECT_EQ(row.upgradeMultiTittle->text(), "x10");
    // Read after the single upgrade, because the price depends on the level: these ten lead from 6
    // to 16.
    const double ten = tree.upgrader.GetTotalCost(10);
    row.OnUpgradeX10();
    EXPECT_EQ(tree.CurrentLevel(), 16);
    EXPECT_EQ(wallet->GetCoin(), before - one - ten);

    GameSetting::WaittingToShowGrowPopup = true;
    row.OnUpgrade();
    row.OnUpgradeX10();
    GameSetting::WaittingToShowGrowPopup = false;
    EXPECT_EQ(tree.CurrentLevel(), 16) << "nothing while a tree-grown popup waits";
}

TEST_F(SpecialTabTest, ACoinChangeRedrawsOnlyUnlockedRowsInViewWhileTheSpecialTabIsOpen) {
    // Four species are unlocked but the window is only two rows high, so some unlocked rows must
    // lie outside it.
    for (size_t i = 0; i < 4; ++i) SetState(Special(i), 1, 3);
    SpecialTreeViewManager& list = MakeList(2.0f);
    auto& tab = test.world().CreateObject("Tab").AddComponent<Tab>();
    test.Step();
    // Calls the scroll handler by hand, since nothing scrolls in this test and the checks below
    // rely on which rows are marked as out of view.
    list.OnValueChanged();
    // An emptied name serves as a probe: a redraw writes it again, so a name that is still empty
    // shows that the row was left alone.
    auto clearNames = [&] {
        for (auto& row : list.listSpecialTreeViews) row->nameText->SetText("");
    };
    clearNames();
    tab.tabState = Tab::TabState::Tree;
    wallet->AddCoin(1);
    for (auto& row : list.listSpecialTreeViews) EXPECT_EQ(row->nameText->text(), "") << "another tab is open";

    tab.tabState = Tab::TabState::SpecialTree;
    wallet->AddCoin(1);
    size_t redrawn = 0;
    for (auto& row : list.listSpecialTreeViews) {
        const bool drew = !row->nameText->text().empty();
        // Both conditions must hold. A locked row in view is skipped as well, and an unlocked row
        // out of view waits.
        EXPECT_EQ(drew, !row->hideByOptimize && row->tree->Unlocked()) << row->tree->Name();
        EXPECT_EQ(row->gameObject().activeSelf(), !row->hideByOptimize);
        redrawn += drew ? 1 : 0;
    }
    // Guards against a pass in which no row, or every unlocked row, was redrawn, which the
    // comparison in the loop alone would accept.
    EXPECT_GT(redrawn, 0u);
    EXPECT_LT(redrawn, 4u) << "rows out of view wait";

    clearNames();
    // Unlike an ordinary coin change, this call ignores the view and also redraws unlocked rows
    // that are scrolled out, so their prices are current when they come into sight.
    list.OnCoinChangedPublic(wallet->GetCoin());
    for (auto& row : list.listSpecialTreeViews) {
        EXPECT_EQ(row->nameText->text().empty(), !row->tree->Unlocked()) << "opening the tab redraws every unlocked row";
    }
}

TEST_F(SpecialTabTest, ASkipVideoGoesToTheSpeciesItWasAskedForEvenWhenTheRowsReSortWhileItPlays) {
    engine::AdNetworkSettings& ads = test.world().GetSystem<engine::DesktopDevice>().ads().settings();
    // Short times keep the test quick: the 0.3 s step below covers the 0.2 s load, and the later
    // 1.5 s covers the 1 s video.
    ads.loadSeconds = 0.2f;
    ads.videoSeconds = 1.0f;
    test.world().CreateObject("AdsController").AddComponent<MyApp::Utils::AdsController>();
    test.StepSeconds(0.3);
    test.world().CreateObject("AdsGameManager").AddComponent<BaseCorvane::AdsGameManager>();
    Tree& planting = Special(0);
    SetState(planting, 1, 3);
    planting.SetPlantting(true);
    SpecialTreeViewManager& list = MakeList();
    std::vector<std::string> skipped;
    EventDispacher<std::string>::AddListener(EventName::On_Watch_Video_Completed_From_TreeView,
                                             Callback<std::string>([&skipped](const std::string& key) { skipped.push_back(key); }));
    // A reference to the row object, not to the species. The test depends on this object being
    // rebound while the video plays.
    SpecialTreeViewItem& row = *list.listSpecialTreeViews[0].Get();
    ASSERT_EQ(row.tree, &planting);

    row.OnWatchVideo();
    ASSERT_TRUE(test.world().GetSystem<engine::DesktopDevice>().ads().Shown());
    catalogue->ClaimTreeDailyReward();  // a gift arrives meanwhile and takes the first row
    // The row now shows the gift, so reading its tree when the video ends would give the wrong
    // species; the key has to be the one from the moment of the tap.
    ASSERT_NE(row.tree, &planting);
    test.StepSeconds(1.5);
    // The whole list is compared, so the skip must arrive once and for the planting species alone.
    EXPECT_EQ(skipped, std::vector<std::string>{planting.Key()});
}

}  // namespace
