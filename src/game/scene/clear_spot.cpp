#include "game/scene/clear_spot.h"

#include <algorithm>
#include <tuple>

namespace VSK {

namespace {

/// Enough for a piece caught among a few dozen others and the edges; each try adds up to four for each obstacle.
constexpr std::size_t kMostTries = 160;
constexpr std::size_t kMostWays = 1024;
/// What a shift may stray past its bounds, for the rounding of the world's units.
constexpr float kSlack = 1e-4f;

Rect Moved(Rect rect, Vec2 by) {
    rect.min += by;
    rect.max += by;
    return rect;
}

bool IsAllowed(const ClearSpot::Question& question, Vec2 shift) {
    const bool withinShifts = glm::all(glm::greaterThanEqual(shift, question.shifts.min - kSlack)) &&
                              glm::all(glm::lessThanEqual(shift, question.shifts.max + kSlack));
    return withinShifts && glm::all(glm::lessThan(
                               glm::abs(ClearSpot::IntoRoom(Moved(question.own, shift), question.room)), Vec2(kSlack)));
}

}  // namespace

Vec2 ClearSpot::IntoRoom(const Rect& rect, const Rect& room) {
    Vec2 shift{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (rect.max[axis] > room.max[axis]) shift[axis] = room.max[axis] - rect.max[axis];
        const bool keepsToLow = axis == 0;
        if (rect.min[axis] + shift[axis] < room.min[axis] && (keepsToLow || rect.Size()[axis] <= room.Size()[axis]))
            shift[axis] = room.min[axis] - rect.min[axis];
    }
    return shift;
}

bool ClearSpot::Fits(const Question& question, Vec2 shift) const {
    if (!IsAllowed(question, shift)) return false;
    const std::optional<Answer> covered = Covered(question, shift);
    return covered && covered->covered == 0;
}

std::optional<ClearSpot::Answer> ClearSpot::Covered(const Question& question, Vec2 shift) const {
    const Rect moved = Moved(question.own, shift);
    Answer answer{.shift = shift};
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        if (!moved.Overlaps(obstacles[i])) continue;
        if (i < question.fixed) return std::nullopt;
        ++answer.covered;
        if (i < question.fixed + question.firm) ++answer.firmCovered;
    }
    return answer;
}

std::optional<ClearSpot::Answer> ClearSpot::Find(const Question& question) {
    ways_.clear();
    const auto consider = [this](Vec2 shift) {
        if (ways_.size() < kMostWays) ways_.push_back(shift);
    };
    consider(question.first);
    std::optional<Answer> nearest;
    std::optional<Answer> fewest;
    const auto distance = [&](const Answer& answer) { return glm::length(answer.shift - question.first); };
    std::size_t tries = 0;
    for (std::size_t i = 0; i < ways_.size() && tries < kMostTries; ++i) {
        const Vec2 shift = ways_[i];
        // Two obstacles side by side often lead to the same way; it is tried once.
        if (std::find(ways_.begin(), ways_.begin() + static_cast<std::ptrdiff_t>(i), shift) !=
            ways_.begin() + static_cast<std::ptrdiff_t>(i))
            continue;
        ++tries;
        if (!IsAllowed(question, shift)) {
            // Brought back within the room and its bounds, it may be clear there.
            consider(glm::clamp(shift + IntoRoom(Moved(question.own, shift), question.room), question.shifts.min,
                                question.shifts.max));
        } else if (const std::optional<Answer> answer = Covered(question, shift)) {
            if (answer->covered == 0) {
                if (i == 0) return answer;
                if (!nearest || distance(*answer) < distance(*nearest)) nearest = answer;
                continue;
            }
            const auto rank = [&](const Answer& each) {
                return std::tuple(each.firmCovered, each.covered, distance(each));
            };
            if (!fewest || rank(*answer) < rank(*fewest)) fewest = answer;
        }
        // Just past each obstacle that it overlaps, on each of its four sides.
        const Rect moved = Moved(question.own, shift);
        for (const Rect& obstacle : obstacles) {
            if (!moved.Overlaps(obstacle)) continue;
            consider(shift + Vec2(0, obstacle.max.y - moved.min.y));
            consider(shift + Vec2(0, obstacle.min.y - moved.max.y));
            consider(shift + Vec2(obstacle.max.x - moved.min.x, 0));
            consider(shift + Vec2(obstacle.min.x - moved.max.x, 0));
        }
    }
    if (nearest) return nearest;
    if (question.mayCover) return fewest;
    return std::nullopt;
}

}  // namespace VSK
