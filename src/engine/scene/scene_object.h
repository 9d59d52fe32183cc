#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

class Scene;

/// Whether a search looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// What stays the same when an object changes its parent.
enum class Keep { World, Local };

/// A node of the scene, or of a template. It owns its components and its children.
class SceneObject final : public Object {
public:
    enum class Space { Plain, Rect };

    static void Describe(Type<SceneObject>& type);

    /// Makes an object outside the scene, as a template is. See Scene::Create and CreateChild for live ones.
    explicit SceneObject(std::string objectName, Space space = Space::Plain);
    ~SceneObject() override;

    std::string name;
    std::string tag;
    int layer = 0;  ///< 0 to 31.

    /// The names from the root down, joined by slashes.
    std::string Path() const;
    std::string ToString() const override { return Path(); }

    Transform& transform() const { return *transform_; }
    /// Null unless the object is a rectangle.
    RectTransform* rect() const { return rect_; }

    bool activeSelf() const { return activeSelf_; }
    /// In the scene, with itself and all its ancestors switched on.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// False for a template or a designer asset.
    bool inScene() const { return scene_ != nullptr; }
    bool destroyed() const { return destroyed_; }
    /// Runs the last hooks of everything from here down and leaves the parent; the memory goes at the end of the frame.
    void Destroy();

    /// Null at the top of the scene or of a template.
    SceneObject* parent() const { return parent_; }
    SceneObject& root();
    /// Becomes the last child. A null parent is the top of the scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    bool IsSelfOrDescendantOf(const SceneObject& ancestor) const;

    /// A range of `SceneObject&`, valid until a child comes, goes or moves.
    auto children() const { return children_ | std::views::transform(Dereference{}); }
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject& child(int index) const { return *children_.at(index); }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    SceneObject& CreateChild(std::string childName, Space space = Space::Plain);

    /// The shallowest descendant of that name. Each further name of a path such as "Body/Title" is sought below the
    /// one before.
    SceneObject* Find(std::string_view path) const;
    /// Visits this object and its descendants, parents first. The visitor must leave the hierarchy alone.
    void Visit(Inactive inactive, FunctionRef<void(SceneObject&)> visitor);

    /// A range of `Component&`, the transform first.
    auto components() const { return components_ | std::views::transform(Dereference{}); }
    Component& AddComponent(const TypeInfo& type);
    Component* GetComponent(const TypeInfo& type) const;

    /// On an active object its creation and enable hooks run before this returns.
    template <std::derived_from<Component> T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }

    template <std::derived_from<Component> T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// In these searches `T` may be a component class or an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* typed = ComponentCast<T>(component.get())) return typed;
        }
        return nullptr;
    }

    /// The first that is switched on, whether or not the object is.
    template <class T>
    T* GetEnabledComponent() const {
        for (const auto& component : components_) {
            if (auto* typed = ComponentCast<T>(component.get()); typed && component->enabled()) return typed;
        }
        return nullptr;
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !parent_ ? own : parent_->GetComponentInParent<T>();
    }

    /// On this object or below it, depth first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* own = GetComponent<T>()) return own;
        for (const auto& each : children_) {
            if (inactive == Inactive::Skip && !each->activeSelf_) continue;
            if (T* found = each->GetComponentInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        Visit(inactive, [&](SceneObject& each) {
            for (const auto& component : each.components_) {
                if (auto* typed = ComponentCast<T>(component.get())) found.push_back(typed);
            }
        });
        return found;
    }

    /// The number of objects in memory, templates included; for leak checks.
    static std::size_t LiveCount();

private:
    friend class Component;
    friend class Scene;

    using List = std::vector<std::unique_ptr<SceneObject>>;

    struct Dereference {
        template <class T>
        T& operator()(const std::unique_ptr<T>& pointer) const {
            return *pointer;
        }
    };

    List& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    /// Makes `object` the last child of `parent`, or a root of `scene`. No hook runs.
    static SceneObject& Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene);
    void UpdateActivity();
    void CollectActivityChanges(bool parentActive, std::vector<Component*>& changed);
    void Notify(void (Component::*hook)());
    void RemoveComponent(Component& component);
    void TearDown();

    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    RectTransform* rect_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    List children_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool persistent_ = false;
};

}  // namespace Engine
