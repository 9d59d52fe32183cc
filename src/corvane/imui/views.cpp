/*
 * Shows the states on the actual widgets and takes the user's input back. Show writes to the
 * widgets without notifying, while their events go through Edit, which stores the value and marks
 * the view as changed. Views are reused for other calls, so Show must set everything that an
 * earlier call may have left different.
 */
#include "corvane/imui/views.h"

#include "corvane/adaptors/number_field.h"
#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace Corvane::ImUI {

namespace {

constexpr float kFloatStep = 0.1f;

void SetHeight(const Engine::SceneObject& object, float height) {
    object.rect()->SetSize({object.rect()->size().x, height});
}

}  // namespace

void LabelView::Describe(Engine::Type<LabelView>& description) {
    description.Base<View>();
    description.Field("text", &LabelView::text, Engine::Required{});
}

void ButtonView::Describe(Engine::Type<ButtonView>& description) {
    description.Base<ControlView>();
    description.Method("Press", &ButtonView::Press);
}

void ButtonView::Press() {
    if (!canEdit()) return;
    // EndEdit builds only for the view that is being edited, so the press has to be wrapped in an
    // edit of its own to be answered at once.
    StartEdit();
    Edit(&ButtonViewState::pressed, true);
    EndEdit();
}

void ButtonView::Used() {
    View::Used();
    // The answer was copied before this runs, so the panel gets true for one build and false from
    // then on.
    state().pressed = false;
}

void ToggleView::Describe(Engine::Type<ToggleView>& description) {
    description.Base<ControlView>();
    description.Field("toggle", &ToggleView::toggle, Engine::Required{});
}

void ToggleView::Show() {
    ControlView::Show();
    // A notification would reach the listener set up by Follow and pass for an edit by the user.
    toggle->SetValueWithoutNotify(state().isOn);
}

void SliderView::Describe(Engine::Type<SliderView>& description) {
    description.Base<ControlView>();
    description.Field("value", &SliderView::value, Engine::Required{});
    description.Field("slider", &SliderView::slider, Engine::Required{});
}

void SliderView::Show() {
    ControlView::Show();
    const SliderViewState& shown = state();
    // The range goes in before the value, which would otherwise be set against the limits of an
    // earlier call.
    slider->SetMinValue(shown.min);
    slider->SetMaxValue(shown.max);
    slider->SetWholeNumbers(shown.wholeNumbers);
    slider->SetValueWithoutNotify(shown.value);
    value->SetText(Engine::FormatValue(shown.value, shown.wholeNumbers ? "0" : ".00"));
}

void EditWhilePressed::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    // Looks upwards because this component sits on the widget, below the view. From here to the
    // release the other views are locked.
    if (auto* view = object().GetComponentInParent<View>()) view->StartEdit();
}

void EditWhilePressed::OnPointerUp(const Engine::PointerEvent& /*event*/) {
    if (auto* view = object().GetComponentInParent<View>()) view->EndEdit();
}

void TextView::Describe(Engine::Type<TextView>& description) {
    description.Base<ControlView>();
    description.Field("inputField", &TextView::inputField, Engine::Required{});
}

void TextView::Show() {
    ControlView::Show();
    // While the user types, the state usually holds what the field already shows, and the field is
    // then left alone.
    if (inputField->value != state().text) inputField->SetValueWithoutNotify(state().text);
}

void NumberView::Describe(Engine::Type<NumberView>& description) {
    description.Base<ControlView>();
    description.Field("numberField", &NumberView::numberField, Engine::Required{});
}

void NumberView::OnCreated() {
    // The field is a part of this view, and goes with it.
    numberField->onValueChanged.AddListener([this](float number) {
        // The kind of number is asked at each event, as a reused view can turn from an int into a
        // float.
        state().isInt ? Edit(&NumberViewState::intNumber, Engine::SaturatingCast<int>(number))
                      : Edit(&NumberViewState::floatNumber, number);
    });
    numberField->onStartEdit.AddListener([this] { StartEdit(); });
    numberField->onEndEdit.AddListener([this] { EndEdit(); });
}

void NumberView::Show() {
    ControlView::Show();
    const bool isInt = state().isInt;
    const float number = isInt ? static_cast<float>(state().intNumber) : state().floatNumber;
    // The step counts in the comparison below: a view that showed the int 2 with step 1 and now
    // shows the float 2 has the same number, but still needs the step 0.1.
    const float step = isInt ? 1 : kFloatStep;
    // Writing the same number again would wipe out what is being typed.
    if (numberField->value() == number && numberField->step == step) return;
    numberField->step = step;
    numberField->SetValueWithoutNotify(number);
}

void ImageView::Describe(Engine::Type<ImageView>& description) {
    description.Base<View>();
    description.Field("image", &ImageView::image, Engine::Required{});
    description.Field("rawImage", &ImageView::rawImage, Engine::Required{});
}

void ImageView::Show() {
    // Both are written each time, and the one that is null is switched off, so a view that turns
    // from a sprite to a texture does not show both.
    image->sprite = state().sprite;
    image->SetEnabled(image->sprite != nullptr);
    rawImage->texture = state().texture;
    rawImage->SetEnabled(rawImage->texture != nullptr);
}

void SpaceView::Show() {
    // The manager has put back the template's height while placing the view, so the height asked
    // for is set again with each state.
    SetHeight(object(), state().height);
}

void HorizontalLayoutView::Describe(Engine::Type<HorizontalLayoutView>& description) {
    description.Base<View>();
    description.Field("container", &HorizontalLayoutView::container, Engine::Required{});
}

void HorizontalLayoutView::LoadView(View& view) {
    // A reused view often stands in this row already. Its place among the others is settled by the
    // manager afterwards.
    if (view.object().parent() != container) view.object().SetParent(container, Engine::Keep::Local);
}

void HorizontalLayoutView::Show() {
    SetHeight(object(), state().height);
}

}  // namespace Corvane::ImUI
