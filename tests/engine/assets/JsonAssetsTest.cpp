/*
 * Checks how JSON assets are found, parsed, cached and refused, using fixture files as well as
 * files written during the test. The root folder and the cache belong to JsonAssets itself and are
 * shared by the whole process, so tests that move the root go through a fixture that puts it back.
 * Load answers failure with a null document and a log line, and the tests read that line through a
 * LogCapture that must exist before the call.
 */
#include "engine/assets/JsonAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const std::string kFixtureRoot = std::string(GROVE_SOURCE_DIR) + "/tests/engine/assets/data";

// Saves the shared root before each test and restores it afterwards. Without this, a later test
// that relies on the default root would look in the fixture folder or in a temporary folder
// already removed.
class JsonAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = JsonAssets::Root();
        JsonAssets::SetRoot(kFixtureRoot);
    }
    void TearDown() override { JsonAssets::SetRoot(savedRoot_); }

private:
    std::string savedRoot_;
};

// A plain TEST on purpose: the fixture's SetUp would replace the very root being checked.
TEST(JsonAssets, DefaultRootIsTheSourceAssetsFolder) {
    EXPECT_EQ(JsonAssets::Root(), std::string(GROVE_SOURCE_DIR) + "/assets");
}

TEST_F(JsonAssetsTest, LoadsFilesByPathWithoutExtension) {
    LogCapture log;
    const nlohmann::json good = JsonAssets::Load("Good");
    EXPECT_EQ(good.value("name", ""), "oak");
    EXPECT_EQ(good.value("growth", 0.0), 1.5);
    EXPECT_EQ(good["levels"].size(), 3u);
    EXPECT_EQ(JsonAssets::Load("Nested/Deeper/Config").value("depth", 0), 2);
    EXPECT_TRUE(JsonAssets::Exists("Good"));
    EXPECT_TRUE(JsonAssets::Exists("Nested/Deeper/Config"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(JsonAssetsTest, MissingAndWrongCasePathsGiveNullAndALogLine) {
    // Each path misses for its own reason: no such file, wrong case in the file name, wrong case
    // in a folder, an extension the loader adds itself, and two folders. The case checks must hold
    // even where the file system ignores case.
    const char* missing[] = {"Absent", "good", "Nested/deeper/Config", "Good.json", "Nested",
                             "Nested/Deeper"};
    for (const char* path : missing) {
        LogCapture log;
        EXPECT_TRUE(JsonAssets::Load(path).is_null()) << path;
        EXPECT_FALSE(JsonAssets::Exists(path)) << path;
        // Load and Exists have both run by now, so a single line means that Exists reports a
        // missing asset without logging.
        ASSERT_EQ(log.Lines().size(), 1u) << path;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains(std::string("'") + path + "' not found")) << log.Lines()[0].text;
    }
}

TEST_F(JsonAssetsTest, MalformedFilesGiveNullAndTheParseErrorPosition) {
    LogCapture log;
    EXPECT_TRUE(JsonAssets::Load("Malformed").is_null());
    EXPECT_TRUE(log.Contains("'Malformed'"));
    // The position in the message has to lead to the error in the fixture, so editing the
    // Malformed file means updating these numbers.
    EXPECT_TRUE(log.Contains("line 3, column 13"));
    log.Clear();
    EXPECT_TRUE(JsonAssets::Load("Commented").is_null()) << "comments are not accepted";
    EXPECT_TRUE(log.Contains("malformed JSON in asset 'Commented'"));
    // A file that exists but does not parse still exists.
    EXPECT_TRUE(JsonAssets::Exists("Malformed"));
}

TEST_F(JsonAssetsTest, RefusesPathsThatCouldLeaveTheRoot) {
    // Paths are judged by their form, not by where they end up: "Nested/../Good" would resolve
    // inside the root and is refused all the same. Empty paths, absolute paths, dot segments,
    // backslashes, drive letters and doubled or trailing slashes fall under the same rule.
    const char* escaping[] = {"",  "/etc/passwd", "../data/Good", "Nested/../Good", "./Good",
                              "Nested\\Deeper\\Config", "C:/Windows/win", "Nested//Deeper/Config",
                              "Nested/Deeper/", "..", "Nested/./Deeper/Config"};
    for (const char* path : escaping) {
        LogCapture log;
        EXPECT_TRUE(JsonAssets::Load(path).is_null()) << path;
        EXPECT_FALSE(JsonAssets::Exists(path)) << path;
        EXPECT_TRUE(log.Contains(std::string("refused asset path '") + path + "'")) << path;
    }
}

TEST_F(JsonAssetsTest, CachesDocumentsUntilClearedOrRerooted) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("grove_json_assets_" + std::to_string(getpid()));
    fs::create_directories(root);
    const auto write = [&](const char* text) { std::ofstream(root / "Tuning.json") << text; };
    write(R"({"speed": 1})");
    JsonAssets::SetRoot(root.string());

    nlohmann::json first = JsonAssets::Load("Tuning");
    EXPECT_EQ(first.value("speed", 0), 1);
    first["speed"] = 99;  // the caller's copy, not the cache
    write(R"({"speed": 2})");
    // The file now says 2 and the caller's copy says 99, so getting 1 proves both that the cache
    // answered and that Load handed out a copy.
    EXPECT_EQ(JsonAssets::Load("Tuning").value("speed", 0), 1);

    JsonAssets::ClearCache();
    EXPECT_EQ(JsonAssets::Load("Tuning").value("speed", 0), 2);

    write(R"({"speed": 3})");
    // Setting the root drops the cached documents even when the path is the same as before.
    JsonAssets::SetRoot(root.string());
    EXPECT_EQ(JsonAssets::Load("Tuning").value("speed", 0), 3);

    // A failure is not cached: once the file is fixed, it loads.
    write("{ broken");
    // Without this the cached speed of 3 would answer and the broken file would never be read.
    // There is no such call after the repair below, which is what shows that the failure was not
    // remembered.
    JsonAssets::ClearCache();
    {
        LogCapture log;
        EXPECT_TRUE(JsonAssets::Load("Tuning").is_null());
    }
    write(R"({"speed": 4})");
    EXPECT_EQ(JsonAssets::Load("Tuning").value("speed", 0), 4);

    fs::remove_all(root);
}

// `levels` arrays (or objects with one member "a") inside each other, holding a number.
std::string Nested(int levels, bool objects) {
    std::string text;
    // Opens all levels, then closes them after the number: two levels of arrays give [[1]], and
    // two of objects give {"a":{"a":1}}.
    for (int i = 0; i < levels; ++i) text += objects ? "{\"a\":" : "[";
    text += "1";
    for (int i = 0; i < levels; ++i) text += objects ? "}" : "]";
    return text;
}

// Tries arrays and objects at the depth limit, one past it and far past it. The limit counts
// containers, not the number inside, so exactly kMaxDepth levels still load.
TEST_F(JsonAssetsTest, DocumentsNestedTooDeeplyAreBrokenAndOthersAtTheLimitLoad) {
    const fs::path root = fs::temp_directory_path() / ("grove_json_deep_" + std::to_string(getpid()));
    fs::create_directories(root);
    JsonAssets::SetRoot(root.string());
    const struct {
        int levels;
        bool objects;
        bool loads;
    } cases[] = {
        {JsonAssets::kMaxDepth, false, true},
        {JsonAssets::kMaxDepth, true, true},
        {JsonAssets::kMaxDepth + 1, false, false},
        {JsonAssets::kMaxDepth + 1, true, false},
        {30'000, false, false},  // a copy of this one used to overflow the stack
        {30'000, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.levels) + (c.objects ? " objects" : " arrays"));
        std::ofstream(root / "Deep.json") << Nested(c.levels, c.objects);
        // Every case reuses the name "Deep", so the document cached by an earlier case has to go
        // first.
        JsonAssets::ClearCache();
        LogCapture log;
        const nlohmann::json loaded = JsonAssets::Load("Deep");
        EXPECT_EQ(loaded.is_null(), !c.loads);
        EXPECT_EQ(log.Contains("'Deep' is nested deeper than 64 levels"), !c.loads);
        if (!c.loads) continue;
        const nlohmann::json* inner = &loaded;
        // Going down once per level must end on the number, which shows that the document was
        // loaded whole and not cut off at some depth.
        for (int i = 0; i < c.levels; ++i) inner = c.objects ? &inner->at("a") : &inner->at(0);
        EXPECT_EQ(*inner, 1);
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace engine
