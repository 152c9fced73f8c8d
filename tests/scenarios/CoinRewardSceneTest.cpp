// Coin rewards in the real game scene, headless: coins still in the air when the game quits or the
// scene is loaded again reach the balance and the disk, and the gold of a spin or a bird is on disk
// as soon as it is claimed.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/BoardManager.h"
#include "board/PlantTree.h"
#include "board/TreeManager.h"
#include "content/Content.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "features/daily/DailyRewardTrack.h"
#include "features/spin/SpinRewardPopup.h"
#include "framework/FlyViewManager.h"
#include "framework/GameController.h"
#include "framework/GameSetting.h"
#include "shell/BaseScene.h"
#include "shell/Menu.h"
#include "shell/TutorialManager.h"
#include "tests/support/TestWorld.h"

namespace {

// Plays the actual game scene and compares two balances: the running wallet in GameController, and
// what the store still holds after a simulated kill.
class CoinRewardSceneTest : public ::testing::Test {
protected:
    // The order matters: content is registered before a scene is loaded by name, and the
    // preferences are in place before the scene's components start and can read them.
    void SetUp() override {
        content::RegisterContent(test.world());
        test.prefs().SetInt("Tutorial_Done_Key", 1);
        test.prefs().SetInt(TutorialManager::Tutorial_Show_Key, 0);
        test.prefs().SetInt(DailyRewardTrack::KEY_COUNT_DAY, 13);
        test.prefs().SetInt(DailyRewardTrack::KEY_SAVE_TIME, 1'000'000);
        test.prefs().SetString(GameSetting::Key_Money, "0");
        // SavedBalance() drops whatever was not flushed, so without this save the first call would
        // lose the values set above.
        ASSERT_TRUE(test.prefs().Save());
        test.world().scenes().LoadSceneNow(content::kGameSceneName);
        test.StepSeconds(0.5);
        ASSERT_NE(GameController::instance.Get(), nullptr);
        ASSERT_NE(FlyViewManager::instance.Get(), nullptr);
    }

    // What is on disk: the store as a kill would leave it.
    double SavedBalance() {
        // This changes the store the test goes on with: unsaved writes are gone afterwards. Read
        // any in-memory value needed for comparison before calling it.
        test.prefs().SimulateCrash();
        return GameSetting::GetCoin();
    }

    // Sends a reward flying into the HUD's counter the way the claim paths do.
    void CollectInFlight(double amount) {
        FlyViewManager& fly = *FlyViewManager::instance.Get();
        const Menu& hud = *Menu::instance.Get();
        // The counter, its position and the parent are set before Collect, which starts the flight
        // towards them.
        fly.StoreSth(*hud.coinFlyTargetText.Get());
        fly.SetTargetTran(hud.coinFlyTargetObject->transform());
        fly.FlyObjParent(fly.transform());
        fly.Collect(amount, {0, 0, 0}, true, {});
        // 0.8 s is long enough to launch and too short for every coin to land. The check below
        // proves it; with none in the air the endings would have nothing left to credit.
        test.StepSeconds(0.8);
        ASSERT_GT(fly.CoinsInFlight(), 0u);
    }

    testing_support::TestWorld test;
};

TEST_F(CoinRewardSceneTest, CoinsInTheAirAtAQuitOrASceneReloadAreCreditedAndSaved) {
    enum class Ending { Quit, Reload };
    // Reload goes first because the quit shuts the world down and no pass could follow it.
    for (const Ending ending : {Ending::Reload, Ending::Quit}) {
        SCOPED_TRACE(ending == Ending::Quit ? "quit" : "reload");
        // Read anew in each pass, since the reload pass has already raised the balance. The checks
        // use "at least" because other income may be added meanwhile.
        const double before = GameController::instance->GetCoin();
        CollectInFlight(50000);
        // Created before the ending, so it catches what is logged while the old scene is being
        // torn down.
        engine::LogCapture log;
        if (ending == Ending::Quit) {
            test.world().Shutdown();
        } else {
            // The reload replaces the scene's objects, so the controller is fetched again through
            // instance and no reference to the old one is kept.
            test.world().scenes().LoadSceneNow(content::kGameSceneName);
            ASSERT_NE(GameController::instance.Get(), nullptr);
            EXPECT_GE(GameController::instance->GetCoin(), before + 50000) << "the new scene's wallet has them";
        }
        EXPECT_FALSE(log.Contains("no wallet"));
        EXPECT_GE(SavedBalance(), before + 50000);
        if (ending == Ending::Quit) return;  // the world is shut: nothing more to play
        // Gives the reloaded scene the same 0.5 s to settle as SetUp does.
        test.StepSeconds(0.5);
    }
}

TEST_F(CoinRewardSceneTest, SpinAndBirdGoldIsOnDiskTheMomentItIsClaimed) {
    Tree& tree = *TreeManager::Instance()->Trees()[0];
    if (tree.Seed() == 0) tree.Plant();
    // A plant on the board gives an income above 0. The gold expected below is a multiple of it,
    // so with no income the check would pass even if nothing were paid.
    BoardManager::Instance()->boardItems[0]->Slots()[0].AddTree(std::make_shared<PlantTree>(&tree, tree.Seed()));
    const double income = BoardManager::Instance()->TotalPlantTreeDps();
    ASSERT_GT(income, 0);
    for (const bool bird : {false, true}) {
        SCOPED_TRACE(bird ? "bird" : "spin");
        BaseScene& scene = *Menu::instance->baseScene.Get();
        SpinRewardPopup* popup = nullptr;
        // The popup arrives through the callback once its template has loaded, so the pointer
        // stays null for some frames. The lambda writes to this pass's local variable, which must
        // outlive the wait below.
        ASSERT_TRUE(scene.OpenPopup<SpinRewardPopup>(SpinRewardPopup::kPath, Callback<SpinRewardPopup&>(scene, [&popup, bird](SpinRewardPopup& opened) {
                                                         popup = &opened;
                                                         if (bird) {
                                                             // Bird and spin items enter through different OnOpen
                                                             // overloads but share OnClaim. Their own amount is
                                                             // 0, so the gold paid has to come from the income.
                                                             opened.OnOpen(BirdFlyRewardItem{BirdFlyType::Gold, "", "Gold", "Nutries", 0});
                                                         } else {
                                                             opened.OnOpen(SpinRewardItem{SpinType::Gold, "", "Gold", "Nutries", 0}, true);
                                                         }
                                                     })));
        for (int frame = 0; frame < 60 && popup == nullptr; ++frame) test.Step();  // the template loads
        ASSERT_NE(popup, nullptr);
        // Taken just before the claim, so income earned while the popup was loading is not counted
        // as part of the reward.
        const double before = GameController::instance->GetCoin();
        popup->OnClaim();
        // A single frame, far too short for the gold to land, so the balance must have been saved
        // at the claim and not on arrival.
        test.Step();
        EXPECT_GE(SavedBalance(), before + SpinRewardPopup::kGoldPerIncome * income) << "killed while the gold flies";
        // Lets the flight finish before the bird pass opens the popup again.
        test.StepSeconds(3);
    }
}

}  // namespace
