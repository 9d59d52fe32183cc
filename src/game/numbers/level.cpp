#include "game/numbers/level.h"

#include "utility/json/json_data.h"

namespace VSK {

namespace {
/// Far beyond what any cost curve allows, and far from overflowing.
constexpr int kHighestLevel = 100'000;
}  // namespace

void LevelData::Describe(Type<LevelData>& type) {
    type.Field("level", &LevelData::level, JsonDataAttribute{});
}

void LevelConfig::Describe(Type<LevelConfig>& type) {
    type.Base<Config>();
    type.Field("cost", &LevelConfig::cost);
}

void LevelConfig::OnEditorValidate() {
    if (!cost) cost = object().GetComponent<NumberFunction>();
    Require(cost, "cost");
}

void Level::LevelUp() {
    level += 1;
    onLevelUp.Raise(level);
}

void Level::LoadData(const LevelData& data) {
    level.SetValue(SaveRepairs::Of(context()).Clamp("a level", data.level, 0, kHighestLevel));
}

}  // namespace VSK
