#include "platform/preference_store.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/error.h"
#include "platform/log.h"
#include "platform/owned.h"

namespace Platform {

namespace {

namespace fs = std::filesystem;

using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;
using File = Owned<std::FILE, std::fclose>;

using SteadyClock = std::chrono::steady_clock;

/// How often a patient read or write asks again whether the file is free.
constexpr std::chrono::milliseconds kBusyPoll{1};

bool IsRegularFile(int descriptor) {
    struct stat status{};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

/// The lock lasts as long as the file is open, so it goes with the process however that ends.
File LockFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const fs::path path = folder / "prefs.lock";
    // Without O_NONBLOCK a pipe in its place would hold the start until something read it.
    const int descriptor = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    File lock(descriptor >= 0 ? fdopen(descriptor, "a") : nullptr);
    if (!lock || !IsRegularFile(descriptor)) {
        const int reason = errno;
        if (descriptor >= 0 && !lock) close(descriptor);
        if (fs::exists(path, ignored) && !fs::is_regular_file(path, ignored)) {
            throw Error(fmt::format("Cannot save in {}: {} is not a regular file", folder.string(), path.string()));
        }
        throw Error(fmt::format("Cannot save in {}: {}", folder.string(), std::strerror(reason)));
    }
    if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0) {
        throw Error(fmt::format("Another Steepwood is already running with the garden in {}", folder.string()));
    }
    return lock;
}

/// Copied rather than moved, and before the database is closed, since closing would fold its log into it.
fs::path KeepCopy(const fs::path& file) {
    fs::path aside;
    for (int i = 1; aside.empty() || fs::exists(aside); ++i) aside = fmt::format("{}.damaged{}", file.string(), i);
    for (const char* suffix : {"", "-wal"}) {
        std::error_code error;
        if (fs::exists(file.string() + suffix)) fs::copy_file(file.string() + suffix, aside.string() + suffix, error);
        if (error) throw Error(fmt::format("Cannot move the damaged {} aside: {}", file.string(), error.message()));
    }
    return aside;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string_view TextOf(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return {bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

/// The first answer of a query that gives one number.
std::optional<sqlite3_int64> Count(sqlite3* db, const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &prepared, nullptr) != SQLITE_OK) return std::nullopt;
    const Statement statement(prepared);
    if (sqlite3_step(prepared) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(prepared, 0);
}

}  // namespace

/// A stored value with its type, as the store keeps it in memory.
struct PreferenceStore::Value {
    int type = SQLITE_NULL;
    std::string bytes;  ///< Of a text or a blob.
    sqlite3_int64 integer = 0;
    double real = 0;

    static Value Text(std::string_view text) { return {.type = SQLITE_TEXT, .bytes = std::string(text)}; }
    static Value Of(sqlite3_stmt* row, int column) {
        Value value{.type = sqlite3_column_type(row, column)};
        if (value.type == SQLITE_INTEGER) value.integer = sqlite3_column_int64(row, column);
        if (value.type == SQLITE_FLOAT) value.real = sqlite3_column_double(row, column);
        // Asked for as bytes, a text is left exactly as it was stored.
        if (value.type == SQLITE_TEXT || value.type == SQLITE_BLOB) value.bytes = TextOf(row, column);
        return value;
    }

    void Bind(sqlite3_stmt* statement, int index) const {
        if (type == SQLITE_TEXT) BindText(statement, index, bytes);
        if (type == SQLITE_BLOB) sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
        if (type == SQLITE_INTEGER) sqlite3_bind_int64(statement, index, integer);
        if (type == SQLITE_FLOAT) sqlite3_bind_double(statement, index, real);
        if (type == SQLITE_NULL) sqlite3_bind_null(statement, index);
    }

    /// As SQLite counts them: a number by its text.
    std::size_t size() const {
        if (type == SQLITE_INTEGER) return fmt::format("{}", integer).size();
        if (type == SQLITE_FLOAT) return fmt::format("{}", real).size();
        return bytes.size();
    }

    bool operator==(const Value&) const = default;
};

class PreferenceStore::Database {
public:
    /// Answers of Open beside SQLite's own.
    static constexpr int kForeign = -1;
    static constexpr int kMisshapen = -2;

    Database() { Open(":memory:"); }

    explicit Database(const fs::path& folder) : lock_(LockFolder(folder)) {
        const fs::path file = folder / "prefs.sqlite3";
        // The game is not yet on screen, and it cannot go on without its garden.
        WaitUntil(SteadyClock::now() + Patience::kLongest);
        int result = Open(file);
        if (result == kForeign) {
            // Closing would otherwise fold the other program's log into its file.
            sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            throw Error(fmt::format("Cannot save in {}: {} is another program's database, and is left as it is",
                                    folder.string(), file.string()));
        }
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
            const fs::path aside = KeepCopy(file);
            Log::Warning("{} is damaged; it was moved to {}", file.string(), aside.string());
            Close();
            for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
            result = Open(file);
        }
        if (result != SQLITE_OK)
            throw Error(fmt::format("Cannot save in {}: {}", file.string(), sqlite3_errstr(result)));
        Restore({});
    }

    /// Lets reads and writes wait for the file at least until the moment. Answers what to give back to Restore.
    SteadyClock::time_point WaitUntil(SteadyClock::time_point moment) {
        return std::exchange(waitUntil_, std::max(waitUntil_, moment));
    }
    void Restore(SteadyClock::time_point before) { waitUntil_ = before; }

    bool busy() const { return lastResult_ == SQLITE_BUSY; }

    /// What the key holds, from what was read at the start and written since, so that no read waits for the file:
    /// another program can hold it in ways that stop even SQLite's readers for seconds. Null when it holds nothing.
    const Value* Find(std::string_view key) const {
        const auto found = known_.find(key);
        return found == known_.end() ? nullptr : &found->second;
    }

    bool Write(std::string_view key, Value value) {
        value.Bind(replace_.get(), 2);
        if (!Change(replace_.get(), key)) return false;
        Know(key, std::move(value));
        return true;
    }

    bool Delete(std::string_view key) {
        if (!Change(delete_.get(), key)) return false;
        if (const auto found = known_.find(key); found != known_.end()) known_.erase(found);
        return true;
    }

    std::optional<std::size_t> Copy(std::string_view from, std::string_view to) {
        BindText(copy_.get(), 2, from);
        if (!Change(copy_.get(), to)) return std::nullopt;
        const Value* copied = Find(from);
        if (!copied) return 0;
        Know(to, *copied);
        return copied->size();
    }

    /// Both hold nothing, or the same value of the same type.
    bool Same(std::string_view key, std::string_view other) const {
        const Value* one = Find(key);
        const Value* two = Find(other);
        const Value nothing;
        return (one ? *one : nothing) == (two ? *two : nothing);
    }

    void Flush() {
        const int result = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        if (result == SQLITE_BUSY) {
            Log::Warning(
                "The save was not flushed to the disk, since another program holds it; it is safe from a kill");
        } else if (result != SQLITE_OK) {
            Log::Error("Cannot flush the save to the disk: {}", sqlite3_errstr(result));
        }
    }

private:
    int Open(const fs::path& file) {
        sqlite3* opened = nullptr;
        int result = sqlite3_open(file.c_str(), &opened);
        db_.reset(opened);
        sqlite3_busy_handler(opened, OnBusy, this);
        const auto prepare = [&](Statement& statement, const char* sql) {
            sqlite3_stmt* prepared = nullptr;
            if (result == SQLITE_OK) result = sqlite3_prepare_v2(opened, sql, -1, &prepared, nullptr);
            statement.reset(prepared);
        };
        if (result == SQLITE_OK) result = Check();
        if (result == SQLITE_OK) result = Classify();
        if (result == kForeign) return result;
        // The copy is made before the file is switched to its log, so that it keeps every byte.
        const fs::path aside = result == kMisshapen ? KeepCopy(file) : fs::path();
        if (result == kMisshapen) result = SQLITE_OK;
        if (result == SQLITE_OK) {
            result =
                sqlite3_exec(opened, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        }
        if (result == SQLITE_OK && !aside.empty()) result = Reshape(file, aside);
        if (result == SQLITE_OK) {
            result = sqlite3_exec(opened, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)", nullptr,
                                  nullptr, nullptr);
        }
        prepare(select_, "SELECT value FROM prefs WHERE key = ?1");
        prepare(replace_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
        prepare(delete_, "DELETE FROM prefs WHERE key = ?1");
        // Through SQL, so that the value keeps its type and every byte, whatever it is.
        prepare(copy_,
                "INSERT INTO prefs(key, value) SELECT ?1, value FROM prefs WHERE key = ?2"
                " ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        if (result == SQLITE_OK) result = LoadKnown();
        return result == SQLITE_OK && sqlite3_db_readonly(opened, "main") == 1 ? SQLITE_READONLY : result;
    }

    /// Whether the file is a store of the game's: empty, or holding no more than a `prefs` table of keys and values,
    /// which may have been made in another shape.
    int Classify() const {
        const auto others = Count(db_.get(), "SELECT count(*) FROM sqlite_schema WHERE lower(tbl_name) <> 'prefs'");
        const auto tables = Count(db_.get(), "SELECT count(*) FROM sqlite_schema WHERE type = 'table'");
        if (!others || !tables) return SQLITE_BUSY;
        if (*others > 0) return kForeign;
        if (*tables == 0) return SQLITE_OK;
        const auto columns =
            Count(db_.get(), "SELECT count(*) FROM pragma_table_info('prefs') WHERE name IN ('key', 'value')");
        if (!columns) return SQLITE_BUSY;
        if (*columns != 2) return kForeign;
        const auto right = Count(db_.get(),
                                 "SELECT count(*) = 2 AND sum(name = 'key' AND upper(type) = 'TEXT' AND pk = 1)"
                                 " AND sum(name = 'value' AND type = '' AND pk = 0) FROM pragma_table_info('prefs')");
        if (!right) return SQLITE_BUSY;
        return *right == 1 ? SQLITE_OK : kMisshapen;
    }

    /// Makes the table right around what it holds; where a key is there twice, the later row wins. The file as it was
    /// is kept beside it.
    int Reshape(const fs::path& file, const fs::path& aside) {
        Log::Warning("The table of {} had another shape, and was made right; the file as it was is kept as {}",
                     file.string(), aside.string());
        const int result =
            sqlite3_exec(db_.get(),
                         "BEGIN IMMEDIATE;"
                         "ALTER TABLE prefs RENAME TO prefs_as_it_was;"
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                         "INSERT OR REPLACE INTO prefs(key, value) SELECT key, value FROM prefs_as_it_was;"
                         "DROP TABLE prefs_as_it_was;"
                         "COMMIT",
                         nullptr, nullptr, nullptr);
        if (result != SQLITE_OK) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return result;
    }

    int LoadKnown() {
        sqlite3_stmt* prepared = nullptr;
        int result = sqlite3_prepare_v2(db_.get(), "SELECT key, value FROM prefs WHERE typeof(key) = 'text'", -1,
                                        &prepared, nullptr);
        const Statement all(prepared);
        known_.clear();
        while (result == SQLITE_OK || result == SQLITE_ROW) {
            result = sqlite3_step(prepared);
            if (result == SQLITE_ROW) Know(TextOf(prepared, 0), Value::Of(prepared, 1));
        }
        return result == SQLITE_DONE ? SQLITE_OK : result;
    }

    void Know(std::string_view key, Value value) {
        const auto found = known_.find(key);
        if (found == known_.end()) {
            known_.emplace(std::string(key), std::move(value));
        } else {
            found->second = std::move(value);
        }
    }

    int Check() const {
        const auto objects = [](void*, int, char** row, char**) { return std::string_view(row[0]) == "ok" ? 0 : 1; };
        const int result = sqlite3_exec(db_.get(), "PRAGMA integrity_check", objects, nullptr, nullptr);
        return result == SQLITE_ABORT ? SQLITE_CORRUPT : result;
    }

    void Close() {
        select_.reset();
        replace_.reset();
        delete_.reset();
        copy_.reset();
        db_.reset();
    }

    /// Answers whether to try again.
    static int OnBusy(void* database, int) {
        const SteadyClock::duration left = static_cast<Database*>(database)->waitUntil_ - SteadyClock::now();
        if (left <= SteadyClock::duration::zero()) return 0;
        std::this_thread::sleep_for(std::min<SteadyClock::duration>(left, kBusyPoll));
        return 1;
    }

    bool Change(sqlite3_stmt* statement, std::string_view key) {
        const bool patient = waitUntil_ > SteadyClock::now();
        BindText(statement, 1, key);
        const int result = sqlite3_step(statement);
        sqlite3_reset(statement);
        const bool failed = result != SQLITE_DONE;
        // Said once for a run of the same failure, since the game keeps trying.
        const bool news = std::exchange(lastResult_, failed ? result : SQLITE_OK) != result;
        if (failed && busy() && patient) {
            Log::Error("Gave up saving '{}', since another program held the save too long", key);
        } else if (failed && busy() && news) {
            Log::Warning("Another program holds the save; '{}' is kept until it lets go", key);
        } else if (failed && news) {
            Log::Error("Cannot save '{}': {}", key, sqlite3_errstr(result));
        }
        return !failed;
    }

    File lock_;
    Owned<sqlite3, sqlite3_close> db_;
    Statement select_;
    Statement replace_;
    Statement delete_;
    Statement copy_;
    std::map<std::string, Value, std::less<>> known_;
    int lastResult_ = SQLITE_OK;
    /// Until when a read or write that finds the file held waits for it; in the past, none waits.
    SteadyClock::time_point waitUntil_;
};

PreferenceStore::Patience::Patience(PreferenceStore& store, std::chrono::milliseconds longest)
    : store_(store), before_(store.database_->WaitUntil(SteadyClock::now() + longest)) {}

PreferenceStore::Patience::~Patience() {
    store_.database_->Restore(before_);
}

PreferenceStore::PreferenceStore() : database_(std::make_unique<Database>()) {}

PreferenceStore::PreferenceStore(const fs::path& folder) : database_(std::make_unique<Database>(folder)) {}

PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;

PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;

PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::HasKey(std::string_view key) const {
    return database_->Find(key) != nullptr;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = database_->Find(key);
    const bool bytes = value && (value->type == SQLITE_TEXT || value->type == SQLITE_BLOB);
    return std::string(bytes ? value->bytes : defaultValue);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = database_->Find(key);
    // As SQLite gives a stored integer as an int: its low 32 bits.
    return value && value->type == SQLITE_INTEGER ? static_cast<int>(value->integer) : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = database_->Find(key);
    return value && value->type == SQLITE_FLOAT ? static_cast<float>(value->real) : defaultValue;
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return database_->Write(key, Value::Text(value));
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
    return database_->Write(key, {.type = SQLITE_INTEGER, .integer = value});
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    return database_->Write(key, {.type = SQLITE_FLOAT, .real = value});
}

bool PreferenceStore::DeleteKey(std::string_view key) {
    return database_->Delete(key);
}

bool PreferenceStore::WasBusy() const {
    return database_->busy();
}

std::optional<std::size_t> PreferenceStore::CopyKey(std::string_view from, std::string_view to) {
    return database_->Copy(from, to);
}

bool PreferenceStore::HoldSame(std::string_view key, std::string_view other) const {
    return database_->Same(key, other);
}

void PreferenceStore::Flush() {
    database_->Flush();
}

}  // namespace Platform
