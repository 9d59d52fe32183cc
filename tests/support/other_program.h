#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;

/// Another program with the game's preference file open, as a player's SQLite shell would have it.
class OtherProgram {
public:
    explicit OtherProgram(const std::filesystem::path& file);
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    ~OtherProgram();

    /// Takes the file's write lock, as a transaction left open does, until Release.
    void Hold();
    void Release();

    /// Stores a value written in SQL, such as x'7b7d', the blob that readfile() gives for a file holding "{}".
    void Store(std::string_view key, std::string_view value);
    /// The type and the bytes of what the key holds, such as "blob 7b7d"; "none" when it holds nothing.
    std::string Describe(std::string_view key);

private:
    void Run(const std::string& sql);

    sqlite3* db_ = nullptr;
};
