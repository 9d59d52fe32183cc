#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "game/namespaces.h"
#include "game/scene/clear_spot.h"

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
    static const std::vector<ClearZone*>& shown();
    /// Where it covers the world, or an empty rectangle while it is hidden.
    Rect WorldBounds() const;

    void OnHostEnable() override;
    void OnHostDisable() override;
};

/// What the clear zones and the pieces that keep clear of them share, for as long as the scene lives.
struct ClearPlaces {
    /// The zones now shown, in the order they were shown.
    std::vector<ClearZone*> zones;
    /// Where the crowd stands in the frame so far, and the scene's frame that that is.
    std::vector<Rect> crowd;
    std::uint64_t crowdFrame = 0;

    static ClearPlaces& Current();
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
    /// Keeps off its own building's ground too, as a row of buttons that stands under it does.
    bool offOwnBuilding = false;
    /// How far it would go from its own position, in its own widths and heights. Where it finds no clear place that
    /// near, it hides until there is one; a piece that may go anywhere, and has no pointer to keep on its building,
    /// never hides.
    float reach = std::numeric_limits<float>::infinity();
    /// A child that points at its own building, such as a bubble's tail. While the piece stands away from its own
    /// position, that slides along the piece's bottom edge towards it, as far as the piece's width allows, and the
    /// piece goes only where it then still ends on the seen part of its building's ground. While that ground is out of
    /// sight, the piece hides too.
    Handle<RectTransform> pointer;

    /// Whether it hides in this frame, having found no clear place within its reach.
    bool hidden() const { return hidden_; }

    void OnHostEnable() override;
    void OnHostLateFrame() override;

private:
    /// The ground of its own building, which it need not keep off, or null.
    const ClearZone* OwnGround() const;
    /// The obstacles, and where the zones push it, for the question asked.
    Vec2 Gather(const ClearSpot::Question& question, const ClearZone* ownGround, float gap);
    /// The shifts that leave the pointer's end on the ground's seen part, or nothing when none does.
    std::optional<Rect> PointerShifts(const Rect& ground) const;
    /// Where it would go, or nothing when it must hide. The same question as in the last frame has the same answer.
    std::optional<Vec2> Place(const ClearSpot::Question& question);
    /// Slides the pointer towards where it would have stood, `shift` ago in the world.
    void PointBack(Vec2 shift) const;
    void Hide();
    void Shift(Vec2 shift);

    Vec3 home_{0};
    Vec2 pointerHome_{0};
    bool hidden_ = false;
    bool away_ = false;  ///< Hidden while its building is out of sight.
    Vec2 shownScale_{1};
    ClearSpot spot_;
    /// The last question, its obstacles and its answer.
    std::optional<ClearSpot::Question> asked_;
    std::vector<Rect> askedObstacles_;
    std::optional<Vec2> answer_;
};

}  // namespace VSK
