#include "game/dialogs/alert_page.h"
#include "game/dialogs/confirmation_page.h"
#include "game/types.h"

void VSK::RegisterDialogTypes() {
    Register<AlertPageView, ConfirmationPageView>();
}
