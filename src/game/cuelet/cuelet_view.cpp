#include "game/cuelet/cuelet_view.h"

#include <ranges>

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "game/main/game.h"
#include "game/scenario/scenario_player.h"
#include "game/world/world.h"

namespace VSK {

void CueletManagerViewable::OnContext() {
    scenarioPlayer_ = Game::Of(context()).scenarioPlayer.get();
    SignalBroker::WithContext(context()).Listen<ResourceChangedSignal>(
        [](const auto&) { CueletManagerView::dirtyTargets = true; });
}

const Cuelet* CueletManagerViewable::shownCuelet() const {
    return manager.cuelets.empty() || scenarioPlayer_->scenario.value() ? nullptr : manager.cuelets[0].get();
}

void CueletManagerView::Describe(Type<CueletManagerView>& type) {
    type.Base<ViewOf>();
    type.Field("pointer", &CueletManagerView::pointer, Required{});
    type.Field("hand", &CueletManagerView::hand, Required{});
    type.Field("message", &CueletManagerView::message, Required{});
    type.Field("messageBox", &CueletManagerView::messageBox, Required{});
    type.Field("messageBoxParent", &CueletManagerView::messageBoxParent, Required{});
    type.Field("messageArea", &CueletManagerView::messageArea, Required{});
}

void CueletManagerView::OnViewOpen() {
    dirtyTargets = true;
    boxSize_ = messageBoxParent->sizeDelta();
    WhileOpen(viewable().manager.cuelets.onChanged.Subscribe([this] {
        const Cuelet* shown = viewable().shownCuelet();
        const auto isCurrent = [this](const auto& step) { return step.get() == currentStep; };
        if (!shown || std::ranges::none_of(shown->steps, isCurrent)) Drop();
    }));
}

void CueletManagerView::OnHostLateFrame() {
    View::OnHostLateFrame();
    const Cuelet* cuelet = isOpen() ? viewable().shownCuelet() : nullptr;
    if (!cuelet) return Drop();
    if (dirtyTargets || !currentTarget) Choose(*cuelet);
    currentTarget ? Point() : Drop();
}

void CueletManagerView::Drop() {
    currentTarget = {};
    currentStep = nullptr;
    pointer->object().SetActive(false);
}

void CueletManagerView::Choose(const Cuelet& cuelet) {
    if (std::exchange(dirtyTargets, false)) {
        targets_.clear();
        for (CueletTarget* target : Scene::Current().FindComponents<CueletTarget>()) targets_.emplace_back(target);
    }
    currentTarget = {};
    for (const auto& step : cuelet.steps | std::views::reverse) {
        const auto found = std::ranges::find_if(targets_, [&](auto& each) { return each && step->canShow(*each); });
        if (found == targets_.end()) continue;
        currentTarget = *found;
        currentStep = step.get();
        return;
    }
}

void CueletManagerView::Point() const {
    const CueletStepConfig& config = currentStep->config();
    pointer->object().SetActive(true);
    pointer->SetPosition(Vec3(Vec2(currentTarget->transform().position()), pointer->position().z));
    hand->SetRotation(currentTarget->transform().rotation());
    if (message->text() != config.message) message->SetText(config.message);
    messageBox->SetActive(!config.message.empty());
    messageBoxParent->SetSizeDelta(config.width > 0 ? Vec2(config.width, boxSize_.y) : boxSize_);
    PlaceMessage(config.offset);
}

/// Where there is no room for it, it changes sides rather than slide over the target. For a target that is out of
/// view it stays at the nearest edge, which tells the player where to look.
void CueletManagerView::PlaceMessage(Vec2 offset) const {
    const Rect area = messageArea->WorldBounds();
    const Vec2 half = messageBoxParent->size() * 0.5f;
    const Vec2 lowest = pointer->ToLocal(area.min) + half;
    const Vec2 highest = pointer->ToLocal(area.max) - half;
    if (offset.y > 0 ? offset.y > highest.y : offset.y < lowest.y) offset.y = -offset.y;
    messageBoxParent->SetAnchoredPosition(glm::min(glm::max(offset, lowest), highest));
}

}  // namespace VSK
