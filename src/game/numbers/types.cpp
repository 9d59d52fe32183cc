/*
 * Registers the number display, the level config, the number function entry and the concrete
 * curves in one call.
 */
#include "game/types.h"

#include "game/numbers/level.h"
#include "game/numbers/number.h"
#include "game/world/entry.h"

void VSK::RegisterNumberTypes() {
    Register<Number, LevelConfig, NumberFunctionEntry, LinearNumberFunction, PriceUpgradeNumberFunction,
             TeaUpgradeNumberFunction, TeaPercentNumberFunction, AnimationCurveNumberFunction>();
}
