#include "game/types.h"

#include "game/ads/ad_button.h"
#include "game/ads/no_ad.h"

void VSK::RegisterAdTypes() {
    Register<AdButtonView, NoAdConfig>();
}
