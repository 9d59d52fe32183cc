#include "game/save/data_loader.h"

#include "platform/log.h"

namespace VSK {

void DataLoaderBase::Delete() {
    dirtyData_ = false;
    prefs_->DeleteKey(key_);
}

void DataLoaderBase::KeepDamaged(std::span<const std::string> problems) {
    for (const std::string& problem : problems) Platform::Log::Warning("The save was damaged: {}", problem);
    damageUncopied_ = !problems.empty() && !CopyDamaged();
}

bool DataLoaderBase::CopyDamaged() {
    const std::string text = prefs_->GetString(key_);
    for (int number = 1;; ++number) {
        const std::string key = fmt::format("{}.damaged{}", key_, number);
        if (prefs_->HasKey(key) && prefs_->GetString(key) != text) continue;
        if (!prefs_->SetString(key, text)) return false;
        Platform::Log::Warning("The damaged save is kept under '{}'", prefs_->GetKey(key));
        return true;
    }
}

void DataLoaderBase::Write(const std::string& text) {
    damageUncopied_ = damageUncopied_ && !CopyDamaged();
    const bool failed = damageUncopied_ || !prefs_->SetString(key_, text);
    if (!std::exchange(failing_, failed) && failed) onWriteFailed.Raise();
}

}  // namespace VSK
