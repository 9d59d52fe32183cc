/*
 * Places the children of an object in a row, a column or a grid, one axis per call. Measuring and
 * arranging visit the same items through ForEachItem, so the size a group asks for agrees with
 * what it lays out. Starts are distances from the left or top edge, which Place turns into
 * anchored positions. Widths must be arranged before heights, because text heights and the number
 * of grid rows follow from them.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void ValueTraits<Padding>::Read(Padding& value, const DataNode& node, ReadContext& context) {
    Vec4 sides{0};
    ReadValue(sides, node, context);
    value = {sides[0], sides[1], sides[2], sides[3]};
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Base<LayoutComponent>();
    type.Field("padding", &LayoutGroup::padding);
    type.Field("alignment", &LayoutGroup::alignment);
}

// Visits items in child order. ignoreLayout counts only while its LayoutElement is enabled.
void LayoutGroup::ForEachItem(FunctionRef<void(RectTransform&)> visitor) const {
    for (const SceneObject& child : object().children()) {
        if (!child.activeSelf() || !child.rect()) continue;
        const auto* element = child.GetEnabledComponent<LayoutElement>();
        if (!element || !element->ignoreLayout) visitor(*child.rect());
    }
}

// Negative when the padding is larger than the rectangle.
float LayoutGroup::Room(int axis) const {
    return rect().size()[axis] - padding.Total(axis);
}

// The alignment values run in rows of three: 5 gives 5 % 3 = 2, a share of 1 (right), and 5 / 3 =
// 1, a share of 0.5 (middle).
float LayoutGroup::AlignedShare(int axis) const {
    const auto place = static_cast<int>(alignment);
    const int halves = axis == kHorizontal ? place % 3 : place / 3;
    return static_cast<float>(halves) / 2;
}

float LayoutGroup::AlignedStart(int axis, float extent) const {
    return padding.Before(axis) + (Room(axis) - extent) * AlignedShare(axis);
}

// `start` is the distance to the item's near edge. For start 10, size 40 and a pivot of 0.5, x
// becomes 30 and y becomes -30, since y points up from the top left corner.
void LayoutGroup::Place(RectTransform& item, int axis, float start, float size) {
    Vec2 fullSize = item.size();
    fullSize[axis] = size;
    Vec2 position = item.anchoredPosition();
    position[axis] = axis == kHorizontal ? start + size * item.pivot().x : -start - size * (1 - item.pivot().y);
    // With both anchors on one point the size delta is the full size. The size is read before
    // this, because moving the anchors can change it.
    item.SetAnchors({0, 1}, {0, 1});
    item.SetSizeDelta(fullSize);
    item.SetAnchoredPosition(position);
}

void LinearLayout::Describe(Type<LinearLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("spacing", &LinearLayout::spacing);
    type.Field("controlWidth", &LinearLayout::controlWidth);
    type.Field("controlHeight", &LinearLayout::controlHeight);
    type.Field("expandWidth", &LinearLayout::expandWidth);
    type.Field("expandHeight", &LinearLayout::expandHeight);
}

std::uint64_t LinearLayout::Fingerprint() const {
    return FingerprintOf(padding, alignment, spacing, controlWidth, controlHeight, expandWidth, expandHeight);
}

// For an item this layout does not control, the present size is both minimum and preferred.
// Calling this may resize such an item through its fitter, even from Measure.
LayoutSizes LinearLayout::SizesOf(const RectTransform& item, int axis) const {
    LayoutSizes sizes;
    if (Controls(axis)) {
        sizes = MeasureLayout(item.object(), axis);
    } else {
        // A child that fits itself does so after this layout has run, so its size is taken in advance.
        if (auto* fitter = item.object().GetEnabledComponent<ContentSizeFitter>()) fitter->Arrange(axis);
        sizes.min = sizes.preferred = item.size()[axis];
    }
    // Expanding gives each item at least one share of the spare room, whether or not its own size
    // is controlled.
    if (axis == kHorizontal ? expandWidth : expandHeight) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes LinearLayout::Measure(int axis) const {
    LayoutSizes total;
    float gap = 0;
    ForEachItem([&](const RectTransform& item) {
        const LayoutSizes sizes = SizesOf(item, axis);
        // Along the direction sizes add up, with spacing between items only; across it the largest
        // counts. Minimums of 20 and 30 with a spacing of 5 and a total padding of 8 make 63 along
        // and 38 across.
        if (axis == direction_) {
            total = {total.min + gap + sizes.min, total.preferred + gap + sizes.preferred,
                     total.flexible + sizes.flexible};
            gap = spacing;
        } else {
            total = {std::max(total.min, sizes.min), std::max(total.preferred, sizes.preferred),
                     std::max(total.flexible, sizes.flexible)};
        }
    });
    return {total.min + padding.Total(axis), total.preferred + padding.Total(axis), total.flexible};
}

void LinearLayout::Arrange(int axis) {
    if (axis == direction_) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

void LinearLayout::ArrangeAlong() {
    const int axis = direction_;
    const LayoutSizes total = Measure(axis);
    const float size = rect().size()[axis];
    // How far items grow from minimum to preferred: totals of 100 and 200 in a size of 150 give
    // 0.5. Below the minimum it stays 0 and the items overflow. Equal totals also give 0, which
    // avoids dividing by zero.
    const float comfort = total.preferred > total.min ? Clamp01((size - total.min) / (total.preferred - total.min)) : 0;
    // Room beyond the preferred total is split by flexible shares: 60 left over for 2 shares gives
    // 30 each.
    const float perShare = total.flexible > 0 ? std::max(size - total.preferred, 0.0f) / total.flexible : 0;
    const float used = Lerp(total.min, total.preferred, comfort) + perShare * total.flexible;

    // `used` includes the padding, which AlignedStart adds itself.
    float start = AlignedStart(axis, used - padding.Total(axis));
    ForEachItem([&](RectTransform& item) {
        const LayoutSizes sizes = SizesOf(item, axis);
        const float slot = Lerp(sizes.min, sizes.preferred, comfort) + perShare * sizes.flexible;
        // An uncontrolled item keeps its size and is aligned within its slot, which may be larger.
        const float own = Controls(axis) ? slot : sizes.preferred;
        Place(item, axis, start + (slot - own) * AlignedShare(axis), own);
        start += slot + spacing;
    });
}

void LinearLayout::ArrangeAcross(int axis) {
    ForEachItem([&](RectTransform& item) {
        const LayoutSizes sizes = SizesOf(item, axis);
        const bool stretches = Controls(axis) && sizes.flexible > 0;
        // The minimum wins over the room: a preferred 140 in a room of 100 gives 100, but with a
        // minimum of 120 it gives 120 and sticks out.
        const float own = std::max(sizes.min, stretches ? Room(axis) : std::min(Room(axis), sizes.preferred));
        Place(item, axis, AlignedStart(axis, own), own);
    });
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("cellSize", &GridLayout::cellSize);
    type.Field("spacing", &GridLayout::spacing);
    type.Field("columns", &GridLayout::columns);
}

Vec2i GridLayout::Shape() const {
    // Cells that were sized to fill the width exactly must not lose a column to rounding.
    constexpr float kSlack = 0.01f;
    int count = 0;
    ForEachItem([&](const RectTransform&) { ++count; });
    // One spacing is added to the room because the last cell has none after it: a room of 170 with
    // cells of 50 and a spacing of 10 gives 180 / 60 = 3 columns.
    const int fitting = SaturatingCast<int>((Room(kHorizontal) + spacing.x + kSlack) / (cellSize.x + spacing.x));
    // At least 1, so the division below holds for an empty grid, and at most the item count, so a
    // short row is aligned by the cells it has.
    const int across = std::max(1, std::min(columns > 0 ? columns : fitting, count));
    return {across, (count + across - 1) / across};
}

float GridLayout::Extent(int axis, int cells) const {
    // Without the test, no cells would give a negative extent of one spacing.
    return cells > 0 ? static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

LayoutSizes GridLayout::Measure(int axis) const {
    const float extent = Extent(axis, Shape()[axis]) + padding.Total(axis);
    // A grid with free columns can narrow to a single one, so its minimum width is one cell. Its
    // preferred width follows the columns that fit the present width.
    const bool canWrap = axis == kHorizontal && columns <= 0;
    return {.min = canWrap ? cellSize.x + padding.Total(axis) : extent, .preferred = extent};
}

void GridLayout::Arrange(int axis) {
    const Vec2i shape = Shape();
    const float start = AlignedStart(axis, Extent(axis, shape[axis]));
    int index = 0;
    ForEachItem([&](RectTransform& item) {
        // Fills row by row: with three columns, the item at index 4 goes to column 1 and row 1,
        // counted from 0.
        const int cell = axis == kHorizontal ? index % shape.x : index / shape.x;
        Place(item, axis, start + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
        ++index;
    });
}

}  // namespace Engine
