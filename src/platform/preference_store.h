#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// Small values kept between runs. A write survives a kill as soon as it returns; one that fails is logged, answers
/// false and leaves the last good value. Another program may hold the file for a while, such as a player's SQLite shell
/// in a transaction: a write then answers false at once, and WasBusy says why, unless a Patience lets it wait. Reads
/// never wait: they answer what the file held when it was opened and what was written since, so a change that another
/// program makes while the store is open is seen in the next run. Text also reads a value stored as bytes; a key that
/// holds another type reads as the default.
class PreferenceStore {
public:
    /// While it lives, writes wait for another program that holds the file, up to `longest` in all; one that is still
    /// refused then is logged. Opening always waits so long, since what is stored must not seem missing.
    class Patience {
    public:
        static constexpr std::chrono::milliseconds kLongest{2000};

        explicit Patience(PreferenceStore& store, std::chrono::milliseconds longest = kLongest);
        Patience(const Patience&) = delete;
        Patience& operator=(const Patience&) = delete;
        ~Patience();

    private:
        PreferenceStore& store_;
        std::chrono::steady_clock::time_point before_;
    };

    /// Kept in memory only.
    PreferenceStore();
    /// Kept in the folder's "prefs.sqlite3"; a damaged one is moved aside, and a table of another shape is made right
    /// around what it holds. Throws an Error when the folder cannot be written, another game is using it, or the file
    /// is another program's database, which is left as it is.
    explicit PreferenceStore(const std::filesystem::path& folder);
    PreferenceStore(PreferenceStore&&) noexcept;
    /// The store it replaces is closed only after the other is open, so a store of the same folder must be closed
    /// first.
    PreferenceStore& operator=(PreferenceStore&&) noexcept;
    ~PreferenceStore();

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;

    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool DeleteKey(std::string_view key);
    /// Whether the last write was refused because another program held the file; it may well succeed later.
    bool WasBusy() const;

    /// Puts what `from` holds under `to` too, byte for byte and of the same type. Answers the bytes copied, which is 0
    /// when `from` holds nothing, or nothing when the copy could not be written.
    std::optional<std::size_t> CopyKey(std::string_view from, std::string_view to);
    /// Whether both keys hold the same value, of the same type.
    bool HoldSame(std::string_view key, std::string_view other) const;

    /// Makes what was written survive a power cut too.
    void Flush();

private:
    class Database;
    struct Value;
    std::unique_ptr<Database> database_;
};

}  // namespace Platform
