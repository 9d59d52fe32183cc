/*
 * Writes the save text without losing a damaged predecessor or a text that meets a busy store.
 * KeepDamaged notes whether a copy is still owed, and Write must settle that before it touches the
 * key. A text held back goes through Write again from WriteWaiting.
 */
#include "game/save/data_loader.h"

#include "platform/log.h"

namespace VSK {

// Clears the pending work too, or the next Update could write the deleted save back.
void DataLoaderBase::Delete() {
    dirtyData_ = false;
    waiting_.reset();
    prefs_->DeleteKey(key_);
}

void DataLoaderBase::KeepDamaged(std::span<const std::string> problems) {
    for (const std::string& problem : problems) Platform::Log::Warning("The save was damaged: {}", problem);
    damageUncopied_ = !problems.empty() && !CopyDamaged();
}

bool DataLoaderBase::CopyDamaged() {
    for (int number = 1;; ++number) {
        const std::string key = fmt::format("{}.damaged{}", key_, number);
        // A number whose text equals the damaged save is used again, so loading the same save
        // twice does not pile up copies. If 1 holds another text and 2 is free, 2 is taken.
        if (prefs_->HasKey(key) && !prefs_->HoldSame(key, key_)) continue;
        const std::optional<std::size_t> bytes = prefs_->CopyKey(key_, key);
        if (!bytes) return false;
        if (*bytes == 0) {
            Platform::Log::Warning("The damaged save was empty, so there was nothing to keep");
        } else {
            Platform::Log::Warning("The damaged save is kept under '{}', {} bytes", prefs_->GetKey(key), *bytes);
        }
        return true;
    }
}

void DataLoaderBase::Write(std::string text) {
    waiting_.reset();
    damageUncopied_ = damageUncopied_ && !CopyDamaged();
    // While a copy is owed, the short circuit keeps SetString from running, so the original stays.
    const bool failed = damageUncopied_ || !prefs_->SetString(key_, text);
    // Waiting on the main thread would stop the game; the other program lets go sooner or later.
    if (failed && prefs_->WasBusy()) {
        waiting_ = std::move(text);
        return;
    }
    // Raises only on the change from success to failure: ok, fail, fail, ok, fail raises twice. A
    // busy store has returned above and leaves `failing_` as it was.
    if (!std::exchange(failing_, failed) && failed) onWriteFailed.Raise();
}

void DataLoaderBase::WriteWaiting() {
    // The text moves into the parameter before Write clears `waiting_`; if the store is still
    // busy, Write puts it back.
    if (waiting_) Write(*std::move(waiting_));
}

}  // namespace VSK
