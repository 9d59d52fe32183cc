/*
 * Wraps the engine's widgets so that other code can work with them through common adapter types.
 * Values go out to a widget through UpdateView, and the player's edits come back through a
 * subscription made in OnHostCreate. The two templates hold this shared wiring, and the concrete
 * classes add what is special to their widget. The component pointer must be set before any of it
 * runs.
 */
#pragma once

#include <span>
#include <string>

#include "corvane/ui/ui_adapter.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace Corvane::inline UI {

/// An adapter for one of the engine's widgets, which defaults to the one on the same object.
template <class Widget, class Adapter>
class WidgetAdapter : public Adapter {
public:
    static void Describe(Engine::Type<WidgetAdapter>& type) {
        type.template Base<Adapter>();
        type.Field("component", &WidgetAdapter::component, Engine::Required{});
    }

    Widget* component = nullptr;

    // Looks on the same object only, not below it, and replaces an earlier choice.
    void OnEditorReset() override { component = this->object().template GetComponent<Widget>(); }
};

/// The same, for a widget whose value the player can change.
template <class Widget, class Adapter>
class InputWidgetAdapter : public WidgetAdapter<Widget, Adapter> {
public:
    // Silent, since a notifying write would return through the subscription below as if the player
    // had made the edit.
    void UpdateView() override { this->component->SetValueWithoutNotify(this->value); }

    void OnHostCreate() override {
        // The generic parameter takes whatever type the widget's event carries, such as text or a
        // number, so one template serves them all.
        edits_ = this->component->onValueChanged.Subscribe([this](const auto& edited) { this->ValueChanged(edited); });
    }

private:
    Engine::Subscription edits_;
};

// Text moves both ways: UpdateView pushes the stored value into the label, while text() first
// overwrites that value with what the label holds.
class RichTextLabelAdapter final : public WidgetAdapter<Engine::Label, TextAdapter> {
public:
    /// What the label shows, whoever wrote it.
    const std::string& text() override { return value = component->text(); }
    Engine::Color color() const override { return component->color; }
    void SetColor(Engine::Color color) override { component->color = color; }
    void UpdateView() override { component->SetText(value); }
};

class RichTextDropdownAdapter final : public InputWidgetAdapter<Engine::Dropdown, DropdownAdapter> {
public:
    void SetOptions(std::span<const std::string> items) override {
        component->SetOptions({items.begin(), items.end()});
    }
};

/// Also reports when typing starts and ends, which the number fields wait for.
class RichTextInputFieldAdapter final : public InputWidgetAdapter<Engine::InputField, InputFieldAdapter> {
public:
    void OnHostCreate() override {
        // This override hides the base version, so without the call the player's edits would never
        // reach ValueChanged.
        InputWidgetAdapter::OnHostCreate();
        // The widget's start event carries no text, so the adapter sends the value it holds.
        starts_ = component->onStartEdit.Subscribe([this] { onStartEdit.Raise(value); });
        ends_ = component->onEndEdit.Subscribe([this](const std::string& text) { onEndEdit.Raise(text); });
    }

private:
    Engine::Subscription starts_;
    Engine::Subscription ends_;
};

class EngineToggleAdapter final : public InputWidgetAdapter<Engine::Toggle, ToggleAdapter> {};

// The limits live in the widget alone; each getter and setter goes straight to it, so there is no
// copy to keep in step.
class EngineSliderAdapter final : public InputWidgetAdapter<Engine::Slider, SliderAdapter> {
public:
    float minValue() const override { return component->minValue(); }
    float maxValue() const override { return component->maxValue(); }
    bool wholeNumbers() const override { return component->wholeNumbers(); }
    void SetMinValue(float minValue) override { component->SetMinValue(minValue); }
    void SetMaxValue(float maxValue) override { component->SetMaxValue(maxValue); }
    void SetWholeNumbers(bool wholeNumbers) override { component->SetWholeNumbers(wholeNumbers); }
};

}  // namespace Corvane::inline UI
