#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "game/namespaces.h"

namespace VSK {

/// Finds where a piece of interface may stand: within a room, within the shifts it may take, and clear of what it must
/// leave in sight, as near as it can be to where it would go first. The bubbles over buildings, the rows of buttons
/// and the words of a hint all look here. Its lists are kept from one look to the next, so that once they have grown
/// a look allocates nothing.
class ClearSpot final {
public:
    struct Question {
        Rect own;   ///< Where the piece stands unshifted, in the world.
        Rect room;  ///< What it stays within.
        /// The shifts it may take, from the least to the greatest on each axis.
        Rect shifts{Vec2(-kUnbounded), Vec2(kUnbounded)};
        Vec2 first{0};  ///< The shift tried first; the others are measured from it.
        /// How many of the obstacles, at the front, it may never cover. Past them, where no spot is clear, it may
        /// cover the fewest that it can, if `mayCover` lets it: first the fewest of the next `firm` ones, and then
        /// the fewest of the rest.
        std::size_t fixed = 0;
        std::size_t firm = 0;
        bool mayCover = false;

        bool operator==(const Question&) const = default;
    };

    struct Answer {
        Vec2 shift{0};
        std::size_t covered = 0;      ///< How many obstacles it covers there.
        std::size_t firmCovered = 0;  ///< How many of those are firm ones.
    };

    static constexpr float kUnbounded = 1e30f;

    /// How far `rect` must go to lie within `room`; where it is larger, it keeps to the top and the left.
    static Vec2 IntoRoom(const Rect& rect, const Rect& room);

    /// What the piece must leave in sight, in the world; filled by the asker before each look.
    std::vector<Rect> obstacles;

    /// Nothing where no spot keeps within the room and the shifts, or, for one that may not cover, where none is
    /// clear.
    std::optional<Answer> Find(const Question& question);
    /// Whether that shift keeps within the room and the shifts, and covers nothing.
    bool Fits(const Question& question, Vec2 shift) const;
    /// What it covers at that shift, or nothing where it covers a fixed one.
    std::optional<Answer> Covered(const Question& question, Vec2 shift) const;

private:
    std::vector<Vec2> ways_;
};

}  // namespace VSK
