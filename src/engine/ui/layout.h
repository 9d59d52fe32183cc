#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Engine {

class RectTransform;

/// The axes of a layout, as indices into a Vec2.
inline constexpr int kHorizontal = 0;
inline constexpr int kVertical = 1;

/// What an object asks of a layout along one axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;  ///< Its share of the room that is left over.
};

/// For a component that must hear when its object's rectangle changes size. It is told in the layout turn of the frame,
/// and what it changes is laid out before that frame is drawn.
class IRectSizeListener {
public:
    virtual ~IRectSizeListener() = default;
    virtual void OnRectSizeChanged() = 0;
};

/// A component that has a say in layout. Its fields may be written freely: a change is noticed in the same frame.
class LayoutComponent : public Component {
public:
    static void Describe(Type<LayoutComponent>& type);

    /// Differs whenever a field does.
    virtual std::uint64_t Fingerprint() const = 0;

protected:
    RectTransform& rect() const;

    template <class... Fields>
    static std::uint64_t FingerprintOf(const Fields&... fields) {
        std::uint64_t hash = 0;
        (Mix(hash, &fields, sizeof(fields)), ...);
        return hash;
    }

private:
    static void Mix(std::uint64_t& hash, const void* field, std::size_t size);
};

/// Overrides what its object asks of a layout. A negative value leaves that wish as it is.
class LayoutElement final : public LayoutComponent {
public:
    static void Describe(Type<LayoutElement>& type);

    bool ignoreLayout = false;  ///< The parent's layout leaves this object where it is.
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    void Override(LayoutSizes& sizes, int axis) const;
    std::uint64_t Fingerprint() const override;
};

/// Sizes its own rectangle to what the object's layout or label asks for.
class ContentSizeFitter : public LayoutComponent {
public:
    enum class Fit { Unconstrained, Min, Preferred };

    static void Describe(Type<ContentSizeFitter>& type);

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    bool Fits(int axis) const { return FitOf(axis) != Fit::Unconstrained; }
    void Arrange(int axis);
    std::uint64_t Fingerprint() const override { return FingerprintOf(horizontalFit, verticalFit); }

private:
    Fit FitOf(int axis) const { return axis == kHorizontal ? horizontalFit : verticalFit; }
};

/// What an object asks for, through its layout group or its label and its LayoutElement. Heights depend on the width
/// it has now.
LayoutSizes MeasureLayout(const SceneObject& object, int axis);

/// Lays out a rectangle and all below it now, for code that needs sizes before the frame's layout turn.
void ForceRebuild(RectTransform& rect);

}  // namespace Engine
