#pragma once

#include <memory>

#include "corvane/reactive/view_loader.h"

namespace Corvane {

/// Shows a nested view model in views that are part of the template.
template <std::derived_from<View> T = View>
class ViewMember final : public MemberOf<T> {
public:
    void Render(const std::shared_ptr<Viewable>& viewable) const {
        for (View* view : this->comps) view->Render(viewable);
    }
    void OpenView(const std::shared_ptr<Viewable>& viewable) const {
        for (View* view : this->comps) view->OpenView(viewable);
    }
    void CrewRender(const std::shared_ptr<Viewable>& viewable) const {
        if (viewable) Render(viewable);
    }
};

template <std::derived_from<View> T = View>
struct ViewCrewAttribute : CrewAttribute<ViewMember<T>> {};

/// Opens a nested view model in loaders, at every render.
template <std::derived_from<ViewLoader> T>
class ViewLoaderMemberOf : public MemberOf<T> {
public:
    void Open(const std::shared_ptr<Viewable>& viewable) const {
        for (ViewLoader* loader : this->comps) loader->Open(viewable);
    }
    void CrewRender(const std::shared_ptr<Viewable>& viewable) const {
        if (viewable) Open(viewable);
    }
};

using ViewLoaderMember = ViewLoaderMemberOf<ViewLoader>;

template <std::derived_from<ViewLoader> T = ViewLoader>
struct ViewLoaderCrewAttribute : CrewAttribute<ViewLoaderMemberOf<T>> {};

/// Also closes the view when there is no view model.
class SingleViewLoaderMember final : public ViewLoaderMemberOf<SingleViewLoader> {
public:
    void CrewRender(const std::shared_ptr<Viewable>& viewable) const {
        if (viewable) return Open(viewable);
        for (SingleViewLoader* loader : comps) loader->CloseView();
    }
};

using SingleViewLoaderCrewAttribute = CrewAttribute<SingleViewLoaderMember>;

}  // namespace Corvane
