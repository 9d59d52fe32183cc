/*
 * Lets code treat a group of scene objects or transforms as one. Getters read the first of the
 * group and fall back to a neutral value when it is empty, while setters write to the whole group.
 */
#pragma once

#include <concepts>

#include "corvane/binding/crew.h"

namespace Corvane {

/// Shows and hides objects.
class SceneObjectMember final : public MemberOf<Engine::SceneObject> {
public:
    // False for an empty group as well as for a hidden object.
    bool activeSelf() const { return first() && first()->activeSelf(); }
    void SetActive(bool active) const;
    // Takes an exact bool, so that a pointer or a number does not silently convert to one.
    void CrewRender(std::same_as<bool> auto shown) const { SetActive(shown); }
};

using SceneObjectCrewAttribute = CrewAttribute<SceneObjectMember>;

class TransformMember final : public MemberOf<Engine::Transform> {
public:
    Engine::Transform* parent() const { return first() ? first()->parent() : nullptr; }
    Engine::Vec3 position() const { return first() ? first()->position() : Engine::Vec3(0); }
    float rotation() const { return first() ? first()->rotation() : 0; }
    Engine::Vec3 localPosition() const { return first() ? first()->localPosition() : Engine::Vec3(0); }
    float localRotation() const { return first() ? first()->localRotation() : 0; }
    // An empty group answers 1 and not 0, the scale that changes nothing.
    Engine::Vec2 localScale() const { return first() ? first()->localScale() : Engine::Vec2(1); }

    /// Keeps the world placement.
    void SetParent(Engine::Transform* parent) const;
    void SetPosition(Engine::Vec3 position) const;
    void SetRotation(float degrees) const;
    void SetLocalPosition(Engine::Vec3 position) const;
    void SetLocalRotation(float degrees) const;
    void SetLocalScale(Engine::Vec2 scale) const;
};

}  // namespace Corvane
