/*
 * Registers the ad views and the benefit's config, but not the viewables behind them.
 */
#include "game/types.h"

#include "game/ads/ad_button.h"
#include "game/ads/no_ad.h"
#include "game/ads/no_ad_view.h"

void VSK::RegisterAdTypes() {
    Register<AdButtonView, NoAdView, NoAdConfig>();
}
