#pragma once

#include <string>
#include <string_view>

#include "engine/scene/designer_event.h"
#include "engine/ui/input.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Label;
class RectTransform;

/// One line of text to edit. A tap gives it the focus; Return, Escape or a press elsewhere ends the edit.
class InputField final : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<InputField>& type);

    InputField() { squash = 0; }

    Label* label = nullptr;
    SceneObject* placeholder = nullptr;  ///< Shown while the text is empty.
    RectTransform* caret = nullptr;      ///< A child of the label.
    int characterLimit = 0;              ///< For typing; 0 is none.
    DesignerEvent<const std::string&> onValueChanged;
    DesignerEvent<> onStartEdit;
    DesignerEvent<const std::string&> onEndEdit;

    /// UTF-8.
    const std::string& value() const { return value_; }
    void SetValue(std::string text);
    void SetValueWithoutNotify(std::string text);

    bool isFocused() const { return focused_; }
    void BeginEdit();
    void EndEdit();
    /// Types at the caret.
    void Insert(std::string_view text);
    /// Escape also puts back the text from before the edit.
    void PressKey(Key key);

    void OnHostEnable() override;
    void OnHostDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    /// Places in the text are counted in bytes, and always lie between characters.
    std::size_t Previous(std::size_t place) const;
    std::size_t Next(std::size_t place) const;
    void Replace(std::size_t from, std::size_t to, std::string_view text);
    void MoveCaret(std::size_t place);
    Task<> Blink();

    std::string value_;
    std::string valueBeforeEdit_;
    std::size_t caretPlace_ = 0;
    double caretMovedAt_ = 0;
    bool focused_ = false;
    TaskHandle blink_;
};

}  // namespace Engine
