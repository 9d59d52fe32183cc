#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace Engine {

class Label;
class ScrollView;

/// Shows one of several options; a tap opens the list of them.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<Dropdown>& type);

    Label* caption = nullptr;
    SceneObject* popup = nullptr;  ///< Active while the list is open.
    Button* outside = nullptr;     ///< Covers the screen behind the list, and closes it.
    ScrollView* list = nullptr;    ///< Below the drop-down, or above where there is no room.
    Button* item = nullptr;        ///< An inactive row with a label, copied for each option.
    float maxListHeight = 620;
    DesignerEvent<int> onValueChanged;

    const std::vector<std::string>& options() const { return options_; }
    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option; kept among the options when there are any.
    int value() const { return value_; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void Show();
    void Hide();

    void OnEditorValidate() override;
    void OnHostCreate() override;
    void OnHostEnable() override;
    void OnHostFrame() override;
    void OnHostDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void AddRow(int index);
    void PlaceList();

    std::vector<std::string> options_;
    int value_ = 0;
    std::vector<Handle<SceneObject>> rows_;
};

}  // namespace Engine
