#include "game/buildee/buildee_viewable.h"

#include "corvane/members/scene_members.h"
#include "game/buildee/buildee.h"

namespace VSK {

void BuildeeViewable::Describe(Type<BuildeeViewable>& type) {
    type.Base<Viewable>();
    type.Field("activated", &BuildeeViewable::activated, SceneObjectCrewAttribute{});
    type.Field("notActivated", &BuildeeViewable::notActivated, SceneObjectCrewAttribute{});
}

void BuildeeViewable::_Setup(Buildee& buildee, SlotViewable& slot) {
    buildee_ = &buildee;
    slot_ = &slot;
    activated.Create([this] { return buildee_->activated(); }, buildee.activateLeftTime);
    notActivated.Create([this] { return !buildee_->activated(); }, buildee.activateLeftTime);
    Setup();
}

}  // namespace VSK
