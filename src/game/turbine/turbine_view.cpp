/*
 * Plays a short effect at the anchor when energy is collected through the viewable, listening only
 * while the view is open.
 */
#include "game/turbine/turbine_view.h"

#include "engine/scene/scene.h"

namespace VSK {

namespace {
constexpr double kCollectEffectSeconds = 5;
}

void TurbineView::Describe(Type<TurbineView>& type) {
    type.Base<BuildeeView>();
    type.Field("collectEffect", &TurbineView::collectEffect);
    type.Field("collectEffectAnchor", &TurbineView::collectEffectAnchor);
}

void TurbineView::OnViewOpen() {
    BuildeeView::OnViewOpen();
    WhileOpen(static_cast<TurbineViewable&>(viewable()).OnCollected.Subscribe([this] { OnCollect(); }));
}

void TurbineView::OnCollect() const {
    // The effect is optional content, and a turbine without one simply shows nothing.
    if (!collectEffect) return;
    DestroyAfter(Instantiate(*collectEffect, &object(), collectEffectAnchor.position()), kCollectEffectSeconds);
}

}  // namespace VSK
