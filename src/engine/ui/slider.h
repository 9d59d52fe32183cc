#pragma once

#include "engine/scene/designer_event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class RectTransform;

/// A number between two ends, shown from left to right. Without a handle it is a plain bar, which takes no taps.
class Slider final : public Selectable, public IDragHandler {
public:
    static void Describe(Type<Slider>& type);

    Slider() { squash = 0; }

    /// Stretched by its anchors over the filled part of its parent. Its own width is what it has at the least, which
    /// keeps round ends whole; at the minimum it is hidden.
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;  ///< Travels the width of its parent.
    DesignerEvent<float> onValueChanged;

    float value() const { return value_; }
    /// From 0 at the minimum to 1 at the maximum.
    float normalizedValue() const;
    /// Keeps the value between the ends, and whole if it must be.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    /// These bring the value in line without raising `onValueChanged`.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool whole);

    void OnHostEnable() override;
    void OnFieldsChanged() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

private:
    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
};

}  // namespace Engine
