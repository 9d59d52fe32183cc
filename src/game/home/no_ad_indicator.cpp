/*
 * Shows one of two objects by whether the no-ads benefit is active, and opens a timer view on the
 * time it ends.
 */
#include "game/home/no_ad_indicator.h"

#include "game/ads/no_ad.h"
#include "game/scene/timer.h"

namespace VSK {

NoAdViewable::NoAdViewable(NoAd& shown)
    : noAd(shown), timer(std::make_shared<TimerViewable>(noAd.context(), noAd.activeUntil)) {}

void NoAdView::Describe(Type<NoAdView>& type) {
    type.Base<ViewOf>();
    type.Field("isNoAd", &NoAdView::isNoAd);
    type.Field("isNotNoAd", &NoAdView::isNotNoAd);
    type.Field("timer", &NoAdView::timer);
}

void NoAdView::OnEditorValidate() {
    Require(isNoAd, "isNoAd");
    Require(isNotNoAd, "isNotNoAd");
    Require(timer, "timer");
}

void NoAdView::OnViewOpen() {
    timer->OpenView(viewable().timer);
}

void NoAdView::OnHostFrame() {
    // Frames also pass while no viewable is open, and then there is none to ask.
    if (!isOpen()) return;
    // Asked each frame, so the objects switch without waiting for a render.
    const bool active = viewable().noAd.isActive();
    isNoAd->SetActive(active);
    isNotNoAd->SetActive(!active);
}

}  // namespace VSK
