/*
 * Switches two scene objects by whether the benefit is running, and builds a timer on the same end
 * time. The benefit runs out without any state changing, so the view asks again each frame.
 */
#include "game/ads/no_ad_view.h"

#include "corvane/members/view_members.h"
#include "game/ads/no_ad.h"
#include "game/scene/timer.h"

namespace VSK {

void NoAdViewable::Describe(Type<NoAdViewable>& type) {
    type.Base<Viewable>();
    type.Field("timer", &NoAdViewable::timer, ViewCrewAttribute{});
}

NoAdViewable::NoAdViewable(const Context& context, NoAd& shown)
    : noAd(shown), timer(std::make_shared<TimerViewable>(context, shown.activeUntil)) {}

void NoAdView::Describe(Type<NoAdView>& type) {
    type.Base<ViewOf>();
    type.Field("isNoAd", &NoAdView::isNoAd);
    type.Field("isNotNoAd", &NoAdView::isNotNoAd);
}

void NoAdView::OnHostFrame() {
    // A closed view or a NoAd that is gone counts as not active, and then isNotNoAd shows.
    const bool active = isOpen() && viewable().noAd && viewable().noAd->isActive();
    isNoAd.SetActive(active);
    isNotNoAd.SetActive(!active);
}

}  // namespace VSK
