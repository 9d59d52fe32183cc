#pragma once

#include <string>

#include "corvane/reactive/view.h"
#include "corvane/scope/context.h"
#include "game/namespaces.h"

namespace VSK {

class IUpgradable;

/// The upgrade panel: what something yields now and at its next level, and the button that buys that level.
class UpgradableViewable final : public Viewable {
public:
    static void Describe(Type<UpgradableViewable>& type);

    UpgradableViewable(const Context& scope, IUpgradable& shown);

    const Context& context;  ///< Its page's.
    IUpgradable& upgradable;
    StateSelector<std::string> level;  ///< Counted from 0, unlike `currentLevel` and `newLevel`.
    StateSelector<std::string> upgradeCost;
    StateSelector<std::string> currentPrice;
    StateSelector<std::string> newPrice;
    StateSelector<std::string> currentLevel;
    StateSelector<std::string> newLevel;

    void Upgrade();
};

class UpgradableView final : public ViewOf<UpgradableViewable> {};

}  // namespace VSK
