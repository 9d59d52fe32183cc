#include "corvane/scope/config.h"

#include <algorithm>
#include <cctype>

#include "corvane/scope/nesting.h"
#include "corvane/scope/thing.h"

namespace Corvane {

void Config::Describe(Engine::Type<Config>& type) {
    type.Base<Component>();
    type.Field("_key", &Config::_key);
}

std::string Config::type() const {
    constexpr std::string_view kSuffix = "config";
    std::string name = Engine::TypeOf(*this).name;
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (name.ends_with(kSuffix)) name.resize(name.size() - kSuffix.size());
    return name;
}

void ConfigContainer::Describe(Engine::Type<ConfigContainer>& type) {
    type.Base<Component>();
    type.Field("configs", &ConfigContainer::configs);
    type.Field("containers", &ConfigContainer::containers);
}

void ConfigContainer::LoadEntries() {
    loadedConfigs_ = configs;
    for (ConfigContainer* nested : containers) {
        nested->LoadEntries();
        loadedConfigs_.insert(loadedConfigs_.end(), nested->loadedConfigs_.begin(), nested->loadedConfigs_.end());
    }
}

std::shared_ptr<Thing> ConfigContainer::CreateThing(const Engine::TypeInfo& type, const Config& config,
                                                    Context& context) const {
    if (!type.create || !type.Is(Engine::TypeOf<Thing>())) throw std::logic_error(type.name + " cannot be made");
    const std::shared_ptr<Thing> thing(static_cast<Thing*>(type.create().release()));
    _CreateThing(thing, &config, context);
    return thing;
}

void ConfigContainer::_CreateThing(const std::shared_ptr<Thing>& thing, const Config* config, Context& context) const {
    if (!thing->hasContext()) {
        thing->configContainer_ = this;
        thing->config_ = config;
    }
    WithContext::AppendToContext(thing, context);
}

void ConfigContainer::OnEditorValidate() {
    RefuseCycle(*this, &ConfigContainer::containers);
}

}  // namespace Corvane
