/*
 * Places a rectangle by anchors within its parent's bounds. The stored values are the anchors, the
 * pivot, the position and sizeDelta_; offsets and margins are converted to these, and Arrange
 * derives the rectangle from them.
 */
#include "engine/scene/rect_transform.h"

#include <array>

namespace Engine {

namespace {

struct NamedAnchors {
    std::string_view name;
    Anchors anchors;
};

const std::array<NamedAnchors, 16> kNamedAnchors = {{
    {"fill", {{0, 0}, {1, 1}}},
    {"center", {{0.5, 0.5}, {0.5, 0.5}}},
    {"top", {{0.5, 1}, {0.5, 1}}},
    {"bottom", {{0.5, 0}, {0.5, 0}}},
    {"left", {{0, 0.5}, {0, 0.5}}},
    {"right", {{1, 0.5}, {1, 0.5}}},
    {"top_left", {{0, 1}, {0, 1}}},
    {"top_right", {{1, 1}, {1, 1}}},
    {"bottom_left", {{0, 0}, {0, 0}}},
    {"bottom_right", {{1, 0}, {1, 0}}},
    {"top_fill", {{0, 1}, {1, 1}}},
    {"middle_fill", {{0, 0.5}, {1, 0.5}}},
    {"bottom_fill", {{0, 0}, {1, 0}}},
    {"left_fill", {{0, 0}, {0, 1}}},
    {"center_fill", {{0.5, 0}, {0.5, 1}}},
    {"right_fill", {{1, 0}, {1, 1}}},
}};

}  // namespace

void ValueTraits<Anchors>::Read(Anchors& value, const DataNode& node, ReadContext& context) {
    if (node.isList()) {
        // A pair is a single point, so both anchors coincide and the size is sizeDelta_ alone.
        ReadValue(value.min, node, context);
        value.max = value.min;
        return;
    }
    std::vector<std::string> known;
    for (const auto& [name, anchors] : kNamedAnchors) {
        if (name == node.AsText()) {
            value = anchors;
            return;
        }
        known.emplace_back(name);
    }
    node.FailUnknown("anchor", node.text, known);
}

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Base<Transform>();
    type.Property("anchor", nullptr, &RectTransform::SetAnchorsAndPivot);
    type.Field("anchorMin", &RectTransform::anchorMin_);
    type.Field("anchorMax", &RectTransform::anchorMax_);
    type.Field("pivot", &RectTransform::pivot_);
    type.Field("size", &RectTransform::sizeDelta_);
    type.Property("margin", nullptr, &RectTransform::SetMargin);
}

Vec2 RectTransform::Arrange() const {
    const Rect outer = ParentBounds();
    const Vec2 span = outer.Size() * (anchorMax_ - anchorMin_);
    const Vec2 size = span + sizeDelta_;
    // With a parent from 0 to 100, anchors 0 and 1, sizeDelta_ -20 and pivot 0.5, the span is 100
    // and the size 80. The rectangle runs from -40 to 40 about the pivot, whose place between the
    // anchors is 50.
    rect_ = {-size * pivot_, size * (Vec2(1) - pivot_)};
    return outer.min + outer.Size() * anchorMin_ + span * pivot_;
}

Rect RectTransform::WorldBounds() const {
    return localToWorld().Bounds(rect());
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Assign(anchorMin_, min);
    Assign(anchorMax_, max);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // Must come first, as the position below uses the new sizeDelta_. Offsets 10 and -10 give a
    // delta of -20 and a position of 0.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void RectTransform::FillParent() {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets(Vec2(0), Vec2(0));
}

void RectTransform::SetAnchorsAndPivot(Anchors anchors) {
    SetAnchors(anchors.min, anchors.max);
    // "top_left" puts the pivot in that corner, "fill" in the middle.
    SetPivot((anchors.min + anchors.max) * 0.5f);
}

void RectTransform::SetMargin(Vec4 margin) {
    const glm::bvec2 stretched = glm::notEqual(anchorMin_, anchorMax_);
    // Y points up, so the lower corner takes left and bottom, and the upper one right and top,
    // negated to point inwards. Axes whose anchors coincide keep their offsets; the anchors must
    // therefore be set before the margin.
    SetOffsets(glm::mix(offsetMin(), Vec2(margin[0], margin[3]), stretched),
               glm::mix(offsetMax(), -Vec2(margin[2], margin[1]), stretched));
}

}  // namespace Engine
