/*
 * Registers the view types of the dialogs: alert, confirmation, the toaster with its items, and
 * the resource shortage.
 */
#include "game/types.h"

#include "game/dialogs/alert_page.h"
#include "game/dialogs/confirmation_page.h"
#include "game/dialogs/not_enough_resources_page.h"
#include "game/dialogs/toaster_view.h"

void VSK::RegisterDialogTypes() {
    Register<AlertPageView, ConfirmationPageView>();
    Register<ToasterView, ToastItemView>();
    Register<NotEnoughResourcesPageView>();
}
