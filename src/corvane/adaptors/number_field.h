#pragma once

#include <string>

#include "corvane/ui/ui_adapter.h"
#include "engine/scene/designer_event.h"
#include "engine/ui/pointer_events.h"

namespace Corvane::inline UI {

/// A number that is edited by dragging across a text field.
class NumberField final : public Engine::Component,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
public:
    static void Describe(Engine::Type<NumberField>& type);

    /// Defaults to the adapter on this object or below it.
    InputFieldAdapter* inputField = nullptr;
    float step = 0.1f;  ///< Drags and the shown text snap to it, unless it is 0.
    float speed = 1;    ///< Per pixel across; a pixel up counts a tenth.
    std::string format = "0.0";
    Engine::DesignerEvent<float> onValueChanged;
    Engine::DesignerEvent<> onStartEdit;
    Engine::DesignerEvent<> onEndEdit;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    std::string GetTextValue() const;

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    void OnHostCreate() override;
    void OnEditorValidate() override;

private:
    float Snapped(float number) const;
    void StartTyping();
    void EndTyping(const std::string& text);

    float value_ = 0;
    Engine::Vec2 startPosition_{0};
    float startValue_ = 0;
    float preEditValue_ = 0;
    bool editing_ = false;
    bool startedEditing_ = false;
    Engine::Subscription typingStarted_;
    Engine::Subscription typingEnded_;
};

}  // namespace Corvane::inline UI
