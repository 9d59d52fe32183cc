#include "game/scene/keep_clear.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/core/time.h"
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

/// The places to try next: just past each obstacle that `rect` overlaps, on each of its four sides.
void AddWaysPast(const Rect& rect, Vec2 shift, const std::vector<Rect>& obstacles, std::vector<Vec2>& ways) {
    const Rect moved = Moved(rect, shift);
    for (const Rect& obstacle : obstacles) {
        if (!moved.Overlaps(obstacle)) continue;
        ways.push_back(shift + Vec2(0, obstacle.max.y - moved.min.y));
        ways.push_back(shift + Vec2(0, obstacle.min.y - moved.max.y));
        ways.push_back(shift + Vec2(obstacle.max.x - moved.min.x, 0));
        ways.push_back(shift + Vec2(obstacle.min.x - moved.max.x, 0));
    }
}

/// Enough for a piece caught among a few others and the edges; each try adds up to four for each obstacle.
constexpr std::size_t kMostTries = 64;
/// How far a piece with a reach looks, in its own widths and heights, before it hides, and in how many steps each way.
constexpr float kFartherReach = 3;
constexpr int kFartherSteps = 12;

/// The places to try when nothing near is clear: beside and above, straight or slanted, out to `kFartherReach` of its
/// size, nearest first. Below it would cover what it stands for.
void AddWaysFarther(Vec2 size, std::vector<Vec2>& ways) {
    ways.clear();
    for (int step = 1; step <= kFartherSteps; ++step) {
        for (int x = -1; x <= 1; ++x) {
            for (int y = 0; y <= 1; ++y) {
                if (x != 0 || y != 0) ways.push_back(size * Vec2(x, y) * (kFartherReach * step / kFartherSteps));
            }
        }
    }
    // Ties go left before right and level before up, as they were added; a stable sort would take memory each time.
    std::ranges::sort(ways, [](Vec2 a, Vec2 b) {
        return std::tuple(glm::length(a), a.x, a.y) < std::tuple(glm::length(b), b.x, b.y);
    });
}

/// Folds the places that a search depends on into one number.
std::uint64_t Signature(const Rect& own, const Rect& room, const std::vector<Rect>& obstacles) {
    std::uint64_t hash = 14695981039346656037ULL;
    const auto fold = [&](const Rect& rect) {
        for (const float each : {rect.min.x, rect.min.y, rect.max.x, rect.max.y}) {
            hash = (hash ^ std::bit_cast<std::uint32_t>(each)) * 1099511628211ULL;
        }
    };
    fold(own);
    fold(room);
    for (const Rect& obstacle : obstacles) fold(obstacle);
    return hash;
}

}  // namespace

void ClearZone::Describe(Type<ClearZone>& type) {
    type.Base<Component>();
    type.Field("edge", &ClearZone::edge);
    type.Field("children", &ClearZone::children);
    type.Field("building", &ClearZone::building);
}

Rect ClearZone::WorldBounds() const {
    if (!object().activeInHierarchy()) return {};
    return BoundsOf(object(), children);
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
    type.Field("crowd", &KeepClear::crowd);
    type.Field("offBuildings", &KeepClear::offBuildings);
    type.Field("reach", &KeepClear::reach);
    type.Field("pointer", &KeepClear::pointer);
}

void KeepClear::OnHostEnable() {
    home_ = transform().localPosition();
    if (pointer) pointerHome_ = pointer->anchoredPosition();
}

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

std::optional<Vec2> KeepClear::ClearShift(const Rect& own, const Rect& room, float gap) const {
    Vec2 pushed = IntoRoom(own, room);
    std::vector<Rect>& obstacles = obstacles_;
    obstacles.clear();
    const ClearZone* ownGround = offBuildings ? OwnGround() : nullptr;
    for (const ClearZone* zone : ClearZone::shown()) {
        const Rect covered = Grown(zone->WorldBounds(), gap);
        if (&zone->object() == &object() || IsEmpty(covered)) continue;
        if (zone->building) {
            if (offBuildings && zone != ownGround) obstacles.push_back(covered);
            continue;
        }
        obstacles.push_back(covered);
        if (Moved(own, pushed).Overlaps(covered)) pushed += AwayFrom(Moved(own, pushed), covered, zone->edge);
    }
    if (crowd) {
        for (const Rect& other : crowded_) obstacles.push_back(Grown(other, gap));
    }

    // In a quiet frame nothing that the search depends on has moved, and it would find what it found before.
    const std::uint64_t asked = Signature(own, room, obstacles) ^ std::bit_cast<std::uint32_t>(reach);
    if (asked_ == asked) return answer_;
    asked_ = asked;
    answer_ = Search(own, room, pushed);
    return answer_;
}

std::optional<Vec2> KeepClear::Search(const Rect& own, const Rect& room, Vec2 pushed) const {
    const std::vector<Rect>& obstacles = obstacles_;
    const auto fits = [&](Vec2 shift, float within = 1) {
        const Rect moved = Moved(own, shift);
        return glm::all(glm::lessThanEqual(glm::abs(shift), own.Size() * reach * within)) &&
               IntoRoom(moved, room) == Vec2(0) &&
               std::ranges::none_of(obstacles, [&](const Rect& obstacle) { return moved.Overlaps(obstacle); });
    };
    // The zones' own push first; failing that, the nearest of the places just past what stands in the way.
    std::vector<Vec2>& ways = ways_;
    ways.assign(1, pushed);
    std::optional<Vec2> nearest;
    for (std::size_t i = 0; i < ways.size() && i < kMostTries; ++i) {
        if (fits(ways[i])) {
            if (i == 0) return ways[i];
            if (!nearest || glm::length(ways[i]) < glm::length(*nearest)) nearest = ways[i];
            continue;
        }
        AddWaysPast(own, ways[i], obstacles, ways);
    }
    if (nearest) return nearest;
    if (std::isinf(reach)) return pushed;
    // Standing a little away from its own place reads better than not being there at all.
    AddWaysFarther(own.Size(), ways);
    const auto farther = std::ranges::find_if(ways, [&](Vec2 way) { return fits(way, kFartherReach / reach); });
    if (farther != ways.end()) return *farther;
    return std::nullopt;
}

void KeepClear::OnHostLateFrame() {
    if (transform().localPosition() != home_) transform().SetLocalPosition(home_);
    if (pointer && pointer->anchoredPosition() != pointerHome_) pointer->SetAnchoredPosition(pointerHome_);
    // Its scale may be another component's to set, but for while it hides.
    if (std::exchange(hidden_, false)) transform().SetLocalScale(shownScale_);
    if (crowdedInFrame_ != Time::FrameCount()) {
        crowded_.clear();
        crowdedInFrame_ = Time::FrameCount();
    }
    const Camera* camera = Camera::Main();
    const Rect own = BoundsOf(object(), children);
    if (!camera || IsEmpty(own)) return;

    // The interface's units, measured on a camera canvas, turned into the world's at the present zoom.
    const float unit = camera->orthographicSize * 2 / Canvas::RootSize().y;
    const float gap = margin * unit;
    // What is out of sight stays there, rather than crowd the edge.
    if (!own.Overlaps(camera->WorldBounds())) return;
    const std::optional<Vec2> shift = ClearShift(own, Grown(camera->WorldBounds(), -gap), gap);
    if (!shift) {
        hidden_ = true;
        shownScale_ = transform().localScale();
        return transform().SetLocalScale(Vec2(0));
    }
    if (crowd) crowded_.push_back(Moved(own, *shift));
    if (*shift == Vec2(0)) return;
    const Vec3 place = transform().position();
    transform().SetPosition({place.x + shift->x, place.y + shift->y, place.z});
    if (pointer) PointBack(*shift);
}

}  // namespace VSK
