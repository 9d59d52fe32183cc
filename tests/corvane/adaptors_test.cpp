/*
 * Drives the framework's input adaptors by calling their pointer and edit hooks directly and
 * reading the journal of what they raised. FieldWith spawns an input field with the adaptor on it,
 * links its events to the journal and remembers the engine's own widget, so a test can compare the
 * adaptor's value with the text on show. TakeNotes empties the journal, so each check covers what
 * happened since the last one.
 */
#include "corvane/adaptors/button_helper.h"
#include "corvane/adaptors/number_field.h"
#include "corvane/adaptors/numeric_input_field.h"
#include "corvane/adaptors/simple_toggle_adapter.h"
#include "engine/render/screen.h"
#include "engine/ui/input_field.h"
#include "tests/corvane/framework_fixture.h"

namespace {

using namespace Corvane;

class AdaptorsTest : public FrameworkTest {
protected:
    template <class T>
    T& FieldWith(const std::string& component) {
        T& field = *Spawn("{use: widgets/input_field, components: [" + component + "]}").GetComponent<T>();
        field.onStartEdit.AddListener([] { Note("start"); });
        // Takes any arguments, since the field types may pass different ones.
        field.onValueChanged.AddListener([](auto...) { Note("change"); });
        field.onEndEdit.AddListener([] { Note("end"); });
        widget = field.object().template GetComponent<Engine::InputField>();
        return field;
    }

    Engine::InputField* widget = nullptr;
};

TEST_F(AdaptorsTest, AButtonHelperTakesOnlyShortStillTaps) {
    auto& button = *Spawn("components: [Selectable, ButtonHelper]").GetComponent<ButtonHelper>();
    // Registering again replaces this listener, so "replaced" must not turn up in the notes.
    button.Register([] { Note("replaced"); });
    button.Register([] { Note("click"); });
    // The press is at x = 0, so screenWidths is how far the pointer moved before the click. The
    // calls below place the limits between 0.28 and 0.32 seconds and between 0.04 and 0.06 widths.
    const auto tap = [&](double seconds, float screenWidths) {
        button.OnPointerDown({});
        RunSeconds(seconds);
        button.OnPointerClick({.position = {screenWidths * static_cast<float>(Engine::Screen::Size().x), 0}});
        return TakeNotes();
    };
    EXPECT_EQ(tap(0.32, 0), "");
    EXPECT_EQ(tap(0, 0.06f), "");
    EXPECT_EQ(tap(0.28, 0.04f), "click");
    // A click without a press before it. A note from it would surface in the tap below, which
    // expects none.
    button.OnPointerClick({});
    button.object().GetComponent<Engine::Selectable>()->SetInteractable(false);
    EXPECT_EQ(tap(0, 0), "");
}

TEST_F(AdaptorsTest, ASimpleToggleSwapsItsObjects) {
    // The keys are quoted because YAML 1.1 reads a bare on or off as a boolean.
    auto& toggle = *Spawn(R"({components: [Selectable, SimpleToggleAdapter: {"on": Lit, "off": Dark}],
                              children: [{name: Lit}, {name: Dark}]})")
                        .GetComponent<SimpleToggleAdapter>();
    toggle.onValueChanged.AddListener([](bool on) { Note(on ? "on" : "off"); });
    for (const bool on : {false, true}) {
        EXPECT_EQ(toggle.on->activeSelf(), on);
        EXPECT_NE(toggle.off->activeSelf(), on);
        toggle.OnPointerClick({});
    }
    EXPECT_EQ(TakeNotes(), "on, off");
}

TEST_F(AdaptorsTest, ANumberFieldSnapsDragsAndTakesBackBadText) {
    auto& field = FieldWith<NumberField>("NumberField: {value: 2}");
    field.OnBeginDrag({.position = {100, 200}});
    // A drag that has not moved does not start an edit yet.
    field.OnDrag({.position = {100, 200}});
    EXPECT_EQ(TakeNotes(), "");
    // One event that moves along both axes raises two changes.
    field.OnDrag({.position = {103.26f, 196}});
    field.OnEndDrag({});
    EXPECT_EQ(TakeNotes(), "start, change, change, end");
    EXPECT_EQ(widget->value(), "4.9");

    // A half goes to the even step: 2.5 steps of 0.1 give 0.2, and 3.5 give 0.4. The last row
    // relies on the one before, as bad text brings back 0.4.
    for (const auto& [typed, shown] : {std::pair("0.25", "0.2"), {"0.35", "0.4"}, {"tea", "0.4"}}) {
        field.inputField->onStartEdit.Raise("");
        field.inputField->onEndEdit.Raise(typed);
        EXPECT_EQ(widget->value(), shown);
    }
}

TEST_F(AdaptorsTest, ANumericFieldKeepsItsValueWhileTheTextIsNoSuchNumber) {
    auto& field = FieldWith<NumericInputField>("NumericInputField");
    widget->SetValue("007");
    EXPECT_EQ(widget->value(), "7");
    // The field takes whole numbers at first, so 12.5 neither changes the value nor adds a note.
    widget->SetValue("12.5");
    EXPECT_EQ(field.value(), 7);
    EXPECT_EQ(TakeNotes(), "start, change");

    field.integer = false;
    widget->SetValue("");
    widget->BeginEdit();
    // The text must stay untouched after "1." and "1.0". If it were rewritten to "1" each time,
    // the keys would end in 15.
    for (const char* key : {"1", ".", "0", "5"}) widget->Insert(key);
    EXPECT_EQ(field.value(), 1.05f);
}

}  // namespace
