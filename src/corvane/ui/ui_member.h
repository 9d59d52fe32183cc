#pragma once

#include <cmath>
#include <concepts>
#include <string>
#include <vector>

#include "corvane/binding/crew.h"
#include "corvane/ui/ui_adapter.h"
#include "engine/core/format.h"

namespace Corvane::inline UI {

/// Binds a value to the adapters of one name, both ways: renders reach the widgets silently, and the player's edits
/// go into the view model's state.
template <class TValue, class TAdapter = UIAdapter<TValue>>
class UIMember : public MemberOf<TAdapter> {
public:
    /// The last value this member wrote.
    const TValue& value() const { return value_; }

    void SetValue(const TValue& value) {
        value_ = value;
        for (TAdapter* adapter : this->comps) adapter->SetValue(value);
    }

    void SetValueWithoutNotify(const TValue& value) {
        value_ = value;
        for (TAdapter* adapter : this->comps) adapter->SetValueWithoutNotify(value);
    }

    void CrewRender(const std::same_as<TValue> auto& value) { SetValueWithoutNotify(value); }

    void CrewOpen(State<TValue>& state) {
        WriteEditsWith([&state](const TValue& value) { state.SetValue(value); });
    }
    void CrewClose() { setters_.clear(); }

protected:
    void WriteEditsWith(const std::function<void(const TValue&)>& setter) {
        for (TAdapter* adapter : this->comps) setters_.push_back(adapter->onValueChanged.Subscribe(setter));
    }

private:
    TValue value_{};
    std::vector<Engine::Subscription> setters_;
};

/// A member over text, which shows numbers and flags in their general form.
template <class TAdapter>
class StringMember : public UIMember<std::string, TAdapter> {
public:
    const std::string& text() const { return this->value(); }
    void SetText(const std::string& text) { this->SetValueWithoutNotify(text); }

    void CrewRender(const std::string& text) { SetText(text); }
    template <class Number>
        requires std::is_arithmetic_v<Number>
    void CrewRender(Number number) {
        SetText(Engine::FormatValue(number));
    }
};

template <class T>
concept FloatOrInt = std::same_as<T, float> || std::same_as<T, int>;

using TextMember = StringMember<TextAdapter>;
using InputFieldMember = StringMember<InputFieldAdapter>;
using DropdownMember = UIMember<int, DropdownAdapter>;
using ToggleMember = UIMember<bool, ToggleAdapter>;

class SliderMember final : public UIMember<float, SliderAdapter> {
public:
    void CrewRender(FloatOrInt auto value) { SetValueWithoutNotify(static_cast<float>(value)); }

    using UIMember::CrewOpen;
    void CrewOpen(State<int>& state) {
        WriteEditsWith([&state](float value) { state.SetValue(Engine::SaturatingCast<int>(std::round(value))); });
    }
};

class BarMember final : public MemberOf<IBar> {
public:
    float progress() const { return first() ? first()->progress() : 0; }
    void SetProgress(float progress) const {
        for (IBar* bar : comps) bar->SetProgress(progress);
    }
    void CrewRender(FloatOrInt auto value) const { SetProgress(static_cast<float>(value)); }
};

using TextCrewAttribute = CrewAttribute<TextMember>;
using InputFieldCrewAttribute = CrewAttribute<InputFieldMember>;
using DropdownCrewAttribute = CrewAttribute<DropdownMember>;
using ToggleCrewAttribute = CrewAttribute<ToggleMember>;
using SliderCrewAttribute = CrewAttribute<SliderMember>;
using BarCrewAttribute = CrewAttribute<BarMember>;

}  // namespace Corvane::inline UI
