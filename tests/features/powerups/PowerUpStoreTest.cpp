// The power-up store ("KEY_PowerUpData") and the definitions asset: the levels survive a restart in
// the stored layout, damaged records leave the level at 1, and bad asset entries are left out.

#include <string>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "tests/features/powerups/PowerUpFixture.h"

namespace powerup_test {
namespace {

using Store = PowerUpTest;

// Follows the power-up levels from a registry into the preference store and back, then feeds the
// loader damaged input. The stored text takes effect when the registry is built, so a test must
// write it before InitInstance or the first Registry(). A restart is played by making a second
// World, which drops the old registry, copying the saved texts into it and building a new registry
// there. The last tests look at the definitions: which entries are accepted and in what order.
TEST_F(Store, LevelsComeBackAfterARestartInTheStoredLayout) {
    SetLevel(Rain(), 7);
    SetLevel(Scarecrow(), 3);
    const std::string rainId = Rain().id;
    const Saved saved = SaveForRestart();
    const std::string text = test.prefs().GetString("KEY_PowerUpData");
    // Compared as literal text, so the indentation, the order of the keys and the $type tags are
    // all part of the check.
    EXPECT_NE(text.find("    \"" + rainId + "\": {\n"
                        "        \"upgradeData\": {\n"
                        "            \"currentLevel\": 7,\n"
                        "            \"$type\": \"Upgrader+PersistentData\"\n"
                        "        },\n"
                        "        \"$type\": \"AbstractPowerup+PersistentData\"\n"
                        "    }"),
              std::string::npos)
        << text;

    testing_support::TestWorld next;
    saved.Into(next, 0);
    Scene restarted(next);
    PowerUpManager::InitInstance();
    PowerUpManager& registry = *PowerUpManager::Instance();
    EXPECT_EQ(registry.Get<MiracleRainPowerUp>()->CurrentLevel(), 7);
    EXPECT_EQ(registry.Get<ScareCrowPowerUp>()->CurrentLevel(), 3);
    EXPECT_EQ(registry.Get<AntiBugPowerUp>()->CurrentLevel(), 1);  // never upgraded: level 1
}

TEST_F(Store, StoredLevelsAreClampedAndDamagedRecordsLeaveLevelOne) {
    // Copied before the loop, because the first new World forgets the registry that Rain() comes
    // from. The ids come from the shipped definitions, so the copy also fits the registries built
    // below.
    const std::string id = Rain().id;
    struct Case {
        const char* name;
        std::string record;  // the Miracle Rain entry's text
        int level;
    };
    // The lower bound is 0, not the starting level 1: -4 becomes 0, and 9999 becomes the maximum,
    // 3000. Where the record lacks its upgrader part, or its $type names another class, the level
    // stays at 1.
    const Case cases[] = {
        {"a level above the maximum", R"({"upgradeData": {"currentLevel": 9999, "$type": "Upgrader+PersistentData"}, "$type": "AbstractPowerup+PersistentData"})", 3000},
        {"a negative level", R"({"upgradeData": {"currentLevel": -4, "$type": "Upgrader+PersistentData"}, "$type": "AbstractPowerup+PersistentData"})", 0},
        {"no upgrader data", R"({"$type": "AbstractPowerup+PersistentData"})", 1},
        {"a record of another class", R"({"currentLevel": 12, "$type": "Upgrader+PersistentData"})", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld fresh;
        Scene again(fresh);
        fresh.prefs().SetString("KEY_PowerUpData", "{\"" + id + "\": " + c.record + "}");
        engine::LogCapture log;
        PowerUpManager::InitInstance();
        EXPECT_EQ(PowerUpManager::Instance()->Get<MiracleRainPowerUp>()->CurrentLevel(), c.level);
    }
}

TEST_F(Store, AnUnreadableStoreKeepsEveryPowerUpAtLevelOneAndIsKeptAside) {
    test.prefs().SetString("KEY_PowerUpData", "{broken");
    engine::LogCapture log;
    // The first Registry() call happens here, after the broken text and the log capture are in
    // place, so the message of the failed load is caught.
    for (const AbstractPowerup* powerUp : Registry().Powerups()) EXPECT_EQ(powerUp->CurrentLevel(), 1) << powerUp->name;
    EXPECT_TRUE(log.Contains("Load Data Exception "));
    // Saving must still succeed after a failed load, and the broken text must remain readable
    // under the .bad key.
    EXPECT_TRUE(Registry().Save());
    EXPECT_EQ(test.prefs().GetString("KEY_PowerUpData.bad"), "{broken");
}

TEST_F(Store, TheShippedDefinitionsListTheFourPowerUpsMiracleRainFirst) {
    const std::vector<AbstractPowerup*>& list = Registry().Powerups();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_NE(dynamic_cast<MiracleRainPowerUp*>(list[0]), nullptr);
    EXPECT_NE(dynamic_cast<AntiBugPowerUp*>(list[1]), nullptr);
    EXPECT_NE(dynamic_cast<BeLikeBeePowerUp*>(list[2]), nullptr);
    EXPECT_NE(dynamic_cast<ScareCrowPowerUp*>(list[3]), nullptr);
    for (const AbstractPowerup* powerUp : list) {
        EXPECT_EQ(powerUp->id.size(), 36u) << powerUp->name;  // a GUID text
        EXPECT_FALSE(powerUp->name.empty() || powerUp->icon.empty());
        // Comparing two truth values checks both directions: Scarecrow must lack the timer and the
        // other three must have one.
        EXPECT_EQ(powerUp->activedTimer == nullptr, powerUp == list[3]);  // Scarecrow has no effect timer
    }
}

// Two of the five entries remain, Anti Bug and Scarecrow. The second "a" is refused although its
// class differs, since ids must be unique. That leaves Anti Bug in first place, which is reported
// but does not reject the resource.
TEST_F(Store, BadDefinitionEntriesAreLeftOut) {
    engine::LogCapture log;
    const auto resource = PowerUpResource::FromJson(nlohmann::json::parse(R"({"powerUps": [
        {"class": "AntiBugPowerUp", "id": "a", "name": "Anti Bug"},
        {"class": "RocketPowerUp", "id": "b", "name": "Rocket"},
        {"class": "BeLikeBeePowerUp", "name": "No id"},
        {"class": "MiracleRainPowerUp", "id": "a", "name": "Same id"},
        {"class": "ScareCrowPowerUp", "id": "c", "name": "Scarecrow", "maxLevel": 50}
    ]})"), "test");
    ASSERT_NE(resource, nullptr);
    ASSERT_EQ(resource->powerUps.size(), 2u);
    EXPECT_EQ(resource->powerUps[0]->name, "Anti Bug");
    EXPECT_EQ(resource->powerUps[1]->maxLevel, 50);
    for (const char* line : {"unknown class \"RocketPowerUp\"", "has no id", "repeats the id a", "first power-up is not Miracle Rain"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    // Without a powerUps list there is no resource at all, unlike a list with some bad entries.
    EXPECT_EQ(PowerUpResource::FromJson(nlohmann::json::parse(R"({"list": []})"), "test"), nullptr);
}

TEST_F(Store, ASecondRegistryIsRefused) {
    PowerUpManager& first = Registry();
    engine::LogCapture log;
    // The refused call must leave the existing registry in place, so references taken from it stay
    // valid.
    PowerUpManager::InitInstance();
    EXPECT_EQ(PowerUpManager::Instance(), &first);
    EXPECT_TRUE(log.Contains("Instance already existed"));
}

}  // namespace
}  // namespace powerup_test
