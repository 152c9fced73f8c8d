#include "engine/prefs/SqliteStore.h"

#include "engine/log/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The layout of the prefs table; a later version that changes it migrates from this number.
constexpr int kLayoutVersion = 1;
// Another process holding the file (a second game instance) gets this long before we give up.
constexpr int kBusyTimeoutMs = 2000;

// The kind column. Floats are stored as their 32-bit pattern in an INTEGER so every float comes
// back bit-exact (SQLite would store a NaN REAL as NULL); strings are BLOBs so NUL bytes survive.
enum class Kind : std::int64_t { Int = 1, Float = 2, String = 3 };

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct DatabaseDeleter {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseDeleter>;

// Transient: the file may be fine but cannot be used (right now, or by this user), so it must
// stay where it is. Broken: the file opened but is not a store we can read; it is moved aside.
enum class OpenStatus { Ok, Transient, Broken };

OpenStatus Classify(int code) {
    switch (code & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_INTERRUPT:
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return OpenStatus::Transient;
        default:
            return OpenStatus::Broken;
    }
}

std::string Describe(sqlite3* db) {
    return std::string(sqlite3_errmsg(db)) + ", code " + std::to_string(sqlite3_extended_errcode(db));
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d%H%M%S", &utc);
    return text.data();
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// Why a file that is already at path cannot be opened for reading and writing (no permission,
// a folder in its place, a link that loops), or nullopt when it can or there is none yet. Such a
// file says nothing about its contents, so it is never taken for a broken store.
std::optional<std::string> WhyUnopenable(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    const int error = errno;
    if (error == ENOENT && !Exists(path)) return std::nullopt;
    return std::error_code(error, std::generic_category()).message();
}

// Renames path (and any journal SQLite left beside it, so it cannot be replayed into the new
// file) to "<path>.broken-<UTC stamp>", adding "-2", "-3"... if that name is taken.
// Returns the new name, or the reason it could not be moved in `problem`.
std::optional<std::string> MoveAside(const std::string& path, std::string& problem) {
    if (!Exists(path)) {
        problem = "there is no file to move aside";
        return std::nullopt;
    }
    const std::string base = path + ".broken-" + UtcStamp();
    std::string target = base;
    for (int n = 2; Exists(target); ++n) target = base + "-" + std::to_string(n);
    std::error_code error;
    fs::rename(path, target, error);
    if (error) {
        problem = "renaming it failed: " + error.message();
        return std::nullopt;
    }
    for (const char* sidecar : {"-journal", "-wal", "-shm"}) {
        if (!Exists(path + sidecar)) continue;
        fs::rename(path + sidecar, target + sidecar, error);
        if (error) {
            problem = "renaming its " + std::string(sidecar + 1) + " file failed: " + error.message();
            return std::nullopt;
        }
    }
    return target;
}

// Reads one row; nullopt when the kind and the value do not fit together.
std::optional<PrefValue> DecodeValue(sqlite3_stmt* row) {
    const std::int64_t kind = sqlite3_column_int64(row, 1);
    const int type = sqlite3_column_type(row, 2);
    if (kind == static_cast<std::int64_t>(Kind::Int) && type == SQLITE_INTEGER) {
        const std::int64_t value = sqlite3_column_int64(row, 2);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
        return PrefValue(static_cast<int>(value));
    }
    if (kind == static_cast<std::int64_t>(Kind::Float) && type == SQLITE_INTEGER) {
        const std::int64_t bits = sqlite3_column_int64(row, 2);
        if (bits < 0 || bits > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        return PrefValue(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    }
    if (kind == static_cast<std::int64_t>(Kind::String) && (type == SQLITE_BLOB || type == SQLITE_TEXT)) {
        const void* bytes = sqlite3_column_blob(row, 2);
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(row, 2));
        return PrefValue(bytes ? std::string(static_cast<const char*>(bytes), size) : std::string());
    }
    return std::nullopt;
}

}  // namespace

// One open connection with its prepared statements. Keys and values only ever reach SQL as bound
// parameters.
class SqliteConnection {
public:
    struct Attempt {
        std::unique_ptr<SqliteConnection> connection;
        PrefMap values;
        OpenStatus status = OpenStatus::Ok;
        std::string problem;
    };

    static Attempt Connect(const std::string& path);

    bool LoadAll(PrefMap& values, std::string& problem);
    bool Apply(const PrefChanges& changes, std::string& problem);

private:
    explicit SqliteConnection(Database db) : db_(std::move(db)) {}

    bool Exec(const char* sql) { return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    bool QueryInt(const char* sql, std::int64_t& result);
    bool Prepare(const char* sql, Statement& statement);
    bool PrepareAll();
    bool CheckLayout(std::string& problem);
    bool Run(sqlite3_stmt* statement);
    bool Write(const std::string& key, const std::optional<PrefValue>& value);
    bool ApplyInTransaction(const PrefChanges& changes);

    Database db_;  // first, so it is closed after the statements are finalized
    Statement begin_, commit_, rollback_, clear_, replace_, erase_, selectAll_;
};

SqliteConnection::Attempt SqliteConnection::Connect(const std::string& path) {
    Attempt attempt;
    if (std::optional<std::string> reason = WhyUnopenable(path)) {
        attempt.status = OpenStatus::Transient;
        attempt.problem = *reason;
        return attempt;
    }
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);
    if (opened != SQLITE_OK) {
        attempt.status = Classify(opened);
        attempt.problem = raw ? Describe(raw) : "out of memory";
        return attempt;
    }
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    std::unique_ptr<SqliteConnection> connection(new SqliteConnection(std::move(db)));

    // Rollback journal rather than WAL: between saves the store is one self-contained file (no
    // -wal or -shm beside it to lose when the player copies or syncs it), and it needs no shared
    // memory, which some sandboxed file systems lack. Saves are rare, so WAL's speed buys nothing.
    // synchronous FULL syncs the journal and the file at each commit, so a completed Save survives
    // a power cut, not only a killed process.
    bool ok = connection->Exec("PRAGMA journal_mode=DELETE") && connection->Exec("PRAGMA synchronous=FULL") &&
              connection->Exec("BEGIN");
    std::string problem;
    if (ok && !connection->CheckLayout(problem)) {
        attempt.status = problem.empty() ? Classify(sqlite3_extended_errcode(connection->db_.get()))
                                         : OpenStatus::Broken;
        attempt.problem = problem.empty() ? Describe(connection->db_.get()) : problem;
        return attempt;
    }
    ok = ok && connection->PrepareAll() && connection->LoadAll(attempt.values, problem) && connection->Exec("COMMIT");
    if (!ok) {
        attempt.status = Classify(sqlite3_extended_errcode(connection->db_.get()));
        attempt.problem = problem.empty() ? Describe(connection->db_.get()) : problem;
        return attempt;
    }
    attempt.connection = std::move(connection);
    return attempt;
}

// A new file gets the table; a file with the table must be intact. False with `problem` empty is
// an SQLite error; with `problem` set, the file holds something that is not this store.
bool SqliteConnection::CheckLayout(std::string& problem) {
    std::int64_t version = 0;
    std::int64_t objects = 0;
    if (!QueryInt("PRAGMA user_version", version) || !QueryInt("SELECT count(*) FROM sqlite_master", objects)) {
        return false;
    }
    if (version == 0 && objects == 0) {
        return Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID") &&
               Exec(("PRAGMA user_version=" + std::to_string(kLayoutVersion)).c_str());
    }
    if (version != kLayoutVersion) {
        problem = "unknown layout: user_version " + std::to_string(version);
        return false;
    }
    Statement check;
    if (!Prepare("PRAGMA quick_check", check)) return false;
    const int step = sqlite3_step(check.get());
    if (step != SQLITE_ROW) return false;
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string(verdict) != "ok") {
        // The verdict runs over many lines; the log gets them on one, cut short.
        std::string text = verdict ? verdict : "no verdict";
        std::replace(text.begin(), text.end(), '\n', ' ');
        problem = "damaged: " + text.substr(0, 200);
        return false;
    }
    return true;
}

bool SqliteConnection::QueryInt(const char* sql, std::int64_t& result) {
    Statement statement;
    if (!Prepare(sql, statement) || sqlite3_step(statement.get()) != SQLITE_ROW) return false;
    result = sqlite3_column_int64(statement.get(), 0);
    return true;
}

bool SqliteConnection::Prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr);
    statement.reset(raw);
    return rc == SQLITE_OK;
}

bool SqliteConnection::PrepareAll() {
    return Prepare("BEGIN IMMEDIATE", begin_) && Prepare("COMMIT", commit_) && Prepare("ROLLBACK", rollback_) &&
           Prepare("DELETE FROM prefs", clear_) &&
           Prepare("REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", replace_) &&
           Prepare("DELETE FROM prefs WHERE key = ?1", erase_) &&
           Prepare("SELECT key, kind, value FROM prefs", selectAll_);
}

bool SqliteConnection::LoadAll(PrefMap& values, std::string& problem) {
    sqlite3_stmt* row = selectAll_.get();
    values.clear();
    int skipped = 0;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(row)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        const auto keySize = static_cast<std::size_t>(sqlite3_column_bytes(row, 0));
        std::optional<PrefValue> value = DecodeValue(row);
        if (key && value) {
            values.insert_or_assign(std::string(key, keySize), std::move(*value));
        } else {
            ++skipped;
        }
    }
    sqlite3_reset(row);
    if (step != SQLITE_DONE) {
        problem = Describe(db_.get());
        return false;
    }
    if (skipped > 0) {
        Log::Warning("Preferences: skipped " + std::to_string(skipped) + " unreadable rows in " +
                     std::string(sqlite3_db_filename(db_.get(), "main")));
    }
    return true;
}

// Steps a statement without results and makes it reusable; true when it ran to the end.
bool SqliteConnection::Run(sqlite3_stmt* statement) {
    const int step = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return step == SQLITE_DONE;
}

bool SqliteConnection::Write(const std::string& key, const std::optional<PrefValue>& value) {
    sqlite3_stmt* statement = value ? replace_.get() : erase_.get();
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (value) {
        if (const int* number = std::get_if<int>(&*value)) {
            sqlite3_bind_int64(statement, 2, static_cast<std::int64_t>(Kind::Int));
            sqlite3_bind_int64(statement, 3, *number);
        } else if (const float* real = std::get_if<float>(&*value)) {
            sqlite3_bind_int64(statement, 2, static_cast<std::int64_t>(Kind::Float));
            sqlite3_bind_int64(statement, 3, std::bit_cast<std::uint32_t>(*real));
        } else {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_int64(statement, 2, static_cast<std::int64_t>(Kind::String));
            sqlite3_bind_blob64(statement, 3, text.data(), text.size(), SQLITE_STATIC);
        }
    }
    return Run(statement);
}

bool SqliteConnection::ApplyInTransaction(const PrefChanges& changes) {
    if (!Run(begin_.get())) return false;
    if (changes.clearAll && !Run(clear_.get())) return false;
    for (const auto& [key, value] : changes.writes) {
        if (!Write(key, value)) return false;
    }
    return Run(commit_.get());
}

bool SqliteConnection::Apply(const PrefChanges& changes, std::string& problem) {
    if (ApplyInTransaction(changes)) return true;
    problem = Describe(db_.get());
    if (!sqlite3_get_autocommit(db_.get())) Run(rollback_.get());
    return false;
}

namespace {

std::unique_ptr<SqliteConnection> OpenOrRecover(const std::string& path, PrefMap& values) {
    std::error_code error;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, error);

    SqliteConnection::Attempt attempt = SqliteConnection::Connect(path);
    if (attempt.status == OpenStatus::Broken) {
        std::string problem;
        std::optional<std::string> aside = MoveAside(path, problem);
        if (!aside) {
            Log::Error("Preferences: " + path + " is not a valid store (" + attempt.problem +
                       ") and could not be moved aside (" + problem + ")");
            return nullptr;
        }
        Log::Error("Preferences: " + path + " is not a valid store (" + attempt.problem + "); moved it to " +
                   *aside + " and started a new store");
        attempt = SqliteConnection::Connect(path);
    }
    if (attempt.status != OpenStatus::Ok) {
        Log::Error("Preferences: cannot open " + path + " (" + attempt.problem + "); it was left as it is");
        return nullptr;
    }
    values = std::move(attempt.values);
    return std::move(attempt.connection);
}

}  // namespace

SqliteStore::SqliteStore(std::string path, std::unique_ptr<SqliteConnection> connection)
    : path_(std::move(path)), connection_(std::move(connection)) {}

SqliteStore::~SqliteStore() = default;

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, PrefMap& values) {
    std::unique_ptr<SqliteConnection> connection = OpenOrRecover(path, values);
    if (!connection) return nullptr;
    return std::unique_ptr<SqliteStore>(new SqliteStore(path, std::move(connection)));
}

std::optional<PrefMap> SqliteStore::LoadAll() {
    PrefMap values;
    if (!connection_) {
        connection_ = OpenOrRecover(path_, values);
        if (!connection_) return std::nullopt;
        return values;
    }
    std::string problem;
    if (!connection_->LoadAll(values, problem)) {
        Log::Error("Preferences: cannot read " + path_ + " (" + problem + ")");
        return std::nullopt;
    }
    return values;
}

bool SqliteStore::Commit(const PrefChanges& changes) {
    if (!connection_) {
        // The last commit failed; whatever is at path now, the caller rewrites every value.
        PrefMap ignored;
        connection_ = OpenOrRecover(path_, ignored);
        if (!connection_) {
            Log::Error("Preferences: saving " + path_ + " failed; the values stay in memory and the next save retries");
            return false;
        }
    }
    std::string problem;
    if (connection_->Apply(changes, problem)) return true;
    Log::Error("Preferences: saving " + path_ + " failed (" + problem +
               "); the values stay in memory and the next save retries");
    connection_.reset();
    return false;
}

}  // namespace engine
