// The game-scene bootstrap: the shared tap debounce, the save-all's fixed order (with a store that
// fails midway and parts not yet in the game), and pause and quit saving everything.

#include "shell/Bootstrap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/EventDispacher.h"
#include "framework/EventName.h"
#include "framework/GameSetting.h"
#include "tests/shell/GameSceneFixture.h"

namespace {

// Each test builds the scene, then usually swaps the static Bootstrap::savers for recorders, so
// order shows which save steps ran and in what sequence, whatever triggered the save: a direct
// call, a pause or a quit.
class BootstrapTest : public shell_testing::GameSceneFixture {
protected:
    // Every step of the save-all replaced by a fake that records its name (and writes a key, so the
    // final flush can be seen).
    void FakeSavers() {
        // The inner lambda copies name because it runs long after step() has returned; a reference
        // to the parameter would dangle by then.
        auto step = [this](std::string name) {
            return [this, name] {
                order.push_back(name);
                test.prefs().SetString("saved_" + name, "1");
            };
        };
        // The labels are matched to the savers by position: the third is SaveLevel, the fourth
        // SavePowerUps and the fifth SaveBoxTrees, which the tests below override by name.
        // Reordering the struct's fields means reordering this list.
        Bootstrap::savers = {step("trees"), step("board"), step("level"), step("power-ups"), step("tree box"), step("coins")};
    }
    // The simulated crash comes first, so a key counts only if it was flushed and not merely set.
    // Asking therefore changes the prefs too.
    bool Durable(const std::string& name) {
        test.prefs().SimulateCrash();
        return test.prefs().HasKey("saved_" + name);
    }

    std::vector<std::string> order;
};

TEST_F(BootstrapTest, ADebouncedTapClosesTheGateForATenthOfASecond) {
    Build();
    struct Case {
        double after;  // seconds after the first accepted tap
        bool accepted;
    };
    // Each row needs an open gate for its first tap. The 0.2 s at the end of the loop provides it
    // even after the 0.1 row, whose accepted second tap closes the gate once more.
    for (const Case& row : {Case{0.0, false}, Case{0.05, false}, Case{0.1, true}}) {
        engine::LogCapture log;
        ASSERT_TRUE(Bootstrap::TryClick("Move"));
        EXPECT_TRUE(log.Contains("StartWaitForCanClick nameParam = Move"));
        // With 0.0 no time passes at all, so that row checks two taps in the same frame.
        if (row.after > 0) test.StepSeconds(row.after);
        EXPECT_EQ(Bootstrap::TryClick("Setting"), row.accepted) << row.after << " s later";
        test.StepSeconds(0.2);
    }
}

TEST_F(BootstrapTest, AnEmptyLabelDebouncesWithoutALogLine) {
    Build();
    engine::LogCapture log;
    // Only the log line depends on the label; the gate closes all the same.
    bootstrap->StartWaitForCanClick("");
    EXPECT_FALSE(Bootstrap::CanClick());
    EXPECT_FALSE(log.Contains("StartWaitForCanClick"));
}

TEST_F(BootstrapTest, SaveAllRunsItsStepsInTheFixedOrderThenFlushes) {
    Build();
    FakeSavers();
    engine::LogCapture log;
    Bootstrap::SaveGame();
    EXPECT_EQ(order, (std::vector<std::string>{"trees", "board", "level", "power-ups", "tree box", "coins"}));
    EXPECT_TRUE(log.Contains("Bootstrap SaveGame"));
    // Coins are written by the last step, so finding that key after a crash shows that the flush
    // came after all six steps and not between them.
    EXPECT_TRUE(Durable("coins")) << "the final flush made every write durable";
}

TEST_F(BootstrapTest, AStoreThatFailsMidwayIsLoggedAndTheRestStillSaves) {
    Build();
    FakeSavers();
    // The replacement records its name before it throws, so the expected order still has six
    // entries; the steps after it prove that the exception was caught per step.
    Bootstrap::savers.SaveLevel = [this] {
        order.push_back("level");
        throw std::runtime_error("disk full");
    };
    engine::LogCapture log;
    Bootstrap::SaveGame();
    EXPECT_EQ(order, (std::vector<std::string>{"trees", "board", "level", "power-ups", "tree box", "coins"}));
    EXPECT_TRUE(log.Contains("saving the level failed: disk full"));
    EXPECT_TRUE(Durable("coins"));
}

TEST_F(BootstrapTest, PartsNotYetInTheGameAreLoggedAndSkipped) {
    Build();
    FakeSavers();
    // An empty function stands for a part that is absent. The save-all has to test for it before
    // calling, since calling an empty std::function throws.
    Bootstrap::savers.SavePowerUps = nullptr;
    Bootstrap::savers.SaveBoxTrees = nullptr;
    engine::LogCapture log;
    Bootstrap::SaveGame();
    EXPECT_EQ(order, (std::vector<std::string>{"trees", "board", "level", "coins"}));
    EXPECT_TRUE(log.Contains("no power-ups in the game"));
    EXPECT_TRUE(log.Contains("no tree box in the game"));
}

TEST_F(BootstrapTest, TheRealSaveAllKeepsTheCoinsAcrossACrash) {
    Build();
    // The real savers stay in place here. The stored text equals the amount added, so the wallet
    // starts from zero in this scene.
    GameController::instance.Get()->AddCoin(1234.5);
    Bootstrap::SaveGame();
    test.prefs().SimulateCrash();
    EXPECT_EQ(test.prefs().GetString("Key_Money", ""), "1234.5");
    EXPECT_TRUE(test.prefs().HasKey(GameSetting::Tree_Save_Path));
}

TEST_F(BootstrapTest, PauseSavesEverythingAndOpensTheHudButtonsAndComingBackSavesNothing) {
    Build();
    FakeSavers();
    int buttonShows = 0;
    EventDispacher<>::AddListener(EventName::On_Button_Show, Callback<>(*bootstrap, [&buttonShows] { ++buttonShows; }));
    test.world().SetPaused(true);
    EXPECT_EQ(order.size(), 6u);
    EXPECT_EQ(buttonShows, 1);
    EXPECT_TRUE(tutorial->SpinButtonShow());
    test.world().SetPaused(false);
    // Still six: a save on resume would have made it twelve.
    EXPECT_EQ(order.size(), 6u);
}

TEST_F(BootstrapTest, QuitSavesEverything) {
    Build();
    FakeSavers();
    test.world().Shutdown();
    EXPECT_EQ(order.size(), 6u);
}

TEST_F(BootstrapTest, APauseMidTutorialLeavesTheHudButtonsAsTheTutorialSetThem) {
    test.prefs().SetInt(TutorialManager::Spin_Button_Show_Key, 0);
    Build(/*tutorialDone=*/false);
    // Build() stores 1 for every button key, so the button has to be hidden after it for the pause
    // to find it hidden.
    tutorial->SetSpinButtonShow(false);
    FakeSavers();
    test.world().SetPaused(true);
    EXPECT_FALSE(tutorial->SpinButtonShow());
    EXPECT_EQ(order.size(), 6u);
}

}  // namespace
