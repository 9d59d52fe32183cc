#include "corvane/types.h"

#include "corvane/adaptors/button_helper.h"
#include "corvane/adaptors/number_field.h"
#include "corvane/adaptors/numeric_input_field.h"
#include "corvane/adaptors/simple_toggle_adapter.h"
#include "corvane/adaptors/widget_adapters.h"
#include "corvane/imui/imui_manager.h"
#include "corvane/imui/views.h"
#include "corvane/langer/langer_text.h"
#include "corvane/list/item_stage.h"
#include "corvane/list/list_loader.h"
#include "corvane/navigator/navigator_view.h"
#include "corvane/navigator/page_canvas.h"
#include "corvane/navigator/page_pop_behaviour.h"
#include "corvane/pooling/object_pool.h"
#include "corvane/scope/config.h"

namespace Corvane {

void RegisterTypes() {
    using Engine::Register;
    Register<ConfigContainer, MemberBinder, MemberBinderContext, ListLoader, ItemStage>();
    Register<TemplateContainer, InstantiateViewLoader, PoolViewLoader, StaticViewLoader, SingleViewLoader,
             ParentViewLoader, GroupViewLoader>();
    Register<NavigatorView, EmptyPageView, PageCanvasProvider, PageCanvas, PagePopBehaviour>();
    Register<EmptyPageTransition, DelayPageTransition, AnimationPageTransition>();
    Register<RichTextLabelAdapter, RichTextDropdownAdapter, RichTextInputFieldAdapter, EngineSliderAdapter,
             EngineToggleAdapter, SimpleToggleAdapter>();
    Register<ButtonHelper, NumberField, NumericInputField>();
    Register<ObjectPool, PoolObject>();
    Register<ImUI::ImUIManager, ImUI::TitleView, ImUI::LabelView, ImUI::ButtonView, ImUI::ToggleView, ImUI::SliderView,
             ImUI::TextView, ImUI::NumberView, ImUI::ImageView, ImUI::SpaceView, ImUI::HorizontalLayoutView,
             ImUI::EditWhilePressed>();
    Register<LangerLanguage, LangerSource, LangerManager, LangerText, LangerTextAdapter>();
}

}  // namespace Corvane
