#include "corvane/navigator/page_canvas.h"

#include "engine/ui/canvas.h"

namespace Corvane {

void PageCanvasProvider::Describe(Engine::Type<PageCanvasProvider>& type) {
    type.Base<Component>();
    type.Field("distance", &PageCanvasProvider::distance);
    type.Field("step", &PageCanvasProvider::step);
    type.Field("navigator", &PageCanvasProvider::navigator);
}

void PageCanvasProvider::OnEditorValidate() {
    if (!navigator) navigator = object().GetComponentInParent<NavigatorView>();
    Require(navigator, "navigator");
}

void PageCanvas::Describe(Engine::Type<PageCanvas>& type) {
    type.Base<Component>();
    type.Field("canvas", &PageCanvas::canvas);
    type.Field("content", &PageCanvas::content);
    type.Field("container", &PageCanvas::container);
}

void PageCanvas::OnEditorValidate() {
    if (!canvas) canvas = object().GetComponent<Engine::Canvas>();
    Require(canvas, "canvas");
}

void PageCanvas::FindProvider() {
    provider_ = object().GetComponentInParent<PageCanvasProvider>();
    if (provider_) navigatorRendered_ = provider_->navigator->onRendered.Subscribe([this] { Fetch(); });
}

void PageCanvas::Fetch() {
    if (destroyed()) return;
    if (!provider_) FindProvider();
    if (!page_) page_ = object().GetComponentInParent<PageView>();
    if (!provider_ || !object().parent()) return;

    const int pagesInFront = object().parent()->childCount() - 1 - object().siblingIndex();
    canvas->planeDistance = provider_->distance + provider_->step * static_cast<float>(pagesInFront);
    if (content && page_ && page_->page()) content->FillParent();
}

}  // namespace Corvane
