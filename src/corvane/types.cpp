#include "corvane/types.h"

#include "corvane/langer/langer_text.h"
#include "corvane/list/list_loader.h"
#include "corvane/navigator/navigator_view.h"
#include "corvane/scope/config.h"

namespace Corvane {

void RegisterTypes() {
    using Engine::Register;
    Register<ConfigContainer, MemberBinder, MemberBinderContext, ListLoader>();
    Register<TemplateContainer, InstantiateViewLoader, PoolViewLoader, StaticViewLoader, SingleViewLoader,
             ParentViewLoader, GroupViewLoader>();
    Register<NavigatorView, EmptyPageView, EmptyPageTransition>();
    Register<LangerLanguage, LangerSource, LangerManager, LangerText, LangerTextAdapter>();
}

}  // namespace Corvane
