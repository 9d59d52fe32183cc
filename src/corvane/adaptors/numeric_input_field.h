#pragma once

#include <string>

#include "corvane/ui/ui_adapter.h"
#include "engine/scene/designer_event.h"

namespace Corvane::inline UI {

/// A number that is typed into a text field. Text that is no such number leaves the value as it was.
class NumericInputField final : public Engine::Component {
public:
    static void Describe(Engine::Type<NumericInputField>& type);

    /// Defaults to the adapter on this object or below it.
    InputFieldAdapter* inputField = nullptr;
    bool integer = true;
    Engine::DesignerEvent<> onStartEdit;
    Engine::DesignerEvent<> onValueChanged;
    Engine::DesignerEvent<> onEndEdit;

    float value() const { return value_; }
    float GetValue() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnHostCreate() override;
    void OnEditorValidate() override;

private:
    void TextChanged(const std::string& text);
    void EndEdit();

    float value_ = 0;
    bool isEditing_ = false;
    Engine::Subscription textChanged_;
    Engine::Subscription editEnded_;
};

}  // namespace Corvane::inline UI
