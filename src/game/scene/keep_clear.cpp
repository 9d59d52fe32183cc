#include "game/scene/keep_clear.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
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

/// Around the shown children of the object, or else its own rectangle.
Rect BoundsOf(const SceneObject& object, bool children) {
    const RectTransform* own = object.rect();
    if (!children) return own ? own->WorldBounds() : Rect{};
    std::optional<Rect> all;
    for (const SceneObject& child : object.children()) {
        if (!child.activeInHierarchy() || !child.rect()) continue;
        const Rect bounds = child.rect()->WorldBounds();
        all = all ? Rect{glm::min(all->min, bounds.min), glm::max(all->max, bounds.max)} : bounds;
    }
    return all.value_or(Rect{});
}

}  // namespace

void ClearZone::Describe(Type<ClearZone>& type) {
    type.Base<Component>();
    type.Field("edge", &ClearZone::edge);
    type.Field("children", &ClearZone::children);
    type.Field("building", &ClearZone::building);
}

const std::vector<ClearZone*>& ClearZone::shown() {
    return ClearPlaces::Current().zones;
}

Rect ClearZone::WorldBounds() const {
    if (!object().activeInHierarchy()) return {};
    return BoundsOf(object(), children);
}

void ClearZone::OnHostEnable() {
    std::vector<ClearZone*>& zones = ClearPlaces::Current().zones;
    if (std::ranges::find(zones, this) == zones.end()) zones.push_back(this);
}

void ClearZone::OnHostDisable() {
    std::erase(ClearPlaces::Current().zones, this);
}

ClearPlaces& ClearPlaces::Current() {
    return Scene::Current().Kept<ClearPlaces>();
}

void KeepClear::Describe(Type<KeepClear>& type) {
    type.Base<Component>();
    type.Field("children", &KeepClear::children);
    type.Field("margin", &KeepClear::margin);
    type.Field("crowd", &KeepClear::crowd);
    type.Field("offBuildings", &KeepClear::offBuildings);
    type.Field("offOwnBuilding", &KeepClear::offOwnBuilding);
    type.Field("reach", &KeepClear::reach);
    type.Field("pointer", &KeepClear::pointer);
}

void KeepClear::OnHostEnable() {
    home_ = transform().localPosition();
    if (pointer) pointerHome_ = pointer->anchoredPosition();
}

namespace {

/// How far the pointer may slide left and right along its parent's bottom edge, in the world.
std::pair<float, float> SlideRoom(const RectTransform& pointer) {
    const RectTransform* parent = pointer.object().parent() ? pointer.object().parent()->rect() : nullptr;
    if (!parent) return {0, 0};
    const Rect own = Moved(pointer.rect(), Vec2(pointer.localPosition()));
    const Rect within = parent->rect();
    const float scale = glm::length(parent->localToWorld().x);
    return {std::max(0.0f, own.min.x - within.min.x) * scale, std::max(0.0f, within.max.x - own.max.x) * scale};
}

}  // namespace

void KeepClear::PointBack(Vec2 shift) const {
    const RectTransform* parent = pointer->object().parent() ? pointer->object().parent()->rect() : nullptr;
    if (!parent) return;
    const Vec2 place{pointer->position()};
    const float way = parent->ToLocal(place - shift).x - parent->ToLocal(place).x;
    const Rect own = Moved(pointer->rect(), Vec2(pointer->localPosition()));
    const Rect within = parent->rect();
    pointer->SetAnchoredPosition(
        pointerHome_ +
        Vec2(std::clamp(way, std::min(0.0f, within.min.x - own.min.x), std::max(0.0f, within.max.x - own.max.x)), 0));
}

std::optional<Rect> KeepClear::PointerShifts(const Rect& ground) const {
    if (IsEmpty(ground)) return std::nullopt;
    const Rect end = pointer->WorldBounds();
    const Vec2 tip{end.Center().x, end.min.y};
    // Within its slide the pointer's end stays where it is; past it, the end goes along with the piece.
    const auto [left, right] = SlideRoom(*pointer);
    Rect shifts{ground.min - tip, ground.max - tip};
    shifts.min.x += tip.x < ground.min.x ? left : -right;
    shifts.max.x += tip.x > ground.max.x ? -right : left;
    if (shifts.min.x > shifts.max.x || shifts.min.y > shifts.max.y) return std::nullopt;
    return shifts;
}

const ClearZone* KeepClear::OwnGround() const {
    const ClearZone* under = nullptr;
    for (const ClearZone* zone : ClearZone::shown()) {
        if (!zone->building) continue;
        if (const SceneObject* building = zone->object().parent(); building && object().IsSelfOrDescendantOf(*building))
            return zone;
        if (!under && zone->WorldBounds().Contains(transform().position())) under = zone;
    }
    return under;
}

Vec2 KeepClear::Gather(const ClearSpot::Question& question, const ClearZone* ownGround, float gap) {
    Vec2 pushed = ClearSpot::IntoRoom(question.own, question.room);
    std::vector<Rect>& obstacles = spot_.obstacles;
    obstacles.clear();
    for (const ClearZone* zone : ClearZone::shown()) {
        const Rect covered = Grown(zone->WorldBounds(), gap);
        if (&zone->object() == &object() || IsEmpty(covered)) continue;
        if (zone->building) {
            if (offBuildings && (zone != ownGround || offOwnBuilding)) obstacles.push_back(covered);
            continue;
        }
        obstacles.push_back(covered);
        if (Moved(question.own, pushed).Overlaps(covered))
            pushed += AwayFrom(Moved(question.own, pushed), covered, zone->edge);
    }
    if (crowd) {
        for (const Rect& other : ClearPlaces::Current().crowd) obstacles.push_back(Grown(other, gap));
    }
    return pushed;
}

std::optional<Vec2> KeepClear::Place(const ClearSpot::Question& question) {
    // In a quiet frame nothing that the search depends on has moved, and it would find what it found before.
    if (asked_ == question && askedObstacles_ == spot_.obstacles) return answer_;
    const std::optional<Vec2> last = std::exchange(answer_, std::nullopt);
    asked_ = question;
    askedObstacles_ = spot_.obstacles;
    // Where it stood is kept while it is still clear, so that it does not jump under a finger that is about to tap
    // it, as a floating bubble would.
    if (spot_.Fits(question, question.first)) return answer_ = question.first;
    if (last && spot_.Fits(question, *last)) return answer_ = last;
    if (const std::optional<ClearSpot::Answer> found = spot_.Find(question)) return answer_ = found->shift;
    // A piece that may go anywhere, with no pointer to keep on its building, stays where the zones push it rather
    // than hide.
    if (std::isinf(reach) && !pointer) answer_ = question.first;
    return answer_;
}

void KeepClear::Hide() {
    shownScale_ = transform().localScale();
    transform().SetLocalScale(Vec2(0));
}

void KeepClear::OnHostLateFrame() {
    if (transform().localPosition() != home_) transform().SetLocalPosition(home_);
    if (pointer && pointer->anchoredPosition() != pointerHome_) pointer->SetAnchoredPosition(pointerHome_);
    // Its scale may be another component's to set, but for while it hides.
    const bool wasHidden = std::exchange(hidden_, false);
    if (std::exchange(away_, false) || wasHidden) transform().SetLocalScale(shownScale_);
    ClearPlaces& places = ClearPlaces::Current();
    if (places.crowdFrame != Scene::Current().frames()) {
        places.crowd.clear();
        places.crowdFrame = Scene::Current().frames();
    }
    const Camera* camera = Camera::Main();
    const Rect own = BoundsOf(object(), children);
    if (!camera || IsEmpty(own)) return;
    // While a finger presses it, it keeps still under that finger, whatever its press's squash makes of its size.
    if (const RectTransform* rect = object().rect(); rect && rect->squash() != Vec2(1) && answer_) {
        if (crowd) places.crowd.push_back(Moved(own, *answer_));
        return Shift(*answer_);
    }

    // The interface's units, measured on a camera canvas, turned into the world's at the present zoom.
    const float unit = camera->orthographicSize * 2 / Canvas::RootSize().y;
    const float gap = margin * unit;
    // What is out of sight stays there, rather than crowd the edge.
    if (!own.Overlaps(camera->WorldBounds())) return;
    ClearSpot::Question question{.own = own, .room = Grown(camera->WorldBounds(), -gap)};
    if (std::isfinite(reach)) question.shifts = {-own.Size() * reach, own.Size() * reach};
    const ClearZone* ownGround = offBuildings || pointer ? OwnGround() : nullptr;
    if (pointer && ownGround) {
        // It stays with its building: while no part of that is in sight, neither is it.
        // Its end keeps the margin inside that ground too, so that it plainly points at it.
        const std::optional<Rect> shifts =
            PointerShifts(Grown(ownGround->WorldBounds().Intersection(question.room), -gap));
        if (!shifts) {
            away_ = true;
            return Hide();
        }
        question.shifts = question.shifts.Intersection(*shifts);
    }
    question.first = glm::clamp(Gather(question, ownGround, gap), question.shifts.min, question.shifts.max);
    const std::optional<Vec2> shift = Place(question);
    if (!shift) {
        hidden_ = true;
        return Hide();
    }
    if (crowd) places.crowd.push_back(Moved(own, *shift));
    Shift(*shift);
}

void KeepClear::Shift(Vec2 shift) {
    if (shift == Vec2(0)) return;
    const Vec3 place = transform().position();
    transform().SetPosition({place.x + shift.x, place.y + shift.y, place.z});
    if (pointer) PointBack(shift);
}

}  // namespace VSK
