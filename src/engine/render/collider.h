#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The shape by which an object in the world can be tapped.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Vec2 offset{0};

    Vec2 WorldCenter() const;
    /// The smallest upright rectangle of the world around it.
    Rect WorldBounds() const;
    bool Contains(Vec2 worldPoint) const;

private:
    virtual bool Covers(Vec2 fromCenter) const = 0;
    virtual Vec2 HalfSize() const = 0;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec2 size{1};

private:
    bool Covers(Vec2 fromCenter) const override { return Rect{-size * 0.5f, size * 0.5f}.Contains(fromCenter); }
    Vec2 HalfSize() const override { return size * 0.5f; }
};

class CircleCollider final : public Collider {
public:
    static void Describe(Type<CircleCollider>& type);

    float radius = 0.5f;

private:
    bool Covers(Vec2 fromCenter) const override { return glm::length(fromCenter) <= radius; }
    Vec2 HalfSize() const override { return Vec2(radius); }
};

}  // namespace Engine
