#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/save/app_prefs.h"
#include "utility/json/json_data.h"

namespace VSK {

/// The part of DataLoader that does not depend on its record.
class DataLoaderBase {
public:
    /// Raised once for a run of writes that fail.
    Event<> onWriteFailed;

    bool hasSavedData() const { return prefs_->HasKey(key_); }
    void MarkDirty() { dirtyData_ = true; }
    void Delete();

    /// Logs the problems, and copies the stored text to a new key that starts with this one's and ".damaged". Until
    /// that copy is made, nothing is written over the original.
    void KeepDamaged(std::span<const std::string> problems);

protected:
    /// A text that finds the store held by another program waits, for WriteWaiting on a later tick.
    void Write(std::string text);
    void WriteWaiting();

    AppPrefs* prefs_ = nullptr;
    std::string key_;
    bool dirtyData_ = false;

private:
    bool CopyDamaged();

    bool damageUncopied_ = false;
    bool failing_ = false;
    std::optional<std::string> waiting_;
};

/// One JSON document under one preference key.
template <class T>
class DataLoader : public DataLoaderBase {
public:
    T data;
    /// If set, brings `data` up to date just before it is written.
    std::function<T()> snapshot;

    void Init(AppPrefs& prefs, std::string key, T defaultData) {
        prefs_ = &prefs;
        key_ = std::move(key);
        data = std::move(defaultData);
    }

    /// False when nothing is stored or it cannot be read at all. What had to be skipped is added to `problems`.
    bool Load(std::vector<std::string>& problems) {
        auto read = hasSavedData() ? Extensions::TryFromJson<T>(prefs_->GetString(key_), problems) : std::nullopt;
        if (read) data = std::move(*read);
        return read.has_value();
    }

    void Save() { Write(Extensions::ToJson(data)); }

    /// Writes if a save was asked for since the last write, or if the last one still waits for the store.
    void Update() {
        if (!std::exchange(dirtyData_, false)) return WriteWaiting();
        if (snapshot) data = snapshot();
        Save();
    }
};

}  // namespace VSK
