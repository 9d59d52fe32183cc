#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

/// A grip that resizes a panel: dragging left or down makes it larger, letting go snaps it to a grid size, and a click
/// switches between the first two.
class ResizeableTab final : public Engine::Component,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler,
                            public Engine::IDragHandler {
public:
    enum class Mode { Horizontal, Vertical };

    static void Describe(Engine::Type<ResizeableTab>& type);

    Engine::Canvas* canvas = nullptr;
    Engine::RectTransform* rect = nullptr;
    Mode mode = Mode::Horizontal;
    float smooth = 10;  ///< Easing rate, per second.
    float speed = 100;  ///< Size per pixel, before dividing by the canvas's pixels per unit.
    float minValue = 0;
    float maxValue = 1000;
    std::vector<float> grids{40, 400};  ///< Ascending.
    float clickTime = 0.3f;
    float clickRadius = 20;

    /// The size the panel is heading for.
    float value() const { return value_; }
    void SetValue(float value) { value_ = std::max(minValue, std::min(value, maxValue)); }
    bool isDragging() const { return isDragging_; }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnHostLateFrame() override;
    void OnHostDisable() override { isDragging_ = false; }
    void OnEditorValidate() override;

private:
    int Axis() const { return static_cast<int>(mode); }
    float Travel(Engine::Vec2 position) const;
    void Snap();
    void Approach(float share);

    float value_ = 0;
    bool isDragging_ = false;
    float startValue_ = 0;
    double onDown_ = 0;
    Engine::Vec2 startPos_{0};
};
