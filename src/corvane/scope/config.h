#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "corvane/scope/context.h"
#include "engine/scene/scene_object.h"

namespace Corvane {

class Thing;

/// The base of every designer record.
class Config : public Engine::Component {
public:
    static void Describe(Engine::Type<Config>& type);

    std::string _key;

    /// What saves and analytics call it: `_key`, or else the name of its object.
    const std::string& key() const { return _key.empty() ? object().name : _key; }
    /// The class name in lower case, without a trailing "config". Saves rely on it.
    virtual std::string type() const;
};

/// A configuration that knows which class of thing it configures.
class IThingCreator {
public:
    virtual ~IThingCreator() = default;
    virtual std::shared_ptr<Thing> CreateThing() const = 0;
};

/// Lists the game's configurations, and makes things from them. Each new thing gets a child scope of `context`, and has
/// run its OnContext by the time it is returned.
class ConfigContainer final : public Engine::Component {
public:
    static void Describe(Engine::Type<ConfigContainer>& type);

    std::vector<Engine::SceneObject*> configs;
    std::vector<ConfigContainer*> containers;

    /// Flattens this container's own entries and then its nested containers'; needed once before any lookup.
    void LoadEntries();

    /// The first entry that carries a `T`, or null.
    template <class T>
    T* GetConfig() const {
        for (const Engine::SceneObject* entry : loadedConfigs_) {
            if (T* config = entry->GetComponent<T>()) return config;
        }
        return nullptr;
    }

    template <class T, class TConfig>
    std::shared_ptr<T> CreateThing(Context& context) const {
        return CreateThing<T, TConfig>(std::make_shared<T>(), context);
    }

    /// For a thing whose constructor takes arguments.
    template <class T, class TConfig>
    std::shared_ptr<T> CreateThing(std::shared_ptr<T> thing, Context& context) const {
        _CreateThing(thing, GetConfig<TConfig>(), context);
        return thing;
    }

    /// A configuration that is an IThingCreator chooses the class itself; it must choose a `T`.
    template <class T, std::derived_from<Config> TConfig>
    std::shared_ptr<T> CreateThing(const TConfig& config, Context& context) const {
        std::shared_ptr<T> thing;
        if constexpr (std::derived_from<TConfig, IThingCreator>) {
            thing = std::dynamic_pointer_cast<T>(config.CreateThing());
            if (!thing) throw std::logic_error(config.ToString() + " does not make a " + Engine::ClassName(typeid(T)));
        } else {
            thing = std::make_shared<T>();
        }
        _CreateThing(thing, &config, context);
        return thing;
    }

    std::shared_ptr<Thing> CreateThing(const Engine::TypeInfo& type, const Config& config, Context& context) const;
    void _CreateThing(const std::shared_ptr<Thing>& thing, const Config* config, Context& context) const;

    void OnEditorValidate() override;

private:
    std::vector<Engine::SceneObject*> loadedConfigs_;
};

}  // namespace Corvane
