/*
 * Gives HTTP, notifications and ads their turn on the caller's thread, in order.
 */
#include "platform/host.h"

#include "platform/ad_sdk.h"
#include "platform/http_client.h"
#include "platform/notifications.h"

namespace Platform {

void Host::Poll() {
    http.Poll();
    notifications.Poll();
    adSdk.Poll();
}

}  // namespace Platform
