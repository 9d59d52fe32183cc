/*
 * Hands the layout and widget classes to Register in two batches. A new widget needs its include
 * and a place in one of these lists to be registered here.
 */
#include "engine/ui/widget_types.h"

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace Engine {

void RegisterWidgetTypes() {
    Register<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, ContentSizeFitter>();
    Register<Selectable, Button, Toggle, Slider, Dropdown, InputField, ScrollView>();
}

}  // namespace Engine
