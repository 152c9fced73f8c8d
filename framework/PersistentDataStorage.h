#pragma once
// PersistentDataStorage: a record store. A map from string key to record, kept as one indented
// JSON text (see RecordJson.h for the exact layout) under one key of the current World's
// preferences store. Every store is a subclass that names its key in SetPath ("KEY_TreeData",
// "KEY_BoardData", "KEY_BoxTreeData", "KEY_PowerUpData") and calls Initialize() in its constructor:
//
//   class TreeStorage : public PersistentDataStorage {
//   public:
//       TreeStorage() { Initialize(); }
//   protected:
//       void SetPath() override { path = GameSetting::Tree_Save_Path; }
//   };
//
// Rules:
// - Initialize() starts from an empty map, calls SetPath, then Reload().
// - Reload(): an empty or missing text gives an empty store, silently. Text that does not read
//   (broken JSON, a record class not in the registered table, a member of the wrong kind, ...)
//   logs "Load Data Exception " with the reason at information level and leaves the map as it
//   was; the text itself stays untouched in the preferences store.
// - Save(): writes the whole map under the key in one write; it does not flush the preferences
//   store. When the last load failed, the unreadable text is first copied once to the key +
//   ".bad" (with a log line), so the save never destroys the only copy of a broken store. A map
//   that cannot be written (a NaN amount, text that is not UTF-8) logs why and writes nothing;
//   Save then returns false and the caller carries on with its other saves.
// - Setting a key to no record removes it. Records directly in the store always carry "$type".
// - Main thread only. Without a current World, loading and saving log an error and do nothing.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/AbstractPersistentData.h"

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

protected:
    PersistentDataStorage() = default;
    void Initialize();
    virtual void SetPath() = 0;

    std::string path;
    DataMap data;

private:
    // The parsed map under `key`, or none for an empty text; `error` is set when it does not read.
    std::optional<DataMap> LoadJsonFile(const std::string& key, std::string& error);
    bool SaveBinaryFile(const std::string& key, const DataMap& map);
    void KeepUnreadableText();

    std::optional<std::string> unreadableText_;  // the text of a failed load, until it is set aside
};
