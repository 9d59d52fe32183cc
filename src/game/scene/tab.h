/*
 * Pairs view models with views by their position in two lists, so that one index picks both.
 */
#pragma once

#include <memory>
#include <vector>

#include "corvane/reactive/state_list.h"
#include "corvane/reactive/view.h"
#include "game/namespaces.h"

namespace VSK {

/// Several view models, of which one is shown.
class TabViewable final : public Viewable {
public:
    static void Describe(Type<TabViewable>& type);

    TabViewable(int shown, std::vector<std::shared_ptr<Viewable>> all) : index(shown), tabs(std::move(all)) {}

    // Counts from 0; a value outside the views' list leaves every tab hidden.
    State<int> index;
    StateList<std::shared_ptr<Viewable>> tabs;
};

class TabView final : public ViewOf<TabViewable> {
public:
    static void Describe(Type<TabView>& type);

    // Kept in the order of the view model's `tabs`.
    std::vector<View*> tabs;

private:
    void OnRender() override;
};

class TabItemViewable final : public Viewable {};

class TabItemView final : public ViewOf<TabItemViewable> {};

}  // namespace VSK
