#pragma once

#include <memory>
#include <ranges>
#include <span>
#include <vector>

#include "corvane/reactive/view_loader.h"

namespace Corvane {

class ListLoader;

/// A sequence of view models of any class.
template <class R>
concept ViewableRange =
    std::ranges::range<const R> && std::convertible_to<std::ranges::range_value_t<const R>, std::shared_ptr<Viewable>>;

/// One entry of a ListLoader. It has no view when the loader found none.
class ListLoaderItem {
public:
    explicit ListLoaderItem(ListLoader& owner) : listLoader_(&owner) {}

    const std::shared_ptr<Viewable>& viewable() const { return viewable_; }
    View* view() const { return view_.get(); }
    ListLoader& listLoader() const { return *listLoader_; }

    /// Opens and renders a view for the view model, unless the entry shows it already.
    void Setup(const std::shared_ptr<Viewable>& viewable);
    void Close();

private:
    std::shared_ptr<Viewable> viewable_;
    Engine::Handle<View> view_;
    ListLoader* listLoader_;
};

/// Shows one view per view model, in order, and keeps the views of those that stay from one update to the next.
class ListLoader final : public Engine::Component {
public:
    static void Describe(Engine::Type<ListLoader>& type);

    /// Defaults to the content of a scroll view on the same object, or else to this object.
    Engine::Transform* container = nullptr;
    /// Defaults to the loader on the same object.
    ViewLoader* viewLoader = nullptr;

    std::span<const ListLoaderItem> items() const { return items_; }
    /// The view that shows this view model, or null.
    View* ViewFor(const Viewable& viewable) const;

    void UpdateItems(const ViewableRange auto& sequence) {
        const auto shown = [](const ListLoaderItem& item, const auto& viewable) { return item.viewable() == viewable; };
        if (!std::ranges::equal(items_, sequence, shown))
            Rebuild({CurrentValue(sequence).begin(), CurrentValue(sequence).end()});
    }

    template <ViewableRange R>
    void UpdateItems(const StateSelector<R>& selector) {
        UpdateItems(selector.value());
    }

    void Clear() { Rebuild({}); }

    /// By key when both have one, and by identity otherwise.
    static bool IsEqual(const Viewable* a, const Viewable* b);

    void OnEditorValidate() override;

private:
    void Rebuild(const std::vector<std::shared_ptr<Viewable>>& sequence);

    std::vector<ListLoaderItem> items_;
};

class ListLoaderMember final : public MemberOf<ListLoader> {
public:
    void UpdateItems(const auto& sequence) const {
        for (ListLoader* list : comps) list->UpdateItems(sequence);
    }
    void Clear() const {
        for (ListLoader* list : comps) list->Clear();
    }
    void CrewRender(const ViewableRange auto& sequence) const { UpdateItems(sequence); }
};

using ListLoaderCrewAttribute = CrewAttribute<ListLoaderMember>;

}  // namespace Corvane
