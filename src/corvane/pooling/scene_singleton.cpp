#include "corvane/pooling/scene_singleton.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/scene.h"

namespace Corvane::inline Pooling {

namespace {

auto& Instances() {
    static std::unordered_map<std::type_index, Engine::Handle<SceneSingleton>> instances;
    return instances;
}

}  // namespace

void SceneSingleton::OnHostCreate() {
    auto& instance = Instances()[typeid(*this)];
    if (instance) return object().Destroy();
    instance = this;
    if (dontDestroyOnLoad()) Engine::Scene::Current().DontDestroyOnLoad(object());
    SetupSingleton();
}

SceneSingleton* SceneSingleton::RegisteredInstance() const {
    const auto found = Instances().find(typeid(*this));
    if (found == Instances().end()) throw std::logic_error("There is no " + Engine::ClassName(typeid(*this)));
    return found->second.get();
}

}  // namespace Corvane::inline Pooling
