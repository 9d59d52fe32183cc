/*
 * Edits one float, either by dragging across a text field or by typing into it. Both ways hand the
 * new number to SetValue, which stores it, rewrites the text and then tells the listeners. The
 * stored number may lie between two steps, while the text shows it snapped.
 */
#include "corvane/adaptors/number_field.h"

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"

namespace Corvane::inline UI {

namespace {
constexpr float kVerticalShare = 0.1f;
}  // namespace

void NumberField::Describe(Engine::Type<NumberField>& type) {
    type.Base<Component>();
    type.Field("inputField", &NumberField::inputField);
    type.Field("value", &NumberField::value_);
    type.Field("step", &NumberField::step);
    type.Field("speed", &NumberField::speed);
    type.Field("format", &NumberField::format);
    type.Field("onValueChanged", &NumberField::onValueChanged);
    type.Field("onStartEdit", &NumberField::onStartEdit);
    type.Field("onEndEdit", &NumberField::onEndEdit);
}

void NumberField::OnEditorValidate() {
    if (!inputField) inputField = object().GetComponentInChildren<InputFieldAdapter>(Engine::Inactive::Include);
    Require(inputField, "inputField");
}

void NumberField::OnHostCreate() {
    typingStarted_ = inputField->onStartEdit.Subscribe([this](const std::string&) { StartTyping(); });
    typingEnded_ = inputField->onEndEdit.Subscribe([this](const std::string& text) { EndTyping(text); });
    SetValueWithoutNotify(value_);
}

void NumberField::SetValue(float value) {
    value_ = value;
    inputField->SetValue(GetTextValue());
    onValueChanged.Raise(value);
}

void NumberField::SetValueWithoutNotify(float value) {
    value_ = value;
    inputField->SetValueWithoutNotify(GetTextValue());
}

std::string NumberField::GetTextValue() const {
    return Engine::FormatValue(Snapped(value_), format);
}

// With a step of 0.5, 1.3 is 2.6 steps, rounds to 3 and gives 1.5; 1.25 is 2.5 steps, goes to the
// even 2 and gives 1. A step of 0 or less leaves the number alone.
float NumberField::Snapped(float number) const {
    return step > 0 ? step * Engine::RoundHalfEven(number / step) : number;
}

void NumberField::StartTyping() {
    // Saved before the event, so a listener that sets the value cannot change what EndTyping falls
    // back to.
    preEditValue_ = value_;
    onStartEdit.Raise();
    startedEditing_ = true;
}

void NumberField::EndTyping(const std::string& text) {
    const auto typed = Engine::ParseFloat(text);
    // Text that does not parse brings back the earlier number without raising onValueChanged.
    typed ? SetValue(*typed) : SetValueWithoutNotify(preEditValue_);
    if (std::exchange(startedEditing_, false)) onEndEdit.Raise();
}

void NumberField::OnBeginDrag(const Engine::PointerEvent& event) {
    editing_ = false;
    startValue_ = value_;
    startPosition_ = event.position;
}

void NumberField::OnDrag(const Engine::PointerEvent& event) {
    const Engine::Vec2 moved = event.position - startPosition_;
    // Measured from where the drag began, so moves smaller than half a step add up. Only the
    // offset snaps: from 0.25, an offset of 1.2 with step 0.5 gives 1.25.
    const float dragged = startValue_ + Snapped(speed * (moved.x + moved.y * kVerticalShare));
    if (dragged == value_) return;
    // The edit starts with the first change of value, so a drag that changes nothing raises
    // neither onStartEdit nor onEndEdit.
    if (!std::exchange(editing_, true)) onStartEdit.Raise();
    SetValue(dragged);
}

void NumberField::OnEndDrag(const Engine::PointerEvent& /*event*/) {
    SetValue(value_);
    if (std::exchange(editing_, false)) onEndEdit.Raise();
}

}  // namespace Corvane::inline UI
