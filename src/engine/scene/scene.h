#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

/// The live objects, and the passes that call their hooks.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene of the running stage.
    static Scene& Current();

    /// Destroys everything that is not marked to survive, then copies the template in.
    SceneObject& Load(const SceneObject& sceneTemplate);
    SceneObject& Create(std::string name, SceneObject::Space space = SceneObject::Space::Plain);
    /// Copies a template, or an object of the scene, with its local placement. References between its parts lead to
    /// the new parts. `prepare` sees the copy in place before any hook has run.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, FunctionRef<void(SceneObject&)> prepare);

    /// Moves the object to the top of the scene, where it survives Load.
    void DontDestroyOnLoad(SceneObject& object);
    static bool SurvivesLoad(SceneObject& object) { return object.root().persistent_; }

    /// A range of `SceneObject&`.
    auto roots() const { return roots_ | std::views::transform(SceneObject::Dereference{}); }
    /// Visits the objects in hierarchy order. The visitor must leave the hierarchy alone.
    void Visit(Inactive inactive, FunctionRef<void(SceneObject&)> visitor) const;

    template <class T>
    T* FindComponent(Inactive inactive = Inactive::Skip) const {
        for (const auto& root : roots_) {
            if (inactive == Inactive::Skip && !root->activeSelf()) continue;
            if (T* found = root->GetComponentInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Visit(inactive, [&](SceneObject& object) {
            for (Component& component : object.components()) {
                if (auto* typed = ComponentCast<T>(&component)) found.push_back(typed);
            }
        });
        return found;
    }

    /// Grows whenever a component goes live or dormant or an object moves in the hierarchy, so that what is gathered
    /// from the hierarchy can be kept until then.
    std::uint64_t structureVersion() const { return structureVersion_; }

    /// What a feature keeps for as long as the scene lives, such as a registry of its components; made the first time
    /// it is asked for.
    template <class T>
    T& Kept() {
        for (const auto& [type, kept] : kept_) {
            if (type == typeid(T)) return *static_cast<T*>(kept.get());
        }
        auto made = std::make_shared<T>();
        T& result = *made;
        kept_.emplace_back(typeid(T), std::move(made));
        return result;
    }

    /// How many frames the scene has run, counted as its frame hooks begin.
    std::uint64_t frames() const { return frames_; }

    /// Calls a hook; an exception out of it is logged with the component's path.
    static void Call(Component& component, void (Component::*hook)());
    static void Call(Component& component, FunctionRef<void()> hook);

private:
    friend class Component;
    friend class SceneObject;
    friend class Stage;

    static std::unique_ptr<SceneObject> CopyShape(const SceneObject& original, ObjectMap& copies);
    void DestroyRoots(bool survivorsToo);
    void StructureChanged() { ++structureVersion_; }
    void LifeChanged(Component& component);
    void List(Component& component);
    void RunFirstFrames();
    void Run(FrameHook hook);
    /// Calls `hook` on every live component.
    void Broadcast(FunctionRef<void(Component&)> hook) const;
    /// Takes dormant components off the lists; must come before their memory is released.
    void Sweep();

    // Before the objects, so that what they keep here outlives them.
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> kept_;
    SceneObject::List roots_;
    std::array<std::vector<Component*>, kFrameHookCount> hooked_;
    std::vector<Component*> starting_;
    std::vector<Component*> changing_;
    std::uint64_t structureVersion_ = 1;
    std::uint64_t frames_ = 0;
    bool sweepDue_ = false;
};

/// Copies a template into the scene, under `parent` if one is given.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
/// The same, at a place in the world.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, Vec3 position, float rotation = 0);

namespace Detail {
Component& Counterpart(const Component& original, SceneObject& copy);
void Place(SceneObject& object, Vec3 position, float rotation = 0);
}  // namespace Detail

/// Copies the template that a component is on, and answers the copy of that component.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& original, SceneObject* parent = nullptr, Placement... placement) {
    Component* counterpart = nullptr;
    Scene::Current().Instantiate(original.object(), parent, [&](SceneObject& copy) {
        counterpart = &Detail::Counterpart(original, copy);
        if constexpr (sizeof...(placement) > 0) Detail::Place(copy, placement...);
    });
    return static_cast<T&>(*counterpart);
}

/// Destroys an object after so many seconds of engine time, unless it is gone by then.
void DestroyAfter(SceneObject& object, double seconds);

}  // namespace Engine
