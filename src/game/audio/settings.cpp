/*
 * Ties the two switches to the mixer: a change to either one sends both values to the
 * AudioManager.
 */
#include "game/audio/settings.h"

#include "game/audio/audio_manager.h"
#include "utility/json/json_data.h"

namespace VSK {

void SettingsData::Describe(Type<SettingsData>& type) {
    type.Field("music", &SettingsData::music, JsonDataAttribute{});
    type.Field("sfx", &SettingsData::sfx, JsonDataAttribute{});
}

Settings::Settings() {
    // Its own states, which go with it.
    music.onChanged.AddListener([this] { Apply(); });
    sfx.onChanged.AddListener([this] { Apply(); });
}

void Settings::Apply() const {
    // With no manager yet, the change stays in the states and is heard only after a later Apply.
    if (AudioManager::instance) AudioManager::instance->ApplySettings(SaveData());
}

void Settings::LoadData(const SettingsData& data) {
    // Setting the states, rather than storing the data, lets the listeners above pass loaded
    // values on.
    music.SetValue(data.music);
    sfx.SetValue(data.sfx);
}

}  // namespace VSK
