/*
 * Moves old save files into the preferences store, one pair of store key and file name at a time.
 * Start supplies the preferences, the data folder and the object's name; Migrate walks the table
 * and leaves the checked copy to CopyIntoStore. The deletion is reached either because the marker
 * was already set or because the copy, the marker and the flush went through. Every earlier
 * failure only ends that pass of the loop, so one bad file does not hold up the others.
 */
#include "framework/GetAllDataOld.h"

#include <array>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/GameSetting.h"
#include "framework/PersistentDataStorage.h"

namespace {

struct OldSave {
    const char* storeKey;
    // Appended to the folder as it is, so the separator has to be part of this name.
    const char* fileName;
};

constexpr std::array<OldSave, 3> kOldSaves = {{
    {GameSetting::Board_Save_Path, GameSetting::OLD_Board_Save_Path},
    {GameSetting::Tree_Save_Path, GameSetting::OLD_Tree_Save_Path},
    {GameSetting::PowerUp_Save_Path, GameSetting::OLD_PowerUp_Save_Path},
}};

}  // namespace

void GetAllDataOld::Start() {
    Migrate(world().preferences(), engine::Application::PersistentDataPath(), gameObject().name());
}

bool GetAllDataOld::CopyIntoStore(engine::Preferences& preferences, const std::string& storeKey, const std::string& text,
                                  const std::string& path, const std::string& logName) {
    // An empty file counts as done: true lets Migrate set the marker and delete the file, while
    // the store keeps its text.
    if (text.empty()) return true;
    std::string why;
    if (!PersistentDataStorage::ReadsAsStore(text, why)) {
        engine::Log::Error(logName + "\t" + path + " does not read as a record store (" + why + "); it stays where it is and " +
                           storeKey + " is left as it was");
        return false;
    }
    const std::string current = preferences.GetString(storeKey, "");
    // With "A" in the store and "B" in the file, "A" goes under the ".replaced" key before "B"
    // takes its place; equal texts need no side copy.
    if (!current.empty() && current != text) {
        const std::string asideKey = storeKey + ".replaced";
        preferences.SetString(asideKey, current);
        engine::Log::Error(logName + "\t" + storeKey + " is replaced by " + path + "; the text it held is kept under " + asideKey);
    }
    preferences.SetString(storeKey, text);
    return true;
}

void GetAllDataOld::Migrate(engine::Preferences& preferences, const std::string& folder, const std::string& logName) {
    if (folder.empty()) return;  // no data folder (a run without files): nothing can be there
    for (const OldSave& old : kOldSaves) {
        const std::string path = folder + old.fileName;
        if (!engine::Files::Exists(path)) continue;
        const std::string marker = std::string("Migrated_") + old.storeKey;
        if (preferences.GetInt(marker, 0) != 1) {
            const std::optional<std::string> text = engine::Files::ReadAll(path);
            if (!text) continue;  // logged by Files; the file stays for the next start
            if (!CopyIntoStore(preferences, old.storeKey, *text, path, logName)) continue;
            // Set before the flush so that the text and its marker go out in the same Save. Text
            // flushed without its marker would be overwritten from the file again at the next
            // start.
            preferences.SetInt(marker, 1);
            if (!preferences.Save()) {  // the copy must be durable before the only other copy goes
                engine::Log::Error(logName + "\tThe copy of " + path + " could not be saved; the file is kept");
                continue;
            }
        }
        if (engine::Files::Delete(path)) {
            engine::Log::Error(logName + "\tDelete file SUCCESS pathTmp = " + path);
        } else {
            engine::Log::Error(logName + "\tDelete file failed pathTmp = " + path);
        }
    }
}
