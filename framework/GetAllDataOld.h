#pragma once
// GetAllDataOld: the one-time move of the older save files into the record stores. It sits in the
// first (loader) scene, so it runs before the home scene's reset of an unfinished game and before
// the game scene makes its stores.
//
// When it starts, for "KEY_BoardData" with "/BoardData.json", "KEY_TreeData" with "/TreeData.json"
// and "KEY_PowerUpData" with "/PowerUpData.json", in that order, with the file name appended to the
// application's data folder:
// - no file: next pair;
// - a file whose store was already filled from it (marker "Migrated_" + store key = 1): only the
//   deletion is tried again, so a file that could not be deleted never replaces newer progress;
// - a file whose text does not read as a record store (PersistentDataStorage::ReadsAsStore) touches
//   nothing: it is logged, the store keeps its text and the file stays where it is;
// - otherwise its whole text (unchanged; the old files have the store layout) replaces the store's
//   text unless it is empty, the store's former text is kept under the store key + ".replaced"
//   (logged) when there was one, the marker is set, and the preferences store is flushed;
// - then the file is deleted, logged at error level as the object's name, a tab, and
//   "Delete file SUCCESS pathTmp = " or "Delete file failed pathTmp = " with the path. A file is
//   deleted only after the flush that holds its copy.
// It does nothing on later frames, nor when the application has no data folder.

#include <string>

#include "engine/core/Component.h"
#include "engine/prefs/Preferences.h"

class GetAllDataOld : public engine::Component {
public:
    void Start() override;

    // The migration itself, for the data folder `folder`; `logName` starts its log lines.
    static void Migrate(engine::Preferences& preferences, const std::string& folder, const std::string& logName);

private:
    // Puts an old file's text under the store key, the former text set aside; false when the text
    // does not read as a store (nothing is touched then).
    static bool CopyIntoStore(engine::Preferences& preferences, const std::string& storeKey, const std::string& text,
                              const std::string& path, const std::string& logName);
};
