#include "game/notifications/notification_manager.h"
#include "game/types.h"

void VSK::RegisterNotificationTypes() {
    Register<NotificationManagerConfig>();
}
