/*
 * Gives a building a level that is bought with coins, saved with it and announced when it rises.
 * The level is created in `OnContext`, which has to run before an upgrade, a save or a load.
 */
#include "game/buildee/upgradable_buildee.h"

#include "corvane/langer/langer.h"
#include "engine/core/format.h"
#include "game/audio/audio_manager.h"
#include "game/dialogs/toaster.h"
#include "game/numbers/number.h"
#include "game/world/world.h"

namespace VSK {

// Call it after the level has risen. Levels are stored from 0, so a first upgrade leaves 1 stored
// and the toast reads "Level 1 upgraded to 2!".
void AnnounceUpgrade(const Context& context, IUpgradable& upgradable, std::string_view title, const AudioClip* sound) {
    SignalBroker::Call(context, UpgradeSignal{.upgradable = upgradable});
    AudioManager::PlayUI(sound);
    const int level = upgradable.level().level;
    Toaster::Toast(context, Format("{0} Level {1} upgraded to {2}!", LangerManager::Get(title), level, level + 1));
}

void UpgradableBuildeeConfig::Describe(Type<UpgradableBuildeeConfig>& type) {
    type.Base<BuildeeConfig>();
    type.Field("level", &UpgradableBuildeeConfig::level, Required{});
}

void UpgradableBuildee::OnContext() {
    level_ = CreateThing<Level>(*config().level);
    // The announcement hangs on the level's event, so `TryUpgrade` does not make it itself.
    context().Keep(level_->onLevelUp.Subscribe([this](int) { AnnounceUpgrade(context(), *this, config().title); }));
}

bool UpgradableBuildee::TryUpgrade() {
    return world().TryPurchaseCoin(*level_, "upgrade");
}

double UpgradableBuildee::Yield() const {
    return SaneAmount(price().GetAt(level_->level));
}

void UpgradableBuildee::Save(JsonData& data) const {
    data.Write("level", level_->SaveData());
}

void UpgradableBuildee::Load(const JsonData& data) {
    // The base class checks the countdown here; leaving this out would skip that.
    Buildee::Load(data);
    level_->LoadData(data.Read<LevelData>("level"));
}

}  // namespace VSK
