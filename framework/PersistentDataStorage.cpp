/*
 * Loads and saves a map of records as one JSON text in the current World's preferences. Initialize
 * sets the types and the path and then calls Reload, which goes through LoadJsonFile,
 * ParseStoreText and RecordJsonReader; Save goes the other way through RecordJsonWriter and
 * RecordJson::Print. The two directions share unreadableText_: a load that fails or leaves records
 * out puts the raw text there, and the next save that prints sets it aside before overwriting the
 * key.
 */
#include "framework/PersistentDataStorage.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/RecordJson.h"
#include "framework/RecordJsonReader.h"
#include "framework/RecordJsonWriter.h"

namespace {

engine::Preferences* CurrentPreferences(const char* operation, const std::string& path) {
    if (engine::World::HasCurrent()) return &engine::World::Current().preferences();
    engine::Log::Error(std::string("Record store ") + path + ": " + operation + " without a running World");
    return nullptr;
}

}  // namespace

void PersistentDataStorage::Initialize(RecordTypes types) {
    // Cleared first because a failed Reload keeps whatever the map holds.
    data.clear();
    types_ = std::move(types);
    // Has to come before Reload, which reads from `path`. The subclass calls Initialize in its own
    // constructor, so the virtual call already reaches its override.
    SetPath();
    Reload();
}

// The map keeps ownership: the pointer is good only until the key is set again or removed, or a
// Reload replaces the map.
AbstractPersistentData* PersistentDataStorage::Get(const std::string& key) const {
    const auto found = data.find(key);
    return found == data.end() ? nullptr : found->second.get();
}

void PersistentDataStorage::Set(const std::string& key, std::unique_ptr<AbstractPersistentData> record) {
    if (record) {
        data[key] = std::move(record);
    } else {
        data.erase(key);
    }
}

void PersistentDataStorage::Reload() {
    std::string error;
    std::optional<DataMap> loaded = LoadJsonFile(path, error);
    if (!error.empty()) {
        engine::Log::Info("Load Data Exception " + error);
        return;
    }
    // No map and no error means there was nothing to read, so the store becomes empty; only an
    // error keeps the old records.
    data = loaded ? std::move(*loaded) : DataMap{};
}

namespace {

// The parsed text when it has a store's outer shape: an object of record objects (null members
// allowed). Sets `why` otherwise; an empty text or a JSON null gives none without a reason.
std::optional<RecordValue> ParseStoreText(std::string_view text, std::string& why) {
    if (text.empty()) return std::nullopt;
    RecordJson::ParseResult parsed = RecordJson::Parse(text);
    if (!parsed.value) {
        why = parsed.error;
        return std::nullopt;
    }
    if (parsed.value->is_null()) return std::nullopt;
    if (!parsed.value->is_object()) {
        why = "the store text is not an object";
        return std::nullopt;
    }
    // Only the outer shape is checked here: {"a": {}, "b": null} passes and {"a": 5} fails with
    // "a: a record must be an object". What is inside a record is left to RecordJsonReader.
    for (const auto& [recordKey, value] : parsed.value->items()) {
        if (!value.is_object() && !value.is_null()) {
            why = recordKey + ": a record must be an object";
            return std::nullopt;
        }
    }
    return std::move(parsed.value);
}

}  // namespace

bool PersistentDataStorage::ReadsAsStore(std::string_view text, std::string& why) {
    why.clear();
    ParseStoreText(text, why);
    // The reason decides, not the returned value, because an empty text and a JSON null also give
    // no value and yet are accepted.
    return why.empty();
}

std::optional<PersistentDataStorage::DataMap> PersistentDataStorage::LoadJsonFile(const std::string& key,
                                                                                  std::string& error) {
    engine::Preferences* preferences = CurrentPreferences("load", key);
    if (preferences == nullptr) return std::nullopt;
    const std::string text = preferences->GetString(key, "");
    // Each load starts afresh, so a text kept by an earlier load is not mistaken for the present
    // one.
    unreadableText_.reset();

    std::string why;
    const std::optional<RecordValue> root = ParseStoreText(text, why);
    RecordJsonReader::Session session{types_, {}, {}};
    DataMap map;
    if (root) {
        for (const auto& [recordKey, value] : root->items()) {
            std::unique_ptr<AbstractPersistentData> record =
                RecordJsonReader::ReadAs<AbstractPersistentData>(value, session, recordKey);
            // An error stops the whole load, and the records read so far are dropped with the
            // local map; a record listed in leftOut does not stop it.
            if (!session.error.empty()) break;
            if (record) map[recordKey] = std::move(record);
        }
        why = session.error;
    }
    if (!why.empty()) {
        error = key + ": " + why;
        unreadableText_ = text;
        return std::nullopt;
    }
    for (const std::string& leftOut : session.leftOut) {
        engine::Log::Error("Record store " + key + ": the record at " + leftOut + "; it is left out and the rest is loaded");
    }
    // The map lacks these records, so the next save would drop them from the key; keeping the full
    // text lets Save put it aside first.
    if (!session.leftOut.empty()) unreadableText_ = text;
    if (!root) return std::nullopt;
    return map;
}

bool PersistentDataStorage::Save() { return SaveBinaryFile(path, data); }

bool PersistentDataStorage::SaveBinaryFile(const std::string& key, const DataMap& map) {
    engine::Preferences* preferences = CurrentPreferences("save", key);
    if (preferences == nullptr) return false;
    RecordValue root = RecordValue::object();
    for (const auto& [recordKey, record] : map) {
        // An empty entry is not written, so its key is absent after the next load.
        if (record) root[recordKey] = RecordJsonWriter::ToValue(*record, {});
    }
    RecordJson::PrintResult printed = RecordJson::Print(root);
    if (!printed.text) {
        engine::Log::Error("Record store " + key + " not saved: " + printed.error);
        return false;
    }
    // Comes after printing and before the write: a map that cannot be printed changes nothing in
    // the preferences, and the old text is copied before the key is overwritten.
    KeepUnreadableText();
    preferences->SetString(key, *printed.text);
    return true;
}

void PersistentDataStorage::KeepUnreadableText() {
    if (!unreadableText_) return;
    const std::string badKey = path + ".bad";
    engine::World::Current().preferences().SetString(badKey, *unreadableText_);
    engine::Log::Error("Record store " + path + ": the unreadable text is kept under " + badKey);
    // Forgetting the text makes the copy happen once per load; later saves leave the ".bad" key
    // alone.
    unreadableText_.reset();
}
