#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Engine {

class Camera;

/// Draws the graphics on and below its object, in hierarchy order, as one entry of the draw list.
class Canvas final : public Component {
public:
    enum class Mode {
        Camera,  ///< A root canvas stands in front of the camera and fills its view.
        World,   ///< It is placed like any other object.
    };

    /// A camera canvas is at least this large, and grows along one axis to the shape of the screen.
    static constexpr Vec2 kReferenceSize{1080, 1920};

    static void Describe(Type<Canvas>& type);

    /// The size of a root camera canvas on the present screen: the reference size, grown along one axis to the
    /// screen's shape.
    static Vec2 RootSize();

    Mode mode = Mode::Camera;
    Handle<Camera> camera;  ///< The main one when empty.
    float planeDistance = 10;
    /// Lets a nested canvas sort by its own order and escape the masks above it.
    bool overrideSorting = false;

    /// A nested canvas has its parent's, until it overrides sorting and is given one. A root that was given none has
    /// 100 in front of the camera and 0 in the world.
    int sortingOrder() const;
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// Null for a root canvas.
    Canvas* ParentCanvas() const;
    /// Fits a root camera canvas to the view, as happens anyway before each frame's layout.
    void Place();

    void OnHostEnable() override;
    void OnHostDisable() override;

private:
    std::optional<int> sortingOrder_;
};

}  // namespace Engine
