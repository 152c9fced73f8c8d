// The record store against the preferences store: the exact text of a small record set, tolerant
// reading, refusal of bad text (the store starts empty and keeps the text aside), and failed saves.

#include "framework/PersistentDataStorage.h"

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "framework/RecordJsonReader.h"
#include "framework/RecordJsonWriter.h"
#include "tests/support/TestWorld.h"

namespace {

// A small record set shaped like the game's: scalars, a base class with a derived record, a
// nested record in a place of its own class, a map of records and a list.
struct Leaf : AbstractPersistentData {
    // The text that stands under "$type" in the store and picks the class when a record is read
    // back.
    static constexpr std::string_view kTypeName = "Leaf+PersistentData";
    // Most defaults here are not zero, so a test can tell a member that was missing from the text
    // (count stays 1) from one that was read as zero.
    int count = 1;
    float weight = 0.5f;
    double amount = 0.0;
    bool grown = false;
    std::string name = "leaf";

    std::string_view TypeName() const override { return kTypeName; }
    // The order of these calls is the order of the members in the text, so changing it breaks the
    // comparison with kSampleText.
    void WriteMembers(RecordJsonWriter& out) const override {
        out.Write("count", count);
        out.Write("weight", weight);
        out.Write("amount", amount);
        out.Write("grown", grown);
        out.Write("name", name);
    }
    // Members are found by name, so the order in the text does not matter, and a missing one
    // leaves its field as it was.
    void ReadMembers(RecordJsonReader& in) override {
        in.Read("count", count);
        in.Read("weight", weight);
        in.Read("amount", amount);
        in.Read("grown", grown);
        in.Read("name", name);
    }
};

struct Upgrade : AbstractPersistentData {
    static constexpr std::string_view kTypeName = "Upgrade+PersistentData";
    int level = 0;

    std::string_view TypeName() const override { return kTypeName; }
    void WriteMembers(RecordJsonWriter& out) const override { out.Write("level", level); }
    void ReadMembers(RecordJsonReader& in) override { in.Read("level", level); }
};

// A derived record for a place declared as its base class; it needs "$type" in the text to come
// back as itself.
struct TreeUpgrade : Upgrade {
    static constexpr std::string_view kTypeName = "TreeUpgrade+TreePersistentData";
    // Needs 64 bits: the sample value 638000000000000000 is far beyond what an int can hold.
    int64_t stamp = 0;

    std::string_view TypeName() const override { return kTypeName; }
    void WriteMembers(RecordJsonWriter& out) const override {
        // The derived members go out before those of the base class, which is why "stamp" precedes
        // "level" in kSampleText.
        out.Write("stamp", stamp);
        Upgrade::WriteMembers(out);
    }
    void ReadMembers(RecordJsonReader& in) override {
        in.Read("stamp", stamp);
        Upgrade::ReadMembers(in);
    }
};

// Combines the nested shapes: a record in a place of exactly its class, a derived record in a base
// class place, a map whose places only know the abstract class, and a plain list.
struct Holder : AbstractPersistentData {
    static constexpr std::string_view kTypeName = "Holder+PersistentData";
    std::unique_ptr<Leaf> leaf;
    std::unique_ptr<Upgrade> upgrade;
    std::map<std::string, std::unique_ptr<AbstractPersistentData>> slots;
    std::vector<int> counts;

    std::string_view TypeName() const override { return kTypeName; }
    void WriteMembers(RecordJsonWriter& out) const override {
        // The class of the place is passed along so that "$type" can be left out when the record
        // is of just that class. In kSampleText "leaf" has none, while the TreeUpgrade under
        // "upgrade" carries its own.
        out.WriteRecord("leaf", leaf.get(), Leaf::kTypeName);
        out.WriteRecord("upgrade", upgrade.get(), Upgrade::kTypeName);
        // The map is declared with the abstract class, so its records carry "$type", as the plain
        // Upgrade in slot "0" does.
        out.WriteRecordMap("slots", slots);
        out.WriteList("counts", counts);
    }
    void ReadMembers(RecordJsonReader& in) override {
        in.ReadRecord("leaf", leaf);
        in.ReadRecord("upgrade", upgrade);
        in.ReadRecordMap("slots", slots);
        in.ReadList("counts", counts);
    }
};

class TestStorage : public PersistentDataStorage {
public:
    // Loading happens during construction, so a test must put its text into the preferences before
    // it creates a storage. The call stands in this constructor's body because a virtual call made
    // from the base constructor would not reach the SetPath below.
    TestStorage() { Initialize(RecordTypes::Of<Leaf, Upgrade, TreeUpgrade, Holder>()); }

protected:
    void SetPath() override { path = "KEY_TestData"; }
};

constexpr const char* kKey = "KEY_TestData";

class PersistentDataStorageTest : public ::testing::Test {
protected:
    testing_support::TestWorld test;

    void Store(const std::string& text) { test.prefs().SetString(kKey, text); }
    // The fallback text keeps a missing key apart from a key that holds an empty text.
    std::string Stored() { return test.prefs().GetString(kKey, "<none>"); }
};

std::unique_ptr<Holder> SampleHolder() {
    auto holder = std::make_unique<Holder>();
    holder->leaf = std::make_unique<Leaf>();
    holder->leaf->count = 7;
    auto upgrade = std::make_unique<TreeUpgrade>();
    upgrade->stamp = 638000000000000000;
    upgrade->level = 12;
    // The TreeUpgrade moves into a pointer to Upgrade, so its real class is known only through
    // TypeName or a dynamic_cast.
    holder->upgrade = std::move(upgrade);
    auto slot = std::make_unique<Upgrade>();
    slot->level = 2;
    holder->slots["0"] = std::move(slot);
    holder->counts = {3, 4};
    return holder;
}

const char* const kSampleText =
    "{\n"
    "    \"a\": {\n"
    "        \"count\": 3,\n"
    "        \"weight\": 3.0,\n"
    "        \"amount\": 1E+20,\n"
    "        \"grown\": true,\n"
    "        \"name\": \"Ol\\u00e9\",\n"
    "        \"$type\": \"Leaf+PersistentData\"\n"
    "    },\n"
    "    \"b\": {\n"
    "        \"leaf\": {\n"
    "            \"count\": 7,\n"
    "            \"weight\": 0.5,\n"
    "            \"amount\": 0.0,\n"
    "            \"grown\": false,\n"
    "            \"name\": \"leaf\"\n"
    "        },\n"
    "        \"upgrade\": {\n"
    "            \"stamp\": 638000000000000000,\n"
    "            \"level\": 12,\n"
    "            \"$type\": \"TreeUpgrade+TreePersistentData\"\n"
    "        },\n"
    "        \"slots\": {\n"
    "            \"0\": {\n"
    "                \"level\": 2,\n"
    "                \"$type\": \"Upgrade+PersistentData\"\n"
    "            }\n"
    "        },\n"
    "        \"counts\": [\n"
    "            3,\n"
    "            4\n"
    "        ],\n"
    "        \"$type\": \"Holder+PersistentData\"\n"
    "    }\n"
    "}";

TEST_F(PersistentDataStorageTest, SaveWritesTheExactStoreText) {
    TestStorage storage;
    auto leaf = std::make_unique<Leaf>();
    leaf->count = 3;
    leaf->weight = 3.0f;
    leaf->amount = 1e20;
    leaf->grown = true;
    leaf->name = "Ol\xC3\xA9";
    storage.Set("a", std::move(leaf));
    storage.Set("b", SampleHolder());
    ASSERT_TRUE(storage.Save());
    EXPECT_EQ(Stored(), kSampleText);
}

TEST_F(PersistentDataStorageTest, AStoreReadsBackWhatItSaved) {
    Store(kSampleText);
    TestStorage storage;
    const auto* leaf = storage.Get<Leaf>("a");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->count, 3);
    // An exact comparison is fine, because 3.0 has an exact binary form.
    EXPECT_EQ(leaf->weight, 3.0f);
    EXPECT_EQ(leaf->amount, 1e20);
    EXPECT_EQ(leaf->name, "Ol\xC3\xA9");
    const auto* holder = storage.Get<Holder>("b");
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->leaf, nullptr);
    EXPECT_EQ(holder->leaf->count, 7);
    // A plain Upgrade would fail this cast, so it proves that "$type" chose the derived class in a
    // place declared as Upgrade.
    const auto* upgrade = dynamic_cast<const TreeUpgrade*>(holder->upgrade.get());
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->stamp, 638000000000000000);
    EXPECT_EQ(upgrade->level, 12);
    ASSERT_EQ(holder->slots.size(), 1u);
    EXPECT_EQ(dynamic_cast<const Upgrade&>(*holder->slots.at("0")).level, 2);
    EXPECT_EQ(holder->counts, (std::vector<int>{3, 4}));

    // Saving the loaded records must give the same text byte for byte, so a load followed by a
    // save changes nothing.
    ASSERT_TRUE(storage.Save());
    EXPECT_EQ(Stored(), kSampleText);
}

TEST_F(PersistentDataStorageTest, EmptyStoresAndRemovedKeys) {
    engine::LogCapture log;
    // Created before any text is stored, so this one meets a missing key and the next one an empty
    // text. Neither counts as a failure, hence no log line.
    TestStorage missing;
    EXPECT_TRUE(missing.Data().empty());
    Store("");
    TestStorage empty;
    EXPECT_TRUE(empty.Data().empty());
    EXPECT_TRUE(log.Lines().empty());

    empty.Set("a", std::make_unique<Leaf>());
    // Setting null removes the record, so the save that follows writes an empty store.
    empty.Set("a", nullptr);
    EXPECT_EQ(empty.Get("a"), nullptr);
    ASSERT_TRUE(empty.Save());
    // An empty object is printed with a blank line between its braces.
    EXPECT_EQ(Stored(), "{\n\n}");
}

TEST_F(PersistentDataStorageTest, ReadingIgnoresOrderSpaceMissingAndUnknownMembers) {
    struct Case {
        const char* text;
        int count;
        float weight;
        // A std::string and not a char pointer, because one expected name starts with a zero byte;
        // its length of 2 is passed explicitly for the same reason.
        std::string name;
    };
    // The texts are forms the writer itself would not produce but the reader has to accept. For
    // example 9.0 is taken for the int count because it is whole, whereas 1.5 is refused in a
    // later test.
    const Case cases[] = {
        // order, compact white space, "$type" first
        {R"({"a":{"$type":"Leaf+PersistentData","name":"x","count":4,"weight":2}})", 4, 2.0f, "x"},
        // missing members keep the defaults; unknown ones and "$id" are ignored
        {R"({ "a" : { "extra" : [1, {"z": null}], "$id": "1", "$type" : "Leaf+PersistentData" } })", 1, 0.5f, "leaf"},
        // a whole double for an int, namespace and assembly in "$type", tabs and CR LF
        {"{\r\n\t\"a\": {\"count\": 9.0, \"$type\": \"Game.Leaf+PersistentData, Assembly-CSharp\"}\r\n}", 9, 0.5f, "leaf"},
        // the writer's own \0 and \a escapes, null text
        {R"({"a":{"name":"\0\a","$type":"Leaf+PersistentData"}, "b": null})", 1, 0.5f, std::string("\0\a", 2)},
        {R"({"a":{"name":null,"$type":"Leaf+PersistentData"}})", 1, 0.5f, ""},
    };
    for (const Case& c : cases) {
        Store(c.text);
        TestStorage storage;
        // The record is still found as a Leaf when "$type" carries a namespace in front and an
        // assembly name behind.
        const auto* leaf = storage.Get<Leaf>("a");
        ASSERT_NE(leaf, nullptr) << c.text;
        EXPECT_EQ(leaf->count, c.count) << c.text;
        EXPECT_EQ(leaf->weight, c.weight) << c.text;
        EXPECT_EQ(leaf->name, c.name) << c.text;
        // A record given as null is the same as no record; in the other cases "b" is simply not
        // there.
        EXPECT_EQ(storage.Get("b"), nullptr);
    }
}

TEST_F(PersistentDataStorageTest, NestedRecordsWithOrWithoutTypeRead) {
    // The leaf names its class although its place implies it, the upgrade names none, one slot
    // holds a derived record, another slot is null, and the list is null. All of this loads.
    Store(R"({"b":{"$type":"Holder+PersistentData",
        "leaf":{"count":2,"$type":"Leaf+PersistentData"},
        "upgrade":{"level":5},
        "slots":{"0":{"level":1,"$type":"TreeUpgrade+TreePersistentData"},"1":null},
        "counts":null}})");
    TestStorage storage;
    const auto* holder = storage.Get<Holder>("b");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->leaf->count, 2);
    EXPECT_EQ(holder->upgrade->level, 5);
    // Without "$type" the class of the place decides, so this is a plain Upgrade and not a
    // TreeUpgrade.
    EXPECT_EQ(holder->upgrade->TypeName(), Upgrade::kTypeName);
    // The slot "1" was null and gets no entry, so no null pointer ends up in the map.
    ASSERT_EQ(holder->slots.size(), 1u);
    EXPECT_EQ(holder->slots.at("0")->TypeName(), TreeUpgrade::kTypeName);
    EXPECT_TRUE(holder->counts.empty());
}

TEST_F(PersistentDataStorageTest, UnreadableTextLeavesTheStoreEmptyWithALogLine) {
    // Each of these fails the whole load, since a wrong value in a known member is not skipped.
    // 4294967296 is 2 to the power of 32 and would turn into 0 if it were cut to 32 bits; 1e300 is
    // beyond the largest float, about 3.4e38.
    const char* const bad[] = {
        R"({"a":{"$ref":"1"}})",
        R"({"b":{"$type":"Holder+PersistentData","leaf":{"$ref":"1"}}})",
        R"({"b":{"$type":"Holder+PersistentData","slots":{"0":7}}})",
        R"({"a":{"count":4294967296,"$type":"Leaf+PersistentData"}})",  // beyond an int
        R"({"a":{"count":1.5,"$type":"Leaf+PersistentData"}})",
        R"({"a":{"count":"3","$type":"Leaf+PersistentData"}})",
        R"({"a":{"count":null,"$type":"Leaf+PersistentData"}})",
        R"({"a":{"weight":1e300,"$type":"Leaf+PersistentData"}})",      // beyond a float
        R"({"a":{"grown":1,"$type":"Leaf+PersistentData"}})",
        R"({"b":{"$type":"Holder+PersistentData","counts":{"x":1}}})",
        R"({"a":5})",
        R"([1])",
        R"({"a":{"$type":"Leaf+PersistentData"})",                     // cut short
    };
    for (const char* text : bad) {
        Store(text);
        // The capture has to exist before the storage, because the line is logged during
        // construction.
        engine::LogCapture log;
        TestStorage storage;
        EXPECT_TRUE(storage.Data().empty()) << text;
        ASSERT_EQ(log.Lines().size(), 1u) << text;
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
        EXPECT_EQ(log.Lines()[0].text.rfind("Load Data Exception ", 0), 0u) << log.Lines()[0].text;
        // A failed load leaves the stored text as it was; only a later save replaces it.
        EXPECT_EQ(Stored(), text);
    }
}

// A record whose class cannot be determined costs only itself, in contrast to a wrong member
// value, which costs the whole load.
TEST_F(PersistentDataStorageTest, ARecordWhoseClassCannotBeToldIsLeftOutAloneAndTheRestLoads) {
    struct Case {
        // Keys joined by slashes give the way to the record: "b/slots/0" is slot "0" of the holder
        // "b".
        const char* where;  // the record left out, as the log line names it
        const char* text;   // besides it, "a" (a leaf of count 4) and "b" (a holder) must load
        bool holderKeepsLeaf;
        size_t holderSlots;
    };
    const std::string a = R"("a":{"count":4,"$type":"Leaf+PersistentData"})";
    // The last two members say what remains in "b". In the misplaced Upgrade case the leaf is left
    // out but slot "0" still loads, so they are false and 1.
    const Case cases[] = {
        {"x: a record without \"$type\"", R"("x":{"count":1}, "b":{"$type":"Holder+PersistentData"})", false, 0},
        {"x: unknown record type \"Ghost+PersistentData\"",
         R"("x":{"$type":"Ghost+PersistentData"}, "b":{"$type":"Holder+PersistentData"})", false, 0},
        {"x: \"$type\" is not text", R"("x":{"$type":7}, "b":{"$type":"Holder+PersistentData"})", false, 0},
        {"b/leaf: a record of class Upgrade+PersistentData where Leaf+PersistentData belongs",
         R"("b":{"$type":"Holder+PersistentData","leaf":{"$type":"Upgrade+PersistentData"},"slots":{"0":{"level":1,"$type":"Upgrade+PersistentData"}}})",
         false, 1},
        {"b/slots/0: a record without \"$type\"",
         R"("b":{"$type":"Holder+PersistentData","leaf":{"count":2},"slots":{"0":{"level":1},"1":{"level":2,"$type":"Upgrade+PersistentData"}}})",
         true, 1},
        {"b/upgrade: unknown record type \"Ghost+PersistentData\"",
         R"("b":{"$type":"Holder+PersistentData","leaf":{"count":2},"upgrade":{"level":3,"$type":"Ghost+PersistentData"}})",
         true, 0},
    };
    for (const Case& c : cases) {
        const std::string text = "{" + a + ", " + c.text + "}";
        Store(text);
        engine::LogCapture log;
        TestStorage storage;
        ASSERT_NE(storage.Get<Leaf>("a"), nullptr) << text;
        EXPECT_EQ(storage.Get<Leaf>("a")->count, 4);
        EXPECT_EQ(storage.Get("x"), nullptr);
        const auto* holder = storage.Get<Holder>("b");
        ASSERT_NE(holder, nullptr) << text;
        EXPECT_EQ(holder->leaf != nullptr, c.holderKeepsLeaf) << text;
        // Null in each case: either the text has no upgrade or its class is unknown.
        EXPECT_EQ(holder->upgrade, nullptr) << text;
        EXPECT_EQ(holder->slots.size(), c.holderSlots) << text;
        ASSERT_EQ(log.Lines().size(), 1u) << text;
        // An omitted record is logged at Error level, while a load that fails as a whole is logged
        // at Info.
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find(std::string("KEY_TestData: the record at ") + c.where), std::string::npos)
            << log.Lines()[0].text;

        ASSERT_TRUE(storage.Save());  // what was left out survives beside the store
        // The complete earlier text is kept, not just the omitted record.
        EXPECT_EQ(test.prefs().GetString("KEY_TestData.bad"), text);
        // Removed so that the next round cannot pass on the text kept by this one.
        test.prefs().DeleteKey("KEY_TestData.bad");
    }
}

TEST_F(PersistentDataStorageTest, AStoreBuildsOnlyTheClassesItListsItself) {
    class HolderOnlyStorage : public PersistentDataStorage {
    public:
        // Upgrade is not listed although a Holder can contain one; listing a class does not bring
        // in the classes nested in it.
        HolderOnlyStorage() { Initialize(RecordTypes::Of<Holder>()); }

    protected:
        void SetPath() override { path = kKey; }
    };
    Store(R"({"b":{"$type":"Holder+PersistentData","slots":{"0":{"level":1,"$type":"Upgrade+PersistentData"}}}})");
    // If the lists were shared between storages, this one would make Upgrade known to the storage
    // created below, and the slot would load there.
    TestStorage full;  // made first: its list is its own
    ASSERT_EQ(full.Get<Holder>("b")->slots.size(), 1u);
    engine::LogCapture log;
    HolderOnlyStorage holderOnly;
    ASSERT_NE(holderOnly.Get<Holder>("b"), nullptr);
    EXPECT_TRUE(holderOnly.Get<Holder>("b")->slots.empty());
    EXPECT_TRUE(log.Contains("unknown record type \"Upgrade+PersistentData\""));
}

// A reload builds the new records before it gives up the old ones, so a failure leaves those in
// memory, even ones never saved.
TEST_F(PersistentDataStorageTest, AFailedReloadKeepsWhatTheStoreHeld) {
    TestStorage storage;
    storage.Set("a", std::make_unique<Leaf>());
    Store("{broken");
    storage.Reload();
    EXPECT_NE(storage.Get("a"), nullptr);
}

TEST_F(PersistentDataStorageTest, TheFirstSaveAfterAFailedLoadSetsTheOldTextAside) {
    Store("{broken");
    TestStorage storage;
    storage.Set("a", std::make_unique<Leaf>());
    engine::LogCapture log;
    ASSERT_TRUE(storage.Save());
    // The unreadable text would be lost when the save overwrites the key, so it is moved to the
    // ".bad" key first.
    EXPECT_EQ(test.prefs().GetString("KEY_TestData.bad"), "{broken");
    EXPECT_TRUE(log.Contains("KEY_TestData.bad"));

    // With the key removed, the second save shows that setting aside happens once per failed load.
    // By now the store holds good text, which must not be put there.
    test.prefs().DeleteKey("KEY_TestData.bad");
    ASSERT_TRUE(storage.Save());
    EXPECT_FALSE(test.prefs().HasKey("KEY_TestData.bad"));
}

TEST_F(PersistentDataStorageTest, ASaveThatCannotBeWrittenLogsAndKeepsTheOldText) {
    Store(kSampleText);
    TestStorage storage;
    // Get gives access to the record inside the storage, so this change takes part in the next
    // Save. NaN has no JSON form, so that one record makes the whole save fail.
    storage.Get<Leaf>("a")->amount = std::numeric_limits<double>::quiet_NaN();
    engine::LogCapture log;
    EXPECT_FALSE(storage.Save());
    EXPECT_TRUE(log.Contains("KEY_TestData not saved"));
    // Nothing is written unless the complete text could be made, so the old save stays whole.
    EXPECT_EQ(Stored(), kSampleText);
}

}  // namespace
