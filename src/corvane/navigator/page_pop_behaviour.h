#pragma once

#include "corvane/navigator/page_view.h"

namespace Corvane {

/// Pops its page on Escape or Backspace, if that page is on top and is not the only one of its level.
class PagePopBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<PagePopBehaviour>& type);

    /// Defaults to the one on this object or above it.
    PageView* pageView = nullptr;

    /// Takes the key press, so that one press pops one page.
    void TryPop() const;

    /// Late, so that a widget on the page, such as an open drop-down, has the first claim on the key.
    void OnHostLateFrame() override { TryPop(); }
    void OnEditorReset() override { pageView = object().GetComponentInParent<PageView>(); }
};

}  // namespace Corvane
