/*
 * Pairs each kind of state with the view that shows it. The manager casts a view to ViewOf of the
 * state it was handed, so the template under a type key must hold exactly the state that the
 * builder sends with that key; a mismatch throws. Controls add a label and a selectable, and most
 * of them connect their widget through Follow when they are created.
 */
#pragma once

#include <string>

#include "corvane/imui/view.h"
#include "corvane/ui/ui_adapter.h"
#include "engine/ui/pointer_events.h"

namespace Engine {
class Image;
class RawImage;
class Sprite;
class Texture;
}  // namespace Engine

namespace Corvane::inline UI {
// Declared inside the inline namespace because a declaration directly in Corvane would introduce a
// different class.
class NumberField;
}

namespace Corvane::ImUI {

struct LabelViewState : ViewState {
    std::string text;
};

class LabelView : public ViewOf<LabelViewState> {
public:
    static void Describe(Engine::Type<LabelView>& description);

    TextAdapter* text = nullptr;

private:
    void Show() override { text->SetText(state().text); }
};

// Adds nothing, and so takes the same state as a label. What sets it apart is the template it sits
// on.
class TitleView final : public LabelView {};

// The common part of all controls, which the builder fills through Labelled.
struct ControlViewState : ViewState {
    std::string label;
};

/// A view with a label and a widget that the user can change.
template <std::derived_from<ControlViewState> T>
class ControlView : public ViewOf<T> {
public:
    static void Describe(Engine::Type<ControlView>& description) {
        // The type of description depends on T, so without the word template the bracket would be
        // read as a comparison.
        description.template Base<View>();
        description.Field("label", &ControlView::label, Engine::Required{});
    }

    TextAdapter* label = nullptr;

    void OnEditorValidate() override {
        View::OnEditorValidate();
        // View leaves its selectable optional, but a control needs one: it is what LoadState
        // switches off while the control is locked.
        View::Require(this->selectable, "selectable");
    }

protected:
    // The controls that override this call it first and then show their own widget.
    void Show() override { label->SetText(this->state().label); }

    /// Follows the edits of a widget, which is a part of this view and so never outlives it.
    template <class V>
    void Follow(UIAdapter<V>& widget, V T::* field) {
        // The member pointer says where the value is stored. If the view cannot be edited, Edit
        // shows the state again instead, which takes the widget back to its earlier value.
        widget.onValueChanged.AddListener([this, field](const V& value) { this->Edit(field, value); });
        widget.onStartEdit.AddListener([this](const V&) { this->StartEdit(); });
        widget.onEndEdit.AddListener([this](const V&) { this->EndEdit(); });
    }
};

// The builder hands in false each time, and true comes only from Press.
struct ButtonViewState : ControlViewState {
    bool pressed = false;
};

class ButtonView final : public ControlView<ButtonViewState> {
public:
    static void Describe(Engine::Type<ButtonView>& description);

    /// The panel sees the press before this returns.
    void Press();
    void Used() override;
};

// The value goes both ways: from the panel to the widget, and back after a change.
struct ToggleViewState : ControlViewState {
    bool isOn = false;
};

class ToggleView final : public ControlView<ToggleViewState> {
public:
    static void Describe(Engine::Type<ToggleView>& description);

    ToggleAdapter* toggle = nullptr;

private:
    void OnCreated() override { Follow(*toggle, &ToggleViewState::isOn); }
    void Show() override;
};

// Serves int and float sliders alike. An int travels as a float with wholeNumbers set, and the
// builder turns it back.
struct SliderViewState : ControlViewState {
    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
};

class SliderView final : public ControlView<SliderViewState> {
public:
    static void Describe(Engine::Type<SliderView>& description);

    // Displays the number beside the slider. The float of the same name belongs to the state, and
    // that is the one the slider's edits go to.
    TextAdapter* value = nullptr;
    SliderAdapter* slider = nullptr;

private:
    void OnCreated() override { Follow(*slider, &SliderViewState::value); }
    void Show() override;
};

/// On a widget of a view: the view is being edited from the press to the release.
class EditWhilePressed final : public Engine::Component,
                               public Engine::IPointerDownHandler,
                               public Engine::IPointerUpHandler {
public:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
};

// The text is the content of the field, separate from the label inherited from the base.
struct TextViewState : ControlViewState {
    std::string text;
};

class TextView final : public ControlView<TextViewState> {
public:
    static void Describe(Engine::Type<TextView>& description);

    InputFieldAdapter* inputField = nullptr;

private:
    void OnCreated() override { Follow(*inputField, &TextViewState::text); }
    void Show() override;
};

// Only the member that isInt points to is shown and edited; the builder passes 0 for the other.
struct NumberViewState : ControlViewState {
    int intNumber = 0;
    float floatNumber = 0;
    bool isInt = false;
};

// Does without Follow, which ties a widget to one member, because each event here has to choose
// between the two.
class NumberView final : public ControlView<NumberViewState> {
public:
    static void Describe(Engine::Type<NumberView>& description);

    NumberField* numberField = nullptr;

private:
    void OnCreated() override;
    void Show() override;
};

// Does not own what it points to. The view keeps both pointers after the call and reads them again
// whenever its state is loaded, for instance when an edit starts.
struct ImageViewState : ViewState {
    const Engine::Sprite* sprite = nullptr;
    const Engine::Texture* texture = nullptr;
};

class ImageView final : public ViewOf<ImageViewState> {
public:
    static void Describe(Engine::Type<ImageView>& description);

    Engine::Image* image = nullptr;
    Engine::RawImage* rawImage = nullptr;

private:
    void Show() override;
};

// The height is applied to the view's own rect, and its width stays as it is.
struct SpaceViewState : ViewState {
    float height = 0;
};

class SpaceView final : public ViewOf<SpaceViewState> {
private:
    void Show() override;
};

class HorizontalLayoutView final : public LayoutView {
public:
    static void Describe(Engine::Type<HorizontalLayoutView>& description);

    // Takes the views built while the row is open. It belongs to the row and is not the manager's
    // container of the same name.
    Engine::SceneObject* container = nullptr;

    void LoadView(View& view) override;

private:
    void Show() override;
};

}  // namespace Corvane::ImUI
