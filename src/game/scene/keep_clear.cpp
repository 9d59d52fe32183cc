#include "game/scene/keep_clear.h"

#include <algorithm>
#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace VSK {

namespace {

bool IsEmpty(const Rect& rect) {
    return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y;
}

Rect Grown(Rect rect, float by) {
    rect.min -= Vec2(by);
    rect.max += Vec2(by);
    return rect;
}

Rect Moved(Rect rect, Vec2 by) {
    rect.min += by;
    rect.max += by;
    return rect;
}

/// How far `rect` must go to lie within `room`; where it is larger, it keeps to the top and the left.
Vec2 IntoRoom(const Rect& rect, const Rect& room) {
    Vec2 shift{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (rect.max[axis] > room.max[axis]) shift[axis] = room.max[axis] - rect.max[axis];
        const bool keepsToLow = axis == 0;
        if (rect.min[axis] + shift[axis] < room.min[axis] && (keepsToLow || rect.Size()[axis] <= room.Size()[axis]))
            shift[axis] = room.min[axis] - rect.min[axis];
    }
    return shift;
}

Vec2 AwayFrom(const Rect& rect, const Rect& zone, ClearZone::Edge edge) {
    switch (edge) {
        case ClearZone::Edge::Top:
            return {0, zone.min.y - rect.max.y};
        case ClearZone::Edge::Bottom:
            return {0, zone.max.y - rect.min.y};
        case ClearZone::Edge::Left:
            return {zone.max.x - rect.min.x, 0};
        case ClearZone::Edge::Right:
            return {zone.min.x - rect.max.x, 0};
    }
    return Vec2{0};
}

}  // namespace

void ClearZone::Describe(Type<ClearZone>& type) {
    type.Base<Component>();
    type.Field("edge", &ClearZone::edge);
}

Rect ClearZone::WorldBounds() const {
    const RectTransform* rect = object().rect();
    if (!rect || !object().activeInHierarchy()) return {};
    return rect->WorldBounds();
}

void ClearZone::OnHostEnable() {
    if (std::ranges::find(shown_, this) == shown_.end()) shown_.push_back(this);
}

void ClearZone::OnHostDisable() {
    std::erase(shown_, this);
}

void KeepClear::Describe(Type<KeepClear>& type) {
    type.Base<Component>();
    type.Field("children", &KeepClear::children);
    type.Field("margin", &KeepClear::margin);
}

void KeepClear::OnHostEnable() {
    home_ = transform().localPosition();
}

Rect KeepClear::Bounds() const {
    const RectTransform* own = object().rect();
    if (!children) return own ? own->WorldBounds() : Rect{};
    std::optional<Rect> all;
    for (const SceneObject& child : object().children()) {
        if (!child.activeInHierarchy() || !child.rect()) continue;
        const Rect bounds = child.rect()->WorldBounds();
        all = all ? Rect{glm::min(all->min, bounds.min), glm::max(all->max, bounds.max)} : bounds;
    }
    return all.value_or(Rect{});
}

void KeepClear::OnHostLateFrame() {
    if (transform().localPosition() != home_) transform().SetLocalPosition(home_);
    const Camera* camera = Camera::Main();
    const Rect own = Bounds();
    if (!camera || IsEmpty(own)) return;

    // The interface's units, measured on a camera canvas, turned into the world's at the present zoom.
    const float unit = camera->orthographicSize * 2 / Canvas::kReferenceSize.y;
    const float gap = margin * unit;
    // What is out of sight stays there, rather than crowd the edge.
    if (!own.Overlaps(camera->WorldBounds())) return;
    const Rect room = Grown(camera->WorldBounds(), -gap);
    Vec2 shift = IntoRoom(own, room);
    for (const ClearZone* zone : ClearZone::shown()) {
        const Rect covered = Grown(zone->WorldBounds(), gap);
        if (IsEmpty(covered) || !Moved(own, shift).Overlaps(covered)) continue;
        shift += AwayFrom(Moved(own, shift), covered, zone->edge);
    }
    if (shift == Vec2(0)) return;
    const Vec3 place = transform().position();
    transform().SetPosition({place.x + shift.x, place.y + shift.y, place.z});
}

}  // namespace VSK
