/*
 * Turns each call of a panel into a view state, hands it to the manager under a type key, and
 * takes a control's answer from the state that comes back. The states leave here without indent or
 * disabled: the manager copies those from this builder's fields as it shows the state, so a change
 * to either field counts for the calls after it. The open sections outlive a build, while Reset
 * puts indent and disabled back.
 */
#include "corvane/imui/imui_builder.h"

#include "corvane/imui/imui_manager.h"
#include "corvane/imui/views.h"

namespace Corvane::ImUI {

namespace {

constexpr float kSpaceAfterTab = 15;

// The inner braces stand for the ViewState base, which keeps its defaults here.
ControlViewState Labelled(std::string label) {
    return {{}, std::move(label)};
}

}  // namespace

void ImUIBuilder::Title(std::string label, ViewParams params) {
    manager_->BuildView("title", LabelViewState{{}, std::move(label)}, std::move(params));
}

void ImUIBuilder::Label(std::string label, ViewParams params) {
    manager_->BuildView("label", LabelViewState{{}, std::move(label)}, std::move(params));
}

void ImUIBuilder::Image(const Engine::Sprite* sprite, ViewParams params) {
    // The unused pointer is passed as null, so a reused view drops the texture that it may have
    // shown before.
    manager_->BuildView("image", ImageViewState{{}, sprite, nullptr}, std::move(params));
}

void ImUIBuilder::Image(const Engine::Texture* texture, ViewParams params) {
    manager_->BuildView("image", ImageViewState{{}, nullptr, texture}, std::move(params));
}

void ImUIBuilder::Space(float height, ViewParams params) {
    manager_->BuildView("space", SpaceViewState{{}, height}, std::move(params));
}

bool ImUIBuilder::Button(std::string label, ViewParams params) {
    return manager_->BuildView("button", ButtonViewState{Labelled(std::move(label))}, std::move(params)).pressed;
}

bool ImUIBuilder::Toggle(std::string label, bool isOn, ViewParams params) {
    return manager_->BuildView("toggle", ToggleViewState{Labelled(std::move(label)), isOn}, std::move(params)).isOn;
}

int ImUIBuilder::Number(std::string label, int value, ViewParams params) {
    // Both overloads use the same type of view, and the last member tells it which of the two
    // numbers counts.
    const NumberViewState state{Labelled(std::move(label)), value, 0, true};
    return manager_->BuildView("number", state, std::move(params)).intNumber;
}

float ImUIBuilder::Number(std::string label, float value, ViewParams params) {
    const NumberViewState state{Labelled(std::move(label)), 0, value, false};
    return manager_->BuildView("number", state, std::move(params)).floatNumber;
}

std::string ImUIBuilder::Text(std::string label, std::string text, ViewParams params) {
    const TextViewState state{Labelled(std::move(label)), std::move(text)};
    return manager_->BuildView("text", state, std::move(params)).text;
}

// With a range up to 20000000, an untouched 16777217 travels as the float 16777216. The comparison
// makes the same conversion, finds them equal and answers the exact int. A given 12 in the range 0
// to 10 comes back as 10, differs from 12, and is cast.
int ImUIBuilder::Slider(std::string label, int value, int min, int max, ViewParams params) {
    const float slid = BuildSlider(std::move(label), static_cast<float>(value), static_cast<float>(min),
                                   static_cast<float>(max), true, std::move(params));
    // A float cannot hold every int, and one that was not touched must come back as it was.
    return std::max(min, std::min(slid == static_cast<float>(value) ? value : Engine::SaturatingCast<int>(slid), max));
}

float ImUIBuilder::Slider(std::string label, float value, float min, float max, ViewParams params) {
    return BuildSlider(std::move(label), value, min, max, false, std::move(params));
}

float ImUIBuilder::BuildSlider(std::string label, float value, float min, float max, bool wholeNumbers,
                               ViewParams params) {
    // The limits apply to the value going in; a value that the user changed comes back as the view
    // holds it. If min is above max the result is min, and a NaN becomes min too, as it fails both
    // comparisons.
    const SliderViewState state{Labelled(std::move(label)), std::max(min, std::min(value, max)), min, max,
                                wholeNumbers};
    return manager_->BuildView("slider", state, std::move(params)).value;
}

void ImUIBuilder::BeginHorizontal(float height, ViewParams params) {
    manager_->BuildLayoutView("horizontal", {{}, height}, std::move(params));
}

void ImUIBuilder::EndLayout() {
    manager_->EndLayout();
}

void ImUIBuilder::Row(Content content) {
    // The row has to be built before the indent is set to zero: it carries the outer indent
    // itself, and its content would otherwise be moved in twice. At an indent of 40 the row starts
    // at 40 and its views at 0 within it.
    BeginHorizontal();
    const float outerIndent = std::exchange(indent, 0.0f);
    content();
    indent = outerIndent;
    EndLayout();
}

void ImUIBuilder::Tab(const std::string& tabName, const std::string& title, float inset, Content content) {
    // A press closes an open section, or opens it when erase finds nothing to remove. The arrow
    // was chosen before the press was known, so it only turns in the build after this one.
    if (Button(title + (tabs_.contains(tabName) ? " <" : " >")) && tabs_.erase(tabName) == 0) tabs_.insert(tabName);
    if (!tabs_.contains(tabName)) return;
    // The header above keeps the outer indent. Insets add up, so a section inside another stands
    // at 40 + 40 = 80 with the default inset. The subtraction below relies on the content leaving
    // indent as it found it.
    indent += inset;
    content();
    Space(kSpaceAfterTab);
    indent -= inset;
}

// Runs before each build, so that what one build left in these fields does not leak into the next.
// The open sections stay.
void ImUIBuilder::Reset() {
    indent = 0;
    disabled = false;
}

}  // namespace Corvane::ImUI
