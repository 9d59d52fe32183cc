#pragma once

#include "corvane/navigator/page.h"
#include "corvane/reactive/view.h"

namespace Corvane {

class NavigatorView;

/// The view of a page. It stays on screen, showing its page, while its closing transition runs.
class PageView : public View {
public:
    /// The navigator view that opened it.
    NavigatorView* manager = nullptr;

    /// Null while it shows nothing.
    Page* page() const { return dynamic_cast<Page*>(openViewable().get()); }
    void Setup(NavigatorView& navigatorView) { manager = &navigatorView; }
};

template <class T>
using PageViewOf = ViewOf<T, PageView>;

class EmptyPageView final : public PageViewOf<EmptyPage> {};

}  // namespace Corvane
