#include "game/audio/audio_manager.h"
#include "game/audio/settings.h"
#include "game/types.h"

void VSK::RegisterAudioTypes() {
    Register<AudioManager, SettingsConfig>();
}
