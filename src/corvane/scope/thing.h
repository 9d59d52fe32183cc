#pragma once

#include <memory>

#include "corvane/scope/config.h"
#include "corvane/scope/context.h"

namespace Corvane {

/// A run-time object made from a Config, in a scope of its own. It sets itself up in OnContext.
class Thing : public Engine::Object,
              public IWithContext,
              public IWithContextDispose,
              public std::enable_shared_from_this<Thing> {
public:
    static void Describe(Engine::Type<Thing>& type);

    const ConfigContainer& configContainer() const { return *configContainer_; }
    bool hasConfig() const { return config_ != nullptr; }
    /// Throws when there is none.
    const Config& config() const;

    /// These make a thing below `scope`, which defaults to this thing's own.
    template <class T, class TConfig>
    std::shared_ptr<T> CreateThing(Context* scope = nullptr) const {
        return configContainer().CreateThing<T, TConfig>(scope ? *scope : context());
    }

    template <class T, std::derived_from<Config> TConfig>
    std::shared_ptr<T> CreateThing(const TConfig& config, Context* scope = nullptr) const {
        return configContainer().CreateThing<T>(config, scope ? *scope : context());
    }

    /// One for each configuration, in order.
    template <class T, class TConfig>
    std::vector<std::shared_ptr<T>> CreateThings(const std::vector<TConfig*>& configs) const {
        std::vector<std::shared_ptr<T>> things;
        things.reserve(configs.size());
        for (const TConfig* each : configs) things.push_back(CreateThing<T>(*each));
        return things;
    }

private:
    friend class ConfigContainer;

    const ConfigContainer* configContainer_ = nullptr;
    const Config* config_ = nullptr;
};

/// A thing whose configuration is a `TConfig`. `Base` lets a family of things share behaviour.
template <class TConfig, std::derived_from<Thing> Base = Thing>
class ThingOf : public Base {
public:
    using Base::Base;

    /// Throws `std::bad_cast` for a configuration of another class.
    const TConfig& config() const {
        if (!typedConfig_) typedConfig_ = &dynamic_cast<const TConfig&>(Thing::config());
        return *typedConfig_;
    }

private:
    mutable const TConfig* typedConfig_ = nullptr;
};

/// The configuration of one kind in a family, which makes that kind's thing. A bare `Config` is a family of one.
template <class Family, class TThing>
    requires std::derived_from<Family, IThingCreator> || std::same_as<Family, Config>
class KindConfig : public Family {
public:
    std::shared_ptr<Thing> CreateThing() const override { return std::make_shared<TThing>(); }
};

template <class TThing>
class KindConfig<Config, TThing> : public Config, public IThingCreator {
public:
    std::shared_ptr<Thing> CreateThing() const override { return std::make_shared<TThing>(); }
};

}  // namespace Corvane
