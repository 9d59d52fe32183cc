/*
 * Edits a line of UTF-8 text with a caret kept as a byte offset. BeginEdit takes the focus in the
 * InputSystem, which then hands over keys and text through PressKey and Insert; both change the
 * text through Replace. A task started with the edit blinks and places the caret until EndEdit
 * cancels it.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/ui/input_system.h"
#include "engine/ui/label.h"

namespace Engine {

namespace {

constexpr double kBlinkSeconds = 1;

bool StartsCharacter(char byte) {
    // Bytes of the form 10xxxxxx continue a character: of the two bytes of "é", 0xC3 starts it and
    // 0xA9 does not.
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Base<Selectable>();
    type.Field("label", &InputField::label, Required{});
    type.Field("placeholder", &InputField::placeholder);
    type.Field("caret", &InputField::caret, Required{});
    type.Field("characterLimit", &InputField::characterLimit);
    type.Field("value", &InputField::value_);
    type.Field("onValueChanged", &InputField::onValueChanged);
    type.Field("onStartEdit", &InputField::onStartEdit);
    type.Field("onEndEdit", &InputField::onEndEdit);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since a listener may change the original.
void InputField::SetValue(std::string text) {
    if (text == value_) return;
    SetValueWithoutNotify(text);
    onValueChanged.Raise(text);
}

void InputField::SetValueWithoutNotify(std::string text) {
    // The old place may lie past the end of the new text or inside a character, so the caret goes
    // to the end. Setting the same text again leaves it alone.
    if (text != value_) caretPlace_ = text.size();
    value_ = std::move(text);
    label->SetText(value_);
    if (placeholder) placeholder->SetActive(value_.empty());
}

void InputField::BeginEdit() {
    if (focused_ || !isLive()) return;
    InputSystem& input = InputSystem::Current();
    // The other field must end first, as its EndEdit clears the system's focus and would otherwise
    // wipe out this one's.
    if (InputField* other = input.focus()) other->EndEdit();
    input.SetFocus(this);
    focused_ = true;
    valueBeforeEdit_ = value_;
    MoveCaret(value_.size());
    blink_ = StartTask(Blink());
    onStartEdit.Raise();
}

void InputField::EndEdit() {
    // Clearing the flag first makes a nested call, say from a listener, return here, so each edit
    // ends once.
    if (!std::exchange(focused_, false)) return;
    InputSystem::Current().SetFocus(nullptr);
    blink_.Cancel();
    caret->object().SetActive(false);
    // A copy, since a listener may write the text.
    if (!destroyed()) onEndEdit.Raise(std::string(value_));
}

void InputField::Insert(std::string_view text) {
    // The limit counts characters, not bytes, and text that would pass it is refused whole: with a
    // limit of 5, typing "ef" after "abcd" adds nothing.
    const auto length = std::ranges::count_if(value_, StartsCharacter) + std::ranges::count_if(text, StartsCharacter);
    if (characterLimit <= 0 || length <= characterLimit) Replace(caretPlace_, caretPlace_, text);
}

void InputField::PressKey(Key key) {
    switch (key) {
        case Key::Backspace:
            // At the start of the text the range is empty and Replace does nothing; the same holds
            // for Delete at the end.
            return Replace(Previous(caretPlace_), caretPlace_, {});
        case Key::Delete:
            return Replace(caretPlace_, Next(caretPlace_), {});
        case Key::Left:
            return MoveCaret(Previous(caretPlace_));
        case Key::Right:
            return MoveCaret(Next(caretPlace_));
        case Key::Home:
        case Key::Up:
            return MoveCaret(0);
        case Key::End:
        case Key::Down:
            return MoveCaret(value_.size());
        case Key::Escape:
            // Goes through SetValue so that listeners hear of the change, and comes before EndEdit
            // so that onEndEdit reports the restored text.
            SetValue(valueBeforeEdit_);
            return EndEdit();
        case Key::Return:
        case Key::Tab:
            return EndEdit();
    }
}

void InputField::OnHostEnable() {
    Selectable::OnHostEnable();
    SetValueWithoutNotify(value_);
    caret->object().SetActive(false);
}

void InputField::OnHostDisable() {
    Selectable::OnHostDisable();
    EndEdit();
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    if (!focused_) return BeginEdit();

    const float x = label->transform().ToLocal(event.worldPosition()).x;
    std::size_t place = 0;
    // A character is passed once the tap lies beyond its middle. With carets at 0, 10 and 20, a
    // tap at 13 passes the middle at 5 but not the one at 15, and lands at 10.
    while (place < value_.size() && (label->CaretPosition(place).x + label->CaretPosition(Next(place)).x) / 2 < x) {
        place = Next(place);
    }
    MoveCaret(place);
}

std::size_t InputField::Previous(std::size_t place) const {
    while (place > 0) {
        if (StartsCharacter(value_[--place])) break;
    }
    return place;
}

std::size_t InputField::Next(std::size_t place) const {
    while (place < value_.size()) {
        // The last step may read the element at size(), which std::string defines as a null
        // character; it counts as a start and ends the loop.
        if (StartsCharacter(value_[++place])) break;
    }
    return place;
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view text) {
    if (from == to && text.empty()) return;
    // Edits a copy, which stays as it is for the event even if a listener sets another text.
    const std::string edited = std::string(value_).replace(from, to - from, text);
    SetValueWithoutNotify(edited);
    // Has to follow the line above, which moves the caret to the end. Inserting "X" at 2 in "abcd"
    // leaves it at 3.
    MoveCaret(from + text.size());
    onValueChanged.Raise(edited);
}

void InputField::MoveCaret(std::size_t place) {
    caretPlace_ = place;
    // Restarts the blink, so the caret is visible right after each move.
    caretMovedAt_ = Time::UnscaledNow();
}

Task<> InputField::Blink() {
    while (true) {
        // On for the first half of each period since the last move, in unscaled time.
        caret->object().SetActive(std::fmod(Time::UnscaledNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2);
        caret->SetLocalPosition({label->CaretPosition(caretPlace_).x, caret->localPosition().y, 0});
        co_await NextFrame();
    }
}

}  // namespace Engine
