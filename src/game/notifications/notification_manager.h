#pragma once

#include <string>

#include "corvane/scope/thing.h"
#include "game/namespaces.h"
#include "platform/notifications.h"
#include "utility/date_time.h"

namespace VSK {

struct NotificationData {
    std::string key;
    std::string title;
    std::string text;
    DateTime time;  ///< On the device's local clock.

    static DateTime LocalTimeIn(TimeSpan span);
    Platform::Notification GetAndroidNotification() const { return {title, text, time}; }
};

class NotificationManagerConfig final : public Config {};

/// Keeps at most one reminder per key, and remembers its id so that a later run can cancel it.
class NotificationManager final : public ThingOf<NotificationManagerConfig> {
public:
    void AskPermission() const;
    void ScheduleNotification(const NotificationData& data) const;
    void CancelNotification(const std::string& key) const;

    void OnContext() override { AskPermission(); }
};

}  // namespace VSK
