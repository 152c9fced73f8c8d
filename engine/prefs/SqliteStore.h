#pragma once
// A store kept in one SQLite file: table prefs(key TEXT PRIMARY KEY, kind INTEGER, value), with
// PRAGMA user_version naming the layout so a later version can migrate it.
//
// - Open validates the file and loads every row. A file that opens but is not a valid store is
//   renamed to "<path>.broken-<UTC yyyyMMddHHmmss>" (never deleted), with an error log line, and
//   a new store is started in its place.
// - A file that cannot be opened at all (no permission, a folder in its place, held by another
//   process) says nothing about its contents: it is left as it is and Open fails.
// - Commit writes all changes in one transaction. When it fails, the connection is dropped and the
//   next call opens the file again (so a file removed or moved under the game is created anew).

#include "engine/prefs/PrefsStore.h"

#include <memory>
#include <string>

namespace engine {

class SqliteConnection;

class SqliteStore final : public PrefsStore {
public:
    // nullptr (logged) when no usable file could be had at path; the file is then untouched.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, PrefMap& values);
    ~SqliteStore() override;

    std::optional<PrefMap> LoadAll() override;
    bool Commit(const PrefChanges& changes) override;

private:
    SqliteStore(std::string path, std::unique_ptr<SqliteConnection> connection);

    std::string path_;
    std::unique_ptr<SqliteConnection> connection_;  // null after a failed commit
};

}  // namespace engine
