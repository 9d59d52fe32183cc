#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/task.h"
#include "engine/core/type.h"

namespace Engine {

class SceneObject;
class Transform;

/// The hooks that the scene calls every frame, and so only on components that override them.
enum class FrameHook : std::uint8_t { FixedStep, Frame, LateFrame };
inline constexpr int kFrameHookCount = 3;

/// Marks a link that content must set: loading stops with the component's file and line while it is empty.
struct Required : Mark {
    template <class V>
    Required For() const {
        static_assert(!std::is_arithmetic_v<V> && std::is_constructible_v<bool, const V&>, "Only a link is required");
        Required mark;
        mark.isSet = [](const void* field) { return static_cast<bool>(*static_cast<const V*>(field)); };
        return mark;
    }

    bool (*isSet)(const void* field) = nullptr;
};

/// A behaviour on a scene object. A designer asset, such as a configuration, is a component on an object that is never
/// put in the scene.
class Component : public Object {
public:
    /// Which frame hooks a class overrides, one bit each.
    struct OverriddenHooks : Mark {
        unsigned bits = 0;
    };

    static void Describe(Type<Component>& type);
    template <class T>
    static void DescribeDerived(Type<T>& type);

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    std::string ToString() const override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene.
    bool isLive() const { return live_; }
    bool destroyed() const { return destroyed_; }

    /// Runs this component's last hooks and takes it off its object; the memory goes at the end of the frame.
    void Remove();

    /// Runs a task until it ends or this component's object is deactivated or destroyed. On an inactive object the
    /// task is dropped.
    TaskHandle StartTask(Task<> task);
    void CancelTasks() { tasks_.CancelAll(); }

    /// Once, when the object first becomes active in the scene.
    virtual void OnHostCreate() {}
    virtual void OnHostEnable() {}
    /// Once, before this component's first frame hook and before it is first drawn.
    virtual void OnHostFirstFrame() {}
    /// Fifty times a second of engine time.
    virtual void OnHostFixedStep() {}
    virtual void OnHostFrame() {}
    virtual void OnHostLateFrame() {}
    virtual void OnHostDisable() {}
    /// Only if OnHostCreate ran.
    virtual void OnHostDestroy() {}
    virtual void OnHostPause(bool /*pauseStatus*/) {}
    /// On an orderly quit, while the scene is still whole.
    virtual void OnHostQuit() {}
    virtual void OnHostParentChanged() {}
    virtual void OnHostChildrenChanged() {}
    /// A press on this object's collider, and its release over the same collider.
    virtual void OnHostPointerDown() {}
    virtual void OnHostClick() {}

    /// While content loads, before the fields are read: fills in defaults from the objects around this one.
    virtual void OnEditorReset() {}
    /// While content loads, once every field is read. What it throws is reported with this component's file and line.
    virtual void OnEditorValidate() {}
    /// Described fields were written from outside: by content, by copying a template or by an animation.
    virtual void OnFieldsChanged() {}

protected:
    /// For OnEditorValidate: throws when a value is empty that the hook looked for itself. A field that content alone
    /// sets is marked Required instead.
    static void Require(const void* value, std::string_view fieldName);
    /// The error names the field, the least it may be and the value it has.
    static void RequireAtLeast(double value, int lowest, std::string_view fieldName);
    static void RequireAtMost(double value, double highest, std::string_view fieldName);

private:
    friend class Scene;
    friend class SceneObject;

    /// Brings the hooks in line with whether the component and its object are switched on.
    void UpdateLife();
    void TearDown();

    SceneObject* object_ = nullptr;
    TaskOwner tasks_{this};
    std::uint8_t overriddenHooks_ = 0;
    std::uint8_t listedHooks_ = 0;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

template <class T>
void Component::DescribeDerived(Type<T>& type) {
    // A hook that is out of reach here is protected or private, and so was overridden too.
    using Inherited = void (Component::*)();
    const bool fixedStep = !requires { requires std::same_as<decltype(&T::OnHostFixedStep), Inherited>; };
    const bool frame = !requires { requires std::same_as<decltype(&T::OnHostFrame), Inherited>; };
    const bool lateFrame = !requires { requires std::same_as<decltype(&T::OnHostLateFrame), Inherited>; };

    OverriddenHooks hooks;
    hooks.bits = (fixedStep ? 1U : 0U) | (frame ? 2U : 0U) | (lateFrame ? 4U : 0U);
    type.Mark(hooks);
}

/// dynamic_cast<T*>, with its answer kept for each class of component. The standard library's cast compares class
/// names all along the class tree, and the searches of the scene ask it of every component. Only for the thread that
/// runs the scene.
template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    struct Answer {
        const std::type_info* type = nullptr;
        bool isT = false;
    };
    // Far more places than there are classes of component, found by the address of the class's type_info. A class
    // that has two of them only takes two places.
    static std::array<Answer, 1024> answers;
    const std::type_info* type = &typeid(*component);
    const auto first = std::bit_cast<std::uintptr_t>(type) / alignof(std::type_info);
    for (std::size_t probe = 0; probe < answers.size(); ++probe) {
        Answer& answer = answers[(first + probe) % answers.size()];
        if (!answer.type) answer = {type, dynamic_cast<T*>(component) != nullptr};
        if (answer.type != type) continue;
        if (!answer.isT) return nullptr;
        if constexpr (requires { static_cast<T*>(component); }) {
            return static_cast<T*>(component);
        } else {
            return dynamic_cast<T*>(component);
        }
    }
    return dynamic_cast<T*>(component);
}

}  // namespace Engine
