#include "tests/play/steps.h"

#include "engine/scene/scene_object.h"

void WatchAd(Player& player, const std::string& adButton) {
    const auto shows = [&](const char* state) { return player.Find(adButton + state).activeInHierarchy(); };
    player.WaitFrames();
    player.WaitUntil([&] { return shows("/IsLoaded") || shows("/IsNoAd"); }, 5);
    const bool needsAd = shows("/IsLoaded");
    player.Tap(adButton + "/Show");
    if (needsAd) player.Tap("SampleAd/Reward");
}
