/*
 * Lists the renderers' fields for the type system and turns sprites and ribbons into draw list
 * geometry. A ribbon is drawn in two stages. BuildRibs samples the curve into cross-sections in
 * the object's own space, which are kept until the points change. Draw then gives them width,
 * colour and a soft edge in pixels, and sends only the stretches that are visible.
 */
#include "engine/render/renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

constexpr int kStepsPerSpan = 8;
/// The sharpest turn from one rib to the next, in radians.
constexpr float kLargestTurn = 0.1f;
constexpr int kStepsPerCap = 16;
/// The outer and inner rim of each soft edge, and the middle.
constexpr int kVerticesPerRib = 5;

Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

struct CurvePoint {
    Vec2 position;
    float heading;
};

/// On the Catmull-Rom spline through the points, a fraction `t` of the way from one of them to the next.
CurvePoint Sample(std::span<const Vec2> points, int span, float t) {
    // Indices past either end repeat the end point, so the first and last spans need no special
    // case.
    const auto at = [&](int index) { return points[std::clamp(index, 0, static_cast<int>(points.size()) - 1)]; };
    const Vec2 chord = at(span + 1) - at(span);
    const Vec2 leaving = (at(span + 1) - at(span - 1)) * 0.5f;
    const Vec2 arriving = (at(span + 2) - at(span)) * 0.5f;
    // Coefficients of the cubic that starts at one point with slope `leaving` and reaches the next
    // with slope `arriving`. For x = 0, 10, 20 and span 0 the slopes are 5 and 10, square is 10
    // and cube is -5, so t = 0.5 gives 4.375.
    const Vec2 square = 3.0f * chord - 2.0f * leaving - arriving;
    const Vec2 cube = leaving + arriving - 2.0f * chord;
    const Vec2 tangent = leaving + t * (2.0f * square + 3.0f * t * cube);
    return {at(span) + t * (leaving + t * (square + t * cube)), std::atan2(tangent.y, tangent.x)};
}

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
    type.Base<Component>();
    type.Field("sortingOrder", &Renderer::sortingOrder);
    type.Field("color", &Renderer::color);
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>();
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("flipX", &SpriteRenderer::flipX);
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!sprite) return;
    Affine placement = transform().localToWorld();
    // Only the x axis is negated, so the sprite mirrors about its pivot and stays in place.
    if (flipX) placement.x = -placement.x;
    list.AddSprite(*sprite, placement, color);
}

void RibbonRenderer::Describe(Type<RibbonRenderer>& type) {
    type.Base<Renderer>();
    type.Field("points", &RibbonRenderer::points);
    type.Field("width", &RibbonRenderer::width);
}

void RibbonRenderer::OnEditorValidate() {
    if (points.size() < 2) throw std::invalid_argument("a ribbon needs at least two points");
}

void RibbonRenderer::BuildRibs() const {
    // Recorded even when there are too few points, so that Draw does not try again until they
    // change.
    builtFrom_ = points;
    ribs_.clear();
    if (points.size() < 2) return;

    constexpr float kRightAngle = kPi / 2;
    constexpr float kCapStep = kRightAngle / kStepsPerCap;
    const auto add = [this](const CurvePoint& at, float spread) {
        ribs_.push_back({at.position, Direction(at.heading + spread), Direction(at.heading - spread)});
    };
    // A round end is ribs that fan out from one point.
    CurvePoint last = Sample(points, 0, 0);
    // The spread narrows from a half turn, where both edges point backwards, to a right angle,
    // where the rib lies straight across the curve.
    for (int i = 0; i <= kStepsPerCap; ++i) add(last, kPi - kCapStep * static_cast<float>(i));
    for (int step = 0; step < kStepsPerSpan * (std::ssize(points) - 1); ++step) {
        const int span = step / kStepsPerSpan;
        // The start of a span is the end of the one before, so t runs from 1/8 to 1: step 11 is
        // span 1 at 4/8.
        const CurvePoint next = Sample(points, span, static_cast<float>(step % kStepsPerSpan + 1) / kStepsPerSpan);
        // Takes the short way round where headings wrap: from 3.1 to -3.1 is a turn of about 0.08,
        // not -6.2.
        const float turn = std::remainder(next.heading - last.heading, 2 * kPi);
        // A turn of 0.25 is split into 3 pieces of about 0.083 each, which keeps the outer edge of
        // a tight bend round.
        const int pieces = 1 + static_cast<int>(std::abs(turn) / kLargestTurn);
        for (int piece = 1; piece <= pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            add({Lerp(last.position, next.position, t), last.heading + turn * t}, kRightAngle);
        }
        last = next;
    }
    // Starts one step in, since the rib at a right angle is there already, and closes with both
    // edges pointing forwards.
    for (int i = kStepsPerCap - 1; i >= 0; --i) add(last, kCapStep * static_cast<float>(i));
}

void RibbonRenderer::Draw(DrawList& list) const {
    // Width, colour and transform are applied below, so changing them needs no new ribs.
    if (points != builtFrom_) BuildRibs();
    const Affine toPixels = list.ToPixels(transform().localToWorld());
    const float pixelsPerUnit = std::max(glm::length(toPixels.x), glm::length(toPixels.y));
    if (color.a <= 0 || pixelsPerUnit <= 0) return;

    // The edge fades out over one pixel.
    const float outer = (width + 1 / pixelsPerUnit) / 2;
    // At 20 pixels per unit a width of 0.1 is 2 pixels: solid to 0.5 and clear at 1.5 from the
    // middle. Below one pixel the solid part shrinks to nothing instead of turning inside out.
    const float inner = std::max(0.0f, width - 1 / pixelsPerUnit) / 2;
    const glm::u8vec4 solid = DrawList::Premultiplied(color);
    const glm::u8vec4 clear(0);
    // The order across the rib, left to right, must be the same for each one, as the grid joins
    // neighbouring ribs by position.
    const auto addRib = [&](const Rib& rib) {
        run_.insert(run_.end(), {{toPixels.Apply(rib.center + rib.left * outer), clear},
                                 {toPixels.Apply(rib.center + rib.left * inner), solid},
                                 {toPixels.Apply(rib.center), solid},
                                 {toPixels.Apply(rib.center + rib.right * inner), solid},
                                 {toPixels.Apply(rib.center + rib.right * outer), clear}});
    };
    const auto endRun = [&] {
        list.AddGrid(run_, kVerticesPerRib);
        run_.clear();
    };

    // Cleared between runs but kept as a member, so its memory serves later frames too.
    run_.reserve(ribs_.size() * kVerticesPerRib);
    for (std::size_t i = 1; i < ribs_.size(); ++i) {
        const Vec2 from = ribs_[i - 1].center;
        const Vec2 to = ribs_[i].center;
        if (list.IsVisible(toPixels.Bounds({glm::min(from, to) - outer, glm::max(from, to) + outer}))) {
            // A stretch needs the ribs at both its ends, so a new run begins with the one before.
            if (run_.empty()) addRib(ribs_[i - 1]);
            addRib(ribs_[i]);
        } else if (!run_.empty()) {
            // A hidden stretch ends the run; otherwise the grid would join the ribs on either side
            // of the gap.
            endRun();
        }
    }
    endRun();
}

void SortingGroup::Describe(Type<SortingGroup>& type) {
    type.Base<Component>();
    type.Field("sortingOrder", &SortingGroup::sortingOrder);
}

}  // namespace Engine
