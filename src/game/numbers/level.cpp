/*
 * Keeps levels and their costs in range: validation refuses a curve that falls below zero within
 * the permitted levels, and loading clamps a stored level to that same range.
 */
#include "game/numbers/level.h"

#include <fmt/format.h>

#include "utility/json/json_data.h"

namespace VSK {

namespace {
/// Far beyond what any cost curve allows, and far from overflowing.
constexpr int kHighestLevel = 100'000;
}  // namespace

void RequireNotNegativeAtAnyLevel(const NumberFunction& curve, std::string_view fieldName, std::string_view what) {
    // Testing the curve at its lowest point covers the whole range with one comparison.
    const int least = curve.LeastAt(0, kHighestLevel);
    if (!(curve.GetAt(least) < 0)) return;
    throw std::invalid_argument(fmt::format("'{}' falls to {} at level {}, and {} cannot be below 0", fieldName,
                                            curve.GetAt(least), least, what));
}

void LevelData::Describe(Type<LevelData>& type) {
    type.Field("level", &LevelData::level, JsonDataAttribute{});
}

void LevelConfig::Describe(Type<LevelConfig>& type) {
    type.Base<Config>();
    type.Field("cost", &LevelConfig::cost);
}

void LevelConfig::OnEditorValidate() {
    // An unset cost is first looked for on the same object.
    if (!cost) cost = object().GetComponent<NumberFunction>();
    Require(cost, "cost");
    RequireNotNegativeAtAnyLevel(*cost, "cost");
}

void Level::LevelUp() {
    level += 1;
    // Raised after the change, so going from 4 to 5 reports 5.
    onLevelUp.Raise(level);
}

void Level::LoadData(const LevelData& data) {
    level.SetValue(SaveRepairs::Of(context()).Clamp("a level", data.level, 0, kHighestLevel));
}

}  // namespace VSK
