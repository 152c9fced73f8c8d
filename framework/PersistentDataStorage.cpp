#include "framework/PersistentDataStorage.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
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

void PersistentDataStorage::Initialize() {
    data.clear();
    SetPath();
    Reload();
}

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
    unreadableText_.reset();
    data = loaded ? std::move(*loaded) : DataMap{};
}

std::optional<PersistentDataStorage::DataMap> PersistentDataStorage::LoadJsonFile(const std::string& key,
                                                                                  std::string& error) {
    engine::Preferences* preferences = CurrentPreferences("load", key);
    if (preferences == nullptr) return std::nullopt;
    const std::string text = preferences->GetString(key, "");
    if (text.empty()) return std::nullopt;

    auto fail = [&](std::string what) -> std::optional<DataMap> {
        error = key + ": " + std::move(what);
        unreadableText_ = text;
        return std::nullopt;
    };
    RecordJson::ParseResult parsed = RecordJson::Parse(text);
    if (!parsed.value) return fail(parsed.error);
    const RecordValue& root = *parsed.value;
    if (root.is_null()) return std::nullopt;
    if (!root.is_object()) return fail("the store text is not an object");

    DataMap map;
    for (const auto& [recordKey, value] : root.items()) {
        std::string recordError;
        std::unique_ptr<AbstractPersistentData> record = RecordJsonReader::ReadAs<AbstractPersistentData>(value, recordError);
        if (!recordError.empty()) return fail("record \"" + recordKey + "\": " + recordError);
        if (record) map[recordKey] = std::move(record);
    }
    return map;
}

bool PersistentDataStorage::Save() { return SaveBinaryFile(path, data); }

bool PersistentDataStorage::SaveBinaryFile(const std::string& key, const DataMap& map) {
    engine::Preferences* preferences = CurrentPreferences("save", key);
    if (preferences == nullptr) return false;
    RecordValue root = RecordValue::object();
    for (const auto& [recordKey, record] : map) {
        if (record) root[recordKey] = RecordJsonWriter::ToValue(*record, {});
    }
    RecordJson::PrintResult printed = RecordJson::Print(root);
    if (!printed.text) {
        engine::Log::Error("Record store " + key + " not saved: " + printed.error);
        return false;
    }
    KeepUnreadableText();
    preferences->SetString(key, *printed.text);
    return true;
}

void PersistentDataStorage::KeepUnreadableText() {
    if (!unreadableText_) return;
    const std::string badKey = path + ".bad";
    engine::World::Current().preferences().SetString(badKey, *unreadableText_);
    engine::Log::Error("Record store " + path + ": the unreadable text is kept under " + badKey);
    unreadableText_.reset();
}
