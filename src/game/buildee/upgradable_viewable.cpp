/*
 * Presents the level, cost and yield of something upgradable and carries out the upgrade button.
 * Its texts are selectors on the stored level, so a purchase refreshes them without further calls.
 * `Upgrade` leaves payment to the upgradable and adds the sound and the analytics event on
 * success.
 */
#include "game/buildee/upgradable_viewable.h"

#include "corvane/ui/ui_member.h"
#include "game/audio/audio_manager.h"
#include "game/numbers/level.h"
#include "game/numbers/number.h"
#include "game/world/world.h"
#include "services/analytics_service.h"

namespace VSK {

namespace {

/// Of the level and the next, told apart: a small gain on a large yield must not read as none.
std::pair<std::string, std::string> YieldsFrom(const IUpgradable& upgradable, int level) {
    // Both yields pass through `SaneAmount` before they are formatted, so the pair is compared on
    // equal terms.
    const auto yieldAt = [&](int at) { return SaneAmount(upgradable.price().GetAt(at)); };
    auto [now, next] = FormatApart(yieldAt(level), yieldAt(level + 1));
    return {"+" + now, "+" + next};
}

// Prefers the config key, then the thing's own text if the key is empty. An upgradable that is not
// a `Thing` is reported by its class name.
std::string AnalyticsNameOf(const IUpgradable& upgradable) {
    const auto* thing = dynamic_cast<const Thing*>(&upgradable);
    if (!thing) return ClassName(typeid(upgradable));
    return thing->config().key().empty() ? thing->ToString() : thing->config().key();
}

}  // namespace

void UpgradableViewable::Describe(Type<UpgradableViewable>& type) {
    type.Base<Viewable>();
    type.Field("level", &UpgradableViewable::level, TextCrewAttribute{});
    type.Field("upgradeCost", &UpgradableViewable::upgradeCost, TextCrewAttribute{});
    type.Field("currentPrice", &UpgradableViewable::currentPrice, TextCrewAttribute{});
    type.Field("newPrice", &UpgradableViewable::newPrice, TextCrewAttribute{});
    type.Field("currentLevel", &UpgradableViewable::currentLevel, TextCrewAttribute{});
    type.Field("newLevel", &UpgradableViewable::newLevel, TextCrewAttribute{});
    type.Method("Upgrade", &UpgradableViewable::Upgrade, CrewMethodAttribute{});
}

// `stored` refers to the level's own state and not to a local copy, so the lambdas can go on
// reading it after the constructor ends. The level must therefore outlive this panel.
UpgradableViewable::UpgradableViewable(const Context& scope, IUpgradable& shown) : context(scope), upgradable(shown) {
    const State<int>& stored = upgradable.level().level;
    level.Create([&] { return Format("Level: {0}", stored.value()); }, stored);
    upgradeCost.Create([this] { return FormatNumber(upgradable.level().GetCost()); }, stored);
    currentPrice.Create([&] { return YieldsFrom(upgradable, stored).first; }, stored);
    newPrice.Create([&] { return YieldsFrom(upgradable, stored).second; }, stored);
    // Shown levels are one above the stored number: a stored 0 gives "Level 1" here and "Level 2"
    // for `newLevel`, beside the yields at 0 and 1.
    currentLevel.Create([&] { return Format("Level {0}", stored + 1); }, stored);
    newLevel.Create([&] { return Format("Level {0}", stored + 2); }, stored);
}

void UpgradableViewable::Upgrade() {
    // A refused purchase ends here, with no sound and no event.
    if (!upgradable.TryUpgrade()) return;
    const Level& bought = upgradable.level();
    // The sound comes from the world's config, reached through the level's context, as this class
    // knows the upgradable by its interface alone.
    AudioManager::PlayUI(World::Of(bought.context()).config().audioUpgrade);
    Analytics().NewDesignEvent("upgrade:upgrade_" + AnalyticsNameOf(upgradable), static_cast<float>(bought.level));
}

}  // namespace VSK
