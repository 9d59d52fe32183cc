/*
 * Activates the item that the index picks and deactivates the others.
 */
#include "effects/single_selector.h"

#include "engine/scene/stage.h"

using namespace Engine;

void SingleSelector::Describe(Type<SingleSelector>& type) {
    type.Base<Component>();
    type.Field("_randomize", &SingleSelector::_randomize);
    type.Field("index", &SingleSelector::index);
    type.Field("items", &SingleSelector::items);
}

void SingleSelector::OnEditorValidate() {
    // Clears the flag while reading it, so that setting it once gives one draw.
    if (!std::exchange(_randomize, false)) return;
    index = Chance().Range(0, static_cast<int>(items.size()));
    ShowChoice();
}

void SingleSelector::ShowChoice() const {
    const auto count = static_cast<int>(items.size());
    // With 3 items an index of 4 shows item 1. An empty list does not reach the modulo.
    for (int i = 0; i < count; ++i) items[i]->SetActive(index >= 0 && i == index % count);
}
