/*
 * Registers the configuration of the notification manager with the type system.
 */
#include "game/types.h"

#include "game/notifications/notification_manager.h"

void VSK::RegisterNotificationTypes() {
    Register<NotificationManagerConfig>();
}
