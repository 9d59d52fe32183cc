#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "game/namespaces.h"

namespace VSK {

/// A piece of interface, on the screen or in the world, that no piece of the world's interface may sit under, while it
/// is shown.
class ClearZone final : public Component {
public:
    static void Describe(Type<ClearZone>& type);

    /// The edge of the screen it stands at; what overlaps it moves away from that edge.
    enum class Edge { Top, Bottom, Left, Right };

    Edge edge = Edge::Top;
    /// Measures around the shown children rather than its own rectangle.
    bool children = false;
    /// The ground of a building: only the pieces that keep off buildings avoid it, and they need not move away from
    /// its edge.
    bool building = false;

    /// The zones now shown, in the order they were shown.
    static const std::vector<ClearZone*>& shown() { return shown_; }
    /// Where it covers the world, or an empty rectangle while it is hidden.
    Rect WorldBounds() const;

    void OnHostEnable() override;
    void OnHostDisable() override;

private:
    static inline std::vector<ClearZone*> shown_;
};

/// Moves a piece of the world's interface, such as a bubble or a row of buttons, off the screen's edges and out from
/// under every clear zone, so that it can always be read and tapped. Its own position is where it goes when it fits.
class KeepClear final : public Component {
public:
    static void Describe(Type<KeepClear>& type);

    /// Measures around the shown children rather than its own rectangle.
    bool children = false;
    float margin = 12;  ///< Kept from the screen's edges and from the zones, in the interface's units.
    /// Keeps clear of the others of the crowd as well: of those placed before it in the frame.
    bool crowd = false;
    /// Keeps off the ground of buildings as well, but for its own building's: the one it belongs to, or else the one
    /// that its own position lies on.
    bool offBuildings = false;
    /// How far it would go from its own position, in its own widths and heights. Where it finds no clear place that
    /// near, it looks beside and above, out to three of its sizes, and only then hides until there is one; a piece
    /// that may go anywhere never hides.
    float reach = std::numeric_limits<float>::infinity();
    /// A child that points at its own position, such as a bubble's tail. While it stands away from there, that slides
    /// along its parent's bottom edge towards it, as far as the parent's width allows.
    Handle<RectTransform> pointer;

    /// Whether it hides in this frame, having found no clear place within its reach.
    bool hidden() const { return hidden_; }

    void OnHostEnable() override;
    void OnHostLateFrame() override;

private:
    /// The ground of its own building, which it need not keep off, or null.
    const ClearZone* OwnGround() const;
    /// Where it would go, or nothing when it must hide. The same question as in the last frame has the same answer.
    std::optional<Vec2> ClearShift(const Rect& own, const Rect& room, float gap) const;
    /// Past the obstacles gathered by ClearShift, starting from the zones' own push.
    std::optional<Vec2> Search(const Rect& own, const Rect& room, Vec2 pushed) const;
    /// Slides the pointer towards where it would have stood, `shift` ago in the world.
    void PointBack(Vec2 shift) const;

    Vec3 home_{0};
    Vec2 pointerHome_{0};
    bool hidden_ = false;
    Vec2 shownScale_{1};
    mutable std::optional<std::uint64_t> asked_;
    mutable std::optional<Vec2> answer_;

    /// Where the crowd stands in the frame so far.
    static inline std::vector<Rect> crowded_;
    static inline std::uint64_t crowdedInFrame_ = 0;
    // Kept from one search to the next, so that a frame allocates nothing.
    static inline std::vector<Rect> obstacles_;
    static inline std::vector<Vec2> ways_;
};

}  // namespace VSK
