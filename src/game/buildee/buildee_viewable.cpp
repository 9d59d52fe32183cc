/*
 * Ties a building to its slot for display and supplies the cursor's buttons. `_Setup` must run
 * before anything else is used, because both pointers are null until then.
 */
#include "game/buildee/buildee_viewable.h"

#include "corvane/members/scene_members.h"
#include "game/buildee/buildee.h"
#include "game/buildee/buildee_cursor.h"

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
    // Comes last, so an override can rely on the building, the slot and both selectors.
    Setup();
}

BuildeeViewable::CursorItems BuildeeViewable::_GetCursorItems() {
    CursorItems items;
    GetCursorItems(items);
    return items;
}

// The cast picks the face, level or icon; the action is the same for both.
void BuildeeViewable::GetCursorItems(CursorItems& items) {
    std::shared_ptr<Viewable> face;
    if (auto* upgradable = dynamic_cast<IUpgradable*>(buildee_)) {
        face = std::make_shared<UpgradeCursorItemViewable>(*upgradable);
    } else {
        face = std::make_shared<OpenCursorItemViewable>(*buildee_);
    }
    // Captures the building and not `this`, so the button works without this viewable but still
    // needs the building alive.
    items.push_back(std::make_shared<BuildeeCursorItemViewable>(face, [buildee = buildee_] { buildee->OpenPage(); }));
}

}  // namespace VSK
