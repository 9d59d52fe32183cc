/*
 * Holds the live objects and drives their hooks. A copy is made in two passes, first the shape and
 * then the fields, and is attached before its activity is updated. Components that go live wait in
 * starting_ until their first-frame hook, then join a list for each frame hook they override.
 * Dormant ones stay listed but are passed over until Sweep, so lists only grow while a pass walks
 * them.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/scene/stage.h"
#include "platform/log.h"

namespace Engine {

namespace {

// In the order of FrameHook, whose values index this array and hooked_.
constexpr std::array<void (Component::*)(), kFrameHookCount> kFrameHooks = {
    &Component::OnHostFixedStep, &Component::OnHostFrame, &Component::OnHostLateFrame};

// Needs the finished shape and a full map, since a field may refer to a part anywhere in the tree.
// Children are paired by index.
void CopyAllFields(SceneObject& copy, const SceneObject& original, const ObjectMap& copies) {
    for (const Component& component : original.components()) {
        Component& counterpart = *const_cast<Component*>(copies.Map(&component));
        CopyFields(TypeOf(component), counterpart, component, copies);
        counterpart.OnFieldsChanged();
    }
    for (int i = 0; i < original.childCount(); ++i) CopyAllFields(copy.child(i), original.child(i), copies);
}

Task<> DestroyLater(Handle<SceneObject> object, double seconds) {
    // The handle is checked after the wait, as the object may be gone by then.
    co_await Seconds(seconds);
    if (object) object->Destroy();
}

}  // namespace

Scene& Scene::Current() {
    return Stage::Current().scene();
}

SceneObject& Scene::Load(const SceneObject& sceneTemplate) {
    DestroyRoots(false);
    return Engine::Instantiate(sceneTemplate);
}

void Scene::DestroyRoots(bool survivorsToo) {
    const auto doomed = [&](const auto& root) { return !root->destroyed_ && (survivorsToo || !root->persistent_); };
    // Searches from the start each time, because the hooks of a destroyed object may change
    // roots_. Skipping roots already marked destroyed lets the loop end.
    for (auto root = roots_.begin(); (root = std::ranges::find_if(roots_, doomed)) != roots_.end();) {
        // Survivors serve the rest, so they go last.
        const auto ordinary =
            std::ranges::find_if(roots_, [&](auto& each) { return doomed(each) && !each->persistent_; });
        (ordinary == roots_.end() ? *root : *ordinary)->Destroy();
    }
}

SceneObject& Scene::Create(std::string name, SceneObject::Space space) {
    SceneObject& created = SceneObject::Attach(std::make_unique<SceneObject>(std::move(name), space), nullptr, this);
    created.UpdateActivity();
    return created;
}

std::unique_ptr<SceneObject> Scene::CopyShape(const SceneObject& original, ObjectMap& copies) {
    using Space = SceneObject::Space;
    auto copy = std::make_unique<SceneObject>(original.name, original.rect() ? Space::Rect : Space::Plain);
    CopyFields(TypeOf<SceneObject>(), *copy, original, copies);
    copies.Add(original, *copy);
    for (const Component& component : original.components()) {
        // A new object already has its transform, so that one is mapped and not added.
        const bool isTransform = &component == original.transform_;
        copies.Add(component, isTransform ? copy->transform() : copy->AddComponent(TypeOf(component)));
    }
    for (const SceneObject& child : original.children()) {
        // Attached without a scene, so the shape stays outside until Instantiate attaches its top.
        SceneObject::Attach(CopyShape(child, copies), copy.get(), nullptr);
    }
    return copy;
}

SceneObject& Scene::Instantiate(const SceneObject& original, SceneObject* parent,
                                FunctionRef<void(SceneObject&)> prepare) {
    if (parent && !parent->inScene()) throw std::logic_error("The template " + parent->Path() + " cannot be added to");
    ObjectMap copies;
    auto shape = CopyShape(original, copies);
    CopyAllFields(*shape, original, copies);

    SceneObject& copy = SceneObject::Attach(std::move(shape), parent, this);
    // Runs before UpdateActivity, so a position set here is in place when the creation and enable
    // hooks run.
    prepare(copy);
    if (parent && parent->destroyed()) copy.Destroy();
    copy.UpdateActivity();
    if (parent) parent->Notify(&Component::OnHostChildrenChanged);
    return copy;
}

void Scene::DontDestroyOnLoad(SceneObject& object) {
    // Only a root's mark counts for survival, so the object has to become one.
    object.SetParent(nullptr);
    object.persistent_ = true;
}

void Scene::Visit(Inactive inactive, FunctionRef<void(SceneObject&)> visitor) const {
    for (const auto& root : roots_) {
        if (inactive == Inactive::Include || root->activeSelf()) root->Visit(inactive, visitor);
    }
}

void Scene::Call(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        // Logging here lets a pass go on to the next component after one hook has failed.
        Platform::Log::Error("{}: {}", component.ToString(), error.what());
    }
}

void Scene::Call(Component& component, FunctionRef<void()> hook) {
    try {
        hook();
    } catch (const std::exception& error) {
        Platform::Log::Error("{}: {}", component.ToString(), error.what());
    }
}

void Scene::LifeChanged(Component& component) {
    StructureChanged();
    if (!component.live_) {
        sweepDue_ = true;
    } else if (component.started_) {
        List(component);
    } else {
        // A component switched off and on again before its first frame is queued twice; started_
        // makes the second entry void.
        starting_.push_back(&component);
    }
}

void Scene::List(Component& component) {
    // Overridden bits 110 with 010 already listed leave 100, so only the late-frame list grows.
    // This keeps a component that was switched off and on between two sweeps from being listed
    // twice.
    const unsigned missing = component.overriddenHooks_ & ~component.listedHooks_;
    for (int hook = 0; hook < kFrameHookCount; ++hook) {
        if (missing & (1U << hook)) hooked_[hook].push_back(&component);
    }
    component.listedHooks_ = component.overriddenHooks_;
}

void Scene::RunFirstFrames() {
    // Indexed, since a hook may activate more.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component& component = *starting_[i];
        // The test of live_ comes first, so a dormant component keeps started_ false and is queued
        // again when it next goes live.
        if (!component.live_ || std::exchange(component.started_, true)) continue;
        List(component);
        Call(component, &Component::OnHostFirstFrame);
    }
    starting_.clear();
}

void Scene::Run(FrameHook hook) {
    if (hook == FrameHook::Frame) ++frames_;
    const auto index = static_cast<std::size_t>(hook);
    const std::vector<Component*>& components = hooked_[index];
    for (std::size_t i = 0;; ++i) {
        // Comes before the size check, so components that the last hook activated are started and
        // still reached in this pass.
        if (!starting_.empty()) RunFirstFrames();
        if (i == components.size()) return;
        if (components[i]->live_) Call(*components[i], kFrameHooks[index]);
    }
}

void Scene::Broadcast(FunctionRef<void(Component&)> hook) const {
    for (Component* component : FindComponents<Component>()) {
        // The list was gathered beforehand, and an earlier hook may have switched this one off.
        if (component->live_) Call(*component, [&] { hook(*component); });
    }
}

void Scene::Sweep() {
    if (!std::exchange(sweepDue_, false)) return;
    const auto unlist = [](Component* component) {
        // Forgetting the listed hooks lets List add the component again when it returns.
        if (!component->live_) component->listedHooks_ = 0;
        return !component->live_;
    };
    for (auto& components : hooked_) std::erase_if(components, unlist);
    std::erase_if(starting_, unlist);
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    return Scene::Current().Instantiate(original, parent, [](SceneObject&) {});
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, Vec3 position, float rotation) {
    return Scene::Current().Instantiate(original, parent,
                                        [&](SceneObject& copy) { Detail::Place(copy, position, rotation); });
}

Component& Detail::Counterpart(const Component& original, SceneObject& copy) {
    const auto components = original.object().components();
    const auto place = std::ranges::find_if(components, [&](const Component& each) { return &each == &original; });
    // Goes by position, since CopyShape keeps the order of components: the third of the original
    // answers to the third of the copy.
    return copy.components()[place - components.begin()];
}

void Detail::Place(SceneObject& object, Vec3 position, float rotation) {
    object.transform().SetPosition(position);
    object.transform().SetRotation(rotation);
}

void DestroyAfter(SceneObject& object, double seconds) {
    // The stage runs the wait, so it doesn't end when the object is deactivated, as a component's
    // own task would.
    Stage::Current().StartTask(DestroyLater(object, seconds));
}

}  // namespace Engine
