/*
 * Holds notifications in memory until their time has come and then shows them with the notify-send
 * program. Send only queues one and returns its id; showing it is left to Poll, which has to be
 * called again and again.
 */
#include "platform/notifications.h"

#include "platform/launcher.h"
#include "platform/log.h"

namespace Platform {

int Notifications::Send(const Notification& notification, const std::string& channelId) {
    if (!channels_.contains(channelId)) throw std::invalid_argument("No notification channel '" + channelId + "'");
    // Counted on from the clock, so that an id kept from an earlier run cancels nothing of this one.
    constexpr int kIdRange = 1'000'000'000;
    const auto seconds = std::chrono::floor<std::chrono::seconds>(clock_.UtcNow().time_since_epoch()).count();
    // With the clock at 1,700,000,005 seconds the first id is 700,000,005. A second Send in that
    // same second gets 700,000,006, as the last id plus one is then larger.
    lastId_ = std::max(lastId_ + 1, static_cast<int>(seconds % kIdRange));
    pending_[lastId_] = notification;
    return lastId_;
}

void Notifications::Poll() {
    if (pending_.empty()) return;
    const DateTime localNow = clock_.UtcNow() + clock_.LocalOffset();
    std::erase_if(pending_, [&](const auto& entry) {
        const Notification& notification = entry.second;
        if (notification.fireTime > localNow) return false;
        Log::Info("Notification: {} {}", notification.title, notification.text);
        launcher_.Launch({"notify-send", "--app-name=Steepwood", "--", notification.title, notification.text});
        return true;
    });
}

}  // namespace Platform
