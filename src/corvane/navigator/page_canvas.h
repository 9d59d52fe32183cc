#pragma once

#include "corvane/navigator/navigator_view.h"

namespace Engine {
class Canvas;
}

namespace Corvane {

/// Says how far from the camera the pages below it stand: the top one at `distance`, each other a `step` further back.
class PageCanvasProvider final : public Engine::Component {
public:
    static void Describe(Engine::Type<PageCanvasProvider>& type);

    float distance = 10;
    float step = 1;
    /// Defaults to the one on this object or above it.
    NavigatorView* navigator = nullptr;

    void OnEditorValidate() override;
};

/// Keeps a page's canvas at the depth of its place in the stack. Without a provider above it, it does nothing.
class PageCanvas final : public Engine::Component {
public:
    static void Describe(Engine::Type<PageCanvas>& type);

    /// Defaults to the one on the same object.
    Engine::Canvas* canvas = nullptr;
    /// If given, it is stretched over its parent.
    Engine::RectTransform* content = nullptr;
    Engine::RectTransform* container = nullptr;

    void Fetch();

    void OnHostEnable() override { Fetch(); }
    void OnHostFirstFrame() override { Fetch(); }
    void OnHostParentChanged() override { Fetch(); }
    void OnHostChildrenChanged() override { Fetch(); }
    void OnEditorValidate() override;

private:
    void FindProvider();

    Engine::Handle<PageCanvasProvider> provider_;
    Engine::Handle<PageView> page_;
    Engine::Subscription navigatorRendered_;
};

}  // namespace Corvane
