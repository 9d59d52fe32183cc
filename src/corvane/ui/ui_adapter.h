#pragma once

#include <span>
#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Corvane::inline UI {

/// Holds one value of a widget and keeps the widget showing it, so that the framework need not know the widget.
template <class TValue>
class UIAdapter : public Engine::Component {
public:
    static void Describe(Engine::Type<UIAdapter>& type) {
        type.template Base<Component>();
        type.Field("value", &UIAdapter::value);
        type.Field("interactable", &UIAdapter::interactable_);
    }

    /// Writing it directly neither redraws nor notifies.
    TValue value{};
    Engine::Event<const TValue&> onValueChanged;
    Engine::Event<const TValue&> onStartEdit;
    Engine::Event<const TValue&> onEndEdit;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) {
        interactable_ = interactable;
        UpdateView();
    }

    void SetValue(const TValue& newValue) {
        SetValueWithoutNotify(newValue);
        onValueChanged.Raise(newValue);
    }

    void SetValueWithoutNotify(const TValue& newValue) {
        value = newValue;
        UpdateView();
    }

    /// For a concrete adapter to report what the player did.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since a listener may change the original.
    void ValueChanged(TValue newValue) {
        value = newValue;
        onValueChanged.Raise(newValue);
        UpdateView();
    }

    /// Draws `value` into the widget without raising the widget's own events.
    virtual void UpdateView() = 0;

private:
    bool interactable_ = true;
};

class ToggleAdapter : public UIAdapter<bool> {};

class InputFieldAdapter : public UIAdapter<std::string> {};

/// Its value is the selected index.
class DropdownAdapter : public UIAdapter<int> {
public:
    virtual void SetOptions(std::span<const std::string> items) = 0;
};

class TextAdapter : public UIAdapter<std::string> {
public:
    virtual const std::string& text() { return value; }
    void SetText(const std::string& text) { SetValueWithoutNotify(text); }
    virtual Engine::Color color() const = 0;
    virtual void SetColor(Engine::Color color) = 0;
};

class IBar {
public:
    virtual ~IBar() = default;
    virtual float progress() const = 0;
    virtual void SetProgress(float progress) = 0;
};

class SliderAdapter : public UIAdapter<float>, public IBar {
public:
    float progress() const override { return value; }
    void SetProgress(float progress) override { SetValueWithoutNotify(progress); }

    virtual float minValue() const = 0;
    virtual float maxValue() const = 0;
    virtual bool wholeNumbers() const = 0;
    virtual void SetMinValue(float minValue) = 0;
    virtual void SetMaxValue(float maxValue) = 0;
    virtual void SetWholeNumbers(bool wholeNumbers) = 0;
};

}  // namespace Corvane::inline UI
