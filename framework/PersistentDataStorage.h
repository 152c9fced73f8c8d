#pragma once
// PersistentDataStorage: a record store. A map from string key to record, kept as one indented
// JSON text (see RecordJson.h for the exact layout) under one key of the current World's
// preferences store. Every store is a subclass that names its key in SetPath ("KEY_TreeData",
// "KEY_BoardData", "KEY_BoxTreeData", "KEY_PowerUpData") and calls Initialize with the record
// classes it holds in its constructor:
//
//   class TreeStorage : public PersistentDataStorage {
//   public:
//       TreeStorage() { Initialize(RecordTypes::Of<Tree::PersistentData, Upgrader::PersistentData,
//                                                  TreeUpgrader::TreePersistentData>()); }
//   protected:
//       void SetPath() override { path = GameSetting::Tree_Save_Path; }
//   };
//
// Rules:
// - Initialize(types) starts from an empty map, keeps the store's record classes, calls SetPath,
//   then Reload(). A store builds only the classes it listed itself.
// - Reload(): an empty or missing text gives an empty store, silently. A record whose class cannot
//   be told (an unknown or misplaced "$type", or none where one is needed), at the top or nested
//   anywhere, is left out on its own with an error log line naming where it sat, and the rest
//   loads. Text that does not read at all (broken JSON, a record that is not an object, a member
//   of the wrong kind, a "$ref") logs "Load Data Exception " with the reason at information level
//   and leaves the map as it was. Either way the text itself stays untouched in the preferences
//   store.
// - Save(): writes the whole map under the key in one write; it does not flush the preferences
//   store. When the last load failed or left records out, that text is first copied once to the
//   key + ".bad" (with a log line), so a save never destroys the only copy of what was stored. A
//   map that cannot be written (a NaN amount, text that is not UTF-8) logs why and writes nothing;
//   Save then returns false and the caller carries on with its other saves.
// - ReadsAsStore(text): whether a text has the outer shape of a store (a JSON object of record
//   objects, or empty), the check made before an outside text is put under a store's key.
// - Setting a key to no record removes it. Records directly in the store always carry "$type".
// - Main thread only. Without a current World, loading and saving log an error and do nothing.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/AbstractPersistentData.h"
#include "framework/RecordTypes.h"

class PersistentDataStorage {
public:
    using DataMap = std::map<std::string, std::unique_ptr<AbstractPersistentData>>;

    virtual ~PersistentDataStorage() = default;
    PersistentDataStorage(const PersistentDataStorage&) = delete;
    PersistentDataStorage& operator=(const PersistentDataStorage&) = delete;

    const std::string& Path() const { return path; }
    DataMap& Data() { return data; }
    const DataMap& Data() const { return data; }

    // The record under the key, or none.
    AbstractPersistentData* Get(const std::string& key) const;
    template <class T>
    T* Get(const std::string& key) const {
        return dynamic_cast<T*>(Get(key));
    }
    // Stores the record under the key; none removes the key.
    void Set(const std::string& key, std::unique_ptr<AbstractPersistentData> record);

    void Reload();
    bool Save();

    // Whether `text` is empty or a JSON object whose members are all record objects (or null);
    // otherwise `why` says what is wrong.
    static bool ReadsAsStore(std::string_view text, std::string& why);

protected:
    PersistentDataStorage() = default;
    void Initialize(RecordTypes types);
    virtual void SetPath() = 0;

    std::string path;
    DataMap data;

private:
    // The parsed map under `key`, or none for an empty text; `error` is set when it does not read.
    std::optional<DataMap> LoadJsonFile(const std::string& key, std::string& error);
    bool SaveBinaryFile(const std::string& key, const DataMap& map);
    void KeepUnreadableText();

    RecordTypes types_;
    std::optional<std::string> unreadableText_;  // a text not loaded whole, until it is set aside
};
