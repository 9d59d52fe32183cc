/*
 * Describes a cup of tea as a config for its kind, a live object with a price, and a saved record.
 */
#pragma once

#include <string>

#include "corvane/reactive/state.h"
#include "corvane/scope/thing.h"
#include "game/save/saveable.h"
#include "game/world/entry.h"

namespace Engine {
class Sprite;
}

namespace VSK {

// The key names the kind and has to be resolved before a cup is made, because LoadData takes only
// the price.
struct TeaData {
    static void Describe(Type<TeaData>& type);

    std::string key;
    double price = 0;
};

class TeaConfig : public Config, public IThingCreator {
public:
    static void Describe(Type<TeaConfig>& type);

    std::string title;  ///< A text key.
    const Sprite* icon = nullptr;
    const Sprite* cup = nullptr;
};

class TeaEntry final : public ConfigEntry<TeaConfig> {};

/// One cup.
class Tea : public ThingOf<TeaConfig>, public ISaveable<TeaData> {
public:
    /// In a child scope of its maker's.
    static std::shared_ptr<Tea> Brew(const Thing& maker, const TeaConfig& kind, double price);

    State<double> price;

    TeaData SaveData() const override { return {config().key(), price}; }
    void LoadData(const TeaData& data) override;
};

// Base for a cup whose config class is T.
template <class T>
using TeaOf = ThingOf<T, Tea>;

}  // namespace VSK
