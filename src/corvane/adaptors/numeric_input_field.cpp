/*
 * Turns each change of a text field into a number while the player is still typing. The first
 * change opens an edit, and the end of typing closes it and rewrites the text from the stored
 * number.
 */
#include "corvane/adaptors/numeric_input_field.h"

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"

namespace Corvane::inline UI {

void NumericInputField::Describe(Engine::Type<NumericInputField>& type) {
    type.Base<Component>();
    type.Field("inputField", &NumericInputField::inputField);
    type.Field("value", &NumericInputField::value_);
    type.Field("integer", &NumericInputField::integer);
    type.Field("onStartEdit", &NumericInputField::onStartEdit);
    type.Field("onValueChanged", &NumericInputField::onValueChanged);
    type.Field("onEndEdit", &NumericInputField::onEndEdit);
}

void NumericInputField::OnEditorValidate() {
    if (!inputField) inputField = object().GetComponentInChildren<InputFieldAdapter>(Engine::Inactive::Include);
    Require(inputField, "inputField");
}

void NumericInputField::OnHostCreate() {
    textChanged_ = inputField->onValueChanged.Subscribe([this](const std::string& text) { TextChanged(text); });
    editEnded_ = inputField->onEndEdit.Subscribe([this](const std::string&) { EndEdit(); });
}

void NumericInputField::SetValue(float value) {
    SetValueWithoutNotify(value);
    onValueChanged.Raise();
}

// Writes the text silently because TextChanged listens to the field; a write that notified would
// lead back here.
void NumericInputField::SetValueWithoutNotify(float value) {
    value_ = value;
    inputField->SetValueWithoutNotify(Engine::FormatValue(value));
}

// Text that does not parse leaves both the number and the text alone, so a half-typed entry can be
// finished.
void NumericInputField::TextChanged(const std::string& text) {
    if (!std::exchange(isEditing_, true)) onStartEdit.Raise();
    if (integer) {
        if (const auto whole = Engine::ParseInt(text)) SetValue(static_cast<float>(*whole));
    } else if (const auto number = Engine::ParseFloat(text)) {
        SetValue(*number);
        // "1." reads as 1; were it rewritten as "1", no fraction could ever be typed.
        if (text.find('.') != std::string::npos) inputField->SetValueWithoutNotify(text);
    }
}

void NumericInputField::EndEdit() {
    onEndEdit.Raise();
    inputField->SetValue(Engine::FormatValue(value_));
    // Cleared last: if the write above comes back through TextChanged, the edit still counts as
    // open and onStartEdit is not raised again.
    isEditing_ = false;
}

}  // namespace Corvane::inline UI
