/*
 * Shows a step's message in a box laid out like the config's rect, with its targets raised and
 * some of them pointed at. Opening the view matches the config's keys against the targets in the
 * scene, raises each match and fills the pointer list. The raised ones are remembered in
 * `targets`, which closing the view empties as it lowers them. Next completes the step, and that
 * moves the scenario on.
 */
#include "game/scenario/simple_step.h"

#include "corvane/langer/langer_text.h"
#include "corvane/langer/text_key.h"
#include "corvane/list/list_loader.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "game/main/game_page_view.h"

namespace VSK {

void SimpleScenarioStepConfig::Describe(Type<SimpleScenarioStepConfig>& type) {
    type.Base<ScenarioStepConfig>();
    type.Mark(NeedsRect{});
    type.Field("rect", &SimpleScenarioStepConfig::rect);
    type.Field("targets", &SimpleScenarioStepConfig::targets);
    type.Field("pointers", &SimpleScenarioStepConfig::pointers);
    type.Field("moveCamera", &SimpleScenarioStepConfig::moveCamera);
    type.Field("cameraZoom", &SimpleScenarioStepConfig::cameraZoom);
    type.Field("cameraOffset", &SimpleScenarioStepConfig::cameraOffset);
    type.Field("message", &SimpleScenarioStepConfig::message, TextKeyAttribute{});
}

std::shared_ptr<ScenarioStepViewable> SimpleScenarioStepConfig::CreateViewable() const {
    // Comes back without its `step`, which ScenarioStep::CreateViewable sets before it calls
    // Setup.
    return std::make_shared<SimpleScenarioStepViewable>();
}

void SimpleScenarioStepConfig::OnEditorValidate() {
    if (!rect) rect = object().rect();
    Require(rect, "rect");
    // The default zoom of 0 is accepted only while the camera stays put.
    if (moveCamera) RequireAtLeast(cameraZoom, 1, "cameraZoom");
}

void SimpleScenarioStepViewable::Describe(Type<SimpleScenarioStepViewable>& type) {
    type.Base<ScenarioStepViewable>();
    type.Field("message", &SimpleScenarioStepViewable::message, LangerTextCrewAttribute{});
    type.Method("Next", &SimpleScenarioStepViewable::Next, CrewMethodAttribute{});
}

void ScenarioPointerView::OnHostLateFrame() {
    View::OnHostLateFrame();
    if (isOpen()) Follow();
}

void ScenarioPointerView::Follow() const {
    const ScenarioTarget* target = viewable().target.get();
    // A target that has gone leaves its handle empty, and the pointer is hidden instead of moved.
    if (!target) return object().SetActive(false);
    // Only x and y are taken over: for a target at (3, 4, 9) and a pointer at z -1, the pointer
    // lands at (3, 4, -1).
    transform().SetPosition(Vec3(Vec2(target->point->position()), transform().position().z));
    transform().SetRotation(target->point->rotation());
}

void SimpleScenarioStepView::Describe(Type<SimpleScenarioStepView>& type) {
    type.Base<ViewOf>();
    type.Field("rect", &SimpleScenarioStepView::rect, Required{});
    type.Field("pointers", &SimpleScenarioStepView::pointers, Required{});
}

void SimpleScenarioStepView::OnViewOpen() {
    pointersViewable.clear();
    const std::vector<ScenarioTarget*> present = Scene::Current().FindComponents<ScenarioTarget>();
    for (const std::string& key : viewable().config().targets) {
        // Keys need not be unique in the scene: every target with this key is raised, and a key
        // that none has is passed over.
        for (ScenarioTarget* target : present) {
            if (target->key == key) Raise(*target);
        }
    }
    pointers->UpdateItems(pointersViewable);
}

void SimpleScenarioStepView::Raise(ScenarioTarget& target) {
    const SimpleScenarioStepConfig& config = viewable().config();
    targets.emplace_back(&target);
    // Only raised targets get this far, so a key in `pointers` that is not also in `targets` has
    // no effect.
    if (std::ranges::count(config.pointers, target.key) > 0)
        pointersViewable.push_back(std::make_shared<ScenarioPointerViewable>(target));
    target.BringToTop();
    auto* map = config.moveCamera ? Scene::Current().FindComponent<GamePageView>() : nullptr;
    // This runs for each raised target, so with several the last call is for the last one raised.
    if (map) map->MoveTo(target.transform().position() + Vec3(config.cameraOffset, 0), config.cameraZoom);
}

void SimpleScenarioStepView::OnViewClose() {
    for (const auto& target : std::exchange(targets, {})) {
        // A target may have been destroyed while the step was open.
        if (target) target->BringToBack();
    }
}

void SimpleScenarioStepView::OnRender() {
    const RectTransform& place = *viewable().config().rect;
    rect->SetAnchors(place.anchorMin(), place.anchorMax());
    rect->SetOffsets(place.offsetMin(), place.offsetMax());
    rect->SetLocalRotation(place.localRotation());
}

}  // namespace VSK
