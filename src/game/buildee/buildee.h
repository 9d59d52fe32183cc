#pragma once

#include <memory>
#include <string>

#include "game/signals/signal_broker.h"
#include "game/world/entity.h"

namespace Engine {
class Sprite;
}
namespace Corvane {
class Page;
}

namespace VSK {

class Buildee;
class BuildeeViewable;
class Slot;
class SlotViewable;

class BuildeeConfig : public EntityConfig {
public:
    static void Describe(Type<BuildeeConfig>& type);

    int activationTime = 300;  ///< In game ticks.
    /// Gems, by the ticks still to run; without one, skipping is free.
    const NumberFunction* activationSkipCost = nullptr;
    const Sprite* buildeeIcon = nullptr;
    std::string title;  ///< A text key, like `description`.
    std::string description;

    std::shared_ptr<BuildeeViewable> CreateViewable(Buildee& buildee, SlotViewable& slot) const;
    void OnEditorValidate() override;

protected:
    virtual std::shared_ptr<BuildeeViewable> DoCreateViewable() const = 0;
};

/// The configuration of one kind of building, which says no more than what it makes.
template <class Family, class TBuildee, class TViewable>
class BuildeeKindConfig : public KindConfig<Family, TBuildee> {
    std::shared_ptr<BuildeeViewable> DoCreateViewable() const override { return std::make_shared<TViewable>(); }
};

class BuildeeEntry : public EntityEntryOf<BuildeeConfig> {};

template <class T>
using BuildeeEntryOf = NarrowedEntry<T, BuildeeEntry>;

/// A building. Once bought it counts down to its activation, on a slot or in storage.
class Buildee : public EntityOf<BuildeeConfig>, public IPassedTicks {
public:
    static void Describe(Type<Buildee>& type);

    State<bool> accelerated;
    State<int> activateLeftTime;  ///< In game ticks.

    virtual bool activated() const { return activateLeftTime <= 0; }
    void ChangeActivationTime(int change);
    /// Doubles the pace while the game runs; time away counts as it is.
    void AccelerateActivation() { accelerated.SetValue(true); }
    double GetSkipActivationCost() const;
    /// For gems; does nothing once activated.
    void SkipActivation();
    void PassedTicks(int ticks) override { ChangeActivationTime(-ticks); }

    virtual void OnTap() {}
    virtual std::shared_ptr<Page> GetPage() { return nullptr; }
    void OpenPage();

    /// Null while it is in storage.
    Slot* GetMySlot() const;
    std::shared_ptr<BuildeeViewable> CreateViewable(SlotViewable& slot) { return config().CreateViewable(*this, slot); }

protected:
    void OnAdded() override;
    void OnTick() override;
    void Load(const JsonData& data) override;
};

template <class T, class Base = Buildee>
using BuildeeOf = ThingOf<T, Base>;

struct BuildeeAddedSignal : Signal {
    Buildee& buildee;
};

}  // namespace VSK
