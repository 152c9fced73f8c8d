/*
 * Checks how game settings are put together: built-in defaults, replaced field by field by values
 * from JSON assets, and then changed at run time through setters. Creating the manager component
 * loads the assets, so a test that needs other files must write them before it calls MakeManager.
 * ScratchAssets serves that purpose by moving the process-wide asset root to a temporary folder
 * and putting it back afterwards. Log lines are part of what is checked, because a value that
 * can't be used falls back to its default and is reported there.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/assets/JsonAssets.h"
#include "engine/log/Log.h"
#include "framework/GameConfigManager.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Points the asset root at a scratch folder for one test.
struct ScratchAssets {
    // Initialised before the constructor body runs, so it catches the root as it was before the
    // switch. The process id in the folder name keeps test processes that run at the same time out
    // of each other's files.
    std::string savedRoot = engine::JsonAssets::Root();
    fs::path root = fs::temp_directory_path() / ("fwa-config-" + std::to_string(::getpid()));

    ScratchAssets() {
        fs::create_directories(root / "GameConfig");
        engine::JsonAssets::SetRoot(root.string());
    }
    // Puts the old root back before deleting the folder, so the asset root never names a folder
    // that is gone.
    ~ScratchAssets() {
        engine::JsonAssets::SetRoot(savedRoot);
        fs::remove_all(root);
    }
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // cache is cleared. Without the clearing, a copy loaded earlier could hide the new file. Only
    // the GameConfig folder is created beforehand.
    void Write(const std::string& assetPath, const std::string& text) {
        std::ofstream(root / (assetPath + ".json")) << text;
        engine::JsonAssets::ClearCache();
    }
};

struct GameConfigManagerTest : testing::Test {
    testing_support::TestWorld test;
    GameConfigManager& MakeManager() {
        return test.world().CreateObject("GameConfigManager").AddComponent<GameConfigManager>();
    }
};

TEST_F(GameConfigManagerTest, TheShippedAssetsLoadOverTheDefaults) {
    engine::LogCapture log;
    GameConfigManager& manager = MakeManager();
    EXPECT_TRUE(GameConfigManager::instance.Is(&manager));
    EXPECT_EQ(manager.gameObject().scene(), &test.world().persistentScene());
    EXPECT_EQ(manager.BugNotiValidTime(), "11:00:00-23:00:00") << "the asset supplies a bug reminder window";
    EXPECT_EQ(manager.LevelAds(), 4);
    EXPECT_EQ(manager.birdFlyGameConfig.birdStartDelay, 120);
    // Compares addresses: the static accessor hands out the live manager's own member, not a copy,
    // so readers see later changes.
    EXPECT_EQ(&GameConfigManager::Config(), &manager.gameconfig);
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// Parses directly, without a manager. Each bad value costs only its own field: text, 12.5 and 1e12
// (above the int limit of 2147483647) leave their defaults, while the good fields beside them are
// taken. The misspelt last key is reported and does not touch bugTimerRemaining, which stays at
// 60.
TEST_F(GameConfigManagerTest, AssetValuesReplaceDefaultsAndBadValuesKeepThem) {
    engine::LogCapture log;
    const GameConfig config = GameConfig::FromJson(nlohmann::json::parse(R"({
        "GameBalancingUpgradesPricesMultiplayer": 2.5,
        "bugTimerRemaining": 60,
        "timeOfflineEarning": 45,
        "unlockBoardWithVideo": false,
        "emailSubject": "Hello",
        "totalTapRemoveBug": "ten",
        "incomeDescrease": 12.5,
        "level_Ads": 1e12,
        "firebaseLevelAdsKey": "LEVEL_ADS_2",
        "bugTimerRemainnig": 5
    })"));
    const GameConfig defaults;
    EXPECT_EQ(config.GameBalancingUpgradesPricesMultiplayer, 2.5);
    EXPECT_EQ(config.bugTimerRemaining, 60);
    EXPECT_EQ(config.timeOfflineEarning, 45.0f);
    EXPECT_FALSE(config.unlockBoardWithVideo);
    EXPECT_EQ(config.emailSubject, "Hello");
    EXPECT_EQ(config.firebaseLevelAdsKey, "LEVEL_ADS_2");
    EXPECT_EQ(config.totalTapRemoveBug, defaults.totalTapRemoveBug) << "text for an int";
    EXPECT_EQ(config.incomeDescrease, defaults.incomeDescrease) << "a fraction for an int";
    EXPECT_EQ(config.level_Ads, defaults.level_Ads) << "out of int range";
    EXPECT_EQ(config.percentTreeHasBug, defaults.percentTreeHasBug) << "absent";
    EXPECT_TRUE(log.Contains("\"totalTapRemoveBug\""));
    EXPECT_TRUE(log.Contains("\"incomeDescrease\""));
    EXPECT_TRUE(log.Contains("\"level_Ads\""));
    EXPECT_TRUE(log.Contains("\"bugTimerRemainnig\" is not a known field"));
}

TEST_F(GameConfigManagerTest, AMissingAssetLeavesTheDefaultsWithAnErrorLine) {
    ScratchAssets assets;
    // Only the bird asset exists under the scratch root, so the main config is the missing one.
    // The file sets a single field; birdTotalSpeed is absent from it and keeps its default of 7.
    assets.Write("GameConfig/BirdFlyGameConfig", R"({"birdXnValue": 3})");
    engine::LogCapture log;
    GameConfigManager& manager = MakeManager();
    const GameConfig defaults;
    EXPECT_EQ(manager.BugTimerRemaining(), defaults.bugTimerRemaining);
    EXPECT_EQ(manager.NotiValidTime(), "11:00:00-23:00:00");
    EXPECT_EQ(manager.EmailContent(), "Feedback : ");
    EXPECT_TRUE(log.Contains("\"GameConfig/GameConfig\" is missing"));
    EXPECT_EQ(manager.birdFlyGameConfig.birdXnValue, 3) << "the other asset still loads";
    EXPECT_EQ(manager.birdFlyGameConfig.birdTotalSpeed, 7.0f);
}

// Config and BirdConfig stay usable with no manager in the world, whereas Instance returns null
// and must be checked by its caller. The two fallback reads share one log line.
TEST_F(GameConfigManagerTest, WithoutAManagerReadersGetTheDefaults) {
    engine::LogCapture log;
    EXPECT_EQ(GameConfigManager::Instance(), nullptr);
    EXPECT_EQ(GameConfigManager::Config().delayTimeForShowInterstitial, 120);
    EXPECT_EQ(GameConfigManager::BirdConfig().birdNewTimeRestart, 20);
    EXPECT_EQ(log.Lines().size(), 1u) << "logged once";
}

TEST_F(GameConfigManagerTest, PercentSettersClampAndTheOthersDoNot) {
    GameConfigManager& m = MakeManager();
    struct Case {
        void (GameConfigManager::*set)(int);
        int (GameConfigManager::*get)() const;
        int given;
        int kept;
    };
    // The rows share one manager, so a value set by one row is still there for the next. Clamping
    // is to 0..100: 150 becomes 100 and -5 becomes 0. The two rows that read
    // PercentShowAdsAfterClaimReward differ by setter: one turns 300 into 100, the other stores
    // 300 as given.
    const Case cases[] = {
        {&GameConfigManager::SetPercentShowRatePopup, &GameConfigManager::PercentShowRatePopup, 150, 100},
        {&GameConfigManager::SetPercentShowRatePopup, &GameConfigManager::PercentShowRatePopup, -5, 0},
        {&GameConfigManager::SetPercentTreeHasBug, &GameConfigManager::PercentTreeHasBug, 101, 100},
        {&GameConfigManager::SetIncomeBugDescrease, &GameConfigManager::IncomeBugDescrease, -1, 0},
        {&GameConfigManager::SetPercentShowAdsLevelUp, &GameConfigManager::PercentShowAdsLevelUp, 200, 100},
        {&GameConfigManager::SetPercentShowAdsAfterSpin, &GameConfigManager::PercentShowAdsAfterClaimReward, 300, 100},
        {&GameConfigManager::SetPercentShowAdsAfterClaimReward, &GameConfigManager::PercentShowAdsAfterClaimReward, 300, 300},
        {&GameConfigManager::SetBugTimerRemaining, &GameConfigManager::BugTimerRemaining, 5000, 5000},
    };
    for (const Case& c : cases) {
        (m.*c.set)(c.given);
        EXPECT_EQ((m.*c.get)(), c.kept) << c.given;
    }
}

}  // namespace
