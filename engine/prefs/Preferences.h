#pragma once
// The player's preferences and whole saved progress: typed values under string keys, kept in
// memory and made durable by Save(). The game thread owns it; it is not thread-safe.
//
// Rules:
// - Ints are 32-bit, floats 32-bit, strings any length (tens of KB are normal: whole JSON save texts; embedded NUL bytes survive).
// - A key holds one type; a Set of another type replaces it; reading a key as another type than it holds gives the default.
// - Keys are case-sensitive. HasKey is true whatever the type.
// - Writes are visible to readers at once and durable only after Save().
// - Save commits every change since the previous Save in one SQLite transaction, so a process killed at any moment leaves exactly the last completed Save on disk (never a half-written one).
// - Save with nothing changed does nothing (no disk write).
// - DeleteAll followed by writes and a Save leaves only those writes.
// - Reads never touch the disk: the whole file is loaded at open and the current values stay in memory.
// - SimulateCrash drops every write since the last Save: the in-memory store goes back to the durable snapshot taken at each Save, the file store goes back to what is on disk.
// - A failing write or commit (disk full, file removed, ...) logs an error line, keeps the values in memory, and the next Save retries the changes: never report loss silently, never lose in-memory state.
// - The file uses a rollback journal with synchronous FULL, so a completed Save also survives a power cut.
// - Rows that cannot be read (an unknown kind, a value that does not fit it) are skipped with a warning line; they stay in the file until DeleteAll, or the full rewrite after a failed Save, clears them.
// - A file that opens but is not a valid store is moved aside (renamed to "<path>.broken-<UTC yyyyMMddHHmmss>", never deleted) with an error log line, and a new one is started.
// - A file that cannot be opened (no permission, a folder in its place, held by another process) is left untouched and OpenFile fails: playing on without it would lose the player's progress.
// - OpenFile creates missing parent folders.
// - Rewriting a text key that already holds text reuses the room of the old value (no heap work for
//   a value that changes often, like the coin balance), with the same durability as any write.
// - Nothing throws; every failure is an error log line.

#include "engine/prefs/PrefsStore.h"

#include <memory>
#include <string>

namespace engine {

class Preferences {
public:
    // A store kept in an SQLite file, or nullptr (with an error log line) when no usable file can
    // be had at path: it cannot be opened, or a broken one cannot be moved aside. The file is
    // then left untouched, and the caller must not carry on as if progress were being saved.
    static std::unique_ptr<Preferences> OpenFile(const std::string& path);
    // A store in memory only (tests, headless runs).
    static std::unique_ptr<Preferences> InMemory();

    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // The text stored under key without copying it, or nullptr when key holds no text. Valid until
    // the next change to the store.
    const std::string* PeekString(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Makes every change since the last Save durable; false when the commit failed (the changes stay
    // pending for the next Save). Destroying the store does not save.
    bool Save();
    // Drops every write since the last Save, as a crash would (tests).
    void SimulateCrash();

private:
    Preferences(std::unique_ptr<PrefsStore> store, PrefMap values);
    void Set(const std::string& key, PrefValue value);
    // The pending entry for key: the staged one, else a committed entry taken back for reuse, else a
    // new one.
    std::optional<PrefValue>& Stage(const std::string& key);

    std::unique_ptr<PrefsStore> store_;
    PrefMap values_;       // the current values: the durable ones with the pending changes applied
    PrefChanges pending_;  // what the next Save commits
    bool rewriteAll_ = false;  // a commit failed: the next Save writes every value afresh
    // Entries of earlier commits, kept so that writing a key again after a Save reuses its map node
    // and its text's buffer instead of allocating new ones (the balance is saved many times a minute).
    std::map<std::string, std::optional<PrefValue>> committed_;
};

}  // namespace engine
