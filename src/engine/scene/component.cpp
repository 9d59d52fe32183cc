/*
 * Keeps a component's hooks in step with its switches. Enabling, disabling and tearing down lead
 * to UpdateLife, which compares the state wanted with live_ and calls hooks only on a difference.
 * Flags change before the hook they belong to, so a hook that comes back in here finds the new
 * state.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Component::Describe(Type<Component>& type) {
    type.Base<Object>();
    type.Property("enabled", &Component::enabled, &Component::SetEnabled);
}

Transform& Component::transform() const {
    return object_->transform();
}

std::string Component::ToString() const {
    return object_ ? object_->Path() + " (" + Object::ToString() + ")" : Object::ToString();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled && object_) UpdateLife();
}

void Component::Remove() {
    if (!destroyed_) object_->RemoveComponent(*this);
}

TaskHandle Component::StartTask(Task<> task) {
    if (destroyed_ || !object_->activeInHierarchy()) return {};
    return tasks_.Start(std::move(task));
}

void Component::Require(const void* value, std::string_view fieldName) {
    if (!value) throw std::invalid_argument("'" + std::string(fieldName) + "' is not set");
}

void Component::RequireAtLeast(double value, int lowest, std::string_view fieldName) {
    // A NaN fails this comparison and is thrown too.
    if (value >= lowest) return;
    throw std::invalid_argument(fmt::format("'{}' must be at least {}, not {}", fieldName, lowest, value));
}

void Component::RequireAtMost(double value, double highest, std::string_view fieldName) {
    if (value <= highest) return;
    throw std::invalid_argument(fmt::format("'{}' must be at most {}, not {}", fieldName, highest, value));
}

void Component::UpdateLife() {
    const auto active = [this] { return !destroyed_ && object_->activeInHierarchy(); };
    // Ignores enabled_, so a disabled component on an active object is still created.
    if (active() && !std::exchange(created_, true)) Scene::Call(*this, &Component::OnHostCreate);
    if (!active()) tasks_.CancelAll();

    // Asked again, since the creation hook may have switched either off.
    const bool live = active() && enabled_;
    if (std::exchange(live_, live) == live) return;
    // The scene lists the component before its enable hook runs.
    object_->scene_->LifeChanged(*this);
    Scene::Call(*this, live ? &Component::OnHostEnable : &Component::OnHostDisable);
}

void Component::TearDown() {
    if (std::exchange(destroyed_, true)) return;
    // With destroyed_ already set, this cancels the tasks and disables a live component. Handles
    // expire last, after the destroy hook.
    UpdateLife();
    if (created_) Scene::Call(*this, &Component::OnHostDestroy);
    ExpireHandles();
}

}  // namespace Engine
