// The special-tree tab and its information popup drawn by the real program: a save with a granted
// gift, a growing special tree, one with every card, one with some and two with none; the tab shows
// each as the player would see it, a locked tree's information button opens the popup, and the
// popup's button turns to the spin wheel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefs/Preferences.h"
#include "engine/render/Renderer.h"
#include "tests/support/ProgramRun.h"

namespace {

using testing_support::TempFolder;

struct SpeciesState {
    int cards = 0;
    int seed = 0;
    int level = 0;
    bool gift = false;
};

nlohmann::json Record(const SpeciesState& s) {
    return {{"collectCard", s.cards},  {"indexShowUI", -1}, {"plantting", false}, {"giftTreeActive", s.gift},
            {"canUnlockWithVideo", false},
            {"upgraderData", {{"seed", s.seed}, {"currentLevel", s.level}, {"$type", "TreeUpgrader+TreePersistentData"}}},
            {"$type", "Tree+PersistentData"}};
}

// A finished tutorial with the special and spin tabs open to the player, 5000 coins and the trees
// above (found by name in the shipped catalogue).
void SeedSave(const std::filesystem::path& dataDir) {
    const std::map<std::string, SpeciesState> states = {
        {"OLLY", {0, 0, 0, true}}, {"Moonleaf", {10, 1, 24}}, {"Sunpetal", {12}}, {"Frostpine", {4}}};
    std::ifstream catalogueFile(std::string(GROVE_SOURCE_DIR) + "/assets/TreeResource.json");
    const nlohmann::json catalogue = nlohmann::json::parse(catalogueFile);
    nlohmann::json trees = nlohmann::json::object();
    for (const auto& species : catalogue.at("trees")) {
        const auto found = states.find(species.at("name").get<std::string>());
        if (found != states.end()) trees[species.at("idString").get<std::string>()] = Record(found->second);
    }
    ASSERT_EQ(trees.size(), states.size());
    std::filesystem::create_directories(dataDir);
    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenFile((dataDir / "save.sqlite").string());
    ASSERT_TRUE(prefs);
    for (const char* key : {"Tutorial_Done_Key", "SpecialTree_Button_Show_Key", "Spin_Button_Show_Key"}) prefs->SetInt(key, 1);
    prefs->SetInt("Tutorial_Show_Key", 0);
    prefs->SetInt("KEY_COUNT_DAY", 13);  // the daily calendar is complete, so it stays out of the way
    prefs->SetString("Key_Money", "5000");
    prefs->SetString("KEY_TreeData", trees.dump());
    prefs->Save();
}

engine::Color At(const engine::Bitmap& frame, int x, int y) { return frame.Get(x, y); }
bool Amber(engine::Color c) { return c.r > 0.9f && c.g > 0.6f && c.b < 0.5f; }
bool Greyish(engine::Color c) { return std::abs(c.r - c.g) < 0.1f && c.b < c.g; }
bool Greenish(engine::Color c) { return c.g > c.r + 0.15f && c.g > c.b + 0.15f; }

TEST(SpecialTabWindowTest, TheTabShowsEachTreesStateAndTheInformationPopupLeadsToTheWheel) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    ASSERT_FALSE(testing_support::GameProgram().empty());
    TempFolder folder;
    SeedSave(folder / "data");
    const std::string tab = (folder / "tab.png").string();
    const std::string info = (folder / "info.png").string();
    const std::string spin = (folder / "spin.png").string();
    // Rows from the top: Olly (gift), Moonleaf (growing), Sunpetal (all cards), Frostpine (4 of 15),
    // then the unknown ones. Frostpine's information button sits at canvas (976, 590).
    const std::filesystem::path script = folder / "play.replay";
    std::ofstream(script) << "wait 1\ntap Canvas/Hud/TabBar/SpecialTreeButton\nwait 1\nscreenshot " << tab
                          << "\nwait 0.1\ntap-at 976 590\nwait 1\nscreenshot " << info
                          << "\ntap PopupCanvas/SpecialInformationPopup/Frame/SpinNowButton\nwait 1\nscreenshot " << spin
                          << "\nwait 0.1\nquit\n";
    ASSERT_EQ(testing_support::RunProgram({testing_support::GameProgram(), "--headless", "--scene", "GameScene", "--script",
                                           script.string(), "--data-dir", (folder / "data").string(), "--seed", "3"})
                  .status,
              0);

    const auto tabFrame = engine::Renderer::LoadPng(tab);
    const auto infoFrame = engine::Renderer::LoadPng(info);
    const auto spinFrame = engine::Renderer::LoadPng(spin);
    ASSERT_TRUE(tabFrame && infoFrame && spinFrame);
    ASSERT_EQ(tabFrame->width, 540);
    EXPECT_TRUE(Amber(At(*tabFrame, 470, 397))) << "the gift offers a free planting";
    EXPECT_TRUE(Greyish(At(*tabFrame, 470, 497))) << "Moonleaf's next level costs more than the wallet holds";
    EXPECT_TRUE(Amber(At(*tabFrame, 470, 597))) << "Sunpetal has every card";
    EXPECT_TRUE(Greyish(At(*tabFrame, 470, 710))) << "Frostpine: not yet";
    EXPECT_TRUE(Amber(At(*tabFrame, 478, 665))) << "with its information button";
    const engine::Color well = At(*tabFrame, 131, 695);
    EXPECT_LT(well.r, 0.5f) << "the unlock line on its dark well";
    const engine::Color unknown = At(*tabFrame, 80, 785);
    EXPECT_TRUE(Greyish(unknown) && unknown.r < 0.6f) << "an unknown tree is a shaded silhouette";

    const engine::Color star = At(*infoFrame, 250, 350);
    EXPECT_TRUE(star.r > 0.9f && star.g > 0.7f && star.b < 0.6f) << "the popup's star";
    EXPECT_TRUE(Greenish(At(*infoFrame, 150, 640))) << "its Spin Now button";
    EXPECT_LT(At(*infoFrame, 30, 500).r, 0.5f) << "the panel darkens the game behind it";

    EXPECT_GT(At(*spinFrame, 30, 500).r, 0.5f) << "the popup and its panel are gone";
    EXPECT_TRUE(Amber(At(*spinFrame, 336, 905))) << "the spin tab's button is the active one";
}

}  // namespace
