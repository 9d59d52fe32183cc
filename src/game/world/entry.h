#pragma once

#include "engine/scene/scene_object.h"
#include "game/numbers/number_function.h"

namespace VSK {

/// A line of a registry, which stands for one configuration: by default the one on the same object.
template <class T>
class ConfigEntry : public Component {
public:
    static void Describe(Type<ConfigEntry>& type) {
        type.template Base<Component>();
        type.Field("config", &ConfigEntry::config_, Required{});
    }

    const T& config() const { return *config_; }

    void OnEditorReset() override { config_ = object().template GetComponent<T>(); }

private:
    const T* config_ = nullptr;
};

/// An entry whose configuration must be of the narrower class `T`.
template <class T, class Base>
class NarrowedEntry : public Base {
public:
    static void Describe(Type<NarrowedEntry>& type) { type.template Base<Base>(); }

    const T& config() const { return static_cast<const T&>(Base::config()); }

    void OnEditorValidate() override {
        Base::OnEditorValidate();
        if (!dynamic_cast<const T*>(&Base::config())) throw std::invalid_argument("'config' is of another kind");
    }
};

class NumberFunctionEntry final : public ConfigEntry<NumberFunction> {};

}  // namespace VSK
