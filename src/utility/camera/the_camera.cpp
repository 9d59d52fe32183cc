/*
 * Lets cameras take turns: activating one hides the one before it and tells the listeners. The
 * cameras reach the single TheCamera through its static instance, and a request to activate does
 * nothing while that is null. A camera that is destroyed while active hands over to the default
 * one, if that still exists.
 */
#include "utility/camera/the_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

void UhCamera::Describe(Engine::Type<UhCamera>& type) {
    type.Base<Component>();
    type.Method("Activate", &UhCamera::Activate);
    type.Method("SetActive", &UhCamera::SetActive);
}

Engine::Camera* UhCamera::cam() const {
    return object().GetComponent<Engine::Camera>();
}

void UhCamera::Activate() {
    if (TheCamera::instance) TheCamera::instance->Activate(*this);
}

void UhCamera::SetActive(bool value) {
    object().SetActive(value);
}

void UhCamera::OnHostFirstFrame() {
    // A camera that starts out visible without being the active one hides itself here.
    if (TheCamera::instance && TheCamera::instance->activeCamera != this) SetActive(false);
}

void UhCamera::OnHostDestroy() {
    if (TheCamera::instance) TheCamera::instance->Deactivate(*this);
}

void TheCamera::Describe(Engine::Type<TheCamera>& type) {
    type.Base<Component>();
    type.Field("defaultCamera", &TheCamera::defaultCamera);
}

Engine::Camera* TheCamera::current() {
    return instance && instance->activeCamera ? instance->activeCamera->cam() : nullptr;
}

void TheCamera::Activate(UhCamera& camera) {
    if (activeCamera && activeCamera != &camera) activeCamera->SetActive(false);
    activeCamera = camera;
    camera.SetActive(true);
    // Raised last, when current() already answers for the new camera.
    onActivate.Raise(camera);
}

void TheCamera::Deactivate(UhCamera& camera) {
    // Only the active camera needs a successor; another one is just hidden.
    if (activeCamera != &camera) return camera.SetActive(false);
    if (defaultCamera && !defaultCamera->destroyed()) Activate(*defaultCamera);
}

void TheCamera::OnHostCreate() {
    if (instance) return object().Destroy();
    instance = this;
    Engine::Scene::Current().DontDestroyOnLoad(object());
}

void TheCamera::OnHostFirstFrame() {
    // A camera that asked for its turn while the scene was still starting keeps it.
    if (!activeCamera && defaultCamera) Activate(*defaultCamera);
}

void TheCamera::OnHostDestroy() {
    // The check keeps a duplicate, which OnHostCreate destroys, from clearing the first one's
    // pointer.
    if (instance == this) instance = nullptr;
}
