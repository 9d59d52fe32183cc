#pragma once

#include <string>

#include "utility/recycler/recycler_list.h"

namespace Engine {
class Label;
}

/// A sample row, which writes its text into a label.
class RecyclerListItemTest final : public RecyclerListItemOf<std::string> {
public:
    static void Describe(Engine::Type<RecyclerListItemTest>& type);

    /// Defaults to the label on this object or below it.
    Engine::Label* text = nullptr;

    void OnEditorValidate() override;

private:
    void Setup() override;
};

/// Fills a list with the texts "Item 0", "Item 1" and so on.
class RecyclerViewTest final : public Engine::Component {
public:
    static void Describe(Engine::Type<RecyclerViewTest>& type);

    /// Defaults to the one on the same object.
    RecyclerListLoader* list = nullptr;

    void OnHostCreate() override;
    void OnEditorValidate() override;
};
