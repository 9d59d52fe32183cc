/*
 * Keeps a tree in which each node owns its components and children, and keeps the derived activity
 * flags in step with it. Structural edits go through Detach and Attach, which move ownership and
 * mark the transform stale but run no hooks; their callers then bring activity up to date and send
 * notifications once the tree is whole again. Destruction runs the last hooks at once but defers
 * freeing the memory, so hooks can destroy objects that callers further up are still using.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/scheduler.h"
#include "engine/scene/scene.h"

namespace Engine {

namespace {
std::size_t liveObjects = 0;

// Breadth first: the queue grows while the loop runs, so it is walked by index, which survives a
// reallocation. The top object itself is not matched, and among equal names at one depth the first
// in queue order wins.
SceneObject* FindByName(const SceneObject& top, std::string_view name) {
    std::vector<const SceneObject*> queue{&top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (SceneObject& child : queue[i]->children()) {
            if (child.name == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}
}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Base<Object>();
    type.Field("tag", &SceneObject::tag);
    type.Field("layer", &SceneObject::layer);
    // Bound to the setter, not the field, so that a write through the description also updates the
    // hierarchy and runs hooks.
    type.Property("active", &SceneObject::activeSelf, &SceneObject::SetActive);
    type.Method("SetActive", &SceneObject::SetActive);
    type.Method("Destroy", &SceneObject::Destroy);
}

SceneObject::SceneObject(std::string objectName, Space space) : name(std::move(objectName)) {
    // A rectangle's RectTransform doubles as its transform, so both pointers then name one
    // component. Either kind is added before anything else, which puts it at the front of the
    // list.
    if (space == Space::Rect) rect_ = &AddComponent<RectTransform>();
    transform_ = rect_ ? rect_ : &AddComponent<Transform>();
    ++liveObjects;
}

SceneObject::~SceneObject() {
    --liveObjects;
}

std::size_t SceneObject::LiveCount() {
    return liveObjects;
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active) {
    // Under an inactive parent only the own flag changes here; the effective flag stays false, so
    // no hook runs.
    if (std::exchange(activeSelf_, active) != active) UpdateActivity();
}

void SceneObject::UpdateActivity() {
    // Templates have no scene, so their objects stay inactive and their components are not woken.
    if (!scene_) return;
    // Every flag is set before any hook runs, so a hook sees the whole subtree as it will be. Hooks may switch other
    // objects, whose changes then stack up behind ours in the shared list.
    std::vector<Component*>& changed = scene_->changing_;
    // Entries below `first` belong to outer calls still in their loops. If an outer call has
    // collected 5 components and a hook switches an object with 2, the nested call handles entries
    // 5 and 6, then cuts the list back to 5. The loop goes by index because such growth may
    // reallocate the list.
    const std::size_t first = changed.size();
    CollectActivityChanges(!parent_ || parent_->activeInHierarchy_, changed);
    for (std::size_t i = first, last = changed.size(); i < last; ++i) changed[i]->UpdateLife();
    changed.resize(first);
}

void SceneObject::CollectActivityChanges(bool parentActive, std::vector<Component*>& changed) {
    const bool active = parentActive && activeSelf_ && !destroyed_;
    // The flags below depend on this one, so if it stays the same the whole subtree can be
    // skipped. Switching on a child whose parent is off ends here.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) changed.push_back(component.get());
    for (const auto& each : children_) each->CollectActivityChanges(active, changed);
}

void SceneObject::Destroy() {
    if (destroyed_) return;
    // A template belongs to whoever holds its pointer; there is no scene list to take it from.
    if (!scene_) throw std::logic_error("The template " + Path() + " cannot be destroyed");
    TearDown();
    // A parent that is itself on its way out takes this object along.
    if (parent_ && parent_->destroyed_) return;

    // Detach clears `parent_`, so the parent is remembered for the notification, which goes out
    // once the child has left its list.
    SceneObject* const formerParent = parent_;
    ReleaseAtEndOfFrame(Detach());
    if (formerParent) formerParent->Notify(&Component::OnHostChildrenChanged);
}

void SceneObject::TearDown() {
    // Set before any hook runs: it makes the activity pass below switch the subtree off, and turns
    // a repeated Destroy or a SetParent from a hook into a no-op.
    destroyed_ = true;
    UpdateActivity();
    // Hooks may add, remove or move things, so each step looks for what is left.
    const auto alive = [](const auto& each) { return !each->destroyed_; };
    // The search restarts from the front after each teardown, because a hook may have changed the
    // list and invalidated the iterator. It relies on a torn-down component being marked
    // destroyed.
    for (auto each = components_.begin(); (each = std::ranges::find_if(components_, alive)) != components_.end();) {
        (*each)->TearDown();
    }
    // Children see that this parent is destroyed and stay in its list, so destroying them does not
    // shift the indices. The outer loop catches children that a hook added or shuffled past the
    // inner one.
    while (std::ranges::any_of(children_, alive)) {
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Destroy();
    }
    ExpireHandles();
}

SceneObject& SceneObject::root() {
    return parent_ ? parent_->root() : *this;
}

bool SceneObject::IsSelfOrDescendantOf(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsSelfOrDescendantOf(ancestor));
}

SceneObject::List& SceneObject::Siblings() const {
    if (!parent_ && !scene_) throw std::logic_error("The template " + name + " has no siblings");
    return parent_ ? parent_->children_ : scene_->roots_;
}

// The caller receives ownership and must keep or release it. The slot has to be found before
// `parent_` is cleared, since that pointer selects the sibling list. `scene_` stays set, which
// spares Attach a walk over the subtree when the scene remains the same.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    List& siblings = Siblings();
    const auto place = siblings.begin() + siblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    transform_->parent_ = nullptr;
    transform_->Invalidate();
    if (scene_) scene_->StructureChanged();
    return self;
}

SceneObject& SceneObject::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene) {
    SceneObject& self = *object;
    self.parent_ = parent;
    self.transform_->parent_ = parent ? parent->transform_ : nullptr;
    self.transform_->Invalidate();
    // Must come before Siblings, which reads `scene_` to find the list for an object without a
    // parent.
    if (self.scene_ != scene) self.Visit(Inactive::Include, [&](SceneObject& each) { each.scene_ = scene; });
    self.Siblings().push_back(std::move(object));
    if (scene) scene->StructureChanged();
    return self;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (destroyed_ || parent == parent_) return;
    // Refuses a parent from another scene, or from a template, and one inside this object's own
    // subtree, which would close a loop.
    if (parent && (parent->scene_ != scene_ || parent->IsSelfOrDescendantOf(*this))) {
        throw std::logic_error(Path() + " cannot become a child of " + parent->Path());
    }
    // Joining a parent that is already going means going too.
    if (parent && parent->destroyed_) return Destroy();

    // Read before Detach, which cuts the transform off from the old parent that these world values
    // depend on.
    const Vec3 position = transform_->position();
    const float rotation = transform_->rotation();
    const Vec2 scale = transform_->scale();
    SceneObject* const formerParent = parent_;
    Attach(Detach(), parent, scene_);
    if (keep == Keep::World) {
        transform_->SetPosition(position);
        transform_->SetRotation(rotation);
        transform_->SetScale(scale);
    }

    // Activity is settled first, so the notifications reach only components that are live under
    // the new parent.
    UpdateActivity();
    Notify(&Component::OnHostParentChanged);
    if (formerParent) formerParent->Notify(&Component::OnHostChildrenChanged);
    if (parent) parent->Notify(&Component::OnHostChildrenChanged);
}

int SceneObject::siblingIndex() const {
    // A template's root is in no list, and Siblings would throw for it.
    if (!parent_ && !scene_) return 0;
    const List& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (destroyed_) return;
    List& siblings = Siblings();
    const auto from = siblings.begin() + siblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // Only the objects between the two places shift. With A B C D, moving index 0 to 2 gives B C A
    // D, and moving index 3 to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    if (scene_) scene_->StructureChanged();
    if (parent_) parent_->Notify(&Component::OnHostChildrenChanged);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

SceneObject& SceneObject::CreateChild(std::string childName, Space space) {
    SceneObject& created = Attach(std::make_unique<SceneObject>(std::move(childName), space), this, scene_);
    // The object was built outside the scene, so its transform first comes alive here, before the
    // parent's components hear of the new child.
    created.UpdateActivity();
    Notify(&Component::OnHostChildrenChanged);
    return created;
}

// Only the first match for each name is followed: for "Body/Title", if the shallowest "Body" has
// no "Title" below it the result is null, even if another "Body" has one.
SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    SceneObject* found = FindByName(*this, path.substr(0, slash));
    return found && slash != std::string_view::npos ? found->Find(path.substr(slash + 1)) : found;
}

// The starting object is visited even when switched off. Skip leaves out a switched-off child
// together with everything below it.
void SceneObject::Visit(Inactive inactive, FunctionRef<void(SceneObject&)> visitor) {
    visitor(*this);
    for (const auto& each : children_) {
        if (inactive == Inactive::Include || each->activeSelf_) each->Visit(inactive, visitor);
    }
}

void SceneObject::Notify(void (Component::*hook)()) {
    // The size is read anew each turn because a hook may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->live_) Scene::Call(*components_[i], hook);
    }
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    const auto* hooks = type.GetMark<Component::OverriddenHooks>();
    // A type without the hooks mark is not a component, and one without `create` cannot be
    // instantiated. The mark is also what justifies the unchecked cast below.
    if (!hooks || !type.create) throw std::logic_error(type.name + " is not a component that can be made");

    Component& component = *components_.emplace_back(static_cast<Component*>(type.create().release()));
    // The owner and hook bits must be in place before UpdateLife, which may run hooks at once. The
    // reference stays good if those hooks add more components, since the list holds pointers.
    component.object_ = this;
    component.overriddenHooks_ = hooks->bits;
    component.UpdateLife();
    return component;
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
    const auto found = std::ranges::find_if(components_, [&](const auto& each) { return TypeOf(*each).Is(type); });
    return found == components_.end() ? nullptr : found->get();
}

void SceneObject::RemoveComponent(Component& component) {
    // `transform_` and `rect_` point at it unchecked for the object's whole life.
    if (&component == transform_) throw std::logic_error(Path() + " cannot lose its transform");
    component.TearDown();
    // Looked up only after TearDown, whose hooks may have shifted the list.
    const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    auto owned = std::move(*place);
    components_.erase(place);
    ReleaseAtEndOfFrame(std::move(owned));
}

}  // namespace Engine
