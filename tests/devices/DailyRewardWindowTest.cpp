// The 14-day calendar drawn by the real program: a save with the tutorial behind it and five days
// claimed on an earlier date opens the game scene with the panel up, day 6 highlighted and the
// gift box of day 14 waiting; the plain claim then leads to the gift popup.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/render/Renderer.h"
#include "tests/support/ProgramRun.h"

namespace {

using testing_support::TempFolder;

void SeedFiveClaimedDays(const std::filesystem::path& dataDir) {
    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenFile((dataDir / "save.sqlite").string());
    ASSERT_TRUE(prefs);
    prefs->SetInt("Tutorial_Done_Key", 1);
    prefs->SetInt("Tutorial_Show_Key", 0);
    prefs->SetInt("KEY_COUNT_DAY", 4);
    prefs->SetInt("KEY_SAVE_TIME", 1'000'000);  // 1970-01-12: an earlier date
    prefs->Save();
}

bool Reddish(engine::Color c) { return c.r > c.g + 0.3f && c.r > c.b + 0.3f; }
bool Creamy(engine::Color c) { return c.r > 0.9f && c.g > 0.85f && c.b > 0.7f; }

TEST(DailyRewardWindowTest, TheCalendarShowsTodayAndTheGiftBoxesAndTheClaimOpensTheGiftPopup) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    TempFolder folder;
    SeedFiveClaimedDays(folder / "data");
    const std::string panel = (folder / "panel.png").string();
    const std::string gift = (folder / "gift.png").string();
    const std::filesystem::path script = folder / "play.replay";
    std::ofstream(script) << "wait 2.5\nscreenshot " << panel << "\ntap PopupCanvas/DailyReward/Frame/ClaimButton\nwait 1\nscreenshot " << gift
                          << "\nwait 0.1\nquit\n";
    const int status = testing_support::RunProgram({testing_support::GameProgram(), "--headless", "--scene", "GameScene", "--script",
                                                    script.string(), "--data-dir", (folder / "data").string(), "--seed", "3"})
                           .status;
    ASSERT_EQ(status, 0);
    const auto calendar = engine::Renderer::LoadPng(panel);
    ASSERT_TRUE(calendar);
    EXPECT_TRUE(Reddish(calendar->Get(395, 655)));  // the wrapped box of day 14
    EXPECT_TRUE(Creamy(calendar->Get(60, 520)));    // day 8 still to come, on its cream plate
    const auto popup = engine::Renderer::LoadPng(gift);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(Reddish(popup->Get(395, 655)));  // the calendar has gone
}

// The developer scene: a save three hours away with a tree growing, so the away popup comes first
// and counts its amount up; after its collect the calendar comes up.
TEST(DailyRewardWindowTest, TheAwayPopupCountsUpAndCollectsThenTheCalendarComesUp) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    TempFolder folder;
    const std::string counting = (folder / "counting.png").string();
    const std::string away = (folder / "away.png").string();
    const std::string calendar = (folder / "calendar.png").string();
    const std::filesystem::path script = folder / "play.replay";
    std::ofstream(script) << "wait 0.45\nscreenshot " << counting << "\nwait 0.8\nscreenshot " << away
                          << "\ntap PopupCanvas/OfflineGoldPopup/Frame/PrimaryButton\nwait 3.5\nscreenshot " << calendar
                          << "\nwait 0.1\nquit\n";
    const int status = testing_support::RunProgram({testing_support::GameProgram(), "--headless", "--scene", "DailyRewardTest", "--script",
                                                    script.string(), "--data-dir", (folder / "data").string(), "--seed", "3"})
                           .status;
    ASSERT_EQ(status, 0);
    const auto mid = engine::Renderer::LoadPng(counting);
    const auto shown = engine::Renderer::LoadPng(away);
    const auto after = engine::Renderer::LoadPng(calendar);
    ASSERT_TRUE(mid && shown && after);
    // The amount's row differs while it counts up; the card itself stays.
    int changed = 0;
    for (int x = 200; x < 390; ++x) changed += mid->Get(x, 510) == shown->Get(x, 510) ? 0 : 1;
    EXPECT_GT(changed, 5);
    EXPECT_TRUE(Creamy(shown->Get(270, 300)));
    EXPECT_TRUE(Reddish(after->Get(395, 655)));  // the calendar's day-14 box
}

}  // namespace
