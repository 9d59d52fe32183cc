#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/clock.h"

namespace Platform {

class Launcher;

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    DateTime fireTime;  ///< On the device's local clock.
};

/// Reminders for later. On the desktop they wait inside the running game, and a due one is logged and shown through
/// `notify-send` where that exists.
class Notifications {
public:
    Notifications(const Clock& clock, Launcher& launcher) : clock_(clock), launcher_(launcher) {}

    bool HasPermission(const std::string& permission) const { return granted_.contains(permission); }
    /// A desktop grants it at once.
    void RequestPermission(const std::string& permission) { granted_.insert(permission); }

    void RegisterChannel(const NotificationChannel& channel) { channels_[channel.id] = channel; }
    /// Answers an id for Cancel. Throws for a channel that was not registered.
    int Send(const Notification& notification, const std::string& channelId);
    void Cancel(int id) { pending_.erase(id); }

    const std::map<int, Notification>& pending() const { return pending_; }
    /// Shows what is due; to be called while the game is paused too.
    void Poll();

private:
    const Clock& clock_;
    Launcher& launcher_;
    std::set<std::string> granted_;
    std::map<std::string, NotificationChannel> channels_;
    std::map<int, Notification> pending_;
    int lastId_ = 0;
};

}  // namespace Platform
