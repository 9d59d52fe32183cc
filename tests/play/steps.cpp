#include "tests/play/steps.h"

#include "engine/scene/scene_object.h"
#include "game/buildee/buildee.h"
#include "tests/play/garden.h"

void WatchAd(Player& player, const std::string& adButton) {
    const auto shows = [&](const char* state) { return player.Find(adButton + state).activeInHierarchy(); };
    player.WaitFrames();
    player.WaitUntil([&] { return shows("/IsLoaded") || shows("/IsNoAd"); }, 5);
    const bool needsAd = shows("/IsLoaded");
    player.Tap(adButton + "/Show");
    if (needsAd) player.Tap("SampleAd/Reward");
}

void Grow(const Player& player, const std::string& key) {
    const VSK::EntityConfig& kind = GameOf(player).config().GetEntityKey(key)->config();
    VSK::Buildee& buildee = WorldOf(player).AddNewBuildee(dynamic_cast<const VSK::BuildeeConfig&>(kind));
    buildee.ChangeActivationTime(-buildee.activateLeftTime);
}
