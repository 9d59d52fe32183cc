/*
 * Remembers where and when the latest press began, and compares that with the release to tell a
 * tap from a hold or a drag.
 */
#include "utility/input/real_click.h"

#include "engine/core/time.h"

namespace {
constexpr double kLongestTapSeconds = 0.3;
constexpr float kFurthestTapPixels = 30;
}  // namespace

void RealClick::Describe(Engine::Type<RealClick>& type) {
    type.Base<Component>();
    type.Field("onClick", &RealClick::onClick);
}

void RealClick::OnPointerDown(const Engine::PointerEvent& event) {
    downPointerId_ = event.pointerId;
    downTime_ = Engine::Time::Now();
    downPosition_ = event.position;
}

void RealClick::OnPointerUp(const Engine::PointerEvent& event) {
    // A finger pressed before the latest one no longer matches and cannot click.
    if (event.cancelled || event.pointerId != downPointerId_) return;
    const bool brief = downTime_ + kLongestTapSeconds > Engine::Time::Now();
    // Only the end points are compared, not the path between them.
    if (brief && glm::distance(event.position, downPosition_) < kFurthestTapPixels) onClick.Raise();
}
