#pragma once

#include <memory>
#include <string>

#include "corvane/reactive/viewable.h"
#include "corvane/scope/thing.h"
#include "game/save/payload_owner.h"
#include "game/world/entry.h"

namespace VSK {

class Level;
class Tea;
class TeaConfig;
class World;

struct EntityData {
    static void Describe(Type<EntityData>& type);

    std::string key;
    int id = 0;
    JsonData data;
};

class EntityConfig : public Config, public IThingCreator {};

class EntityEntry : public ConfigEntry<EntityConfig> {};

template <class T>
using EntityEntryOf = NarrowedEntry<T, EntityEntry>;

/// Something that lives in a world, and is ticked and saved with it. A loaded one runs OnContext, then Setup, then
/// Load.
class Entity : public ThingOf<EntityConfig>, public PayloadOwner, public ISaveable<EntityData> {
public:
    int id() const { return id_; }
    World& world() const { return *world_; }

    void Setup(World& owner, int entityId);
    void Tick() { OnTick(); }
    void Added() { OnAdded(); }

    EntityData SaveData() const override;
    void LoadData(const EntityData& data) override;

protected:
    virtual void Setup() {}
    virtual void OnTick() {}
    /// Only when the player has just bought it.
    virtual void OnAdded() {}

    SaveRepairs& repairs() const { return SaveRepairs::Of(context()); }

private:
    World* world_ = nullptr;
    int id_ = 0;
};

template <class T>
using EntityOf = ThingOf<T, Entity>;

/// Takes the game ticks that passed while the game was paused or closed, in one step.
class IPassedTicks {
public:
    virtual ~IPassedTicks() = default;
    virtual void PassedTicks(int ticks) = 0;
};

class ITeaCreator {
public:
    virtual ~ITeaCreator() = default;
    virtual bool activated() const = 0;
    virtual const TeaConfig& teaKind() const = 0;
    /// A cup at the current price, in a scope of its own that whoever ends up with it disposes.
    virtual std::shared_ptr<Tea> CreateTea() = 0;
};

class IComebackCoin {
public:
    virtual ~IComebackCoin() = default;
    virtual double GetComebackCoin(int ticks) const = 0;
};

class IComebackEnergy {
public:
    virtual ~IComebackEnergy() = default;
    virtual double GetComebackEnergy(int ticks) const = 0;
};

class IUpgradable {
public:
    virtual ~IUpgradable() = default;
    virtual Level& level() const = 0;
    /// What it yields at a level.
    virtual const NumberFunction& price() const = 0;
    virtual bool TryUpgrade() = 0;
};

class IMovable {
public:
    virtual ~IMovable() = default;
};

class IStorable {
public:
    virtual ~IStorable() = default;
};

/// An entity that is shown in the world without standing on a slot.
class IEntityViewable {
public:
    virtual ~IEntityViewable() = default;
    virtual std::shared_ptr<Viewable> GetViewable() = 0;
};

}  // namespace VSK
