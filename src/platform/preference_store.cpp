#include "platform/preference_store.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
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

}  // namespace

class PreferenceStore::Database {
public:
    Database() { Open(":memory:"); }

    explicit Database(const fs::path& folder) : lock_(LockFolder(folder)) {
        const fs::path file = folder / "prefs.sqlite3";
        // The game is not yet on screen, and it cannot go on without its garden.
        WaitUntil(SteadyClock::now() + Patience::kLongest);
        int result = Open(file);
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

    /// `read` sees the row only if there is one.
    void Read(std::string_view key, auto read) {
        // Another program's transaction does not stop a read, and a program that takes the whole file is rare; a
        // value that seemed missing, though, could start a new game over the garden.
        const SteadyClock::time_point before = WaitUntil(SteadyClock::now() + Patience::kLongest);
        BindText(select_.get(), 1, key);
        if (sqlite3_step(select_.get()) == SQLITE_ROW) read(select_.get());
        sqlite3_reset(select_.get());
        Restore(before);
    }

    bool Write(std::string_view key, auto bindValue) {
        bindValue(replace_.get());
        return Change(replace_.get(), key);
    }

    bool Delete(std::string_view key) { return Change(delete_.get(), key); }

    std::optional<std::size_t> Copy(std::string_view from, std::string_view to) {
        BindText(copy_.get(), 2, from);
        if (!Change(copy_.get(), to)) return std::nullopt;
        std::size_t bytes = 0;
        Read(to, [&](sqlite3_stmt* row) { bytes = sqlite3_column_bytes(row, 0); });
        return bytes;
    }

    bool Same(std::string_view key, std::string_view other) {
        BindText(same_.get(), 1, key);
        BindText(same_.get(), 2, other);
        const bool same = sqlite3_step(same_.get()) == SQLITE_ROW && sqlite3_column_int(same_.get(), 0) == 1;
        sqlite3_reset(same_.get());
        return same;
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
        if (result == SQLITE_OK) {
            result = sqlite3_exec(opened,
                                  "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                                  "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)",
                                  nullptr, nullptr, nullptr);
        }
        prepare(select_, "SELECT value FROM prefs WHERE key = ?1");
        prepare(replace_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
        prepare(delete_, "DELETE FROM prefs WHERE key = ?1");
        // Through SQL, so that the value keeps its type and every byte, whatever it is.
        prepare(copy_,
                "INSERT INTO prefs(key, value) SELECT ?1, value FROM prefs WHERE key = ?2"
                " ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        prepare(same_, "SELECT (SELECT value FROM prefs WHERE key = ?1) IS (SELECT value FROM prefs WHERE key = ?2)");
        return result == SQLITE_OK && sqlite3_db_readonly(opened, "main") == 1 ? SQLITE_READONLY : result;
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
        same_.reset();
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
    Statement same_;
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

PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::HasKey(std::string_view key) const {
    bool found = false;
    database_->Read(key, [&](sqlite3_stmt*) { found = true; });
    return found;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string value(defaultValue);
    database_->Read(key, [&](sqlite3_stmt* row) {
        const int type = sqlite3_column_type(row, 0);
        if (type != SQLITE_TEXT && type != SQLITE_BLOB) return;
        // Asked for as bytes, the text is left exactly as it was stored.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 0));
        value.assign(bytes ? bytes : "", sqlite3_column_bytes(row, 0));
    });
    return value;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    database_->Read(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) == SQLITE_INTEGER) defaultValue = sqlite3_column_int(row, 0);
    });
    return defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    database_->Read(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) == SQLITE_FLOAT)
            defaultValue = static_cast<float>(sqlite3_column_double(row, 0));
    });
    return defaultValue;
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return database_->Write(key, [&](sqlite3_stmt* statement) { BindText(statement, 2, value); });
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
    return database_->Write(key, [&](sqlite3_stmt* statement) { sqlite3_bind_int(statement, 2, value); });
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    return database_->Write(key, [&](sqlite3_stmt* statement) { sqlite3_bind_double(statement, 2, value); });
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
