/*
 * Registers the honey pot with its config and views.
 */
#include "game/types.h"

#include "game/honey/honey.h"
#include "game/honey/honey_page.h"

void VSK::RegisterHoneyTypes() {
    Register<Honey, HoneyConfig, HoneyView, HoneyPageView>();
}
