// The board's small effects, the level bar and the coin counter.

#include <gtest/gtest.h>

#include <functional>

#include "board/LevelView.h"
#include "board/MoneyView.h"
#include "board/ParticleUpgradeTree.h"
#include "engine/anim/Rigs.h"
#include "framework/SoundManager.h"
#include "shell/Tab.h"
#include "tests/board/BoardViewFixture.h"

namespace {

using board_view_test::BoardViewTest;

// Drives the board's effects and counters through their views in the fixture's World. Effects are
// spawned from pools, and a test counts how many are out, or steps time and checks that the object
// was switched off, which means it went back. The level bar and the coin counter are built by hand
// with their texts and images assigned, then changed through LevelManager and the wallet. Times
// are checked on both sides of their limit, so an effect that ends too early or too late fails.
TEST_F(BoardViewTest, AFloatingAmountReadsPlusTheAmountInItsColourAndReturnsAfterItsRise) {
    Pool& pool = *pools->FindPool("Oxigen");
    for (const bool bug : {true, false}) {
        engine::GameObject& spawned = *pool.Spawn(pools->oxigenPrefab, {0, 0, 0}, 0.0f);
        OxigenView& view = *spawned.GetComponent<OxigenView>();
        // Init has to set text and colour on each spawn, since a pool may hand out an object used
        // before. 12345 is 12.345 thousand, shown with two decimals as +12.35k.
        view.Init(12345.0, bug, false);
        EXPECT_EQ(view.oxigenText->text(), "+12.35k");
        EXPECT_EQ(view.oxigenText->color(), bug ? view.bugColor : view.nobugColor);
        // The two steps end 0.05 seconds before and 0.05 seconds after the lifetime.
        test.StepSeconds(OxigenView::kLifetime - 0.05);
        EXPECT_TRUE(spawned.activeSelf());
        test.StepSeconds(0.1);
        EXPECT_FALSE(spawned.activeSelf()) << "back in its pool";
    }
}

TEST_F(BoardViewTest, APlantingEffectLeavesOnlyWhenItsOwnTreeEndsPlanting) {
    Seedling(0, 0, Species(1));
    Seedling(0, 1, Species(2));
    BoardView& board = StartedBoard();
    ASSERT_EQ(OutOf("ParticlePlantTree"), 2u);
    // Finishing the second tree first shows that an effect checks which tree ended: one of the two
    // must stay out.
    TreeView(board, 0, 1).plantWaitting->OnWatchVideoCompleted();
    EXPECT_EQ(OutOf("ParticlePlantTree"), 1u);
    TreeView(board, 0, 0).plantWaitting->OnWatchVideoCompleted();
    EXPECT_EQ(OutOf("ParticlePlantTree"), 0u);
}

TEST_F(BoardViewTest, AnUpgradeEffectPlaysItsTimesTenAnimationAndReturnsWhenItEnds) {
    engine::RigData ring;
    ring.name = "TestUpgradeRing";
    ring.animations = {{"upgrade", 0.5f, false, {}}, {"upgrade x10", 0.8f, false, {}}};
    // The rig has to be registered before the first spawn, because the prefab's function looks it
    // up by name.
    engine::Rigs::Register(ring);
    pools->particleUpgradeTreePrefab = {"Ring", [](engine::GameObject& root) {
                                            auto& effect = root.AddComponent<ParticleUpgradeTree>();
                                            auto& skeleton = root.AddComponent<engine::SkeletonAnimation>();
                                            skeleton.Initialize(engine::Rigs::Find("TestUpgradeRing"));
                                            effect.skeleton = skeleton;
                                        }};
    MakePool("ParticleUpgradeTree", pools->particleUpgradeTreePrefab);
    engine::GameObject& spawned = *pools->FindPool("ParticleUpgradeTree")->Spawn(pools->particleUpgradeTreePrefab, {}, 0);
    spawned.GetComponent<ParticleUpgradeTree>()->Init(true);
    EXPECT_EQ(spawned.GetComponent<engine::SkeletonAnimation>()->GetCurrent(0).animationName(), "upgrade x10");
    // At 0.7 seconds the plain clip of 0.5 would be over, but the x10 clip of 0.8 is still
    // playing; at 0.9 that one has ended too.
    test.StepSeconds(0.7);
    EXPECT_TRUE(spawned.activeSelf());
    test.StepSeconds(0.2);
    EXPECT_FALSE(spawned.activeSelf());
}

TEST_F(BoardViewTest, TheLevelBarFillsAndAFullBarShowsItsButtonOnce) {
    engine::GameObject& hud = board_view_test::UiFactory::MakeObject(*canvas, "Level");
    auto& bar = hud.AddComponent<LevelView>();
    bar.levelText = board_view_test::UiFactory::MakeText(hud, "Text", "", 40, {300, 60});
    bar.progressParent = board_view_test::UiFactory::MakeObject(hud, "Bar");
    bar.progress = board_view_test::UiFactory::MakeImage(*bar.progressParent, "Fill", {600, 40});
    bar.levelUpButton = board_view_test::UiFactory::MakeObject(hud, "Button");
    auto& sound = test.world().CreateObject("SoundManager").AddComponent<SoundManager>();
    (void)sound;
    Level& level = LevelManager::Instance().CurrentLevel();
    // 250 fills half the bar, so level 1 asks for 500 here. The bar gets a quarter of a second to
    // reach that fill.
    level.SetCurrentOxigen(250);
    test.Step();
    EXPECT_EQ(bar.levelText->text(), "Level 1");
    test.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(bar.progress->fillAmount(), 0.5f);
    EXPECT_FALSE(bar.levelUpButton->activeSelf());

    // 250 + 1000 = 1250 is past the 500 needed, so Refresh swaps the bar and its text for the
    // button.
    LevelManager::Instance().AddOxigen(1000);
    bar.Refresh();
    EXPECT_TRUE(bar.levelUpButton->activeSelf());
    EXPECT_FALSE(bar.progressParent->activeSelf());
    EXPECT_FALSE(bar.levelText->gameObject().activeSelf());
    EXPECT_TRUE(bar.showLevelUpFirstTime);
    bar.Refresh();  // still full: nothing starts again
    EXPECT_TRUE(bar.showLevelUpFirstTime);

    // The click moves on to level 2 and clears the first-time flag, so the next full bar can show
    // its button again.
    bar.OnLevelUpButtonClick();
    EXPECT_EQ(LevelManager::Instance().CurrentLevel().Index(), 2);
    EXPECT_FALSE(bar.levelUpButton->activeSelf());
    EXPECT_FALSE(bar.showLevelUpFirstTime);
    EXPECT_EQ(bar.progress->fillAmount(), 0.0f) << "an empty bar is set at once";
}

TEST_F(BoardViewTest, TheLevelUpButtonWaitsForTheEndOfTheTutorial) {
    MakeTutorial(false, false);
    engine::GameObject& hud = board_view_test::UiFactory::MakeObject(*canvas, "Level");
    auto& bar = hud.AddComponent<LevelView>();
    // A million is far more than level 1 needs, so only the unfinished tutorial can hold the level
    // back.
    LevelManager::Instance().AddOxigen(1e6);
    bar.OnLevelUpButtonClick();
    EXPECT_EQ(LevelManager::Instance().CurrentLevel().Index(), 1);
}

TEST_F(BoardViewTest, TheCoinCounterShowsTheBalanceAsCurrency) {
    wallet->AddCoin(1234);
    engine::GameObject& hud = board_view_test::UiFactory::MakeObject(*canvas, "Money");
    auto& money = hud.AddComponent<MoneyView>();
    money.coinText = board_view_test::UiFactory::MakeText(hud, "Text", "", 40, {300, 60});
    test.Step();
    EXPECT_EQ(money.coinText->text(), "1234");
    // Together with the first 1234 this makes exactly 2,500,000. There is no Step before the
    // check, so the text must follow the change of balance itself and not wait for a frame.
    wallet->AddCoin(2'500'000 - 1234);
    EXPECT_EQ(money.coinText->text(), "2.50m");
}

}  // namespace

namespace {

// Registers the two-clip ring and stores its prefab before making the pool. The pool maker comes
// in as a callable because this free function stands outside the fixture that owns it.
void MakeUpgradeRingPool(ObjectPoolManager& pools, const std::function<void(const engine::Prefab&)>& makePool) {
    engine::RigData ring;
    ring.name = "TestUpgradeRing";
    ring.animations = {{"upgrade", 0.5f, false, {}}, {"upgrade x10", 0.8f, false, {}}};
    engine::Rigs::Register(ring);
    pools.particleUpgradeTreePrefab = {"Ring", [](engine::GameObject& root) {
                                           auto& effect = root.AddComponent<ParticleUpgradeTree>();
                                           auto& skeleton = root.AddComponent<engine::SkeletonAnimation>();
                                           skeleton.Initialize(engine::Rigs::Find("TestUpgradeRing"));
                                           effect.skeleton = skeleton;
                                       }};
    makePool(pools.particleUpgradeTreePrefab);
}

}  // namespace

// Right after the tree tab slides open, the first upgrade's effect waits for the board to settle;
// the flag is spent on that upgrade, so the next one plays at once.
TEST_F(BoardViewTest, TheFirstUpgradeAfterTheTreeTabOpensPlaysItsEffectHalfASecondLater) {
    MakeUpgradeRingPool(*pools, [this](const engine::Prefab& prefab) { MakePool("ParticleUpgradeTree", prefab); });
    Tree& tree = Species(1);
    Grow(0, 0, tree);
    StartedBoard();
    Tab& tab = test.world().CreateObject("Tab").AddComponent<Tab>();
    // Tab gets its first frame before the test sets its state, so its own start cannot come later
    // and change it.
    test.Step();
    tab.tabState = Tab::TabState::Tree;
    tab.SetOpenTabTreeFirstTime(true);
    const PlantTreeData upgrade(tree.Key(), tree.AvatarSkeleton(tree.CurrentLevel()), tree.Seed(), false);

    EventDispacher<PlantTreeData>::Dispatch(EventName::On_Upgrade_Tree, upgrade);
    EXPECT_EQ(OutOf("ParticleUpgradeTree"), 0u) << "not while the tab is still sliding";
    // The flag is spent when the event arrives, not when the delayed effect appears; a second
    // upgrade during the wait would therefore not be delayed.
    EXPECT_FALSE(tab.OpenTabTreeFirstTime());
    test.StepSeconds(PlantTreeView::kTabSettleSeconds + 0.05);
    EXPECT_EQ(OutOf("ParticleUpgradeTree"), 1u);

    EventDispacher<PlantTreeData>::Dispatch(EventName::On_Upgrade_Tree, upgrade);
    // The count is 2 because the first effect started about 0.05 seconds ago and its shortest clip
    // lasts 0.5.
    EXPECT_EQ(OutOf("ParticleUpgradeTree"), 2u) << "a later upgrade plays at once";
}
