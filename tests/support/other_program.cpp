/*
 * Works on an SQLite file through a connection of its own, so that tests can lock, change and
 * inspect it from outside the game. Hold, Release and Store pass their SQL to Run, which throws on
 * an error, while Describe reads through a prepared statement.
 */
#include "tests/support/other_program.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

OtherProgram::OtherProgram(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
}

OtherProgram::~OtherProgram() {
    sqlite3_close(db_);
}

void OtherProgram::Hold() {
    // IMMEDIATE takes the write lock at once; a plain BEGIN would leave it until the first write.
    Run("BEGIN IMMEDIATE");
}

void OtherProgram::Release() {
    Run("COMMIT");
}

void OtherProgram::Store(std::string_view key, std::string_view value) {
    // The value goes in as an SQL expression, without quotes, so x'7b7d' is stored as a blob and
    // not as text.
    Run(fmt::format("INSERT OR REPLACE INTO prefs(key, value) VALUES('{}', {})", key, value));
}

std::string OtherProgram::Describe(std::string_view key) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, "SELECT typeof(value) || ' ' || lower(hex(value)) FROM prefs WHERE key = ?1", -1,
                       &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::string described = "none";
    if (sqlite3_step(statement) == SQLITE_ROW)
        described = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The column's text belongs to the statement, so it is copied into the string before this.
    sqlite3_finalize(statement);
    return described;
}

void OtherProgram::Run(const std::string& sql) {
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db_));
}
