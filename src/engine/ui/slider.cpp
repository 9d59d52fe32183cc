/*
 * Keeps a value, its share of the range and the anchors of `fill` and `handle` in step. The
 * setters, enabling and dragging all end in `SetValueWithoutNotify`, which limits the value and
 * moves the parts; `SetValue` adds the event.
 */
#include "engine/ui/slider.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>();
    type.Field("fill", &Slider::fill);
    type.Field("handle", &Slider::handle);
    type.Field("minValue", &Slider::minValue_);
    type.Field("maxValue", &Slider::maxValue_);
    type.Field("wholeNumbers", &Slider::wholeNumbers_);
    type.Field("value", &Slider::value_);
    type.Field("onValueChanged", &Slider::onValueChanged);
}

float Slider::normalizedValue() const {
    // An empty or reversed range counts as 0, which also avoids dividing by zero.
    return maxValue_ > minValue_ ? Clamp01((value_ - minValue_) / (maxValue_ - minValue_)) : 0;
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after limiting, so dragging on past an end raises nothing.
    if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // In this order, what is not a number becomes the minimum.
    value_ = std::max(minValue_, std::min(wholeNumbers_ ? RoundHalfEven(value) : value, maxValue_));
    const float share = normalizedValue();
    if (fill) {
        fill->SetAnchors({0, 0}, {share, 1});
        fill->object().SetActive(share > 0);
    }
    // Only the horizontal anchors move; the handle keeps its vertical ones.
    if (handle) handle->SetAnchors({share, handle->anchorMin().y}, {share, handle->anchorMax().y});
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    SetValueWithoutNotify(value_);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    SetValueWithoutNotify(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValueWithoutNotify(value_);
}

void Slider::OnHostEnable() {
    // The base would make the graphic take taps, which a plain bar must not.
    if (handle) Selectable::OnHostEnable();
    SetValueWithoutNotify(value_);
}

void Slider::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    if (isLive()) SetValueWithoutNotify(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    // A press sets the value at once, before any movement.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!handle || !AcceptsInput()) return;
    const RectTransform& track = *handle->object().parent()->rect();
    // On a track 200 wide that starts at -100, a pointer at -50 gives 0.25, which is 2.5 between 0
    // and 10. Shares outside 0 to 1 are limited by `SetValue`.
    const float share = (track.ToLocal(event.worldPosition()).x - track.rect().min.x) / track.size().x;
    SetValue(Lerp(minValue_, maxValue_, share));
}

}  // namespace Engine
