#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ServiceSystem {

class ServiceManagerConfig;

/// A designer asset that connects the game to something outside it.
class Service : public Engine::Component {
public:
    ServiceManagerConfig* serviceManager = nullptr;

    void _Init(ServiceManagerConfig& owner);
    virtual void Init() {}
};

/// The services, in the order they start. One that is not `enabled` counts as absent.
class ServiceManagerConfig final : public Engine::Component {
public:
    static void Describe(Engine::Type<ServiceManagerConfig>& type);

    std::vector<Service*> services;

    void Init();

    /// The first that is a `T`, or null.
    template <class T>
    T* GetService() const {
        for (Service* service : services) {
            if (auto* typed = dynamic_cast<T*>(service); typed && service->enabled()) return typed;
        }
        return nullptr;
    }

    template <class T>
    bool HasService() const {
        return GetService<T>() != nullptr;
    }
};

/// Starts the services before the first frame, and lets anything find them. A second one removes itself.
class ServiceManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<ServiceManager>& type);

    static inline Engine::Handle<ServiceManager> instance;

    ServiceManagerConfig* config = nullptr;

    template <class T>
    T* GetService() const {
        return config->GetService<T>();
    }

    template <class T>
    bool HasService() const {
        return config->HasService<T>();
    }

    /// For a service that the game cannot do without; throws when it is not listed.
    template <class T>
    static T& RequireService() {
        T* service = instance ? instance->GetService<T>() : nullptr;
        if (!service) throw std::logic_error("No " + Engine::ClassName(typeid(T)) + " is listed");
        return *service;
    }

    void OnHostCreate() override;
};

/// Settings of the game's listing in the store.
class GameService final : public Service {
public:
    static void Describe(Engine::Type<GameService>& type);

    std::string rateUrl;
};

}  // namespace ServiceSystem
