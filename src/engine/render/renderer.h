#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Engine {

class DrawList;

/// Something drawn in the world: lower orders first, then far before near, then in hierarchy order.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    int sortingOrder = 0;
    Color color;

    virtual void Draw(DrawList& list) const = 0;
};

/// A sprite with its pivot on the object.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    const Sprite* sprite = nullptr;
    bool flipX = false;

    void Draw(DrawList& list) const override;
};

/// A band of one colour with round ends, along a smooth curve through its points. It is meant to be opaque: where it
/// bends more tightly than it is wide, it overlaps itself.
class RibbonRenderer final : public Renderer {
public:
    static void Describe(Type<RibbonRenderer>& type);

    std::vector<Vec2> points;
    float width = 1;

    void Draw(DrawList& list) const override;
    void OnEditorValidate() override;

private:
    /// A cross-section: a point of the curve and the directions to the two edges.
    struct Rib {
        Vec2 center;
        Vec2 left;
        Vec2 right;
    };

    void BuildRibs() const;

    mutable std::vector<Vec2> builtFrom_;
    mutable std::vector<Rib> ribs_;
    mutable std::vector<Platform::Vertex> run_;
};

/// Makes the renderers on and below its object sort as one, at its own order and depth; among themselves they keep
/// their own orders.
class SortingGroup final : public Component {
public:
    static void Describe(Type<SortingGroup>& type);

    int sortingOrder = 0;
};

/// A figure of cut-out parts is raised and lowered like one mesh, through its group.
using MeshRenderer = SortingGroup;

}  // namespace Engine
