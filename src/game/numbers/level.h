#pragma once

#include "corvane/reactive/state.h"
#include "corvane/scope/thing.h"
#include "game/numbers/number_function.h"
#include "game/save/saveable.h"

namespace VSK {

struct LevelData {
    static void Describe(Type<LevelData>& type);

    int level = 0;
};

class LevelConfig final : public Config {
public:
    static void Describe(Type<LevelConfig>& type);

    /// Defaults to the curve on the same object.
    const NumberFunction* cost = nullptr;

    double GetCost(int level) const { return cost->GetAt(level); }

    void OnEditorValidate() override;
};

/// Throws for a price that falls below 0 at any level that a save can hold.
void RequireNotNegativeAtAnyLevel(const NumberFunction& curve, std::string_view fieldName,
                                  std::string_view what = "a price");

/// A level, counted from 0 and shown one higher, with the price of the next.
class Level final : public ThingOf<LevelConfig>, public ISaveable<LevelData> {
public:
    State<int> level;
    Event<int> onLevelUp;

    double GetCost() const { return config().GetCost(level); }
    void LevelUp();

    LevelData SaveData() const override { return {level}; }
    void LoadData(const LevelData& data) override;
};

}  // namespace VSK
