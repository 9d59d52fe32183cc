/*
 * Starts the listed services through the first manager to be created. That manager survives scene
 * loads and runs the config's Init, which gives each enabled service its owner and then starts it,
 * in list order.
 */
#include "services/service_manager.h"

#include "engine/scene/scene.h"

namespace ServiceSystem {

void Service::_Init(ServiceManagerConfig& owner) {
    serviceManager = &owner;
    Init();
}

void ServiceManagerConfig::Describe(Engine::Type<ServiceManagerConfig>& type) {
    type.Base<Component>();
    type.Field("services", &ServiceManagerConfig::services);
}

void ServiceManagerConfig::Init() {
    for (Service* service : services) {
        if (service->enabled()) service->_Init(*this);
    }
}

void ServiceManager::Describe(Engine::Type<ServiceManager>& type) {
    type.Base<Component>();
    type.Field("config", &ServiceManager::config, Engine::Required{});
}

void ServiceManager::OnHostCreate() {
    if (instance) return object().Destroy();
    // Set before the services start, so that an Init may already call RequireService.
    instance = this;
    Engine::Scene::Current().DontDestroyOnLoad(object());
    config->Init();
}

void GameService::Describe(Engine::Type<GameService>& type) {
    type.Base<Service>();
    type.Field("rateUrl", &GameService::rateUrl);
}

}  // namespace ServiceSystem
