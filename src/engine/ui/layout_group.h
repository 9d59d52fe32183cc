#pragma once

#include "engine/core/function_ref.h"
#include "engine/ui/layout.h"

namespace Engine {

/// Room kept free inside a layout's edges. Content writes `[left, top, right, bottom]`, or one number.
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    float Before(int axis) const { return axis == kHorizontal ? left : top; }
    float Total(int axis) const { return axis == kHorizontal ? left + right : top + bottom; }
};

template <>
struct ValueTraits<Padding> {
    static void Read(Padding& value, const DataNode& node, ReadContext& context);
};

/// Places its active children, from the top left.
class LayoutGroup : public LayoutComponent {
public:
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    static void Describe(Type<LayoutGroup>& type);

    Padding padding;
    Alignment alignment = Alignment::TopLeft;

    virtual LayoutSizes Measure(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

protected:
    void ForEachItem(FunctionRef<void(RectTransform&)> visitor) const;
    /// The size inside the padding.
    float Room(int axis) const;
    /// The part of any spare room that goes before the children.
    float AlignedShare(int axis) const;
    /// How far from the left or the top edge something of this extent begins, once aligned.
    float AlignedStart(int axis, float extent) const;
    static void Place(RectTransform& item, int axis, float start, float size);
};

/// A row or a column.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Type<LinearLayout>& type);

    float spacing = 0;
    /// Sizes the children by what they ask for; otherwise they keep the size they have.
    bool controlWidth = false;
    bool controlHeight = false;
    /// Shares the room that is left over among all children.
    bool expandWidth = false;
    bool expandHeight = false;

    LayoutSizes Measure(int axis) const override;
    void Arrange(int axis) override;
    std::uint64_t Fingerprint() const override;

protected:
    explicit LinearLayout(int direction) : direction_(direction) {}

private:
    bool Controls(int axis) const { return axis == kHorizontal ? controlWidth : controlHeight; }
    LayoutSizes SizesOf(const RectTransform& item, int axis) const;
    void ArrangeAlong();
    void ArrangeAcross(int axis);

    int direction_;
};

class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(kHorizontal) {}
};

class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(kVertical) {}
};

/// Equal cells, filled row by row.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;  ///< 0 is as many as fit.

    LayoutSizes Measure(int axis) const override;
    void Arrange(int axis) override;
    std::uint64_t Fingerprint() const override { return FingerprintOf(padding, alignment, cellSize, spacing, columns); }

private:
    /// The columns and rows in use.
    Vec2i Shape() const;
    float Extent(int axis, int cells) const;
};

}  // namespace Engine
