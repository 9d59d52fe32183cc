#include "game/flagger/flagger.h"
#include "game/types.h"

void VSK::RegisterFlaggerTypes() {
    Register<FlaggerConfig, FlaggerStateView>();
}
