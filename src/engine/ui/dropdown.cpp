/*
 * Makes one row for each option when the list opens and destroys the rows when it closes, so rows_
 * being non-empty is what marks the list as open. A tap on a row closes the list and then sets the
 * value, while Escape or the outside button only closes it.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace Engine {

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Selectable>();
    type.Field("caption", &Dropdown::caption, Required{});
    type.Field("popup", &Dropdown::popup, Required{});
    type.Field("outside", &Dropdown::outside, Required{});
    type.Field("list", &Dropdown::list, Required{});
    type.Field("item", &Dropdown::item, Required{});
    type.Field("maxListHeight", &Dropdown::maxListHeight);
    type.Field("options", &Dropdown::options_);
    type.Field("value", &Dropdown::value_);
    type.Field("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::OnEditorValidate() {
    Require(item->object().GetComponentInChildren<Label>(), "item's label");
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The rows hold indices into the old options, so they must go before the options change.
    Hide();
    options_ = std::move(options);
    // Brings the value into the new range without an event: value 4 with three new options becomes
    // 2.
    SetValueWithoutNotify(value_);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    // Compared after clamping, so asking for 9 of three options while at 2 raises nothing.
    if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // Without options any index is kept, and it is clamped once SetOptions brings some.
    value_ = options_.empty() ? index : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    caption->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::Show() {
    // An open list gets no second set of rows, and past this line rows_[value_] has a row to
    // scroll to.
    if (!rows_.empty() || options_.empty()) return;
    popup->SetActive(true);
    for (int index = 0; index < std::ssize(options_); ++index) AddRow(index);
    PlaceList();
    list->ScrollTo(*rows_[value_]->rect());
}

void Dropdown::Hide() {
    // rows_ is emptied before any row is destroyed, so a nested call to Hide finds none left.
    for (const auto& row : std::exchange(rows_, {})) {
        if (row) row->Destroy();
    }
    popup->SetActive(false);
}

void Dropdown::AddRow(int index) {
    Button& row = Instantiate(*item, item->object().parent());
    row.object().name = options_[index];
    row.object().GetComponentInChildren<Label>()->SetText(options_[index]);
    row.object().SetActive(true);
    // A row is a part of this dropdown, and goes with it.
    row.onClick.AddListener([this, index] {
        Hide();
        SetValue(index);
    });
    rows_.emplace_back(row.object());
}

void Dropdown::PlaceList() {
    // The new rows change the height of the content, which is read just below, so the layout has
    // to run now.
    ForceRebuild(*list->content);
    RectTransform& frame = *list->object().rect();
    const float border = frame.size().y - list->viewport->size().y;
    // A frame of 300 around a viewport of 280 has a border of 20. Content of 500 then gives 520,
    // and content of 900 gives 920, cut to maxListHeight.
    frame.SetSize({frame.size().x, std::min(list->content->size().y + border, maxListHeight)});

    const float screenBottom = transform().ToLocal(PointerEvent{}.worldPosition()).y;
    // With the lower edge at -40 and a list 520 high, the list would reach -560. If the screen
    // ends at -500, edge is 1: the list hangs on the top edge by its own bottom (pivot 0) and
    // opens upwards.
    const float edge = object().rect()->rect().min.y - frame.size().y < screenBottom ? 1 : 0;
    frame.SetAnchors({0, edge}, {1, edge});
    frame.SetPivot({0.5f, 1 - edge});
}

void Dropdown::OnHostCreate() {
    outside->onClick.AddListener([this] { Hide(); });  // A part of this dropdown, which goes with it.
}

void Dropdown::OnHostEnable() {
    Selectable::OnHostEnable();
    SetValueWithoutNotify(value_);
}

void Dropdown::OnHostFrame() {
    // The press is taken only while the list is open, so otherwise it stays for other takers.
    if (!rows_.empty() && Input::TakeKey(Key::Escape)) Hide();
}

void Dropdown::OnHostDisable() {
    Selectable::OnHostDisable();
    if (!destroyed()) Hide();
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsInput()) Show();
}

}  // namespace Engine
