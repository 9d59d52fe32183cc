/*
 * Registers the config of the badge registry and the badge's view.
 */
#include "game/types.h"

#include "game/flagger/flagger.h"

void VSK::RegisterFlaggerTypes() {
    Register<FlaggerConfig, FlaggerStateView>();
}
