#include "game/scene/world_space_button.h"

#include "engine/render/render_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input.h"

namespace VSK {

namespace {
constexpr double kLongestTap = 0.3;
constexpr float kFurthestTapPixels = 50;
}  // namespace

void WorldSpaceButton::Describe(Type<WorldSpaceButton>& type) {
    type.Base<Component>();
    type.Field("onClick", &WorldSpaceButton::onClick);
}

void WorldSpaceButton::Register(std::function<void()> action) {
    // Its own event, with the one action whoever binds it gives, which holds its target by Handle.
    onClick.RemoveAllListeners();
    onClick.AddListener(std::move(action));
}

bool WorldSpaceButton::IsPointerOverRealUI() {
    std::vector<Graphic*> hits;
    RenderSystem::Current().Raycast(Input::PointerPosition(), hits);
    return std::ranges::any_of(hits, [](Graphic* hit) { return !hit->object().GetComponent<IgnoreUIBlocker>(); });
}

void WorldSpaceButton::OnHostPointerDown() {
    if (IsPointerOverRealUI()) return;
    isDown_ = true;
    downTime_ = Time::Now();
    downPosition_ = Input::PointerPosition();
}

void WorldSpaceButton::OnHostClick() {
    const bool still = glm::distance(Input::PointerPosition(), downPosition_) < kFurthestTapPixels;
    if (!std::exchange(isDown_, false) || Time::Now() - downTime_ >= kLongestTap || !still) return;
    // A dialog may have opened over it while the finger was down.
    if (IsPointerOverRealUI()) return;
    onClick.Raise();
}

}  // namespace VSK
