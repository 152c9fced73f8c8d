/*
 * Checks that Preferences returns exactly what was set, keeps it through Save and a restart, and
 * drops what was never saved. The parameterized tests run the same steps on the memory store and
 * on the SQLite file store, where a restart means a rollback or a real reopening. The remaining
 * tests prepare the file behind the store's back: damaged, foreign, deleted, locked or impossible
 * to open. They compare file bytes and captured log lines as well as values, so each LogCapture
 * has to exist before the call it watches.
 */
#include "engine/prefs/Preferences.h"

#include "engine/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <regex>
#include <sstream>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::SizeIs;

// Floats are compared by bit pattern because == takes -0.0f for 0.0f and never finds a NaN equal
// to itself.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the caller opens it.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A whole JSON save text of ~40 KB with NUL bytes in it.
std::string BigSaveText() {
    std::string text = "{\"trees\":[";
    for (int i = 0; i < 2000; ++i) text += "{\"id\":" + std::to_string(i) + ",\"a\":\"oak\"},";
    // The explicit length 6 keeps both NUL bytes; built from the bare literal, the string would
    // end at the first one and be empty.
    text += std::string("\0tail\0", 6);
    return text;
}

std::vector<LogLine> Errors(const LogCapture& capture) {
    std::vector<LogLine> errors;
    for (const LogLine& line : capture.Lines()) {
        if (line.level == LogLevel::Error) errors.push_back(line);
    }
    return errors;
}

// Owns a fresh folder for one test and deletes it with all its content. mkdtemp replaces the X's
// in `pattern` itself, so the path is taken from there afterwards; it stays empty if the folder
// could not be made.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "grove-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

enum class Backend { Memory, File };

class PreferencesTest : public testing::TestWithParam<Backend> {
protected:
    // Must be declared before `path_`, whose initializer already uses it: members are built in the
    // order of declaration.
    TempDir dir_;
    // The file sits in folders that do not exist yet: OpenFile creates them.
    const fs::path path_ = dir_.Path() / "saves" / "slot" / "prefs.db";

    std::unique_ptr<Preferences> Open() {
        return GetParam() == Backend::Memory ? Preferences::InMemory() : Preferences::OpenFile(path_.string());
    }
    // What the game sees after a crash: the memory store rolled back, or the file store destroyed
    // without a Save and the file opened again.
    void Restart(std::unique_ptr<Preferences>& prefs) {
        if (GetParam() == Backend::Memory) {
            prefs->SimulateCrash();
        } else {
            // Destroyed before the new open. A plain assignment would call OpenFile first, while
            // the old store still had the file open.
            prefs.reset();
            prefs = Preferences::OpenFile(path_.string());
        }
    }
};

// ExpectFilled is the counterpart and has to be changed together with this. The values are picked
// for what a conversion would lose: the int limits, a signed zero, a NaN, a denormal, an empty
// text, embedded NULs, and keys that differ only in case.
void Fill(Preferences& prefs) {
    prefs.SetInt("int", -7);
    prefs.SetInt("intMax", std::numeric_limits<int>::max());
    prefs.SetInt("intMin", std::numeric_limits<int>::min());
    prefs.SetFloat("tenth", 0.1f);
    prefs.SetFloat("negativeZero", 0.0f);
    prefs.SetFloat("negativeZero", -0.0f);  // equal to 0.0f, yet a different value
    prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("denormal", std::numeric_limits<float>::denorm_min());
    prefs.SetFloat("infinity", -std::numeric_limits<float>::infinity());
    prefs.SetString("empty", "");
    prefs.SetString("save", BigSaveText());
    prefs.SetString("Key", "upper");
    prefs.SetString("key", "lower");
}

void ExpectFilled(const Preferences& prefs) {
    EXPECT_EQ(prefs.GetInt("int"), -7);
    EXPECT_EQ(prefs.GetInt("intMax"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs.GetInt("intMin"), std::numeric_limits<int>::min());
    EXPECT_EQ(Bits(prefs.GetFloat("tenth")), Bits(0.1f));
    // The default 1.0f differs from the stored value, so a lost key cannot pass as a zero.
    EXPECT_EQ(Bits(prefs.GetFloat("negativeZero", 1.0f)), Bits(-0.0f));
    EXPECT_EQ(Bits(prefs.GetFloat("nan")), Bits(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(Bits(prefs.GetFloat("denormal")), Bits(std::numeric_limits<float>::denorm_min()));
    EXPECT_EQ(Bits(prefs.GetFloat("infinity")), Bits(-std::numeric_limits<float>::infinity()));
    EXPECT_TRUE(prefs.HasKey("empty"));
    // An empty text is a value: the getter must return it and not the default.
    EXPECT_EQ(prefs.GetString("empty", "default"), "");
    EXPECT_EQ(prefs.GetString("save"), BigSaveText());
    EXPECT_EQ(prefs.GetString("Key"), "upper");
    EXPECT_EQ(prefs.GetString("key"), "lower");
    EXPECT_FALSE(prefs.HasKey("KEY"));
}

// The first check reads values that are not saved yet, the second one reads what Save made
// durable.
TEST_P(PreferencesTest, ValuesAreExactAtOnceAndAfterSaveAndRestart) {
    auto prefs = Open();
    Fill(*prefs);
    ExpectFilled(*prefs);
    prefs->Save();
    Restart(prefs);
    ExpectFilled(*prefs);
}

TEST_P(PreferencesTest, KeyHoldsOneTypeAndOtherTypesReadAsDefault) {
    auto prefs = Open();
    prefs->SetInt("n", 5);
    // One row per key, with the result of each getter. A getter of the wrong type must return the
    // default passed to it, and those defaults (-1, -1.5f, "def") differ from every stored value.
    struct Read {
        const char* key;
        bool has;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // Captures `prefs` by reference, so after Restart has replaced the pointer the same lambda
    // reads the new store.
    const auto expect = [&](const std::vector<Read>& table) {
        for (const Read& r : table) {
            SCOPED_TRACE(r.key);
            EXPECT_EQ(prefs->HasKey(r.key), r.has);
            EXPECT_EQ(prefs->GetInt(r.key, -1), r.asInt);
            EXPECT_EQ(prefs->GetFloat(r.key, -1.5f), r.asFloat);
            EXPECT_EQ(prefs->GetString(r.key, "def"), r.asString);
        }
    };
    prefs->SetFloat("f", 2.5f);
    prefs->SetString("s", "text");
    prefs->SetString("gone", "x");
    prefs->DeleteKey("gone");
    // Deleting a key that was never set must leave the other keys as they are.
    prefs->DeleteKey("never there");
    expect({{"n", true, 5, -1.5f, "def"},
            {"f", true, -1, 2.5f, "def"},
            {"s", true, -1, -1.5f, "text"},
            {"gone", false, -1, -1.5f, "def"},
            {"missing", false, -1, -1.5f, "def"}});

    prefs->SetString("n", "now a string");  // a Set of another type replaces the value
    prefs->SetInt("s", 9);
    prefs->Save();
    Restart(prefs);
    expect({{"n", true, -1, -1.5f, "now a string"},
            {"s", true, 9, -1.5f, "def"},
            {"gone", false, -1, -1.5f, "def"}});
}

TEST_P(PreferencesTest, WritesWithoutSaveAreLostInACrash) {
    auto prefs = Open();
    prefs->SetInt("coins", 10);
    prefs->SetString("name", "grove");
    prefs->Save();
    // Covers an overwrite, a change of type, a new key and a deletion. "coins" is both set and
    // deleted before any Save, and its saved 10 must still come back.
    const auto changeEverything = [&] {
        prefs->SetInt("coins", 99);
        prefs->SetFloat("name", 1.0f);
        prefs->SetInt("new", 1);
        prefs->DeleteKey("coins");
    };
    const auto expectLastSave = [&] {
        EXPECT_EQ(prefs->GetInt("coins"), 10);
        EXPECT_EQ(prefs->GetString("name"), "grove");
        EXPECT_FALSE(prefs->HasKey("new"));
    };
    changeEverything();
    // SimulateCrash is called on both backends here and must leave the store usable, since the
    // same changes are then made again and dropped by Restart.
    prefs->SimulateCrash();
    expectLastSave();
    changeEverything();
    Restart(prefs);
    expectLastSave();
}

TEST_P(PreferencesTest, ATextRewrittenOverAndOverIsDurableOnlyAtEachSave) {
    auto prefs = Open();
    const std::string saved = "98765432109876543210.5";
    prefs->SetString("balance", saved);
    prefs->Save();
    prefs->SetString("balance", "1");  // rewritten where the text already is, then staged again
    prefs->SetString("balance", "12345678901234567890123");
    // Has to stop the test when null, because the next line dereferences the pointer.
    ASSERT_NE(prefs->PeekString("balance"), nullptr);
    EXPECT_EQ(*prefs->PeekString("balance"), "12345678901234567890123");
    Restart(prefs);
    EXPECT_EQ(prefs->GetString("balance"), saved);

    prefs->SetString("balance", "2");
    prefs->SetString("balance", "3");
    prefs->Save();
    // Only the state at the Save counts: "2" was overwritten before it, "4" came after it, so "3"
    // is what returns.
    prefs->SetString("balance", "4");
    Restart(prefs);
    EXPECT_EQ(prefs->GetString("balance"), "3");
    prefs->SetInt("count", 1);
    EXPECT_EQ(prefs->PeekString("count"), nullptr) << "an int is no text";
    EXPECT_EQ(prefs->PeekString("missing"), nullptr);
}

TEST_P(PreferencesTest, DeleteAllThenWritesAndSaveLeavesOnlyThoseWrites) {
    auto prefs = Open();
    prefs->SetInt("a", 1);
    prefs->SetInt("b", 2);
    prefs->Save();
    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("a"));
    // Without a Save, DeleteAll is undone like any other write.
    prefs->SimulateCrash();
    EXPECT_EQ(prefs->GetInt("b"), 2);

    prefs->DeleteAll();
    prefs->SetInt("a", 1);  // the value it had before DeleteAll must still be written
    prefs->SetString("c", "fresh");
    prefs->Save();
    Restart(prefs);
    EXPECT_EQ(prefs->GetInt("a"), 1);
    // "b" was saved earlier and not set again, so its absence shows that the deletion itself
    // reached the store.
    EXPECT_FALSE(prefs->HasKey("b"));
    EXPECT_EQ(prefs->GetString("c"), "fresh");
}

// The lambda supplies the last part of the test names, so a failure reads .../Memory or .../File
// and not a bare index.
INSTANTIATE_TEST_SUITE_P(Backends, PreferencesTest, testing::Values(Backend::Memory, Backend::File),
                         [](const auto& param) { return param.param == Backend::Memory ? "Memory" : "File"; });

// Tests for the file store alone. The file lies directly in the temporary folder, where
// BrokenFiles looks for the copies that were moved aside.
class PreferencesFileTest : public testing::Test {
protected:
    fs::path Dir() const { return dir_.Path(); }
    std::string Path() const { return (dir_.Path() / "prefs.db").string(); }
    std::vector<fs::path> BrokenFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_.Path())) {
            if (entry.path().filename().string().starts_with("prefs.db.broken-")) found.push_back(entry.path());
        }
        // Directory iteration has no defined order; sorting makes the result repeatable.
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    TempDir dir_;
};

std::string RandomBytes(std::size_t size) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(42);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
    return bytes;
}

// A store whose second page (where the table rows start) was overwritten.
std::string DamagedStore(const std::string& path) {
    {
        auto prefs = Preferences::OpenFile(path);
        // 40 texts of 500 characters make about 20,000 bytes, so the file reaches well past the
        // 8192 bytes that the overwrite below needs.
        for (int i = 0; i < 40; ++i) prefs->SetString("k" + std::to_string(i), std::string(500, 'x'));
        prefs->Save();
    }
    std::string bytes = ReadBytes(path);
    const std::string garbage = RandomBytes(4096);
    // Replaces bytes 4096 to 8191 and keeps the length. The first page stays intact, so the file
    // still starts like a proper database.
    bytes.replace(4096, garbage.size(), garbage);
    // Only the bytes are kept. The path must be free again, because the next case is built at the
    // same place.
    fs::remove(path);
    return bytes;
}

// An SQLite database of some other program: valid SQLite, but not a preferences store.
std::string ForeignDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    std::string bytes = ReadBytes(path);
    fs::remove(path);
    return bytes;
}

TEST_F(PreferencesFileTest, BrokenFileIsMovedAsideAndANewStoreStarts) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The elements of a braced list are evaluated from left to right, so the two helpers that use
    // Path() never meet each other's file.
    const std::vector<Case> cases = {{"random bytes", RandomBytes(8192)},
                                     {"a text file", "{\"coins\": 12}\nnot a database\n"},
                                     {"a damaged store", DamagedStore(Path())},
                                     {"another program's database", ForeignDatabase(Path())}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Path(), c.bytes);
        {
            LogCapture capture;
            auto prefs = Preferences::OpenFile(Path());
            // Exactly one error per broken file, which names the file and says that it was moved.
            ASSERT_THAT(Errors(capture), SizeIs(1));
            EXPECT_THAT(Errors(capture)[0].text, HasSubstr(Path()));
            EXPECT_THAT(Errors(capture)[0].text, HasSubstr("moved it to"));
            // The text file mentions "coins" too; nothing of the old content may show up in the
            // new store.
            EXPECT_FALSE(prefs->HasKey("coins"));
            prefs->SetInt("coins", 3);
            prefs->Save();
        }
        const std::vector<fs::path> broken = BrokenFiles();
        // One copy, because each pass deletes its own at the end. A case that left a file behind
        // would break the next one here.
        ASSERT_THAT(broken, SizeIs(1));
        EXPECT_TRUE(std::regex_match(broken[0].filename().string(), std::regex(R"(prefs\.db\.broken-\d{14})")))
            << broken[0];
        // The copy must equal the broken file byte for byte, so that nothing in it is lost.
        EXPECT_EQ(ReadBytes(broken[0]), c.bytes);

        LogCapture capture;
        // Opening again shows that the replacement is a sound store: it holds the saved value and
        // logs no error.
        EXPECT_EQ(Preferences::OpenFile(Path())->GetInt("coins"), 3);
        EXPECT_TRUE(Errors(capture).empty());
        fs::remove(broken[0]);
        fs::remove(Path());
    }
}

TEST_F(PreferencesFileTest, UnreadableRowsAreSkippedWithAWarningAndTheRestLoads) {
    {
        auto prefs = Preferences::OpenFile(Path());
        prefs->SetInt("good", 4);
        prefs->Save();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
    // Rows are inserted through SQLite directly, since the typed setters offer no way to make
    // them: a kind of 9, an int of 5000000000, above the limit of 2147483647, and text where a
    // float belongs.
    EXPECT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES('unknown kind', 9, 1);"
                           "INSERT INTO prefs VALUES('int too big', 1, 5000000000);"
                           "INSERT INTO prefs VALUES('float as text', 2, 'x');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    LogCapture capture;
    auto prefs = Preferences::OpenFile(Path());
    EXPECT_TRUE(Errors(capture).empty());
    // Three bad rows give a single warning with their count, not one line each.
    ASSERT_THAT(capture.Lines(), SizeIs(1));
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
    EXPECT_THAT(capture.Lines()[0].text, HasSubstr("3 unreadable rows"));
    EXPECT_EQ(prefs->GetInt("good"), 4);
    EXPECT_FALSE(prefs->HasKey("unknown kind"));
    EXPECT_FALSE(prefs->HasKey("int too big"));
    EXPECT_FALSE(prefs->HasKey("float as text"));
}

TEST_F(PreferencesFileTest, BrokenFilesInTheSameSecondAreAllKept) {
    for (int i = 0; i < 3; ++i) {
        WriteBytes(Path(), "broken " + std::to_string(i));
        // The returned store is destroyed at once, so the next pass can overwrite the path. The
        // three passes follow each other so quickly that their copies can ask for the same name.
        Preferences::OpenFile(Path());
    }
    const std::vector<fs::path> broken = BrokenFiles();
    ASSERT_THAT(broken, SizeIs(3));
    std::vector<std::string> contents;
    for (const fs::path& file : broken) contents.push_back(ReadBytes(file));
    // Compared by content in any order, because the names need not sort in the order of creation.
    // A copy that replaced an earlier one would be missing here.
    EXPECT_THAT(contents, testing::UnorderedElementsAre("broken 0", "broken 1", "broken 2"));
}

TEST_F(PreferencesFileTest, FailedSaveKeepsValuesAndTheNextSaveWritesThemAll) {
    auto prefs = Preferences::OpenFile(Path());
    prefs->SetInt("saved before", 1);
    prefs->Save();
    // On POSIX the open connection keeps its file, but the path no longer leads to it, so a save
    // there would be lost at the next start.
    fs::remove(Path());  // e.g. a sync tool removed the file under the running game
    prefs->SetString("pending", "two");
    {
        LogCapture capture;
        prefs->Save();
        ASSERT_THAT(Errors(capture), SizeIs(1));
        EXPECT_THAT(Errors(capture)[0].text, HasSubstr(Path()));
    }
    // The failed Save must not touch the values in memory, neither the old one nor the pending
    // one.
    EXPECT_EQ(prefs->GetInt("saved before"), 1);
    EXPECT_EQ(prefs->GetString("pending"), "two");

    LogCapture capture;
    // This Save has to write everything, "saved before" included, although that key has not
    // changed since it was last stored.
    prefs->Save();
    EXPECT_TRUE(Errors(capture).empty());
    auto reopened = Preferences::OpenFile(Path());
    EXPECT_EQ(reopened->GetInt("saved before"), 1);
    EXPECT_EQ(reopened->GetString("pending"), "two");
}

TEST_F(PreferencesFileTest, FileHeldByAnotherProcessIsLeftInPlace) {
    {
        auto prefs = Preferences::OpenFile(Path());
        prefs->SetInt("coins", 7);
        prefs->Save();
    }
    const std::string before = ReadBytes(Path());
    // A second connection in this same process plays the other program; SQLite locks its
    // connections against each other in the same way.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(Path().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture capture;
        // A locked file is not a broken one: the open gives null and must neither move the file
        // nor start a new store.
        EXPECT_EQ(Preferences::OpenFile(Path()), nullptr);
        EXPECT_TRUE(capture.Contains("cannot open " + Path()));
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(BrokenFiles().empty());
    EXPECT_EQ(ReadBytes(Path()), before);
    EXPECT_EQ(Preferences::OpenFile(Path())->GetInt("coins"), 7);
}

// Runs `open` in a child process that cannot override file permissions: when the tests run as
// root, the child first becomes the unprivileged user 65534. Returns the child's exit status.
int RunUnprivileged(const std::function<int()>& open) {
    const pid_t child = fork();
    if (child == 0) {
        // The order matters: after setuid the child no longer has the right to change its groups.
        // Exit code 90 keeps a failed switch apart from the results of `open`.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        // _exit skips the exit handlers and output buffers that the child copied from the test
        // process.
        _exit(open());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that was ended by a signal gives -1, which no exit status can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(PreferencesFileTest, AFileThatCannotBeOpenedIsLeftAsItIsAndTheOpenFails) {
    {
        auto prefs = Preferences::OpenFile(Path());
        prefs->SetInt("coins", 7);
        prefs->Save();
    }
    const std::string saved = ReadBytes(Path());
    // The folder lets anyone rename what is in it, so moving the file aside would succeed.
    fs::permissions(Dir(), fs::perms::all);
    // Returns 0 when the open fails and logs it, 1 when a store was opened, 2 when the message is
    // missing. The numbers also serve as exit status of the child.
    const auto openFails = [this] {
        LogCapture capture;
        if (Preferences::OpenFile(Path()) != nullptr) return 1;
        return capture.Contains("cannot open " + Path()) ? 0 : 2;
    };

    fs::permissions(Path(), fs::perms::none);
    EXPECT_EQ(RunUnprivileged(openFails), 0) << "a save without permission to open it";
    // Permission is given back first, as ReadBytes needs it to compare the content.
    fs::permissions(Path(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(ReadBytes(Path()) == saved) << "the save changed";
    EXPECT_TRUE(BrokenFiles().empty());

    // Frees the path, so that each case below can put something else in its place.
    fs::rename(Path(), Dir() / "kept.db");
    const struct {
        const char* name;
        std::function<void()> make;
        fs::file_type type;
    } cases[] = {
        {"a folder in its place", [this] { fs::create_directory(Path()); }, fs::file_type::directory},
        {"a link that loops", [this] { fs::create_symlink(Path(), Path()); }, fs::file_type::symlink},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        // Called directly, without the child: these opens fail whatever rights the process has.
        EXPECT_EQ(openFails(), 0);
        // symlink_status looks at the link itself; following it would end in the loop.
        EXPECT_EQ(fs::symlink_status(Path()).type(), c.type);
        EXPECT_TRUE(BrokenFiles().empty());
        fs::remove(Path());
    }
}

}  // namespace
}  // namespace engine
