/*
 * Measures what interface objects ask for and sizes rectangles to match, one axis at a time.
 * ForceRebuild walks the tree once for widths and once for heights, going from parents to
 * children, so that each object is arranged within the size its parent has just given it.
 * MeasureLayout is the common source of wishes for fitters and for layout groups that control
 * their items.
 */
#include "engine/ui/layout.h"

#include <span>

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"

namespace Engine {

namespace {

// The fitter runs before the group because the group divides the size that the fitter sets. An
// inactive child, or one without a rectangle, is skipped with everything below it.
void ArrangeBelow(SceneObject& object, int axis) {
    if (auto* fitter = object.GetEnabledComponent<ContentSizeFitter>()) fitter->Arrange(axis);
    if (auto* group = object.GetEnabledComponent<LayoutGroup>()) group->Arrange(axis);
    for (SceneObject& child : object.children()) {
        if (child.activeSelf() && child.rect()) ArrangeBelow(child, axis);
    }
}

}  // namespace

void LayoutComponent::Describe(Type<LayoutComponent>& type) {
    type.Base<Component>();
    type.Mark(NeedsRect{});
}

// Dereferences without a check, so the object must have a RectTransform.
RectTransform& LayoutComponent::rect() const {
    return *object().rect();
}

// One FNV-1a round per byte. It reads raw memory, so field types need to be free of padding bytes,
// or equal values could give different hashes.
void LayoutComponent::Mix(std::uint64_t& hash, const void* field, std::size_t size) {
    constexpr std::uint64_t kFnvPrime = 0x100000001b3;
    for (const unsigned char byte : std::span(static_cast<const unsigned char*>(field), size)) {
        hash = (hash ^ byte) * kFnvPrime;
    }
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Base<LayoutComponent>();
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    type.Field("minWidth", &LayoutElement::minWidth);
    type.Field("minHeight", &LayoutElement::minHeight);
    type.Field("preferredWidth", &LayoutElement::preferredWidth);
    type.Field("preferredHeight", &LayoutElement::preferredHeight);
    type.Field("flexibleWidth", &LayoutElement::flexibleWidth);
    type.Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

// Zero is a real wish; only negative values leave the measured size alone.
void LayoutElement::Override(LayoutSizes& sizes, int axis) const {
    const auto apply = [axis](float& size, Vec2 wish) {
        if (wish[axis] >= 0) size = wish[axis];
    };
    apply(sizes.min, {minWidth, minHeight});
    apply(sizes.preferred, {preferredWidth, preferredHeight});
    apply(sizes.flexible, {flexibleWidth, flexibleHeight});
}

std::uint64_t LayoutElement::Fingerprint() const {
    return FingerprintOf(ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
                         flexibleHeight);
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Base<LayoutComponent>();
    type.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
    type.Field("verticalFit", &ContentSizeFitter::verticalFit);
}

// Changes this axis only. A wrapped label's height is measured at the present width, so the
// horizontal pass must come first.
void ContentSizeFitter::Arrange(int axis) {
    if (!Fits(axis)) return;
    const LayoutSizes sizes = MeasureLayout(object(), axis);
    Vec2 size = rect().size();
    size[axis] = FitOf(axis) == Fit::Min ? sizes.min : sizes.preferred;
    rect().SetSize(size);
}

LayoutSizes MeasureLayout(const SceneObject& object, int axis) {
    LayoutSizes sizes;
    if (const auto* group = object.GetEnabledComponent<LayoutGroup>()) {
        // A group takes precedence over a label on the same object. A label sets no minimum, so a
        // layout may squeeze it to nothing unless a LayoutElement gives one.
        sizes = group->Measure(axis);
    } else if (auto* label = object.GetEnabledComponent<Label>()) {
        sizes.preferred =
            axis == kHorizontal ? label->PreferredWidth() : label->PreferredHeight(object.rect()->size().x);
    }
    if (const auto* element = object.GetEnabledComponent<LayoutElement>()) element->Override(sizes, axis);
    // Comes after the overrides, which may put the minimum above the preferred size: minWidth 150
    // with preferredWidth 100 gives 150 for both.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

// Nothing above this rectangle is arranged, so a size that its parent would give it is taken as it
// stands.
void ForceRebuild(RectTransform& rect) {
    // Widths come first because the height of wrapped text follows from them.
    ArrangeBelow(rect.object(), kHorizontal);
    ArrangeBelow(rect.object(), kVertical);
}

}  // namespace Engine
