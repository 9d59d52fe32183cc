/*
 * Schedules and cancels reminders on the device, storing the id of each under a preference made
 * from its key. That stored id links the two operations, also across runs.
 */
#include "game/notifications/notification_manager.h"

#include "engine/scene/stage.h"
#include "platform/host.h"
#include "platform/preference_store.h"

namespace VSK {

namespace {

constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr const char* kChannel = "channel";

Platform::Host& Device() {
    return Stage::Current().host();
}

std::string PreferenceKey(const std::string& key) {
    return "notification_" + key;
}

}  // namespace

DateTime NotificationData::LocalTimeIn(TimeSpan span) {
    // At 10:00 UTC with an offset of two hours, a span of three hours gives 15:00 local time.
    return Device().clock.UtcNow() + Device().clock.LocalOffset() + span;
}

void NotificationManager::AskPermission() const {
    if (!Device().notifications.HasPermission(kPermission)) Device().notifications.RequestPermission(kPermission);
}

void NotificationManager::ScheduleNotification(const NotificationData& data) const {
    // Android needs the channel to exist before a notification is sent to it.
    Device().notifications.RegisterChannel({kChannel, "Comeback", "You'll miss out on your comeback rewards",
                                            Platform::NotificationChannel::Importance::High});
    // Comes before the new id is stored, which would overwrite the old one and leave the earlier
    // reminder impossible to cancel.
    CancelNotification(data.key);
    Device().prefs.SetInt(PreferenceKey(data.key),
                          Device().notifications.Send(data.GetAndroidNotification(), kChannel));
}

void NotificationManager::CancelNotification(const std::string& key) const {
    if (!Device().prefs.HasKey(PreferenceKey(key))) return;
    Device().notifications.Cancel(Device().prefs.GetInt(PreferenceKey(key)));
    Device().prefs.DeleteKey(PreferenceKey(key));
}

}  // namespace VSK
