// The one-time move of the older save files into the record stores.

#include "framework/GetAllDataOld.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Files.h"
#include "engine/core/Core.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryStore.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Old files hold store texts.
const std::string kBoard = R"({"0":{"$type":"BoardItem+PersistentData"}})";
const std::string kTrees = R"({"oak":{"$type":"Tree+PersistentData"}})";
const std::string kPowerUps = R"({"AntiBug":{"$type":"AbstractPowerup+PersistentData"}})";
// Holds the same key as kTrees plus one extra member, so comparing texts shows which of the two a
// store ended up with.
const std::string kNewer = R"({"oak":{"plantting":true,"$type":"Tree+PersistentData"}})";

// Every test gets a folder of its own, named from the process id and the test name, so test
// processes running side by side do not meet in the temp directory.
class OldSaveMigrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = (fs::temp_directory_path() /
                  ("fwb-migration-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                     .string();
        // A run that died before TearDown may have left a folder of the same name, and its files
        // would be migrated too, so it goes first.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        // Both switches are set by static calls and not on this fixture, so they would stay on for
        // later tests. Resetting them here also covers a test that stopped at a failed ASSERT.
        engine::Files::SetDeleteFailsForTests(false);
        engine::MemoryStore::SetCommitsFailForTests(false);
        fs::remove_all(folder);
    }

    // Names start with a slash because the folder path has no trailing separator. The temporary
    // stream closes at the end of the statement, so the text is on disk before Migrate looks for
    // it.
    void WriteFile(const std::string& name, const std::string& text) {
        std::ofstream(folder + name, std::ios::binary) << text;
    }
    bool FileExists(const std::string& name) const { return fs::exists(folder + name); }
    // The last argument is the tag that starts each log line, followed by a tab.
    void Migrate() { GetAllDataOld::Migrate(test.prefs(), folder, "GetAllDataOld"); }

    testing_support::TestWorld test;
    std::string folder;
};

TEST_F(OldSaveMigrationTest, EachFileReplacesItsStoreDurablyAndIsDeleted) {
    WriteFile("/BoardData.json", kBoard);
    WriteFile("/TreeData.json", kTrees);
    WriteFile("/PowerUpData.json", kPowerUps);
    // Only the tree store has earlier content. It is saved too, so that it counts as durable
    // progress and not as a pending change.
    test.prefs().SetString("KEY_TreeData", kNewer);
    test.prefs().Save();

    engine::LogCapture log;
    Migrate();
    test.prefs().SimulateCrash();  // what was copied was flushed before the files went

    EXPECT_EQ(test.prefs().GetString("KEY_BoardData"), kBoard);
    EXPECT_EQ(test.prefs().GetString("KEY_TreeData"), kTrees);
    EXPECT_EQ(test.prefs().GetString("KEY_PowerUpData"), kPowerUps);
    EXPECT_EQ(test.prefs().GetString("KEY_TreeData.replaced"), kNewer);  // the progress it replaced
    // A store that held nothing before gets no ".replaced" key.
    EXPECT_FALSE(test.prefs().HasKey("KEY_BoardData.replaced") || test.prefs().HasKey("KEY_PowerUpData.replaced"));
    EXPECT_FALSE(FileExists("/BoardData.json") || FileExists("/TreeData.json") || FileExists("/PowerUpData.json"));
    // Three deletions and one replacement make four lines. The order is fixed: board, tree,
    // power-ups, with the replacement logged before its own file is deleted. Even a successful
    // deletion is logged at Error level.
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "GetAllDataOld\tDelete file SUCCESS pathTmp = " + folder + "/BoardData.json");
    EXPECT_EQ(log.Lines()[1].text,
              "GetAllDataOld\tKEY_TreeData is replaced by " + folder + "/TreeData.json; the text it held is kept under KEY_TreeData.replaced");
    EXPECT_EQ(log.Lines()[2].text, "GetAllDataOld\tDelete file SUCCESS pathTmp = " + folder + "/TreeData.json");
    EXPECT_EQ(log.Lines()[3].text, "GetAllDataOld\tDelete file SUCCESS pathTmp = " + folder + "/PowerUpData.json");
}

TEST_F(OldSaveMigrationTest, AFileWhoseCopyCannotBeSavedIsKeptForTheNextStart) {
    WriteFile("/TreeData.json", kTrees);
    // The copy can be made in memory but not committed, so deleting the file now would lose the
    // data at the next crash.
    engine::MemoryStore::SetCommitsFailForTests(true);
    Migrate();
    EXPECT_TRUE(FileExists("/TreeData.json"));  // the only durable copy stays

    engine::MemoryStore::SetCommitsFailForTests(false);
    // Drops whatever the failed commit left in memory, so the second Migrate starts from the
    // durable state as a restarted process would.
    test.prefs().SimulateCrash();
    Migrate();
    // This second crash shows that the retry really committed its copy before it deleted the file.
    test.prefs().SimulateCrash();
    EXPECT_EQ(test.prefs().GetString("KEY_TreeData"), kTrees);
    EXPECT_FALSE(FileExists("/TreeData.json"));
}

TEST_F(OldSaveMigrationTest, AnOldFileThatDoesNotReadAsAStoreTouchesNothing) {
    const char* const unreadable[] = {
        "{trees",                        // broken JSON
        "[1]",                           // not an object
        R"({"oak":5})",                  // a record that is not an object
        "{\"oak\":{\"name\":\"\xFF\"}}",  // not UTF-8
    };
    for (const char* text : unreadable) {
        WriteFile("/TreeData.json", text);
        test.prefs().SetString("KEY_TreeData", kNewer);
        // A fresh capture in each round keeps the count of one log line per text.
        engine::LogCapture log;
        Migrate();
        EXPECT_EQ(test.prefs().GetString("KEY_TreeData"), kNewer) << text;
        EXPECT_FALSE(test.prefs().HasKey("KEY_TreeData.replaced")) << text;
        // No marker may remain, since nothing was copied.
        EXPECT_FALSE(test.prefs().HasKey("Migrated_KEY_TreeData")) << text;
        EXPECT_TRUE(FileExists("/TreeData.json")) << text;
        ASSERT_EQ(log.Lines().size(), 1u) << text;
        // rfind with position 0 tests for a prefix. The reason in the brackets differs from text
        // to text and is left out of the comparison.
        EXPECT_EQ(log.Lines()[0].text.rfind("GetAllDataOld\t" + folder + "/TreeData.json does not read as a record store (", 0), 0u)
            << log.Lines()[0].text;
    }
}

// An empty file has nothing to copy, so unlike an unreadable one it is removed, and it must not
// blank the store.
TEST_F(OldSaveMigrationTest, AnEmptyFileIsDeletedWithoutTouchingTheStore) {
    WriteFile("/TreeData.json", "");
    test.prefs().SetString("KEY_TreeData", kNewer);
    Migrate();
    EXPECT_EQ(test.prefs().GetString("KEY_TreeData"), kNewer);
    EXPECT_FALSE(FileExists("/TreeData.json"));
}

TEST_F(OldSaveMigrationTest, AFileThatCannotBeDeletedIsCopiedOnlyOnce) {
    WriteFile("/TreeData.json", kTrees);
    engine::Files::SetDeleteFailsForTests(true);
    engine::LogCapture log;
    Migrate();
    EXPECT_TRUE(log.Contains("GetAllDataOld\tDelete file failed pathTmp = " + folder + "/TreeData.json"));
    EXPECT_TRUE(FileExists("/TreeData.json"));
    EXPECT_EQ(test.prefs().GetString("KEY_TreeData"), kTrees);

    test.prefs().SetString("KEY_TreeData", kNewer);  // the next game saves
    log.Clear();
    // Copying again would overwrite the newer save with the old file's text. The first copy has to
    // be remembered although its file is still there.
    Migrate();  // next start: the file is still there
    EXPECT_EQ(test.prefs().GetString("KEY_TreeData"), kNewer);
    EXPECT_TRUE(log.Contains("Delete file failed"));

    engine::Files::SetDeleteFailsForTests(false);
    Migrate();
    EXPECT_FALSE(FileExists("/TreeData.json"));
    EXPECT_EQ(test.prefs().GetString("KEY_TreeData"), kNewer);
}

TEST_F(OldSaveMigrationTest, NoFilesOrNoFolderDoNothing) {
    engine::LogCapture log;
    Migrate();
    // An empty folder path is a different case from an existing folder without files; both end
    // silently.
    GetAllDataOld::Migrate(test.prefs(), "", "GetAllDataOld");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(test.prefs().HasKey("KEY_TreeData"));
}

TEST_F(OldSaveMigrationTest, TheComponentMigratesTheWorldsDataFolderWhenItStarts) {
    WriteFile("/PowerUpData.json", kPowerUps);
    engine::WorldOptions options;
    options.dataDirectory = folder;
    engine::World world(std::move(options));
    // Here the log tag is the name of the object, "Loader", and the folder comes from the world's
    // dataDirectory. The component has to be added before the step that starts it.
    world.CreateObject("Loader").AddComponent<GetAllDataOld>();
    engine::LogCapture log;
    world.Step(1.0 / 60.0);
    // Read from this world's own preferences, not from the fixture's.
    EXPECT_EQ(world.preferences().GetString("KEY_PowerUpData"), kPowerUps);
    EXPECT_TRUE(log.Contains("Loader\tDelete file SUCCESS pathTmp = " + folder + "/PowerUpData.json"));
}

}  // namespace
