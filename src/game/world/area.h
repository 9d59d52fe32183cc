#pragma once

#include <memory>
#include <vector>

#include "corvane/reactive/state.h"
#include "corvane/scope/thing.h"
#include "game/save/saveable.h"
#include "game/signals/signal_broker.h"
#include "utility/json/json_value.h"

namespace VSK {

class Area;
class Buildee;

struct SlotData {
    static constexpr int kEmpty = -1;

    static void Describe(Type<SlotData>& type);

    int id = kEmpty;
};

struct AreaData {
    static void Describe(Type<AreaData>& type);

    bool unlocked = false;
    JsonMap<SlotData> slots;
};

class SlotConfig final : public Config {};

class AreaConfig final : public Config {
public:
    static void Describe(Type<AreaConfig>& type);

    /// Fills `slots` from below this object, and `neighbors` with the sibling areas nearer than `radius`.
    bool _fetch = false;
    float radius = 2;
    std::vector<const AreaConfig*> neighbors;
    std::vector<const SlotConfig*> slots;

    void Fetch();
    void OnEditorValidate() override;
};

/// A place for one building.
class Slot final : public ThingOf<SlotConfig>, public ISaveable<SlotData> {
public:
    State<Buildee*> buildee;

    Area& area() const { return *area_; }

    SlotData SaveData() const override;
    void LoadData(const SlotData& data) override;
    void OnContext() override;

private:
    Area* area_ = nullptr;
};

/// A clearing with its slots. It is locked until the garden needs the room, and never locked again.
class Area final : public ThingOf<AreaConfig>, public ISaveable<AreaData> {
public:
    State<bool> unlocked;
    std::vector<std::shared_ptr<Slot>> slots;
    std::vector<Area*> neighbors;

    /// The first slot that holds `buildee`, or null.
    Slot* GetSlot(const Buildee* buildee) const;
    Slot* GetEmptySlot() const { return GetSlot(nullptr); }
    bool IsFull() const { return !GetEmptySlot(); }
    bool IsPlaced(const Buildee& buildee) const { return GetSlot(&buildee) != nullptr; }

    /// Once all of the world's areas exist.
    void BuildNeighbors();

    AreaData SaveData() const override;
    void LoadData(const AreaData& data) override;
    void OnContext() override;
};

struct NewAreaUnlockedSignal : Signal {
    Area& area;
};

}  // namespace VSK
