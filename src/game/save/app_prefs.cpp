/*
 * Takes the store from the current stage's host, so that stage must exist before construction.
 */
#include "game/save/app_prefs.h"

#include "engine/scene/stage.h"
#include "platform/host.h"

namespace VSK {

AppPrefs::AppPrefs(std::string prefix) : baseKey(std::move(prefix)), store_(Stage::Current().host().prefs) {}

}  // namespace VSK
