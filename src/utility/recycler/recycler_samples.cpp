/*
 * Shows the recycler at work: a builder makes a string for each index, and the row type writes it
 * into a label.
 */
#include "utility/recycler/recycler_samples.h"

#include "engine/ui/label.h"

void RecyclerListItemTest::Describe(Engine::Type<RecyclerListItemTest>& type) {
    // The base named here is RecyclerListItem, as the template between the two declares no
    // Describe of its own.
    type.Base<RecyclerListItem>();
    type.Field("text", &RecyclerListItemTest::text);
}

void RecyclerListItemTest::OnEditorValidate() {
    if (!text) text = object().GetComponentInChildren<Engine::Label>(Engine::Inactive::Include);
    Require(text, "text");
}

void RecyclerListItemTest::Setup() {
    // A row without data clears the label, which may still show the text of an earlier index.
    text->SetText(data() ? *data() : "");
}

void RecyclerViewTest::Describe(Engine::Type<RecyclerViewTest>& type) {
    type.Base<Component>();
    type.Field("list", &RecyclerViewTest::list);
}

void RecyclerViewTest::OnEditorValidate() {
    if (!list) list = object().GetComponent<RecyclerListLoader>();
    Require(list, "list");
}

void RecyclerViewTest::OnHostCreate() {
    // The result must be a std::string, since the row casts to that very type; a plain literal
    // would make it throw.
    list->itemBuilder = [](int index) { return "Item " + std::to_string(index); };
    // Rows that are already set up would otherwise keep the data of the former builder.
    list->MarkDirty();
}
