/*
 * Turns rules about the log, the balances and the slots into Broken exceptions. CheckGarden begins
 * with CheckLog, which empties the log, so CheckNothingWasMended has to be called before either of
 * them.
 */
#include "tests/stress/invariants.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

#include "game/buildee/buildee.h"
#include "game/world/area.h"
#include "tests/play/garden.h"
#include "tests/support/stage_fixture.h"

namespace {

void CheckBalance(std::string_view name, double amount) {
    // NaN < 0 is false, so the sign alone would let NaN pass.
    if (!std::isfinite(amount) || amount < 0) throw Broken(fmt::format("The balance of {} is {}", name, amount));
}

void CheckSlots(const VSK::World& world) {
    std::set<const VSK::Buildee*> placed;
    for (const auto& area : world.areas) {
        for (const auto& slot : area->slots) {
            const VSK::Buildee* buildee = slot->buildee;
            // Empty slots do not count. The set spans all areas, so a building that stands in two
            // of them is found too.
            if (buildee && !placed.insert(buildee).second)
                throw Broken(fmt::format("'{}' stands on two slots", buildee->config().key()));
        }
    }
}

}  // namespace

void CheckLog(const Player& player) {
    LogRecorder& log = player.log();
    // Cleared before the throw, so the next check starts afresh even after a failure.
    log.infos.clear();
    log.warnings.clear();
    if (const auto errors = log.TakeErrors(); !errors.empty()) throw Broken("An error was logged: " + errors.front());
}

void CheckGarden(const Player& player) {
    CheckLog(player);
    const VSK::World& world = WorldOf(player);
    CheckBalance("gems", world.game().gems);
    CheckBalance("coins", world.coins);
    CheckBalance("energy", world.energy);
    CheckBalance("fusion points", world.fusion);
    CheckSlots(world);
}

void CheckNothingWasMended(const Player& player) {
    for (const std::string& warning : player.log().warnings) {
        if (warning.starts_with("The save was damaged")) throw Broken("The game refuses its own save. " + warning);
    }
}
